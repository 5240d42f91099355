// Draws the game's icon into an icon-theme tree:
//   make_icons OUT_DIR NAME
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for every size and
// OUT_DIR/scalable/apps/NAME.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "drawing/game_icon.h"

// Saves a PNG per entry of kGameIconSizes, then the SVG, and stops at the first failure with
// status 1, leaving the files already written in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons OUT_DIR NAME\n");
        return 2;
    }
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int pixels : kGameIconSizes) {
        // Both %2 marks take the same number: 48 would give OUT_DIR/48x48/apps.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(pixels);
        if (!QDir().mkpath(dir) || !GameIconImage(pixels).save(dir + '/' + name + ".png")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    const QString dir = out + "/scalable/apps";
    QFile svg(dir + '/' + name + ".svg");
    // QFile creates no directories, so mkpath has to run before open.
    if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly) || svg.write(GameIconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
