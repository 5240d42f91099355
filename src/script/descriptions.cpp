#include "script/descriptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/game_text.h"
#include "engine/tables.h"

namespace script {

namespace {

advlib::Tables<Words>& WordTables() {
    static advlib::Tables<Words> tables;
    return tables;
}

advlib::Tables<Wall>& WallTables() {
    static advlib::Tables<Wall> tables;
    return tables;
}

// A table that no room has handed anything to: the rooms were left out of
// the program, which would tell a blind player nothing at all.
template <typename Entry>
const advlib::Tables<Entry>& Required(const advlib::Tables<Entry>& tables, const char* what) {
    if (tables.Find([](const Entry&) { return true; })) return tables;
    std::fprintf(stderr,
                 "divudovud: %s, so a screen reader cannot be told the view.  Link the rooms whole: "
                 "the CMake target `game` (the `script` library as WHOLE_ARCHIVE), not `script` alone.\n",
                 what);
    std::abort();
}

const advlib::Tables<Words>& AllWords() { return Required(WordTables(), "no picture has words"); }
const advlib::Tables<Wall>& AllWalls() { return Required(WallTables(), "no wall has a name"); }

// What an empty picture area shows.
constexpr char kNoPicture[] = QT_TRANSLATE_NOOP("game", "絵はありません。");

// The screen reader's own answers.
constexpr char kNoWay[] = QT_TRANSLATE_NOOP("game", "そちらへは行けません。");
constexpr char kNoEarlierTurn[] = QT_TRANSLATE_NOOP("game", "これより前は、ありません。");
constexpr char kNoLaterTurn[] = QT_TRANSLATE_NOOP("game", "これより後は、ありません。");

// The wall a view faces, or nullptr for a code that is no room's view.
const Wall* WallOf(int scene) {
    return AllWalls().Find([scene](const Wall& wall) { return wall.scene == scene; });
}

std::string In(Translate translate, const char* japanese) { return translate ? translate(japanese) : japanese; }

// A sentence pattern with its blanks %1 and %2 filled.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = {}) {
    const auto put = [&pattern](std::string_view mark, const std::string& with) {
        const std::size_t at = pattern.find(mark);
        if (at != std::string::npos) pattern.replace(at, mark.size(), with);
    };
    put("%1", first);
    put("%2", second);
    return pattern;
}

// A sentence in Latin letters starts with a capital.
std::string Capitalised(std::string sentence) {
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
    return sentence;
}

void Put(std::vector<ViewPart>& view, const Words& words) {
    const auto at =
        std::find_if(view.begin(), view.end(), [&](const ViewPart& part) { return part.name == words.part; });
    if (at == view.end()) {
        if (*words.words != '\0') view.push_back({words.part, words.words});
    } else if (*words.words == '\0') {
        view.erase(at);
    } else {
        at->words = words.words;
    }
}

}  // namespace

void RegisterWords(std::span<const Words> words) { WordTables().Add(words); }
void RegisterWalls(std::span<const Wall> walls) { WallTables().Add(walls); }

std::vector<ViewPart> DescribeParts(const std::vector<std::string>& drawings, Translate translate) {
    std::vector<ViewPart> view;
    for (const std::string& drawing : drawings) {
        AllWords().ForEach([&](const Words& words) {
            if (drawing == words.picture) Put(view, words);
        });
    }
    if (translate) {
        for (ViewPart& part : view) part.words = translate(part.words.c_str());
    }
    return view;
}

void AppendSentence(std::string& text, const std::string& sentence) {
    // Sentences in Latin letters are kept apart by a blank.
    if (!text.empty() && !sentence.empty() && static_cast<unsigned char>(text.back()) < 0x80) text += ' ';
    text += sentence;
}

std::string DescribeView(const std::vector<std::string>& drawings, Translate translate) {
    if (drawings.empty()) return In(translate, kNoPicture);
    std::string text;
    for (const ViewPart& part : DescribeParts(drawings, translate)) AppendSentence(text, part.words);
    return text;
}

std::string NoWayWords(Translate translate) { return In(translate, kNoWay); }
std::string NoEarlierTurnWords(Translate translate) { return In(translate, kNoEarlierTurn); }
std::string NoLaterTurnWords(Translate translate) { return In(translate, kNoLaterTurn); }

std::string OrientationWords(int right, int left, int front, int back, Translate translate) {
    std::string sides;
    const struct {
        const char* side;
        int scene;
    } exits[] = {{QT_TRANSLATE_NOOP("game", "右"), right},
                 {QT_TRANSLATE_NOOP("game", "左"), left},
                 {QT_TRANSLATE_NOOP("game", "後ろ"), back}};
    for (const auto& exit : exits) {
        const Wall* wall = WallOf(exit.scene);
        if (!wall) continue;
        //: One way from where the player stands: %1 the side, %2 the wall there.
        const std::string way = Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1は%2")), In(translate, exit.side),
                                     In(translate, wall->name));
        //: The ways listed one after another.
        sides = sides.empty() ? way : Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1、%2")), sides, way);
    }
    std::string text;
    if (!sides.empty()) text = Capitalised(Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1です。")), sides));
    if (const Wall* wall = WallOf(front)) {
        //: %1 the room through the open door, %2 its wall that the player would face.
        AppendSentence(text,
                       Fill(In(translate, QT_TRANSLATE_NOOP("game", "正面のドアが開いていて、その先は%1の%2です。")),
                            In(translate, wall->room), In(translate, wall->name)));
    }
    if (text.empty()) text = In(translate, QT_TRANSLATE_NOOP("game", "ここからは、どちらへも行けません。"));
    return text;
}

bool HasWords(const std::string& picture) {
    return AllWords().Find([&](const Words& words) { return picture == words.picture; }) != nullptr;
}

}  // namespace script
