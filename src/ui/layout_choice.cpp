#include "ui/layout_choice.h"

#include <algorithm>

namespace layout {

namespace {

Step Do(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
}
Step Layout(Step::Kind kind, bool redraw) {
    Step s = Do(kind);
    s.redraw = redraw;
    return s;
}
Step PlaceAt(Point place) {
    Step s = Do(Step::PlaceAt);
    s.place = place;
    return s;
}
Step Start(Timer timer, int delayMs) {
    Step s = Do(Step::StartTimer);
    s.timer = timer;
    s.delayMs = delayMs;
    return s;
}
Step Stop(Timer timer) {
    Step s = Do(Step::StopTimer);
    s.timer = timer;
    return s;
}

}  // namespace

Point CentredIn(Point area, Size areaSize, Size frame) {
    const auto centred = [](int start, int room, int length) { return start + std::max(0, (room - length) / 2); };
    return {centred(area.x, areaSize.width, frame.width), centred(area.y, areaSize.height, frame.height)};
}

bool LayoutChoice::Settled(std::int64_t now) const { return !requested_ || now - lastRequest_ >= kSettle; }

Steps LayoutChoice::ChooseNormal(const WindowFacts& w, std::int64_t now) {
    const bool alreadyNormal = chosen_ == Chosen::Normal && !w.maximised;
    chosen_ = Chosen::Normal;
    stepDue_ = false;
    awaiting_ = false;
    laidOutKnown_ = false;
    Steps steps{Stop(Timer::Fallback)};
    if (w.maximised) {
        lastRequest_ = now;
        requested_ = true;
        steps.push_back(Do(Step::AskRestore));
        // Where a size must match the configured state, the window keeps
        // the maximised one until the compositor has configured the normal
        // state: the rest follows its answer.
        if (sizing_ == Sizing::AfterConfigure) normalDue_ = true;
    }
    if (normalDue_) return steps;
    const Steps rest = NormalLayout(w, alreadyNormal);
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

Steps LayoutChoice::NormalLayout(const WindowFacts& w, bool alreadyNormal) {
    // Fixed at once, with no maximising offered: the normal window has a
    // fixed border, and a late answer to an earlier Maximum cannot maximise
    // it, so it does not undo the choice of Normal.
    Steps steps{Do(Step::FixSize)};
    if (alreadyNormal && w.size == w.normalSize) {
        // Normal in the normal layout: where the window stands is its place.
        normalPlace_ = w.place;
        normalPlaceKnown_ = true;
    }
    // Back where it stood before it was maximised; a window already in the
    // normal layout stays where the player moved it.
    if (!alreadyNormal) {
        if (normalPlaceKnown_) {
            steps.push_back(PlaceAt(normalPlace_));
        } else {
            steps.push_back(Do(Step::Centre));
        }
    }
    steps.push_back(Layout(Step::ApplyNormal, true));
    return steps;
}

Step LayoutChoice::SettleTimer(std::int64_t now) const {
    return Start(Timer::Settle, static_cast<int>(lastRequest_ + kSettle - now) + 10);
}

Steps LayoutChoice::ChooseMaximum(const WindowFacts& w, std::int64_t now) { return TakeMaximum(w, now, false); }

Steps LayoutChoice::TakeMaximum(const WindowFacts& w, std::int64_t now, bool configured) {
    normalDue_ = false;
    // Where the normal window stands, to come back to.  Only once the
    // window manager has answered: right after a request the window may
    // still report the maximised place (a late answer to an earlier
    // choice), which is no place of the normal window.
    if (chosen_ == Chosen::Normal && !w.maximised && w.visible && w.size == w.normalSize && Settled(now)) {
        normalPlace_ = w.place;
        normalPlaceKnown_ = true;
    }
    chosen_ = Chosen::Maximum;
    stepDue_ = true;
    Steps steps{Do(Step::LiftSizeLimits)};
    if (w.visible && w.maximised && !awaiting_ && (configured || Settled(now))) {
        // Maximised already: measured and laid out again at once.
        const Steps apply = ApplyMaximised(w);
        steps.insert(steps.end(), apply.begin(), apply.end());
        return steps;
    }
    // The window manager maximises in its own time: the layout follows its
    // answer (the resize), with a bounded fallback should none come.  A
    // window that says it is maximised right after a request may only have
    // had a late answer to an earlier Maximum, with the restore asked since
    // still to come: asked once more, so that the last answer is this one's.
    awaiting_ = true;
    lastRequest_ = now;
    requested_ = true;
    fallbackRound_ = 0;
    steps.push_back(Do(w.maximised ? Step::AskMaximiseAgain : Step::AskMaximise));
    steps.push_back(Start(Timer::Fallback, kFirstWait));
    return steps;
}

Steps LayoutChoice::ApplyMaximised(const WindowFacts& w) {
    awaiting_ = false;
    laidOut_ = w.size;
    laidOutKnown_ = true;
    const bool redraw = stepDue_;
    stepDue_ = false;
    return {Stop(Timer::Fallback), Layout(Step::ApplyMaximised, redraw)};
}

Steps LayoutChoice::TimerFired(Timer timer, const WindowFacts& w, std::int64_t now) {
    if (timer == Timer::Settle) {
        // Limits on a window still maximised would size it.
        if (normalDue_) return {};
        return WindowChanged(w, now);
    }
    if (chosen_ != Chosen::Maximum || !awaiting_) return {};
    if (fallbackRound_++ == 0) {
        // A window manager still busy taking the window on may have let the
        // first request pass: asked once more.
        return {Do(Step::AskMaximiseAgain), Start(Timer::Fallback, kSecondWait)};
    }
    // No answer at all: laid out for whatever size the window has.
    return ApplyMaximised(w);
}

Steps LayoutChoice::ManagerReturned(const WindowFacts& w, Point place, std::int64_t now) {
    // What it does first is its taking the window on, not the player's
    // choice: a maximise it makes of a state it found on the window is
    // undone, as a late answer would be.
    lastRequest_ = now;
    requested_ = true;
    // The maximised window keeps its state on the window, and the new
    // window manager reads it there.
    if (chosen_ == Chosen::Maximum) return {};
    // The normal window goes back where it stood: a window manager that
    // ends leaves it where its frame was, and the next one puts the frame
    // there.
    normalPlace_ = place;
    normalPlaceKnown_ = true;
    Steps steps;
    if (w.maximised) steps.push_back(Do(Step::AskRestore));
    steps.push_back(Do(Step::FixSize));
    steps.push_back(PlaceAt(place));
    return steps;
}

Steps LayoutChoice::WindowChanged(const WindowFacts& w, std::int64_t now) {
    if (!w.visible || w.minimised) return {};
    if (chosen_ == Chosen::Normal) {
        if (!w.maximised) {
            // The compositor's normal configure: its resize to the normal size.
            if (normalDue_ && w.size == w.normalSize) {
                normalDue_ = false;
                return NormalLayout(w, false);
            }
            return {};
        }
        // Maximised though Normal was the last choice.  Right after a
        // request this is a late answer to an earlier Maximum: the restore
        // is asked for again.  Otherwise the window manager did it on its
        // own (its title-bar button): taken as the choice of Maximum.  A
        // Wayland compositor answers each request before the next menu can
        // open, so there it is always its own, and configured already.
        const bool configured = sizing_ == Sizing::AfterConfigure;
        if (!configured && !Settled(now)) {
            lastRequest_ = now;
            Steps steps{Do(Step::AskRestore)};
            if (normalPlaceKnown_) {
                // The window manager restores it where it stood before this
                // maximise, which need not be the normal window's place.
                steps.push_back(Do(Step::FixSize));
                steps.push_back(PlaceAt(normalPlace_));
            }
            return steps;
        }
        return TakeMaximum(w, now, configured);
    }
    if (w.maximised) {
        // The window manager's answer, or a new size while maximised (a
        // screen changed): laid out for the size the window has now.
        const bool answered = !awaiting_ || w.size != w.normalSize;
        if (answered && (stepDue_ || !laidOutKnown_ || w.size != laidOut_)) return ApplyMaximised(w);
        return {};
    }
    // No longer maximised, though Maximum was the last choice: restored by
    // the window manager (its title-bar button) rather than by the View
    // menu, so back to the fixed size and the normal layout.  Right after a
    // request this is only the window manager catching up with earlier
    // choices: looked at again once it has had time to settle.
    if (awaiting_) return {};
    if (!Settled(now)) return {SettleTimer(now)};
    return ChooseNormal(w, now);
}

}  // namespace layout
