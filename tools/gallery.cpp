// Plays every puzzle chain of the game and saves the picture area after
// each step, in both layouts, and every named picture on its own:
//   gallery OUT_DIR      -> OUT_DIR/normal/NN-name.png, OUT_DIR/max/NN-name.png,
//                           OUT_DIR/named/NAME.png
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "script/tour.h"

int main(int argc, char** argv) {
    // Set before the application object is made, because Qt chooses its platform then. With
    // "offscreen" the pictures can be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    for (const bool normal : {true, false}) {
        const QString dir = out + (normal ? "/normal" : "/max");
        QDir().mkpath(dir);
        // The second layout plays the same tour from the beginning, so the state left by the first
        // is dropped.
        advlib::ResetState();
        ImagePlatform window(normal);
        // The engine draws through this pointer, so each new window is set before the first step
        // that draws on it.
        advlib::SetPlatform(&window);
        int n = 0;
        for (const script::TourStep& step : script::WholeGame()) {
            script::PlayStep(step.step);
            if (step.shot) {
                // The number counts shots, not steps, and starts again for each layout, so the
                // same shot has the same file name in both. It is padded to two digits: the
                // seventh begins with "07-".
                const QString file = QString("%1/%2-%3.png").arg(dir).arg(++n, 2, 10, QChar('0')).arg(step.shot);
                window.picture.Image().save(file);
                std::printf("%s  [%s]\n", qPrintable(file), window.message.c_str());
            }
        }
    }
    QDir().mkpath(out + "/named");
    for (const picture::NamedPicture& named : picture::NamedPictures()) {
        // A new window for each picture, so that nothing drawn earlier lies under it.
        ImagePlatform window(false);
        advlib::SetPlatform(&window);
        picture::DrawPicture(named.text);
        const QString file = QString("%1/named/%2.png").arg(out, named.name);
        window.picture.Image().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    advlib::SetPlatform(nullptr);
    return 0;
}
