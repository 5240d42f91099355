// What the command line asks for.  The game has two options of its own,
// --help and --version; everything else must be one of Qt's standard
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
    std::string error;           // one line, without the program name
    bool platformGiven = false;  // -platform chooses the display itself
};

// Reads the arguments left to right: the first --help, --version or
// unknown argument decides.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();

}  // namespace cli
