// Opening the display the game's window goes on.  Qt chooses a platform
// (X, Wayland, ...) and opens its display while the application is made;
// when it cannot, it would stop the program with advice about reinstalling
// it.  The game says instead which display could not be opened, or that the
// platform asked for does not exist and which ones do, and ends with
// status 1.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "ui/command_line.h"

namespace display_start {

// The display the player asked for, from the command line and the
// environment.
struct Request {
    std::string platforms;        // -platform, else QT_QPA_PLATFORM ("wayland;xcb", "xcb:arg"); empty: Qt chooses
    std::string xDisplay;         // -display, else DISPLAY
    std::string waylandDisplay;   // WAYLAND_DISPLAY
    bool waylandSession = false;  // XDG_SESSION_TYPE=wayland
    std::string pluginPath;       // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH
};

Request FromEnvironment(const cli::CommandLine& line);

// Nothing names a display or a platform: there is nothing to open.
bool NothingNamed(const Request& request);

// The platforms Qt tries, in its order: those named, else a Wayland
// display's (where the desktop has one) and then X's.
std::vector<std::string> PlatformsTried(const Request& request);

// What the player is told when none of the platforms tried could open its
// display, `installed` being the platforms there are: one line for each
// platform tried, then the list.
std::string CannotOpenText(const Request& request, const std::vector<std::string>& installed);

// The platforms Qt has plugins for, sorted.
std::vector<std::string> InstalledPlatforms(const std::string& pluginPath);

// The application on the display asked for.  Where no display can be
// opened, says why on standard error and ends the program with status 1.
// Qt's own messages while the application is made are held back, and
// passed on once it stands.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const Request& request);

}  // namespace display_start
