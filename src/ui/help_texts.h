// The texts of the four Help boxes: lines joined by a lone carriage return.
#pragma once

#include <string>
#include <vector>

namespace help {

std::string JoinLines(const std::vector<std::string>& lines);

std::string HowToPlayText();
std::string CommandText();
std::string StoryText();
std::string VersionText();

}  // namespace help
