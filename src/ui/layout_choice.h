// The choice between the normal and the maximised layout, and the talk with
// the window manager that it takes: a maximise is asked for and answered in
// the window manager's own time (or not at all), a restore may come from
// the window manager's title bar, and quick choices cross its answers.
// Kept apart from the window so that every order of events can be tried:
// the window tells of each event, with the time in milliseconds, and does
// the steps it is given back, in their order.
#pragma once

#include <cstdint>
#include <vector>

namespace layout {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Where a frame of size `frame` stands centred in the screen's free area
// (top-left `area`, size `areaSize`): its top-left corner.  A frame larger
// than the area keeps its top-left inside it, so that its title bar and
// menu bar stay on the screen.
Point CentredIn(Point area, Size areaSize, Size frame);

// What the window says of itself when an event comes: its flags as the
// toolkit keeps them (they follow a request at once, and the window
// manager's answers later), its place and size (client area and menu bar),
// and the size it has in the normal layout.
struct WindowFacts {
    bool visible = false;
    bool maximised = false;
    bool minimised = false;
    Point place;
    Size size;
    Size normalSize;
};

enum class Timer {
    Fallback,  // no answer to a maximise yet: ask again, then give up
    Settle,    // the window manager's late answers to earlier requests have passed
};

// How the window system takes a size the window gives itself.
enum class Sizing {
    // Any time (X11): a maximised window's window manager keeps the window
    // at its own size and answers a new one in its own time.
    Any,
    // Only a size that matches the state the compositor last configured
    // (Wayland: weston, GNOME's and KDE's compositors): any other ends the
    // window's connection, and with it the game.  A window that is to
    // leave the maximised state keeps its size until the compositor's
    // normal configure has come (the resize to the normal size).
    AfterConfigure,
};

// One thing for the window to do.
struct Step {
    enum Kind {
        AskRestore,        // the window state without maximised
        AskMaximise,       // the window state maximised (and not minimised)
        AskMaximiseAgain,  // maximised taken away and given again
        FixSize,           // the normal size, fixed, and no maximising offered
        LiftSizeLimits,    // any size, and maximising offered, so that it can be maximised
        PlaceAt,           // top-left at `place`, size unchanged
        Centre,            // centred on the screen
        ApplyNormal,       // the normal layout; the scene step after it if `redraw`
        ApplyMaximised,    // the maximised layout for the size now; the scene step after it if `redraw`
        StartTimer,        // `timer`, to fire after `delayMs`
        StopTimer,         // `timer`
    };
    Kind kind = AskRestore;
    bool redraw = false;
    Point place;
    Timer timer = Timer::Fallback;
    int delayMs = 0;
    friend bool operator==(const Step&, const Step&) = default;
};
using Steps = std::vector<Step>;

class LayoutChoice {
public:
    explicit LayoutChoice(Sizing sizing = Sizing::Any) : sizing_(sizing) {}

    // How long a request may stay unanswered before it is asked again, and
    // before the maximised layout is made for whatever size the window has.
    static constexpr int kFirstWait = 700;
    static constexpr int kSecondWait = 2300;
    // How long after a request the window manager may still be answering
    // earlier ones: a restore or a maximise seen in that time is not taken
    // as its own.
    static constexpr int kSettle = 1000;

    // The player's choices (View menu), and start-up's Maximum.
    Steps ChooseNormal(const WindowFacts& w, std::int64_t now);
    Steps ChooseMaximum(const WindowFacts& w, std::int64_t now);
    // The window's state changed, or its size: the window manager's
    // answers, its own restores, a screen that changed.
    Steps WindowChanged(const WindowFacts& w, std::int64_t now);
    Steps TimerFired(Timer timer, const WindowFacts& w, std::int64_t now);
    // A window manager took the window on after the one before had let it
    // go (a window manager restarted); `place` is where the window stood
    // before it was let go.
    Steps ManagerReturned(const WindowFacts& w, Point place, std::int64_t now);

    // A layout was chosen and the window manager has yet to give the window
    // its size: the layout and its scene step are still to come.
    bool LayoutPending() const { return stepDue_ || normalDue_; }
    bool MaximumChosen() const { return chosen_ == Chosen::Maximum; }

private:
    // Maximum, chosen or taken from the window manager; `configured`: the
    // window is maximised by the compositor's own answer, settled or not.
    Steps TakeMaximum(const WindowFacts& w, std::int64_t now, bool configured);
    Steps ApplyMaximised(const WindowFacts& w);
    // The normal window: its size fixed, its place, the normal layout and
    // its scene step.
    Steps NormalLayout(const WindowFacts& w, bool alreadyNormal);
    // No request for the window manager to answer within the settle time.
    bool Settled(std::int64_t now) const;
    // The settle timer, to fire just after the settle time.
    Step SettleTimer(std::int64_t now) const;

    Sizing sizing_;
    enum class Chosen { Normal, Maximum };
    Chosen chosen_ = Chosen::Normal;
    // The chosen layout's scene step has yet to run.
    bool stepDue_ = false;
    // Maximum asked of the window manager, not yet answered.
    bool awaiting_ = false;
    // A restore asked of a compositor that takes no other size until it has
    // configured the normal state: the normal layout waits for it.
    bool normalDue_ = false;
    // The size the maximised layout was last made for.
    Size laidOut_;
    bool laidOutKnown_ = false;
    // When the window manager was last asked to change the window state.
    std::int64_t lastRequest_ = 0;
    bool requested_ = false;
    int fallbackRound_ = 0;
    // Where the window stood in the normal layout.
    Point normalPlace_;
    bool normalPlaceKnown_ = false;
};

}  // namespace layout
