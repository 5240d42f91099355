// Every picture of the game that has a name, for the tools and the tests to
// find by name.  Each room hands in the pictures it draws.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace picture {

struct NamedPicture {
    const char* name;
    const char* text;  // a picture string
};

// Adds pictures to the list.  The table must live as long as the program.
void RegisterPictures(std::span<const NamedPicture> pictures);

// Every registered picture, sorted by name.
std::vector<NamedPicture> NamedPictures();

// The picture of that name, or nullptr.
const NamedPicture* FindPicture(std::string_view name);

}  // namespace picture
