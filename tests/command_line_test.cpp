// What the game makes of its command line.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Action;

struct LineCase {
    const char* name;
    std::vector<const char*> args;  // after the program name
    Action action;
    std::string error;
    bool platformGiven;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, DecidesByTheFirstArgumentThatIsNotQts) {
    const LineCase& c = GetParam();
    std::vector<const char*> argv{"divudovud"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const cli::CommandLine line = cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.platformGiven, c.platformGiven);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Play, "", false}, LineCase{"LongHelp", {"--help"}, Action::Help, "", false},
        LineCase{"ShortHelp", {"-h"}, Action::Help, "", false},
        LineCase{"LongVersion", {"--version"}, Action::Version, "", false},
        LineCase{"ShortVersion", {"-v"}, Action::Version, "", false},
        LineCase{"HelpAfterQtOptions", {"-style", "fusion", "-reverse", "--help"}, Action::Help, "", false},
        LineCase{"FirstOfHelpAndVersion", {"--version", "--help"}, Action::Version, "", false},
        LineCase{"PlatformWithOneDash", {"-platform", "offscreen"}, Action::Play, "", true},
        LineCase{"PlatformWithTwoDashes", {"--platform", "xcb"}, Action::Play, "", true},
        LineCase{"StyleWithEquals", {"-style=fusion", "-stylesheet=a.qss"}, Action::Play, "", false},
        LineCase{
            "GeometryAndTitle", {"-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "x"}, Action::Play, "", false},
        LineCase{"ValueThatLooksLikeHelp", {"-qwindowtitle", "--help"}, Action::Play, "", false},
        LineCase{"Flags", {"-reverse", "--sync", "-nograb"}, Action::Play, "", false},
        LineCase{"UnknownLong", {"--fullscreen"}, Action::Error, "unknown option '--fullscreen'", false},
        LineCase{"UnknownShort", {"-x"}, Action::Error, "unknown option '-x'", false},
        LineCase{"EqualsOnAValueOption",
                 {"-platform=offscreen"},
                 Action::Error,
                 "unknown option '-platform=offscreen'",
                 false},
        LineCase{"EqualsOnAFlag", {"-reverse=1"}, Action::Error, "unknown option '-reverse=1'", false},
        LineCase{"MissingValue", {"-style"}, Action::Error, "option '-style' needs a value", false},
        LineCase{"UnknownBeforeHelp", {"--bogus", "--help"}, Action::Error, "unknown option '--bogus'", false},
        LineCase{"Positional", {"save.dat"}, Action::Error, "unexpected argument 'save.dat'", false},
        LineCase{"LoneDash", {"-"}, Action::Error, "unexpected argument '-'", false},
        LineCase{"DoubleDash", {"--"}, Action::Error, "unexpected argument '--'", false},
        LineCase{"Empty", {""}, Action::Error, "unexpected argument ''", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
