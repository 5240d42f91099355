#include "picture/picture_list.h"

#include <algorithm>

namespace picture {

namespace {

std::vector<std::span<const NamedPicture>>& Tables() {
    static std::vector<std::span<const NamedPicture>> tables;
    return tables;
}

}  // namespace

void RegisterPictures(std::span<const NamedPicture> pictures) { Tables().push_back(pictures); }

std::vector<NamedPicture> NamedPictures() {
    std::vector<NamedPicture> all;
    for (const auto& table : Tables()) all.insert(all.end(), table.begin(), table.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const NamedPicture& a, const NamedPicture& b) { return std::string_view(a.name) < b.name; });
    return all;
}

const NamedPicture* FindPicture(std::string_view name) {
    for (const auto& table : Tables()) {
        for (const NamedPicture& picture : table) {
            if (name == picture.name) return &picture;
        }
    }
    return nullptr;
}

}  // namespace picture
