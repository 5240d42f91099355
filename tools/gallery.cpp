// Plays every puzzle chain of the game and saves the picture area after
// each step, in both layouts, and every named picture on its own:
//   gallery OUT_DIR      -> OUT_DIR/normal/NN-name.png, OUT_DIR/max/NN-name.png,
//                           OUT_DIR/named/NAME.png
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "ui/image_platform.h"
#include "ui/title_lettering.h"

namespace {

struct Step {
    const char* action;  // "cmd text", "key left|right|up|down", "code text", "new", "title"
    const char* shot;    // file name of the picture after the step, or nullptr
};

// A whole game, every object seen in every state.
const std::vector<Step> kTour = {
    {"title", "title"},
    {"new", "110-door-wall"},
    {"cmd open door", "111-door-open"},
    {"key up", "210-window-wall"},
    {"cmd push button", "211-tv-on"},
    {"key right", "220-closet-wall"},
    {"cmd open closet", "221-closet-open-no-knife"},
    {"key right", "230-door-wall"},
    {"cmd open door", "231-door-open"},
    {"key up", "130-entrance-wall"},
    {"key left", "120-kitchen-wall"},
    {"cmd kick sink", "125-sink-door-off"},
    {"cmd take knife", "126-knife-taken"},
    {"key right", nullptr},
    {"key left", "120-kitchen-wall-knife-held"},
    {"cmd open icebox", "121-icebox-open"},
    {"cmd eat cake", "122-cake-eaten"},
    {"cmd take blue_key", "123-blue-key-taken"},
    {"key right", nullptr},
    {"key left", nullptr},
    {"cmd open icebox", "121-icebox-empty"},
    {"key down", "140-desk-wall"},
    {"cmd push button", "141-pc-on"},
    {"cmd use pc", nullptr},
    {"code ELK", "143-drawer-unlocked"},
    {"cmd open drawer", "144-drawer-open"},
    {"cmd take red_key", "145-red-key-taken"},
    {"key right", "110-door-wall-again"},
    {"cmd open door", nullptr},
    {"key up", nullptr},
    {"key right", nullptr},
    {"cmd open closet", nullptr},
    {"cmd use knife", "222-pillow-cut"},
    {"cmd take yellow_key", "223-yellow-key-taken"},
    {"cmd open closet", "221-closet-open-key-held"},
    {"key right", nullptr},
    {"cmd move picture", "232-strongbox-found"},
    {"cmd look strongbox", "233-strongbox-front"},
    {"cmd use red_key", "234-red-key-turned"},
    {"cmd use blue_key", "235-blue-key-turned"},
    {"cmd use yellow_key", "236-yellow-key-turned"},
    {"cmd open strongbox", "237-strongbox-open"},
    {"key right", "240-mirror-wall"},
    {"cmd look letter", "241-mirror-lettering"},
    {"key left", nullptr},
    {"cmd open door", nullptr},
    {"key up", "130-entrance-wall-again"},
    {"cmd read picturebook", "139-picture-book"},
    {"cmd take money", "990-wife-home"},
    {"cmd yes", "991-fin"},
};

void Play(const Step& step, ImagePlatform& window) {
    const std::string action = step.action;
    auto arg = [&](std::size_t n) { return action.substr(n); };
    if (action == "title") {
        pictures::DrawTitle();
    } else if (action == "new") {
        advlib::NewGame();
    } else if (action.rfind("cmd ", 0) == 0 || action.rfind("code ", 0) == 0) {
        window.input = arg(action[1] == 'm' ? 4 : 5);
        advlib::Form_KeyDown(advlib::kKeyEnter, 0);
    } else if (action.rfind("key ", 0) == 0) {
        const std::string k = arg(4);
        advlib::Form_KeyDown(k == "left"    ? advlib::kKeyLeft
                             : k == "right" ? advlib::kKeyRight
                             : k == "up"    ? advlib::kKeyUp
                                            : advlib::kKeyDown,
                             0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    for (const bool normal : {true, false}) {
        const QString dir = out + (normal ? "/normal" : "/max");
        QDir().mkpath(dir);
        advlib::ResetState();
        ImagePlatform window(normal);
        advlib::SetPlatform(&window);
        int n = 0;
        for (const Step& step : kTour) {
            Play(step, window);
            if (step.shot) {
                const QString file = QString("%1/%2-%3.png").arg(dir).arg(++n, 2, 10, QChar('0')).arg(step.shot);
                window.picture.Image().save(file);
                std::printf("%s  [%s]\n", qPrintable(file), window.message.c_str());
            }
        }
    }
    QDir().mkpath(out + "/named");
    for (const advlib::NamedPicture& named : advlib::NamedPictures()) {
        ImagePlatform window(false);
        advlib::SetPlatform(&window);
        advlib::DrawPicture(named.text);
        const QString file = QString("%1/named/%2.png").arg(out, named.name);
        window.picture.Image().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    advlib::SetPlatform(nullptr);
    return 0;
}
