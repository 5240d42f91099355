// The handful of operations a scene branch is made of, so that each branch
// reads line for line like its scene.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/advlib.h"
#include "engine/game_text.h"
#include "engine/scene_table.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "script/descriptions.h"

namespace script {

using advlib::ClearCommands;
using advlib::ShowItems;
using picture::DrawPicture;

inline void Exits(std::int16_t right, std::int16_t left, std::int16_t front, std::int16_t back) {
    advlib::GoRight = right;
    advlib::GoLeft = left;
    advlib::GoFront = front;
    advlib::GoBack = back;
}

inline void ClearPicture() { advlib::Window().ClearPicture(); }

inline void Message(const std::string& text) { advlib::Window().SetMessageText(text); }

// The rows' texts are copied into the table's strings where they are, no
// string made on the way: a scene sets a dozen rows at every visit.

// A whole row: command, response, next scene.
inline void Row(int row, std::string_view cmd, std::string_view msg, std::int16_t next) {
    advlib::Cmd[row] = cmd;
    advlib::Msg[row] = msg;
    advlib::NextNo[row] = next;
}

// Command and response only; the row keeps its next scene.
inline void Row(int row, std::string_view cmd, std::string_view msg) {
    advlib::Cmd[row] = cmd;
    advlib::Msg[row] = msg;
}

// Response and next scene only; the row keeps its command.
inline void Answer(int row, std::string_view msg, std::int16_t next) {
    advlib::Msg[row] = msg;
    advlib::NextNo[row] = next;
}

inline void Command(int row, std::string_view cmd) { advlib::Cmd[row] = cmd; }

inline bool Holds(int slot, const std::string& item) { return advlib::ItemSlot[slot] == item; }

inline void Take(int slot, const std::string& item) {
    advlib::ItemSlot[slot] = item;
    ShowItems();
}

// A room of the game: the one object at the end of a room's file that hands
// its scenes to the scene step, its pictures to the list of named pictures,
// their words and the names of its walls to the words of a view when the
// program starts.
struct Room {
    Room(std::span<const advlib::SceneEntry> scenes, std::span<const picture::NamedPicture> pictures,
         std::span<const Words> words, std::span<const Wall> walls = {}) {
        advlib::RegisterScenes(scenes);
        picture::RegisterPictures(pictures);
        RegisterWords(words);
        RegisterWalls(walls);
    }
};

}  // namespace script
