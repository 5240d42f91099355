// The money in the picture book, the wife's return and the final screen.
#include "script/ending_pictures.h"
#include "script/home_page.h"
#include "script/scene_ops.h"

namespace script {

namespace {

// The print position is state held by the window, so it is set immediately before the text that
// depends on it. QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so
// the callers pass the source text here.
void PrintAt(float x, float y, const std::string& text) {
    advlib::Window().SetPrintPosition(x, y);
    advlib::Window().PrintText(text);
}

// The open picture book with the money in it.
void Scene139() {
    // The four directions are globals that keep their values between scenes. These zeros replace
    // the previous scene's exits and carry on into 990 and 991, which never call Exits.
    Exits(0, 0, 0, 0);
    ClearPicture();
    DrawPicture(pictures::PictureBook);
    ClearCommands();
    Row(0, "look money", QT_TRANSLATE_NOOP("game", "この金があれば、豪遊できます。　^O^)/"), 0);
    // Taking the money is the one row here with a non-zero next scene.
    Row(1, "take money", QT_TRANSLATE_NOOP("game", "いただきまーす！"), 990);
    Row(2, "look", QT_TRANSLATE_NOOP("game", "ヘソクリ(money)があります。"), 0);
}

// The wife comes home.
void Scene990() {
    advlib::Window().ShowMessageBox(QT_TRANSLATE_NOOP("game", "妻の声"),
                                    QT_TRANSLATE_NOOP("game", "「あなた、何してるの！」"), advlib::BoxIcon::Warning);
    ClearPicture();
    Message("");
    ClearCommands();
    Row(0, "look", QT_TRANSLATE_NOOP("game", "目の前に鬼神が立っています。"), 0);
    Row(1, "yes", QT_TRANSLATE_NOOP("game", "はい．．．．．"), 991);
    // This row is set without a Holds check, so the answer is the same whether or not a knife is
    // carried.
    Row(2, "use knife", QT_TRANSLATE_NOOP("game", "無駄です。妻は合気道三段です。"), 0);
    Row(3, "no", QT_TRANSLATE_NOOP("game", "バシッ！　殴られました。"), 0);
    PrintAt(200, 400, QT_TRANSLATE_NOOP("game", "    <<< いつの間にか妻が帰っていました！ >>>"));
    PrintAt(200, 800, QT_TRANSLATE_NOOP("game", "妻「その、お金をどうする気？」"));
    PrintAt(200, 1200, QT_TRANSLATE_NOOP("game", "私「．．．．．．」"));
    PrintAt(200, 1700, QT_TRANSLATE_NOOP("game", "妻「キャー！　何で流しの戸がこわれてるの。」"));
    PrintAt(200, 2100, QT_TRANSLATE_NOOP("game", "妻「キャー！　何で枕が引き裂かれてるの。」"));
    PrintAt(200, 2500, QT_TRANSLATE_NOOP("game", "妻「キャー！　何でチーズケーキが無くなってるの！」"));
    PrintAt(200, 2900, QT_TRANSLATE_NOOP("game", "妻「○×☆★▼□§＠∞∞∞！！！！！！。」"));
    PrintAt(200, 3400, QT_TRANSLATE_NOOP("game", "妻「来月から、３ヶ月はこづかい無しです！　　いいわね！！」"));
    PrintAt(200, 4000, QT_TRANSLATE_NOOP("game", "私「．．．．．．」"));
    PrintAt(200, 4500, QT_TRANSLATE_NOOP("game", "    ［ヒント：yesと入力した方がいいですよ。］"));
}

// The final screen.
void Scene991() {
    // No rows are set afterwards, so this scene offers no command leading onwards.
    ClearCommands();
    ClearPicture();
    DrawPicture(pictures::Fin);
    advlib::Window().SetPictureFontSize(12);
    PrintAt(200, 3800, QT_TRANSLATE_NOOP("game", "※下記のホームページから、次作品等もダウンロードできます。"));
    PrintAt(200, 4100, QT_TRANSLATE_NOOP("game", "  是非、一度見に来てください。"));
    PrintAt(800, 4500, kHomePage);
}

}  // namespace

// Namespace-scope const gives internal linkage, so every room file can reuse these table names.
const advlib::SceneEntry kScenes[] = {
    {139, Scene139},
    {990, Scene990, advlib::kOnce},
    {991, Scene991},
};

const picture::NamedPicture kPictures[] = {
    {"PictureBook", pictures::PictureBook},
    {"Fin", pictures::Fin},
};

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The picture book and the last screen.
    {pictures::PictureBook, "book",
     QT_TRANSLATE_NOOP(
         "game",
         "開いた絵本です。左のページでは、丸い顔に丸いほっぺと鼻の、パンのヒーローが片手を上げて笑っています。"
         "右のページには、帯で束ねたお札の束があり、「¥」の印が付いています。")},
    {pictures::Fin, "fin", QT_TRANSLATE_NOOP("game", "筆記体で大きく「Fin」と書かれています。")},
};

// Constructing this object registers the tables during static initialization. It stays below them
// because objects in one file are initialized in order of definition. The omitted walls argument
// defaults to an empty span.
const Room kRoom(kScenes, kPictures, kWords);

}  // namespace script
