// Divudovud: find the wife's hidden savings before the evening flight.
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "ui/form1.h"
#include "ui/picture_image.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "divudovud: no display found. Run it on a desktop (DISPLAY or WAYLAND_DISPLAY set), "
                     "or under Xvfb.\n");
        return 1;
    }
    // The game takes no options of its own: only the program name goes to Qt.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    QApplication::setFont(GameFont(9));
    Form1 form;
    form.Form_load();
    return app.exec();
}
