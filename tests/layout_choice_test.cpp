// The layout choice against a window manager of its own: requests answered
// late, not at all, or crossed by quick choices, and restores and
// maximises the window manager makes by itself.
#include "ui/layout_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

using layout::LayoutChoice;
using layout::Point;
using layout::Size;
using layout::Sizing;
using layout::Step;
using layout::Timer;

}  // namespace

namespace layout {
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
}  // namespace layout

namespace {

constexpr Size kNormal{599, 446};
constexpr Size kMaximised{1280, 1005};
constexpr Point kMaximisedPlace{0, 19};
constexpr Point kCentre{340, 289};

// How the window manager answers.
struct Manager {
    int latency = 10;     // ms from a request to its answer
    int silentUntil = 0;  // maximise or restore asked before this time: never answered
    // A Wayland compositor: it configures every state it is asked for or
    // takes on its own (a window cannot refuse to be maximised), the
    // toolkit tells the window of the new state before the new size, and a
    // window whose size does not match the maximised state it configured is
    // disconnected.
    bool wayland = false;
    // Maximises a window of fixed size that offers no maximising, as a
    // window manager that ignores the window's hints does.
    bool ignoresHints = false;
};

// A window as the toolkit keeps it (its flags follow a request at once, its
// geometry follows the window manager's answers), a window manager that
// answers each request in order, `latency` ms later, and the window's two
// timers.  Everything the window does is counted.
class Desktop {
public:
    explicit Desktop(Manager manager)
        : choice(manager.wayland ? Sizing::AfterConfigure : Sizing::Any), manager_(manager) {
        window_.visible = true;
        window_.normalSize = kNormal;
        window_.size = kNormal;
        window_.place = kCentre;
        managerArea_ = {kCentre, kNormal};
    }

    // Start-up: Maximum chosen before the window is shown.
    void StartMaximised() {
        window_.visible = false;
        Carry(choice.ChooseMaximum(window_, now_));
        window_.visible = true;
        Carry(choice.WindowChanged(window_, now_));
    }
    void ChooseNormal() { Carry(choice.ChooseNormal(window_, now_)); }
    void ChooseMaximum() { Carry(choice.ChooseMaximum(window_, now_)); }
    // The window manager's own title-bar button or key.
    void ManagerRestores() {
        At(now_, [this] { ManagerSetsMaximised(false); });
    }
    void ManagerMaximises() {
        At(now_, [this] { ManagerSetsMaximised(true); });
    }
    // The player drags an edge or a corner of the frame: the window manager
    // resizes the window as far as its size limits let it.
    void PlayerResizes(Size to) {
        At(now_, [this, to] {
            if (managerMaximised_ || limits_ == Limits::Fixed) return;
            managerArea_.size = to;
            Configured(managerArea_);
        });
    }
    // The window manager ends, leaving the window at `leftAt` (where its
    // frame was), and starts again; one that finds a maximised state on
    // the window (`maximises`) maximises it as it takes it on.
    void ManagerRestarts(Point leftAt, bool maximises) {
        const Point before = window_.place;
        window_.place = leftAt;
        managerArea_.place = leftAt;
        // The window is in the new frame before the window manager maximises
        // it, and before it answers any request.
        Carry(choice.ManagerReturned(window_, before, now_));
        if (maximises) ManagerSetsMaximised(true);
    }
    void PlayerMoves(Point to) {
        window_.place = to;
        managerArea_.place = to;
    }

    // Everything due until `until`, in time order.
    void RunUntil(std::int64_t until) {
        while (!disconnected && !due_.empty() && due_.begin()->first <= until) {
            auto next = due_.begin();
            now_ = next->first;
            auto event = std::move(next->second);
            due_.erase(next);
            event();
        }
        now_ = until;
    }
    void Run(int ms) { RunUntil(now_ + ms); }
    std::int64_t Now() const { return now_; }

    LayoutChoice choice;
    const layout::WindowFacts& Window() const { return window_; }
    bool ManagerMaximised() const { return managerMaximised_; }
    // The window's hints as the window manager has them: fixed (and no
    // maximising offered), or any size and maximising offered.
    enum class Limits { None, Fixed };
    Limits ManagerLimits() const { return limits_; }
    int sceneSteps = 0;  // layouts that ran the scene step
    int maximisedLayouts = 0;
    int normalLayouts = 0;
    int requests = 0;       // maximise or restore asked of the manager
    Size lastMaximisedFor;  // the size the maximised layout was made for
    std::string last;       // "normal" or "maximised": the layout applied last
    // The compositor ended the window's connection: the game is over.
    bool disconnected = false;
    std::string disconnectedBy;  // what the window did last

private:
    struct Area {
        Point place;
        Size size;
    };

    void At(std::int64_t when, std::function<void()> event) { due_.emplace(when, std::move(event)); }
    // A request to the window manager, answered in order after the latency;
    // one to maximise or restore may go unanswered.
    void Send(std::function<void()> request, bool stateRequest = false) {
        const std::int64_t when = std::max(now_ + manager_.latency, lastSent_);
        lastSent_ = when;
        if (stateRequest && now_ < manager_.silentUntil) return;
        At(when, std::move(request));
    }

    // The window manager's answers reach the window one notification at a
    // time: on X11 the new geometry first, then the new state; on Wayland
    // the other way round.
    void ManagerSetsMaximised(bool maximised) {
        if (maximised == managerMaximised_) return;
        // A fixed window that offers no maximising is not maximised (but on
        // Wayland, where a window cannot refuse).
        if (maximised && limits_ == Limits::Fixed && !manager_.wayland && !manager_.ignoresHints) return;
        if (maximised) beforeMaximised_ = managerArea_;
        managerMaximised_ = maximised;
        managerArea_ = maximised ? MaximisedArea() : beforeMaximised_;
        const Area area = managerArea_;
        auto state = [this, maximised] {
            if (window_.maximised == maximised) return;
            window_.maximised = maximised;
            Carry(choice.WindowChanged(window_, now_));
        };
        if (manager_.wayland) {
            At(now_, state);
            At(now_, [this, area] { Configured(area); });
        } else {
            At(now_, [this, area] { Configured(area); });
            At(now_ + 1, state);
        }
    }
    // A geometry asked of the window manager: a maximised window keeps its
    // own, and is told so again.
    void ManagerConfigures(Area asked) {
        if (!managerMaximised_ || asked.size == MaximisedArea().size) managerArea_ = asked;
        const Area area = managerArea_;
        At(now_, [this, area] { Configured(area); });
    }
    // As large as the size limits let it be.
    Area MaximisedArea() const {
        return limits_ == Limits::None || manager_.wayland ? Area{kMaximisedPlace, kMaximised}
                                                           : Area{kMaximisedPlace, kNormal};
    }
    void SizeLimits(Limits limits) {
        limits_ = limits;
        if (managerMaximised_ && managerArea_.size != MaximisedArea().size) ManagerConfigures(MaximisedArea());
    }
    void Configured(Area area) {
        // On Wayland the toolkit holds the window to its own size limits,
        // whatever size the compositor configures.
        const Size size = manager_.wayland ? Limited(area.size) : area.size;
        const bool resized = window_.size != size;
        window_.place = area.place;
        window_.size = size;
        SizeChecked("took a configure");
        if (resized) Carry(choice.WindowChanged(window_, now_));
    }
    Size Limited(Size size) const {
        switch (windowLimits_) {
            case Limits::None: return size;
            // On Wayland the normal size is only the least.
            case Limits::Fixed: return {std::max(size.width, kNormal.width), std::max(size.height, kNormal.height)};
        }
        return size;
    }
    // What a Wayland compositor checks as the window shows its new size.
    void SizeChecked(const char* what) {
        if (!manager_.wayland || !managerMaximised_ || window_.size == kMaximised || disconnected) return;
        disconnected = true;
        disconnectedBy = what;
    }
    void WindowLimits(Limits limits) {
        windowLimits_ = limits;
        if (manager_.wayland) window_.size = Limited(window_.size);
    }

    void Carry(const layout::Steps& steps) {
        for (const Step& step : steps) {
            switch (step.kind) {
                case Step::AskRestore: SetMaximised(false); break;
                case Step::AskMaximise:
                    window_.minimised = false;
                    SetMaximised(true);
                    break;
                case Step::AskMaximiseAgain:
                    SetMaximised(false);
                    SetMaximised(true);
                    break;
                case Step::FixSize:
                    window_.size = kNormal;
                    WindowLimits(Limits::Fixed);
                    SizeChecked("fixed its size");
                    Send([this] { SizeLimits(Limits::Fixed); });
                    AskGeometry();
                    break;
                case Step::LiftSizeLimits:
                    WindowLimits(Limits::None);
                    Send([this] { SizeLimits(Limits::None); });
                    break;
                case Step::PlaceAt:
                    window_.place = step.place;
                    AskGeometry();
                    break;
                case Step::Centre:
                    window_.place = kCentre;
                    AskGeometry();
                    break;
                case Step::ApplyNormal:
                    ++normalLayouts;
                    last = "normal";
                    sceneSteps += step.redraw;
                    break;
                case Step::ApplyMaximised:
                    ++maximisedLayouts;
                    last = "maximised";
                    lastMaximisedFor = window_.size;
                    sceneSteps += step.redraw;
                    break;
                case Step::StartTimer: {
                    const int generation = ++timerGeneration_[step.timer];
                    At(now_ + step.delayMs, [this, step, generation] {
                        if (timerGeneration_[step.timer] == generation)
                            Carry(choice.TimerFired(step.timer, window_, now_));
                    });
                    break;
                }
                case Step::StopTimer: ++timerGeneration_[step.timer]; break;
            }
        }
    }
    void SetMaximised(bool maximised) {
        if (window_.maximised == maximised) return;
        window_.maximised = maximised;
        ++requests;
        Send([this, maximised] { ManagerSetsMaximised(maximised); }, true);
        Carry(choice.WindowChanged(window_, now_));
    }
    void AskGeometry() {
        const Area asked{window_.place, window_.size};
        Send([this, asked] { ManagerConfigures(asked); });
    }

    Manager manager_;
    layout::WindowFacts window_;
    std::int64_t now_ = 0;
    std::int64_t lastSent_ = 0;
    std::multimap<std::int64_t, std::function<void()>> due_;
    std::map<Timer, int> timerGeneration_;
    bool managerMaximised_ = false;
    Limits limits_ = Limits::None;        // as the window manager has them
    Limits windowLimits_ = Limits::None;  // as the toolkit holds the window to them
    Area managerArea_;
    Area beforeMaximised_;
};

// --- the window manager's answers ---

struct AnswerCase {
    const char* name;
    Manager manager;
    int askedAgain;   // maximise requests after the first
    int sceneStepAt;  // ms after the choice when the scene step ran
    Size laidOutFor;  // the size of the maximised layout in the end
    int maximisedLayouts;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class Answer : public ::testing::TestWithParam<AnswerCase> {};

// Maximum from the normal layout: the layout and its one scene step follow
// the window manager's answer, or give up waiting after three seconds.
TEST_P(Answer, TheLayoutFollowsItOrGivesUpWaiting) {
    const AnswerCase& c = GetParam();
    Desktop d(c.manager);
    d.ChooseNormal();
    d.Run(5000);
    const int before = d.requests;
    const std::int64_t chosen = d.Now();
    d.ChooseMaximum();
    int stepAt = -1;
    for (int t = 0; t < 6000; t += 10) {
        d.Run(10);
        if (stepAt < 0 && d.sceneSteps == 2) stepAt = static_cast<int>(d.Now() - chosen);
    }
    EXPECT_EQ(d.requests - before - 1, c.askedAgain * 2);  // each time taken away and given again
    EXPECT_NEAR(stepAt, c.sceneStepAt, 10);
    EXPECT_EQ(d.sceneSteps, 2) << "one for Normal, one for Maximum";
    EXPECT_EQ(d.lastMaximisedFor, c.laidOutFor);
    EXPECT_EQ(d.maximisedLayouts, c.maximisedLayouts);
    EXPECT_FALSE(d.choice.LayoutPending());
}

INSTANTIATE_TEST_SUITE_P(
    WindowManager, Answer,
    ::testing::Values(AnswerCase{"at_once", {.latency = 10}, 0, 11, kMaximised, 1},
                      // Lets the first request pass; the second is answered.
                      AnswerCase{"after_asking_again", {.latency = 10, .silentUntil = 5500}, 1, 711, kMaximised, 1},
                      // Never answers: laid out for the size it has.
                      AnswerCase{"never", {.latency = 10, .silentUntil = 1000000}, 1, 3000, kNormal, 1},
                      // Answers the second request long after the game gave up waiting:
                      // laid out again for the new size, without a second scene step.
                      AnswerCase{"late", {.latency = 2500, .silentUntil = 5500}, 1, 3000, kMaximised, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// --- restores and maximises by the window manager itself ---

struct OwnCase {
    const char* name;
    bool maximisedFirst;  // the layout chosen before the window manager acts
    int after;            // ms after that choice
    const char* layout;   // the layout applied in the end
    int sceneSteps;       // once the choice has returned (the answer to Maximum runs one)
    bool wayland = false;
    bool ignoresHints = false;
};
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class ManagerOwn : public ::testing::TestWithParam<OwnCase> {};

TEST_P(ManagerOwn, IsTakenAsThePlayersChoice) {
    const OwnCase& c = GetParam();
    Desktop d({.latency = 10, .wayland = c.wayland, .ignoresHints = c.ignoresHints});
    d.StartMaximised();
    d.Run(3000);
    ASSERT_EQ(d.last, "maximised");
    if (c.maximisedFirst) {
        d.ChooseNormal();
        d.Run(3000);
    }
    c.maximisedFirst ? d.ChooseMaximum() : d.ChooseNormal();
    const int steps = d.sceneSteps;
    d.Run(c.after);
    c.maximisedFirst ? d.ManagerRestores() : d.ManagerMaximises();
    d.Run(5000);
    ASSERT_FALSE(d.disconnected) << "the window " << d.disconnectedBy;
    const bool normal = std::string(c.layout) == "normal";
    EXPECT_EQ(d.last, c.layout);
    EXPECT_EQ(d.choice.MaximumChosen(), !normal);
    EXPECT_EQ(d.ManagerMaximised(), !normal);
    EXPECT_EQ(d.sceneSteps - steps, c.sceneSteps);
    EXPECT_EQ(d.Window().size, normal ? kNormal : kMaximised);
    if (normal) {
        EXPECT_EQ(d.Window().place, kCentre);
    } else {
        EXPECT_EQ(d.lastMaximisedFor, kMaximised);
    }
    EXPECT_FALSE(d.choice.LayoutPending());
}

INSTANTIATE_TEST_SUITE_P(WindowManager, ManagerOwn,
                         ::testing::Values(
                             // Its title-bar button while maximised: the normal layout.
                             OwnCase{"restore", true, 4000, "normal", 2},
                             // The fixed normal window offers no maximising: a window
                             // manager that follows its hints leaves it as it is.
                             OwnCase{"maximise_refused", false, 4000, "normal", 0},
                             // One that maximises it all the same (its button, a double
                             // click, a key): as the View menu's Maximum.
                             OwnCase{"maximise_ignoring_hints", false, 4000, "maximised", 1, false, true},
                             // A restore right after Maximum waits until the window
                             // manager has settled, and is then taken as its own.
                             OwnCase{"restore_right_after_maximum", true, 200, "normal", 2},
                             // A maximise right after Normal is taken for a late answer
                             // to an earlier Maximum: the restore is asked again.
                             OwnCase{"maximise_right_after_normal", false, 200, "normal", 0, false, true},
                             // The compositor's restore (the toolkit's own title bar).
                             OwnCase{"wayland_restore", true, 4000, "normal", 2, true},
                             // The toolkit's own title bar maximises it in the normal layout
                             // (whose scene step, too, follows the compositor's answer).
                             OwnCase{"wayland_maximise", false, 4000, "maximised", 2, true},
                             // On Wayland no answer comes late: the title bar's own.
                             OwnCase{"wayland_maximise_right_after_normal", false, 200, "maximised", 2, true},
                             OwnCase{"wayland_restore_right_after_maximum", true, 200, "normal", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A restore seen right after a request may be the window manager catching
// up with an earlier choice: the normal layout comes only once it settles.
TEST(LayoutChoice, ARestoreRightAfterARequestWaitsForTheSettle) {
    LayoutChoice choice;
    layout::WindowFacts w{true, false, false, kCentre, kNormal, kNormal};
    choice.ChooseNormal(w, 0);
    choice.ChooseMaximum(w, 100);
    w.maximised = true;
    w.size = kMaximised;
    w.place = kMaximisedPlace;
    ASSERT_FALSE(choice.WindowChanged(w, 150).empty()) << "the answer";
    w.maximised = false;
    const layout::Steps wait = choice.WindowChanged(w, 400);
    ASSERT_EQ(wait.size(), 1u);
    EXPECT_EQ(wait[0].kind, Step::StartTimer);
    EXPECT_EQ(wait[0].timer, Timer::Settle);
    EXPECT_EQ(wait[0].delayMs, 100 + 1000 - 400 + 10);
    const layout::Steps normal = choice.TimerFired(Timer::Settle, w, 1110);
    EXPECT_FALSE(choice.MaximumChosen());
    ASSERT_FALSE(normal.empty());
    EXPECT_EQ(normal.back().kind, Step::ApplyNormal);
    EXPECT_TRUE(normal.back().redraw);
}

// The normal window has a fixed border: once the normal layout stands it
// is fixed and offers no maximising, whatever the choices before; Maximum
// offers maximising before it asks for it.
TEST(LayoutChoice, TheNormalWindowStaysFixedAndMaximumOffersMaximisingFirst) {
    LayoutChoice choice;
    layout::WindowFacts w{true, false, false, kCentre, kNormal, kNormal};
    auto kinds = [](const layout::Steps& steps) {
        std::vector<Step::Kind> k;
        for (const Step& s : steps)
            if (s.kind != Step::StartTimer && s.kind != Step::StopTimer) k.push_back(s.kind);
        return k;
    };
    using K = std::vector<Step::Kind>;
    EXPECT_EQ(kinds(choice.ChooseMaximum(w, 0)), (K{Step::LiftSizeLimits, Step::AskMaximise}));
    w.maximised = true;
    w.size = kMaximised;
    w.place = kMaximisedPlace;
    EXPECT_EQ(kinds(choice.WindowChanged(w, 20)), (K{Step::ApplyMaximised}));
    EXPECT_EQ(kinds(choice.ChooseNormal(w, 3000)),
              (K{Step::AskRestore, Step::FixSize, Step::PlaceAt, Step::ApplyNormal}));
    w.maximised = false;
    w.size = kNormal;
    w.place = kCentre;
    // Nothing after the restore, nor after any time, frees the size again.
    for (std::int64_t t : {3020, 3500, 4100, 9000}) {
        EXPECT_TRUE(choice.WindowChanged(w, t).empty()) << t;
        EXPECT_TRUE(choice.TimerFired(Timer::Settle, w, t).empty()) << t;
    }
    EXPECT_EQ(kinds(choice.ChooseNormal(w, 9500)), (K{Step::FixSize, Step::ApplyNormal}));
}

// On a desktop whose window manager follows the hints: the normal window
// cannot be made larger by dragging its frame, nor maximised by the window
// manager, at any time after the normal layout stands.
TEST(LayoutChoice, TheNormalWindowCannotBeResizedNorMaximisedByTheWindowManager) {
    Desktop d({.latency = 10});
    d.StartMaximised();
    d.Run(3000);
    d.ChooseNormal();
    for (int ms : {20, 500, 1000, 1500, 5000}) {
        d.RunUntil(3000 + ms);
        EXPECT_EQ(d.ManagerLimits(), Desktop::Limits::Fixed) << ms << " ms after Normal";
    }
    d.PlayerResizes({kNormal.width, kNormal.height + 40});
    d.Run(500);
    EXPECT_EQ(d.Window().size, kNormal);
    d.ManagerMaximises();
    d.Run(3000);
    EXPECT_FALSE(d.ManagerMaximised());
    EXPECT_EQ(d.last, "normal");
}

// The player drags the normal window's bottom edge and its corner, chooses
// Normal again, then maximises and restores it with the buttons of a window
// manager that maximises it all the same: the restore button gives the
// normal layout back.
TEST(LayoutChoice, TheRestoreButtonRestoresAfterDragsAndNormalAgain) {
    Desktop d({.latency = 10, .ignoresHints = true});
    d.StartMaximised();
    d.Run(3000);
    d.ChooseNormal();
    d.Run(3000);
    d.PlayerResizes({kNormal.width, kNormal.height + 40});
    d.Run(500);
    d.PlayerResizes({kNormal.width + 50, kNormal.height + 50});
    d.Run(500);
    d.ChooseNormal();
    d.Run(3000);
    d.ManagerMaximises();
    d.Run(2000);
    ASSERT_EQ(d.last, "maximised");
    d.ManagerRestores();
    d.Run(3000);
    EXPECT_FALSE(d.ManagerMaximised());
    EXPECT_FALSE(d.Window().maximised);
    EXPECT_EQ(d.last, "normal");
    EXPECT_EQ(d.Window().size, kNormal);
}

// A window manager restarted while the game runs in the normal layout:
// the window goes back where it stood, and a maximise the new one makes as
// it takes the window on is undone; the choice stays Normal.
TEST(LayoutChoice, AWindowManagerRestartKeepsThePlaceAndTheNormalLayout) {
    for (const bool maximises : {false, true}) {
        SCOPED_TRACE(maximises ? "maximised as it is taken on" : "left as it is");
        Desktop d({.latency = 10, .ignoresHints = true});
        d.StartMaximised();
        d.Run(3000);
        d.ChooseNormal();
        d.Run(3000);
        const Point home{200, 150};
        d.PlayerMoves(home);
        d.Run(2000);
        const int steps = d.sceneSteps;
        d.ManagerRestarts({home.x, home.y - 37}, maximises);
        d.Run(5000);
        EXPECT_EQ(d.Window().place, home);
        EXPECT_EQ(d.Window().size, kNormal);
        EXPECT_FALSE(d.ManagerMaximised());
        EXPECT_FALSE(d.choice.MaximumChosen());
        EXPECT_EQ(d.last, "normal");
        EXPECT_EQ(d.sceneSteps, steps) << "no relayout";
        EXPECT_EQ(d.ManagerLimits(), Desktop::Limits::Fixed);
        // And the way to the maximised layout and back still holds.
        d.ChooseMaximum();
        d.Run(3000);
        EXPECT_EQ(d.Window().size, kMaximised);
        d.ChooseNormal();
        d.Run(3000);
        EXPECT_EQ(d.Window().place, home);
    }
}

// --- quick choices crossing the window manager's answers ---

struct BurstCase {
    const char* name;
    int latency;
    bool endsMaximised;  // pairs of Normal, Maximum (else Maximum, Normal)
    bool movedFirst;     // the player put the normal window somewhere of his own first
    bool wayland = false;
};
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class Burst : public ::testing::TestWithParam<BurstCase> {};

// Fifty pairs of choices five milliseconds apart: once the window manager
// has caught up, the last choice holds, and the normal window stands where
// it stood before.
TEST_P(Burst, TheLastChoiceHoldsAndTheNormalWindowKeepsItsPlace) {
    const BurstCase& c = GetParam();
    Desktop d({.latency = c.latency, .wayland = c.wayland});
    d.StartMaximised();
    d.Run(3000);
    Point home = kCentre;
    if (c.movedFirst) {
        d.ChooseNormal();
        d.Run(3000);
        home = {40, 60};
        d.PlayerMoves(home);
        d.Run(500);
        d.ChooseMaximum();
        d.Run(3000);
    }
    for (int i = 0; i < 50; ++i) {
        c.endsMaximised ? d.ChooseNormal() : d.ChooseMaximum();
        d.Run(5);
        c.endsMaximised ? d.ChooseMaximum() : d.ChooseNormal();
        d.Run(5);
    }
    d.Run(8000);
    ASSERT_FALSE(d.disconnected) << "the window " << d.disconnectedBy;
    EXPECT_EQ(d.last, c.endsMaximised ? "maximised" : "normal");
    EXPECT_EQ(d.ManagerMaximised(), c.endsMaximised);
    EXPECT_EQ(d.Window().size, c.endsMaximised ? kMaximised : kNormal);
    EXPECT_FALSE(d.choice.LayoutPending());
    if (c.endsMaximised) {
        d.ChooseNormal();
        d.Run(3000);
    }
    EXPECT_EQ(d.Window().place, home) << "the normal window";
    EXPECT_EQ(d.Window().size, kNormal);
    // And one more round trip, unhurried.
    d.ChooseMaximum();
    d.Run(3000);
    EXPECT_EQ(d.Window().size, kMaximised);
    d.ChooseNormal();
    d.Run(3000);
    ASSERT_FALSE(d.disconnected) << "the window " << d.disconnectedBy;
    EXPECT_EQ(d.Window().place, home) << "after a round trip";
}

INSTANTIATE_TEST_SUITE_P(WindowManager, Burst,
                         ::testing::Values(BurstCase{"quick_ends_normal", 1, false, false},
                                           BurstCase{"quick_ends_maximised", 1, true, false},
                                           BurstCase{"slow_ends_normal", 12, false, false},
                                           BurstCase{"slow_ends_maximised", 12, true, false},
                                           BurstCase{"slower_ends_maximised", 40, true, false},
                                           BurstCase{"moved_slow_ends_normal", 12, false, true},
                                           BurstCase{"moved_slow_ends_maximised", 12, true, true},
                                           BurstCase{"moved_slower_ends_maximised", 300, true, true},
                                           // On Wayland each choice is made in a menu, a popup
                                           // that the compositor shows only once it has answered
                                           // the requests before it: no choice crosses an answer.
                                           BurstCase{"wayland_ends_normal", 1, false, false, true},
                                           BurstCase{"wayland_ends_maximised", 1, true, false, true},
                                           BurstCase{"wayland_moved_ends_maximised", 1, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- on Wayland, where a size that does not match the state the compositor configured ends the game ---

class OnWayland : public ::testing::TestWithParam<int> {};

// Normal, Maximum, Normal and Maximum again from the maximised start, each
// once the compositor has answered the one before: the window lives, the
// normal size waits for the compositor's normal configure, and each layout
// is made for the size the compositor gave.
TEST_P(OnWayland, LayoutSwitchesKeepTheWindowConnected) {
    Desktop d({.latency = GetParam(), .wayland = true});
    d.StartMaximised();
    d.Run(3000);
    ASSERT_EQ(d.last, "maximised");
    int steps = d.sceneSteps;
    for (const std::string layout : {"normal", "maximised", "normal", "maximised"}) {
        const bool normal = layout == "normal";
        normal ? d.ChooseNormal() : d.ChooseMaximum();
        d.Run(3000);
        ASSERT_FALSE(d.disconnected) << "choosing " << layout << ", the window " << d.disconnectedBy;
        EXPECT_EQ(d.last, layout);
        EXPECT_EQ(d.Window().size, normal ? kNormal : kMaximised) << layout;
        EXPECT_EQ(d.ManagerMaximised(), !normal) << layout;
        EXPECT_EQ(d.sceneSteps, ++steps) << layout << ": one scene step";
        EXPECT_FALSE(d.choice.LayoutPending()) << layout;
    }
}

INSTANTIATE_TEST_SUITE_P(Compositor, OnWayland, ::testing::Values(1, 10, 300),
                         [](const auto& info) { return "latency_" + std::to_string(info.param) + "ms"; });

// The normal window's frame centred in the screen's free area; one larger
// than the area (the designed window at 200 % on a 1366 x 768 screen) keeps
// its title bar and menu bar on the screen.
TEST(CentredIn, CentresAFrameAndKeepsALargerOneOnTheScreen) {
    const struct {
        const char* what;
        Point area;
        Size areaSize, frame;
        Point corner;
    } cases[] = {
        {"fits", {0, 0}, {1280, 1005}, {601, 471}, {339, 267}},
        {"fits below a panel", {0, 19}, {1280, 1005}, {601, 471}, {339, 286}},
        {"taller than the area", {0, 0}, {1366, 749}, {1200, 944}, {83, 0}},
        {"wider and taller", {10, 20}, {683, 374}, {1200, 944}, {10, 20}},
        {"exactly as large", {0, 0}, {601, 471}, {601, 471}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(layout::CentredIn(c.area, c.areaSize, c.frame), c.corner) << c.what;
}

}  // namespace
