// What the game makes of its command line.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Action;

// The arguments after the program name, as the game reads them.
cli::CommandLine Parse(const std::vector<const char*>& args) {
    // The name fills slot 0, as in the argv of main, so the case's own arguments start at 1.
    std::vector<const char*> argv{"divudovud"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Unlike main's argv, this array has no null pointer after the last argument, so the parser
    // has to stop by the count. The array itself is gone when this returns; the strings in the
    // tables are literals and outlive it.
    return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// One command line and what it comes to. The name also becomes the test's name, so it must be
// unique in the table and hold only letters and digits.
struct LineCase {
    const char* name;
    std::vector<const char*> args;  // after the program name
    Action action;
    // Empty for each action but Error, where the whole text is compared, quotes included.
    std::string error;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The fixture has the same name as the parser's result type, which is why that type is written
// with its cli:: prefix in this file.
class CommandLine : public ::testing::TestWithParam<LineCase> {};

// Both fields are checked for each line, so a line that plays or shows help must also leave no
// error text behind.
TEST_P(CommandLine, DecidesByTheFirstArgumentThatIsNotQts) {
    const LineCase& c = GetParam();
    const cli::CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
}

// In "-style fusion -reverse --help" the first option takes "fusion" as its value and the second
// takes none, so "--help" decides. A value is swallowed whatever it looks like: after
// "-qwindowtitle", "--help" is a title and the game plays. An equals sign is accepted for the
// style options but not for "-platform" or a flag. An unknown option ends the matter even with
// "--help" behind it, and "-", "--" and an empty argument count as arguments, not options.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Play, ""}, LineCase{"LongHelp", {"--help"}, Action::Help, ""},
        LineCase{"ShortHelp", {"-h"}, Action::Help, ""}, LineCase{"LongVersion", {"--version"}, Action::Version, ""},
        LineCase{"ShortVersion", {"-v"}, Action::Version, ""},
        LineCase{"HelpAfterQtOptions", {"-style", "fusion", "-reverse", "--help"}, Action::Help, ""},
        LineCase{"FirstOfHelpAndVersion", {"--version", "--help"}, Action::Version, ""},
        LineCase{"PlatformWithOneDash", {"-platform", "offscreen"}, Action::Play, ""},
        LineCase{"PlatformWithTwoDashes", {"--platform", "xcb"}, Action::Play, ""},
        LineCase{"StyleWithEquals", {"-style=fusion", "-stylesheet=a.qss"}, Action::Play, ""},
        LineCase{"GeometryAndTitle", {"-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "x"}, Action::Play, ""},
        LineCase{"ValueThatLooksLikeHelp", {"-qwindowtitle", "--help"}, Action::Play, ""},
        LineCase{"Flags", {"-reverse", "--sync", "-nograb"}, Action::Play, ""},
        LineCase{"UnknownLong", {"--fullscreen"}, Action::Error, "unknown option '--fullscreen'"},
        LineCase{"UnknownShort", {"-x"}, Action::Error, "unknown option '-x'"},
        LineCase{
            "EqualsOnAValueOption", {"-platform=offscreen"}, Action::Error, "unknown option '-platform=offscreen'"},
        LineCase{"EqualsOnAFlag", {"-reverse=1"}, Action::Error, "unknown option '-reverse=1'"},
        LineCase{"MissingValue", {"-style"}, Action::Error, "option '-style' needs a value"},
        LineCase{"UnknownBeforeHelp", {"--bogus", "--help"}, Action::Error, "unknown option '--bogus'"},
        LineCase{"Positional", {"save.dat"}, Action::Error, "unexpected argument 'save.dat'"},
        LineCase{"LoneDash", {"-"}, Action::Error, "unexpected argument '-'"},
        LineCase{"DoubleDash", {"--"}, Action::Error, "unexpected argument '--'"},
        LineCase{"Empty", {""}, Action::Error, "unexpected argument ''"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's options that choose the display are kept, for telling the player
// which display could not be opened.
struct DisplayCase {
    const char* name;
    std::vector<const char*> args;
    // An empty string means that the option was not on the line.
    std::string platform, display, platformPluginPath;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayOptions : public ::testing::TestWithParam<DisplayCase> {};

// The action is checked as well, since these options are only passed over and must not keep the
// game from starting.
TEST_P(DisplayOptions, AreKeptWithTheirValues) {
    const DisplayCase& c = GetParam();
    const cli::CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.display, c.display);
    EXPECT_EQ(line.platformPluginPath, c.platformPluginPath);
}

// One dash or two give the same result. In the last case ":1" is replaced by ":3", while the "xcb"
// given between them stays. "-style fusion" is accepted too but leaves all three fields empty.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DisplayOptions,
    ::testing::Values(DisplayCase{"None", {"-style", "fusion"}, "", "", ""},
                      DisplayCase{"PlatformWithOneDash", {"-platform", "offscreen"}, "offscreen", "", ""},
                      DisplayCase{"PlatformWithTwoDashes", {"--platform", "wayland;xcb"}, "wayland;xcb", "", ""},
                      DisplayCase{"DisplayWithOneDash", {"-display", ":1"}, "", ":1", ""},
                      DisplayCase{"DisplayWithTwoDashes", {"--display", "host:2.0"}, "", "host:2.0", ""},
                      DisplayCase{"PluginPath", {"-platformpluginpath", "/opt/qt"}, "", "", "/opt/qt"},
                      DisplayCase{
                          "LastOneCounts", {"-display", ":1", "-platform", "xcb", "-display", ":3"}, "xcb", ":3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
