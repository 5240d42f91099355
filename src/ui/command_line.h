// What the command line asks for.  The game has three options of its own,
// --help, --version and --language; everything else must be one of Qt's standard
// options (-platform, -style, -reverse, ...), which QApplication takes.
#pragma once

#include <string>

namespace cli {

enum class Action {
    Play,     // open the window
    Help,     // print HelpText() and stop
    Version,  // print the version and stop
    Error,    // print `error` and stop with status 2
};

struct CommandLine {
    Action action = Action::Play;
    std::string error;  // one line, without the program name
    // Qt's options that choose the display, as given (empty when not).
    std::string platform;            // -platform NAME
    std::string display;             // -display :N (an X display)
    std::string platformPluginPath;  // -platformpluginpath DIR
    std::string language;            // "ja" or "en" from --language; empty: the desktop's
};

// Reads the arguments left to right: the first --help, --version or
// unknown argument decides.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// In English, or with the game's Japanese names of its menus.
std::string HelpText(bool english = false);

}  // namespace cli
