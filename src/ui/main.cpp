// Divudovud: find the wife's hidden savings before the evening flight.
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "drawing/game_font.h"
#include "ui/command_line.h"
#include "ui/display_start.h"
#include "ui/form1.h"
#include "ui/language.h"
#include "ui/version.h"

int main(int argc, char** argv) {
    // --help, --version and mistakes are answered before Qt needs a display.
    const cli::CommandLine line = cli::ParseCommandLine(argc, argv);
    switch (line.action) {
        case cli::Action::Help: {
            const auto chosen = language::Named(line.language);
            const bool english = (chosen ? *chosen : language::Desktop()) == language::Language::English;
            std::fputs(cli::HelpText(english).c_str(), stdout);
            return 0;
        }
        case cli::Action::Version: std::puts("divudovud " DIVUDOVUD_VERSION); return 0;
        case cli::Action::Error:
            std::fprintf(stderr, "divudovud: %s (try 'divudovud --help')\n", line.error.c_str());
            return 2;
        case cli::Action::Play: break;
    }
    const display_start::Request display = display_start::FromEnvironment(line);
    if (display_start::NothingNamed(display)) {
        std::fprintf(stderr,
                     "divudovud: no display found. Run it on a desktop (DISPLAY or WAYLAND_DISPLAY set), "
                     "or under Xvfb.\n");
        return 1;
    }
    // Every argument left is one of Qt's own options.
    const auto app = display_start::OpenApplication(argc, argv, display);
    QApplication::setApplicationVersion(QStringLiteral(DIVUDOVUD_VERSION));
    // Lets a Wayland desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DIVUDOVUD_APP_ID));
    QApplication::setFont(GameFont(9));
    // The game speaks the language asked for, else the desktop's.
    const auto chosen = language::Named(line.language);
    language::Use(chosen ? *chosen : language::Desktop());
    Form1 form;
    form.Form_load();
    return QApplication::exec();
}
