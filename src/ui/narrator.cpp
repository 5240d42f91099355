#include "ui/narrator.h"

#include <algorithm>

#include "engine/advlib.h"
#include "script/descriptions.h"

namespace {

void Append(std::string& said, const std::string& more) {
    if (more.empty()) return;
    if (!said.empty()) said += ' ';
    said += more;
}

// A relayout's scene step drew these again over the same picture: the
// copy at the end that only repeats what came before it is dropped.
template <typename List>
void DropRepeatedTail(List& list, std::size_t from) {
    const std::size_t n = list.size() - from;
    if (n == 0 || from < n) return;
    if (std::equal(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                   list.begin() + static_cast<std::ptrdiff_t>(from - n)))
        list.resize(from);
}

}  // namespace

void Narrator::MessageShown(const std::string& text) {
    TitleOver();
    message_ = text;
    // A relayout's step may write its message more than once: what counts
    // is whether the last one is another than before (EndRepeat).
    if (!repeating_) messageNews_ = true;
}

void Narrator::PictureCleared() {
    TitleOver();
    drawings_.clear();
    printed_.clear();
    drawnFrom_ = printedFrom_ = 0;
    cleared_ = true;
}

void Narrator::Drawn(const std::string& picture) {
    TitleOver();
    drawings_.push_back(picture);
}

void Narrator::Printed(const std::string& line) {
    TitleOver();
    printed_.push_back(line);
}

void Narrator::TitleOver() {
    // Whatever the game does after the title screen is shown is a turn of
    // its own, the title screen told or not.
    if (!titleTurn_ || repeating_) return;
    title_ = LastTold();
    titleTurn_ = false;
}

void Narrator::BeginRepeat() {
    repeating_ = true;
    messageBefore_ = message_;
    drawingsBefore_ = drawings_;
    printedBefore_ = printed_;
    drawnFromBefore_ = drawnFrom_;
    printedFromBefore_ = printedFrom_;
    clearedBefore_ = cleared_;
}

void Narrator::EndRepeat() {
    if (!repeating_) return;
    repeating_ = false;
    if (message_ != messageBefore_) messageNews_ = true;
    if (cleared_ && !clearedBefore_) {
        // Drawn anew from a cleared picture: the same view as before, unless
        // the step drew something else.
        if (drawings_ == drawingsBefore_ && printed_ == printedBefore_) {
            cleared_ = false;
            drawnFrom_ = drawnFromBefore_;
            printedFrom_ = printedFromBefore_;
        }
    } else {
        DropRepeatedTail(drawings_, drawingsBefore_.size());
        DropRepeatedTail(printed_, printedBefore_.size());
    }
    drawingsBefore_.clear();
    printedBefore_.clear();
}

namespace {

// A wall seen before: its first words, then only the parts that are not as
// they were last told.
std::string Brief(const std::vector<script::ViewPart>& now, const std::vector<script::ViewPart>& told) {
    std::string said = now.front().words;
    for (std::size_t i = 1; i < now.size(); ++i) {
        const bool same = std::any_of(told.begin(), told.end(), [&](const script::ViewPart& part) {
            return part.name == now[i].name && part.words == now[i].words;
        });
        if (!same) script::AppendSentence(said, now[i].words);
    }
    return said;
}

}  // namespace

Narrator::Turn Narrator::EndTurn() {
    Turn turn;
    if (messageNews_) turn.said = message_;
    const std::string whole = View();
    // A view that ends as it was told is no news, however it was drawn
    // again (a code's answer, a step that draws the same).
    const bool changed = whole != viewTold_;
    const std::vector<script::ViewPart> parts = script::DescribeParts(drawings_, translate);
    std::string view;
    if (!changed) {
    } else if (cleared_) {
        const auto seen = parts.empty() ? walls_.end() : walls_.find(parts.front().words);
        view = seen == walls_.end() ? whole : Brief(parts, seen->second);
    } else if (drawnFrom_ < drawings_.size() || printedFrom_ < printed_.size()) {
        // Only what the turn added to the view: the door that opened, the
        // key that appeared.
        const std::vector<std::string> added(drawings_.begin() + static_cast<std::ptrdiff_t>(drawnFrom_),
                                             drawings_.end());
        if (!added.empty()) view = script::DescribeView(added, translate);
        for (std::size_t i = printedFrom_; i < printed_.size(); ++i) Append(view, printed_[i]);
    }
    turn.newView = changed && (cleared_ || drawnFrom_ < drawings_.size() || printedFrom_ < printed_.size());
    // The title screen's hint in the input line is read after its message.
    if (titleTurn_) Append(turn.said, hint_);
    Append(turn.said, view);
    messageNews_ = cleared_ = false;
    drawnFrom_ = drawings_.size();
    printedFrom_ = printed_.size();
    viewTold_ = whole;
    if (!parts.empty()) walls_[parts.front().words] = parts;
    if (titleTurn_) {
        titleTurn_ = false;
        title_ = turn.said;
    } else if (!turn.said.empty()) {
        history_.push_back(turn.said);
        if (history_.size() > kHistoryTurns) history_.pop_front();
        back_ = 0;
    }
    return turn;
}

std::string Narrator::View() const {
    // The ending's lines printed on a picture area with nothing drawn on it
    // are all that it shows.
    std::string view =
        drawings_.empty() && !printed_.empty() ? std::string() : script::DescribeView(drawings_, translate);
    for (const std::string& line : printed_) Append(view, line);
    return view;
}

std::string Narrator::LastTold() const {
    if (!history_.empty()) return history_.back();
    if (!titleTurn_) return title_;
    // The title screen, before anything was told of it.
    std::string said = message_;
    Append(said, hint_);
    Append(said, View());
    return said;
}

void Narrator::TitleShown(const std::string& hint) {
    hint_ = hint;
    titleTurn_ = true;
}

void Narrator::NewGame() {
    history_.clear();
    back_ = 0;
    walls_.clear();
    viewTold_.clear();
}

std::string Narrator::Earlier() {
    if (back_ + 1 >= history_.size()) return script::NoEarlierTurnWords(translate);
    ++back_;
    return history_[history_.size() - 1 - back_];
}

std::string Narrator::Later() {
    if (back_ == 0 || history_.empty()) return script::NoLaterTurnWords(translate);
    --back_;
    return history_[history_.size() - 1 - back_];
}

std::string Narrator::Orientation() const {
    const std::vector<script::ViewPart> parts = script::DescribeParts(drawings_, translate);
    std::string said = parts.empty() ? std::string() : parts.front().words;
    script::AppendSentence(
        said, script::OrientationWords(advlib::GoRight, advlib::GoLeft, advlib::GoFront, advlib::GoBack, translate));
    return said;
}
