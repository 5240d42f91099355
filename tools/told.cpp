// Plays a whole game headless and prints what a screen reader is told at
// each step, as the game's window tells it:
//   told [--language ja|en]   -> one line a step: STEP <tab> MESSAGE LINE <tab> SAID <tab> PICTURE IN WORDS
//             <tab> WALLS AROUND, then the screen reader's own answers: "(no way)", "(no earlier)",
//             "(no later)" <tab> <tab> WORDS; in the language the game would speak on this desktop,
//             or the one named.
// tools/orca_check.sh compares what Orca says with it.
#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "script/descriptions.h"
#include "script/tour.h"
#include "ui/language.h"
#include "ui/narrator.h"

namespace {

// The offscreen window, telling a narrator what the game does to it.
class NarratedPlatform : public Narrated<ImagePlatform> {
public:
    // The texts in the language spoken, as the window shows and tells them.
    void SetMessageText(const std::string& text) override { Narrated::SetMessageText(language::Text(text)); }
    void PrintText(const std::string& text) override { Narrated::PrintText(language::Text(text)); }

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
    const auto named = argc > 2 && std::string_view(argv[1]) == "--language" ? language::Named(argv[2]) : std::nullopt;
    language::Use(named ? *named : language::Desktop());
    advlib::ResetState();
    NarratedPlatform window;
    if (language::Current() == language::Language::English) window.narrator.translate = language::Words;
    advlib::SetPlatform(&window);
    for (const script::TourStep& step : script::WholeGame()) {
        script::PlayStep(step.step);
        const Narrator::Turn turn = window.narrator.EndTurn();
        std::printf("%s\t%s\t%s\t%s\t%s\n", step.step, window.message.c_str(), turn.said.c_str(),
                    window.narrator.View().c_str(), window.narrator.Orientation().c_str());
    }
    const script::Translate translate = window.narrator.translate;
    std::printf("(no way)\t\t%s\n", window.narrator.NoWay().c_str());
    std::printf("(no earlier)\t\t%s\n", script::NoEarlierTurnWords(translate).c_str());
    std::printf("(no later)\t\t%s\n", script::NoLaterTurnWords(translate).c_str());
    advlib::SetPlatform(nullptr);
    return 0;
}
