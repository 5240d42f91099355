/*
 * Sorts the program's arguments into the game's own options and Qt's, and builds the help text.
 * The parser makes one pass from left to right and stops at the first help, version or faulty
 * argument. Qt's options are only checked and, for three of them, noted; argv is left unchanged
 * for QApplication to read. The tables above the parser decide which names take a value, accept an
 * equals sign or stand alone.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace cli {

namespace {

// Qt's standard options (QGuiApplication, QApplication, the X11 platform)
// that take the next argument as their value ...
constexpr std::array<std::string_view, 15> kQtValueOptions = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "style",
    "stylesheet",
};
// ... those that may also be written "-name=value" ...
constexpr std::array<std::string_view, 3> kQtEqualsOptions = {"style", "stylesheet", "qmljsdebugger"};
// ... and those that stand alone.
constexpr std::array<std::string_view, 6> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            line.action = Action::Help;
            return line;
        }
        if (arg == "-v" || arg == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (arg == "--language" || arg.substr(0, 11) == "--language=") {
            std::string_view value;
            // "--language" has 10 characters, so a longer argument is the "=" form and its value
            // starts at 11. "--language=" gives an empty value, which is refused below as an
            // unknown language.
            if (arg.size() > 10) {
                value = arg.substr(11);
            } else if (i + 1 < argc) {
                // The next argument is taken whatever it looks like: "--language --help" is
                // reported as the unknown language '--help'.
                value = argv[++i];
            } else {
                line.action = Action::Error;
                line.error = "option '--language' needs a value (ja or en)";
                return line;
            }
            if (value != "ja" && value != "en") {
                line.action = Action::Error;
                line.error = "unknown language '" + std::string(value) + "' (choose ja or en)";
                return line;
            }
            // A later --language overrides an earlier one.
            line.language = value;
            continue;
        }
        // Qt reads its options with one dash or two.
        std::string_view name = arg;
        // A bare word, "-" and "--" fail both tests and are refused as unexpected arguments.
        if (name.size() >= 2 && name[0] == '-' && name[1] != '-') {
            name.remove_prefix(1);
        } else if (name.size() >= 3 && name.substr(0, 2) == "--") {
            name.remove_prefix(2);
        } else {
            line.action = Action::Error;
            line.error = "unexpected argument '" + std::string(arg) + "'";
            return line;
        }
        const std::size_t equals = name.find('=');
        // Only the names in kQtEqualsOptions may be joined to a value. "-style=NAME" passes, while
        // "-platform=xcb" keeps its full name, matches no table and ends as an unknown option.
        if (equals != std::string_view::npos && Contains(kQtEqualsOptions, name.substr(0, equals))) continue;
        if (Contains(kQtValueOptions, name)) {
            if (i + 1 >= argc) {
                line.action = Action::Error;
                line.error = "option '" + std::string(arg) + "' needs a value";
                return line;
            }
            // Steps over the value so that the loop does not read it as an option of its own.
            ++i;
            if (name == "platform") line.platform = argv[i];
            if (name == "display") line.display = argv[i];
            if (name == "platformpluginpath") line.platformPluginPath = argv[i];
            continue;
        }
        if (Contains(kQtFlags, name)) continue;
        line.action = Action::Error;
        line.error = "unknown option '" + std::string(arg) + "'";
        return line;
    }
    // Reached when no argument stopped the loop; the action is still Play, also with no arguments
    // at all.
    return line;
}

// The flag changes two places only, the description and the name of the Help menu; the rest is in
// English either way.
std::string HelpText(bool english) {
    // The English edition's help names nothing in Japanese.
    const std::string about = english
                                  ? "Divudovud: a graphic adventure. Search the flat for your wife's hidden\n"
                                    "savings before the evening flight to Sapporo.\n"
                                  : "Divudovud (ディヴドヴド): a Japanese graphic adventure. Search the flat for your\n"
                                    "wife's hidden savings before the evening flight to Sapporo.\n";
    return "Usage: divudovud [OPTION]...\n" + about +
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "  --language ja    play in Japanese, the game's own language\n"
           "  --language en    play in English\n"
           "\n"
           "Without --language the game speaks English where the desktop's first language\n"
           "that it has is English (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else Japanese.\n"
           "\n"
           "Qt's standard options work as well, for example -platform NAME, -style NAME,\n"
           "-reverse and -qwindowgeometry WxH+X+Y.\n"
           "\n"
           "Play with the arrow keys and short English commands such as 'look' or\n"
           "'open door'; the Help menu" +
           (english ? "" : " (ﾍﾙﾌﾟ)") + " explains the rest.\n";
}

}  // namespace cli
