// Constant tables handed in by the parts of the game while the program
// starts, looked through as one: the rooms' scenes, the named pictures,
// the words of the pictures and the names of the walls.
#pragma once

#include <span>
#include <vector>

namespace advlib {

template <typename Entry>
class Tables {
public:
    // The table must live as long as the program.
    void Add(std::span<const Entry> table) { tables_.push_back(table); }

    // The first entry, table by table, that `match` accepts; nullptr if none.
    template <typename Match>
    const Entry* Find(Match match) const {
        for (const auto& table : tables_) {
            for (const Entry& entry : table) {
                if (match(entry)) return &entry;
            }
        }
        return nullptr;
    }

    // Hands `visit` every entry, table by table in the order they were added.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const auto& table : tables_) {
            for (const Entry& entry : table) visit(entry);
        }
    }

    // Every entry, table by table in the order they were added.
    std::vector<Entry> All() const {
        std::vector<Entry> all;
        for (const auto& table : tables_) all.insert(all.end(), table.begin(), table.end());
        return all;
    }

private:
    std::vector<std::span<const Entry>> tables_;
};

}  // namespace advlib
