// Divudovud: find the wife's hidden savings before the evening flight.
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "drawing/game_font.h"
#include "ui/command_line.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    // --help, --version and mistakes are answered before Qt needs a display.
    const cli::CommandLine line = cli::ParseCommandLine(argc, argv);
    switch (line.action) {
        case cli::Action::Help: std::fputs(cli::HelpText().c_str(), stdout); return 0;
        case cli::Action::Version: std::puts("divudovud " DIVUDOVUD_VERSION); return 0;
        case cli::Action::Error:
            std::fprintf(stderr, "divudovud: %s (try 'divudovud --help')\n", line.error.c_str());
            return 2;
        case cli::Action::Play: break;
    }
    if (!line.platformGiven && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "divudovud: no display found. Run it on a desktop (DISPLAY or WAYLAND_DISPLAY set), "
                     "or under Xvfb.\n");
        return 1;
    }
    // Every argument left is one of Qt's own options.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(DIVUDOVUD_VERSION));
    // Lets a Wayland desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DIVUDOVUD_APP_ID));
    QApplication::setFont(GameFont(9));
    Form1 form;
    form.Form_load();
    return app.exec();
}
