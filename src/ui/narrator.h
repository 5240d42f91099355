// What the game tells a player who cannot see the window: the last word of
// each turn on the message line, and the words of what the picture area
// shows.  It hears everything the game does to the window and decides what
// is to be said once the turn is over; it knows nothing of the toolkit or
// of how the words reach the player.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "script/descriptions.h"

class Narrator {
public:
    // What the game does to the window, in the order it does it.
    void MessageShown(const std::string& text);
    void PictureCleared();
    void Drawn(const std::string& picture);
    void Printed(const std::string& line);

    // A relayout runs the scene step again: what it draws again is the same
    // picture (kept once), and a message it shows again is no news.
    void BeginRepeat();
    void EndRepeat();

    // The turn is over: what to say of it (its last message, then the new
    // view, or what changed in the view), or nothing at all.  Only the last
    // message of a turn counts, so an answer that replaces the default one
    // is said alone.
    struct Turn {
        std::string said;
        bool newView = false;  // the picture area shows something else now
    };
    Turn EndTurn();

    // The language a picture's words are told in; the game's Japanese
    // when not set.
    script::Translate translate = nullptr;

    // What the picture area shows now, in words: all of it, always.
    std::string View() const;
    // What was said of the last turn that said anything; before the first,
    // the title screen's texts.
    std::string LastTold() const;
    // The picture strings drawn since the picture area was last cleared.
    const std::vector<std::string>& Drawings() const { return drawings_; }

    // The title screen: its message, the hint in the input line and the
    // picture are what is told of it.
    void TitleShown(const std::string& hint);
    // A new game: a new history, and every wall is new again.
    void NewGame();

    // The turns as they were told, from the one before the last one heard
    // (Earlier) and back again (Later); at either end, the words that say so.
    std::string Earlier();
    std::string Later();

    // An arrow key that leads nowhere.
    std::string NoWay() const { return script::NoWayWords(translate); }
    // The wall in view, and which way the other walls and an open door lie.
    std::string Orientation() const;

    // Turns kept in the history (the oldest go first).
    static constexpr std::size_t kHistoryTurns = 500;

private:
    void TitleOver();

    // The picture as drawn since it was last cleared.
    std::vector<std::string> drawings_;
    std::vector<std::string> printed_;

    // The turn so far.
    std::string message_;
    bool messageNews_ = false;
    bool cleared_ = false;
    std::size_t drawnFrom_ = 0;
    std::size_t printedFrom_ = 0;

    // During a relayout's scene step: the message and picture before it.
    bool repeating_ = false;
    std::string messageBefore_;
    std::vector<std::string> drawingsBefore_;
    std::vector<std::string> printedBefore_;
    std::size_t drawnFromBefore_ = 0;
    std::size_t printedFromBefore_ = 0;
    bool clearedBefore_ = false;

    // What was told: the turns of this game, how far back the player has
    // gone in them, the title screen, and each wall or close-up (by its
    // first words) as it was last told.
    std::deque<std::string> history_;
    std::size_t back_ = 0;
    std::string hint_;
    bool titleTurn_ = false;
    std::string title_;
    std::string viewTold_;
    std::map<std::string, std::vector<script::ViewPart>> walls_;
};

// A window without a screen (a recording one, an image) that tells a
// narrator what the game does to it, as the game's window does: for the
// tools and tests that play the game headless.
template <typename Window>
class Narrated : public Window {
public:
    Narrator narrator;

    void ClearPicture() override {
        Window::ClearPicture();
        narrator.PictureCleared();
    }
    void NoteDrawing(const std::string& picture) override {
        Window::NoteDrawing(picture);
        narrator.Drawn(picture);
    }
    void PrintText(const std::string& text) override {
        Window::PrintText(text);
        narrator.Printed(text);
    }
    void SetMessageText(const std::string& text) override {
        Window::SetMessageText(text);
        narrator.MessageShown(text);
    }
    void BeginRepeat() override {
        Window::BeginRepeat();
        narrator.BeginRepeat();
    }
    void EndRepeat() override {
        narrator.EndRepeat();
        Window::EndRepeat();
    }
};
