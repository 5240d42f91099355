// The words of every drawing: what the picture area shows, for a player who
// cannot see it.  Each room hands in the words of its pictures beside them,
// the clues spelled out as they are drawn, and the names of its walls.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace script {

// One part of a picture in words.  A view is the list of its parts in the
// order they were drawn; a later picture string that names a part already
// there puts its words in that part's place (the door that opens, the cake
// that is eaten), and empty words take the part away.
struct Words {
    const char* picture;
    const char* part;
    const char* words;
};

// The wall a view faces, by the view's scene code, and the room it is in.
struct Wall {
    int scene;
    const char* room;
    const char* name;
};

// Add a room's words and walls.  The tables must live as long as the program.
void RegisterWords(std::span<const Words> words);
void RegisterWalls(std::span<const Wall> walls);

// The words of a part in another language than the game's Japanese.
using Translate = std::string (*)(const char* japanese);

// What the picture area shows, in Japanese, after these picture strings were
// drawn on it (in order) since it was last cleared; the clues drawn are spelled out.
// With `translate`, each part in its words, one sentence after another.
std::string DescribeView(const std::vector<std::string>& drawings, Translate translate = nullptr);

// The same words part by part, in the order the parts were first drawn:
// the first is the wall or the close-up the view shows.
struct ViewPart {
    std::string name;
    std::string words;
};
std::vector<ViewPart> DescribeParts(const std::vector<std::string>& drawings, Translate translate = nullptr);
// Adds a sentence to a text, with a blank between sentences in Latin letters.
void AppendSentence(std::string& text, const std::string& sentence);

// The words of the screen reader's own answers, which the window never
// shows.
std::string NoWayWords(Translate translate = nullptr);          // an arrow key without an exit
std::string NoEarlierTurnWords(Translate translate = nullptr);  // the history's oldest turn was said
std::string NoLaterTurnWords(Translate translate = nullptr);    // the history's newest turn was said
// Where the other walls and an open door lie from the view the player
// faces, from the view's exits (scene codes, 0 for none).
std::string OrientationWords(int right, int left, int front, int back, Translate translate = nullptr);

// Whether a picture string has words of its own (every string a scene draws does).
bool HasWords(const std::string& picture);

}  // namespace script
