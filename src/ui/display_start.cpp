/*
 * Works out which display platforms Qt will try, opens the QApplication, and explains on stderr
 * why no display could be opened. FromEnvironment gathers the settings into a Request, which the
 * other functions read instead of the environment. While the application is being made, a message
 * handler holds Qt's messages back: on success they are replayed, on a fatal one the program ends
 * with the text of CannotOpenText. The handler shares its state with OpenApplication through three
 * file-level pointers.
 */
#include "ui/display_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace display_start {

namespace {

// An unset variable and an empty one both come back as an empty string, so callers need only test
// empty().
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Lower(std::string s) {
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Installed(const std::vector<std::string>& installed, const std::string& name) {
    return std::find(installed.begin(), installed.end(), name) != installed.end();
}

// One line for a platform that could not open its display.
std::string Failed(const Request& request, const std::string& platform, const std::vector<std::string>& installed) {
    // The prefix also covers variants such as "wayland-egl".
    const bool wayland = platform.starts_with("wayland");
    if (wayland) {
        const std::string display = request.waylandDisplay.empty() ? "wayland-0" : request.waylandDisplay;
        std::string line = "the Wayland display '" + display + "' could not be opened";
        if (!Installed(installed, platform))
            line += ": there is no display platform '" + platform + "' here (the package qt6-wayland brings it)";
        return line + ".";
    }
    // A platform that is not installed is reported first, since the state of its display would
    // then explain nothing.
    if (!Installed(installed, platform)) return "there is no display platform '" + platform + "'.";
    if (platform == "xcb") {
        if (request.xDisplay.empty()) return "no X display is named (DISPLAY is not set).";
        return "the X display '" + request.xDisplay + "' could not be opened.";
    }
    return "the display platform '" + platform + "' could not start.";
}

}  // namespace

Request FromEnvironment(const cli::CommandLine& line) {
    Request r;
    // Here, as for the display and the plugin path, a value from the command line wins over the
    // environment.
    r.platforms = !line.platform.empty() ? line.platform : Environment("QT_QPA_PLATFORM");
    r.xDisplay = !line.display.empty() ? line.display : Environment("DISPLAY");
    r.waylandDisplay = Environment("WAYLAND_DISPLAY");
    r.waylandSession = Environment("XDG_SESSION_TYPE") == "wayland";
    r.pluginPath =
        !line.platformPluginPath.empty() ? line.platformPluginPath : Environment("QT_QPA_PLATFORM_PLUGIN_PATH");
    return r;
}

bool NothingNamed(const Request& request) {
    // waylandSession is left out on purpose of the test: it tells the kind of session but names no
    // display.
    return request.platforms.empty() && request.xDisplay.empty() && request.waylandDisplay.empty();
}

std::vector<std::string> PlatformsTried(const Request& request) {
    std::vector<std::string> tried;
    if (request.platforms.empty()) {
        if (!request.waylandDisplay.empty() || request.waylandSession) tried.push_back("wayland");
        tried.push_back("xcb");
        return tried;
    }
    // "name:arguments;name:arguments", names in any case.
    std::string_view rest = request.platforms;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view item = rest.substr(0, end);
        // For the last item end equals the length, and the min keeps the prefix within the view,
        // so rest becomes empty and the loop ends.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::string name = Lower(std::string(item.substr(0, item.find(':'))));
        // Empty and repeated names are dropped and the order is kept: "XCB:a;;wayland;xcb" gives
        // xcb, then wayland.
        if (!name.empty() && std::find(tried.begin(), tried.end(), name) == tried.end()) tried.push_back(name);
    }
    return tried;
}

std::string CannotOpenText(const Request& request, const std::vector<std::string>& installed) {
    std::string text;
    for (const std::string& platform : PlatformsTried(request))
        text += "divudovud: " + Failed(request, platform, installed) + "\n";
    text += "divudovud: the display platforms here are: ";
    for (std::size_t i = 0; i < installed.size(); ++i) text += (i ? ", " : "") + installed[i];
    if (installed.empty()) text += "none";
    text += " (choose one with -platform NAME).\n";
    return text;
}

std::vector<std::string> InstalledPlatforms(const std::string& pluginPath) {
    // Where Qt looks for them: the path given, then each plugin folder's
    // platforms/.  A plugin tells its names in its metadata, read without
    // loading it.
    QStringList folders;
    if (!pluginPath.empty()) folders << QString::fromStdString(pluginPath);
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    std::vector<std::string> names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            // Other libraries in these folders, and files that are no plugins and so have no
            // metadata, lack this interface name and are passed over.
            if (!meta.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactory")))
                continue;
            for (const auto& key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                names.push_back(Lower(key.toString().toStdString()));
        }
    }
    // unique removes only neighbouring duplicates, so the names must be sorted first. The same
    // platform can turn up in more than one folder.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

namespace {

// Qt's messages while the application is made, held back until it stands.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// A Qt message handler is a plain function with no argument for data of one's own, so its state
// lives here. The pointers hold only during OpenApplication's construction of the application;
// HoldBack must not be installed outside it.
const Request* opening = nullptr;
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage>* held = nullptr;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        // The context's strings are raw pointers owned by the caller, so they are copied into byte
        // arrays to last until the replay.
        held->push_back({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // The one thing that stops Qt while it makes the application is that
    // no platform could open its display.  Ended here, as Qt would end it
    // after this, but without a signal: nothing else is left to run.
    const std::string said = CannotOpenText(*opening, InstalledPlatforms(opening->pluginPath));
    std::fputs(said.c_str(), stderr);
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the explicit
    // fflush before it.
    std::_Exit(1);
}

}  // namespace

// QApplication keeps the reference to argc and the argv pointer, so both must outlive the returned
// application.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const Request& request) {
    std::vector<HeldMessage> messages;
    opening = &request;
    held = &messages;
    passOn = qInstallMessageHandler(HoldBack);
    auto app = std::make_unique<QApplication>(argc, argv);
    // The earlier handler is put back before the replay and before messages goes out of scope;
    // HoldBack would otherwise write through a pointer to a vector that is gone.
    qInstallMessageHandler(passOn);
    opening = nullptr;
    held = nullptr;
    // A null context string became a null byte array; it is turned back into a null pointer so
    // that the handler sees what Qt first passed.
    auto text = [](const QByteArray& s) { return s.isNull() ? nullptr : s.constData(); };
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(text(m.file), m.line, text(m.function), text(m.category));
        passOn(m.type, context, m.text);
    }
    return app;
}

}  // namespace display_start
