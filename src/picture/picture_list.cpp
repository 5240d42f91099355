/*
 * Keeps the registered tables in one shared list, searched in place by name or copied out sorted.
 */
#include "picture/picture_list.h"

#include <algorithm>

#include "engine/tables.h"

namespace picture {

namespace {

// Built at the first call, so constructors of globals in other sources can register before main.
advlib::Tables<NamedPicture>& Lists() {
    static advlib::Tables<NamedPicture> lists;
    return lists;
}

}  // namespace

void RegisterPictures(std::span<const NamedPicture> pictures) { Lists().Add(pictures); }

std::vector<NamedPicture> NamedPictures() {
    std::vector<NamedPicture> all = Lists().All();
    // Equal names stay in the order they were added, so the first of them is the one FindPicture
    // returns.
    std::stable_sort(all.begin(), all.end(),
                     [](const NamedPicture& a, const NamedPicture& b) { return std::string_view(a.name) < b.name; });
    return all;
}

const NamedPicture* FindPicture(std::string_view name) {
    return Lists().Find([name](const NamedPicture& picture) { return name == picture.name; });
}

}  // namespace picture
