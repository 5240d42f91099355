// Plays a whole game headless and prints what a screen reader is told at
// each step, as the game's window tells it:
//   told   -> one line a step: STEP <tab> MESSAGE LINE <tab> SAID <tab> PICTURE IN WORDS
// tools/orca_check.sh compares what Orca says with it.
#include <QGuiApplication>
#include <cstdio>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "script/tour.h"
#include "ui/narrator.h"

namespace {

// The offscreen window, telling a narrator what the game does to it.
class NarratedPlatform : public Narrated<ImagePlatform> {
public:
    void ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) override {
        // What came before the box is said before it, as the window does.
        const std::string said = narrator.EndTurn().said;
        if (!said.empty())
            std::printf("(before the box)\t%s\t%s\t%s\n", message.c_str(), said.c_str(), narrator.View().c_str());
        ImagePlatform::ShowMessageBox(title, text, icon);
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    advlib::ResetState();
    NarratedPlatform window;
    advlib::SetPlatform(&window);
    for (const script::TourStep& step : script::WholeGame()) {
        script::PlayStep(step.step);
        const Narrator::Turn turn = window.narrator.EndTurn();
        std::printf("%s\t%s\t%s\t%s\n", step.step, window.message.c_str(), turn.said.c_str(),
                    window.narrator.View().c_str());
    }
    advlib::SetPlatform(nullptr);
    return 0;
}
