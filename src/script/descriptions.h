// The words of every drawing: what the picture area shows, for a player who
// cannot see it.  Each picture string the scenes draw has its words here,
// the clues spelled out as they are drawn.
#pragma once

#include <string>
#include <vector>

namespace script {

// The words of a part in another language than the game's Japanese.
using Translate = std::string (*)(const char* japanese);

// What the picture area shows, in Japanese, after these picture strings were
// drawn on it (in order) since it was last cleared; the clues drawn are spelled out.
// With `translate`, each part in its words, one sentence after another.
std::string DescribeView(const std::vector<std::string>& drawings, Translate translate = nullptr);

// Whether a picture string has words of its own (every string a scene draws does).
bool HasWords(const std::string& picture);

}  // namespace script
