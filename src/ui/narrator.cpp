#include "ui/narrator.h"

#include <algorithm>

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
    message_ = text;
    // A relayout's step may write its message more than once: what counts
    // is whether the last one is another than before (EndRepeat).
    if (!repeating_) messageNews_ = true;
}

void Narrator::PictureCleared() {
    drawings_.clear();
    printed_.clear();
    drawnFrom_ = printedFrom_ = 0;
    cleared_ = true;
}

void Narrator::Drawn(const std::string& picture) { drawings_.push_back(picture); }

void Narrator::Printed(const std::string& line) { printed_.push_back(line); }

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

Narrator::Turn Narrator::EndTurn() {
    Turn turn;
    if (messageNews_) turn.said = message_;
    std::string view;
    if (cleared_) {
        view = View();
    } else if (drawnFrom_ < drawings_.size() || printedFrom_ < printed_.size()) {
        // Only what the turn added to the view: the door that opened, the
        // key that appeared.
        const std::vector<std::string> added(drawings_.begin() + static_cast<std::ptrdiff_t>(drawnFrom_),
                                             drawings_.end());
        if (!added.empty()) view = script::DescribeView(added, translate);
        for (std::size_t i = printedFrom_; i < printed_.size(); ++i) Append(view, printed_[i]);
    }
    turn.newView = cleared_ || drawnFrom_ < drawings_.size() || printedFrom_ < printed_.size();
    Append(turn.said, view);
    messageNews_ = cleared_ = false;
    drawnFrom_ = drawings_.size();
    printedFrom_ = printed_.size();
    if (!turn.said.empty()) lastTold_ = turn.said;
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
