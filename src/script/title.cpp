// The start screen's lettering: its pictures and their words, handed in as a
// room's are, with no scene of its own.
#include "script/scene_ops.h"
#include "script/title_pictures.h"

namespace script {

const picture::NamedPicture kPictures[] = {
    {"Title1", pictures::Title1},
    {"Title2", pictures::Title2},
    {"Title3", pictures::Title3},
};

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The title screen: the three strings of lettering read as one name.
    //: The words of the pictures, said by a screen reader, one sentence
    //: after another: what is drawn, with every clue spelled out as drawn
    //: (the calendar's 17, the memo's digits, the mirror's letters as seen).
    {pictures::Title1, "title",
     QT_TRANSLATE_NOOP("game", "タイトル画面です。中抜きの大きな文字で「Divu」と書かれています。")},
    {pictures::Title2, "title",
     QT_TRANSLATE_NOOP("game", "タイトル画面です。中抜きの大きな文字で「Divudov」と書かれています。")},
    {pictures::Title3, "title",
     QT_TRANSLATE_NOOP(
         "game",
         "タイトル画面です。中抜きの大きな文字で「Divudovud」と書かれ、その上に煙突のある小さな家の絵があります。")},
};

const Room kRoom({}, kPictures, kWords);

}  // namespace script
