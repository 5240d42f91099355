// The window on Qt's offscreen platform: menus, title screen, keys, the
// picture area and both layouts.
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QFontInfo>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <map>
#include <span>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "script/title_pictures.h"
#include "script/tour.h"
#include "support/boxes.h"
#include "support/lit_pixels.h"
#include "support/menu_captions.h"
#include "support/window_fixture.h"
#include "ui/menu_table.h"
#include "ui/message_line.h"
#include "ui/screen_reader.h"

namespace {

class Window : public WindowFixture {
protected:
    QString Message() const { return form->Text1->text(); }
    // A new game, at the bookcase, the money found in the picture book.
    void ToTheMoney() {
        form->start->trigger();
        advlib::SceneNo = 130;
        advlib::RunScene();
        Type("read picturebook");
        ASSERT_EQ(advlib::SceneNo, 139) << Message().toStdString();
    }
    // Maximum, and the window manager's answer to it.
    void Maximise() {
        form->maxium_Click();
        QTRY_VERIFY(!form->LayoutPending());
    }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target, key, mods);
    }
    void Type(const QString& line) {
        form->Text2->setFocus();
        form->Text2->setText(line);
        Key(form->Text2, Qt::Key_Return);
    }
    // The inner picture as it is on screen, in device pixels.
    QImage Shown() const {
        const QImage all = form->Picture1->grab().toImage();
        const double r = all.devicePixelRatio();
        const QRect inner = form->Picture1->contentsRect();
        QImage shown =
            all.copy(QRect(QPoint(qRound(inner.x() * r), qRound(inner.y() * r)), form->Picture1->image.Image().size()));
        shown.setDevicePixelRatio(1);
        return shown;
    }
};

// The menu bar holds the designed menus and items, in order, by their
// captions and names, and so does the table the window builds it from,
// with each item's handler; the window keeps each under its name.  No item
// has a shortcut, a check mark or a separator.
TEST_F(Window, MenusCarryTheirCaptionsInOrder) {
    EXPECT_EQ(form->windowTitle(), "Divudovud");
    const std::span<const menu_table::Row> rows = menu_table::Rows();
    std::size_t r = 0;
    auto nextRow = [&]() -> const menu_table::Row* { return r < rows.size() ? &rows[r++] : nullptr; };
    const auto titles = form->menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(kExpectedMenus.size()));
    for (std::size_t m = 0; m < kExpectedMenus.size(); ++m) {
        const ExpectedMenu& expected = kExpectedMenus[m];
        SCOPED_TRACE(expected.name);
        const menu_table::Row* row = nextRow();
        ASSERT_TRUE(row);
        EXPECT_STREQ(row->name, expected.name);
        EXPECT_EQ(QString::fromUtf8(row->caption), expected.caption);
        ASSERT_TRUE(row->menu);
        ASSERT_FALSE(row->item);
        QMenu* menu = titles[static_cast<qsizetype>(m)]->menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(form.get()->*row->menu, menu);
        EXPECT_EQ(menu->objectName().toStdString(), expected.name);
        EXPECT_EQ(menu->title(), expected.caption);
        const auto actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const ExpectedItem& item = expected.items[i];
            SCOPED_TRACE(item.name);
            row = nextRow();
            ASSERT_TRUE(row);
            EXPECT_STREQ(row->name, item.name);
            EXPECT_EQ(QString::fromUtf8(row->caption), item.caption);
            ASSERT_FALSE(row->menu);
            ASSERT_TRUE(row->item);
            EXPECT_TRUE(row->chosen == item.chosen) << "the handler of " << item.name;
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(form.get()->*row->item, action);
            EXPECT_EQ(action->objectName().toStdString(), item.name);
            EXPECT_EQ(action->text(), item.caption);
            EXPECT_FALSE(action->isSeparator());
            EXPECT_TRUE(action->shortcut().isEmpty());
            EXPECT_FALSE(action->isCheckable());
            EXPECT_FALSE(action->menu());
        }
    }
    EXPECT_EQ(r, rows.size()) << "rows beyond the designed menus";
}

TEST_F(Window, TitleScreenAndEnterOnIt) {
    EXPECT_EQ(Message(), "～　Dezuruva　～");
    EXPECT_EQ(form->Text2->text(), "［ファイル］－［ゲーム開始］にてスタートです。");
    EXPECT_EQ(form->Text3->toPlainText(), "");
    EXPECT_EQ(form->Label1->text(), "Item");
    EXPECT_GT(images::LitCount(Shown()), 500) << "the title lettering is drawn";
    Key(form->Text2, Qt::Key_Return);
    EXPECT_EQ(Message(), "それは、できません。");
    EXPECT_EQ(form->Text2->text(), "");
    Key(form->Text2, Qt::Key_Up);
    EXPECT_EQ(Message(), "それは、できません。") << "no exits on the title screen";
}

TEST_F(Window, TitleLetteringIsDrawnAnewInEachLayout) {
    for (bool normalLayout : {true, false, true}) {
        normalLayout ? form->normal_Click() : Maximise();
        ImagePlatform reference(true, form->Picture1->image.DevicePixelRatio());
        reference.picture.Resize(form->Picture1->image.Size());
        reference.picture.SetScale(7500, form->CurrentControls().scaleHeight);
        advlib::SetPlatform(&reference);
        pictures::DrawTitle();
        advlib::SetPlatform(form.get());
        EXPECT_EQ(Shown().convertToFormat(QImage::Format_RGB32), reference.picture.Image()) << normalLayout;
    }
    form->start->trigger();
    form->normal_Click();
    EXPECT_EQ(advlib::SceneNo, 110) << "once a game is on, the layouts redraw the scene instead";
}

TEST_F(Window, ControlsKeepTheirDesignedColours) {
    form->start->trigger();
    auto inside = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        return image.pixel(image.width() - 6, image.height() / 2) & 0xFFFFFF;  // right end: no text there
    };
    EXPECT_EQ(inside(form->Text1), 0xC0C0C0u);
    EXPECT_EQ(inside(form->Text3), 0xE0E0E0u);
    EXPECT_TRUE(form->Text1->isReadOnly());
    EXPECT_TRUE(form->Text3->isReadOnly());
    EXPECT_FALSE(form->Text2->isReadOnly());
    EXPECT_EQ(form->Text3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Text3->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Picture1->image.Fore(), form->palette().color(QPalette::HighlightedText));
    EXPECT_EQ(form->Picture1->image.Back(), QColor(Qt::black));
    // IPAGothic, the fixed-pitch face (not IPAPGothic), everywhere.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Text1, form->Text2, form->Text3, form->Label1}) {
        EXPECT_EQ(QFontInfo(w->font()).family(), "IPAGothic");
    }
    EXPECT_EQ(QFontInfo(form->Picture1->image.Font()).family(), "IPAGothic");
}

TEST_F(Window, AccessibleNames) {
    EXPECT_EQ(form->Picture1->accessibleName(), "画面");
    EXPECT_EQ(form->Text1->accessibleName(), "メッセージ");
    EXPECT_EQ(form->Text2->accessibleName(), "コマンド");
    EXPECT_EQ(form->Text3->accessibleName(), "アイテム");
}

TEST_F(Window, KeysReachTheGameOnceWhereverTheFocusIs) {
    form->start->trigger();
    EXPECT_EQ(advlib::SceneNo, 110);
    EXPECT_EQ(QApplication::focusWidget(), form->Text2);
    for (QWidget* focus : {static_cast<QWidget*>(form->Text3), static_cast<QWidget*>(form->Text1)}) {
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        form->Text2->setText("look");
        Key(focus, Qt::Key_Return);
        EXPECT_EQ(Message(), "ドア(door)，カレンダー(calender)があります。");
        EXPECT_EQ(form->Text2->text(), "");
    }
    // The up arrow that the input line ignores goes on to its parents:
    // still one move, not several.
    Type("open door");
    Key(form->Text2, Qt::Key_Up);
    EXPECT_EQ(advlib::SceneNo, 210);
    Key(form->Text2, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(advlib::SceneNo, 220) << "one turn to the right, from 210 to 220";
    Key(form->Text2, Qt::Key_Escape);
    Key(form->Text2, Qt::Key_F1);
    EXPECT_EQ(advlib::SceneNo, 220);
}

// Letters typed while the message line or the item list has the focus go
// on in the input line, after what was typed there; Enter then sends the
// whole line.
TEST_F(Window, TypingInTheMessageLineOrItemListGoesOnInTheInputLine) {
    form->start->trigger();
    // Each key goes where the focus is, as from a keyboard.
    auto typed = [](const QString& keys) {
        for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    for (QWidget* focus : {static_cast<QWidget*>(form->Text1), static_cast<QWidget*>(form->Text3)}) {
        SCOPED_TRACE(focus->accessibleName().toStdString());
        form->Text2->setText("op");
        form->Text2->setCursorPosition(0);
        focus->setFocus();
        typed("ex");
        Key(QApplication::focusWidget(), Qt::Key_Backspace);
        typed("n door");
        EXPECT_EQ(form->Text2->text(), "open door");
        EXPECT_EQ(QApplication::focusWidget(), form->Text2);
        Key(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Message(), "ドアを開けました。");
        advlib::SceneNo = 110;
        advlib::RunScene();
    }
    // Keys that are not typing stay where they are.
    form->Text1->setFocus();
    Key(form->Text1, Qt::Key_A, Qt::ControlModifier);
    Key(form->Text1, Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), form->Text1);
}

// Names a screen reader reads: menu items as their captions are seen, the
// picture area an image, the item list labelled by "Item".
TEST_F(Window, ScreenReaderNames) {
    std::vector<std::pair<QAction*, QString>> items;
    const auto titles = form->menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(kExpectedMenus.size()));
    for (std::size_t m = 0; m < kExpectedMenus.size(); ++m) {
        QAction* title = titles[static_cast<qsizetype>(m)];
        items.emplace_back(title, kExpectedMenus[m].shown);
        ASSERT_TRUE(title->menu());
        const auto actions = title->menu()->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(kExpectedMenus[m].items.size()));
        for (std::size_t i = 0; i < kExpectedMenus[m].items.size(); ++i)
            items.emplace_back(actions[static_cast<qsizetype>(i)], kExpectedMenus[m].items[i].shown);
    }
    for (const auto& [action, name] : items) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
        ASSERT_TRUE(item) << name.toStdString();
        EXPECT_EQ(item->text(QAccessible::Name), name);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_TRUE(item->actionInterface());
    }
    EXPECT_EQ(screen_reader::SeenCaption("A&&B(&C&ｼ)"), "A&B(Cｼ)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->file->menuAction())->text(QAccessible::Accelerator), "Alt+F");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->about)->text(QAccessible::Accelerator), "A");
    // The menu bar's children are these same items, in order.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->menuBar());
    ASSERT_EQ(bar->childCount(), static_cast<int>(kExpectedMenus.size()));
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), kExpectedMenus[1].shown);
    EXPECT_EQ(bar->child(1)->child(0)->child(1)->text(QAccessible::Name), kExpectedMenus[1].items[1].shown);

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->Picture1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "画面");
    EXPECT_FALSE(picture->text(QAccessible::Description).isEmpty()) << "the title screen in words";
    // The label is the first of the pair, the item list's label.
    const auto labels = QAccessible::queryAccessibleInterface(form->Text3)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), form->Label1);
    EXPECT_EQ(QLocale().name(), "ja_JP") << "what the application tells a screen reader";
}

// With no screen reader listening, a whole game makes no notice and says
// nothing: F2 and F3 are keys like any other.
TEST_F(Window, NoScreenReaderNoNotice) {
    ASSERT_FALSE(QAccessible::isActive());
    BoxCloser closer;  // the wife's box, as the player closes it
    for (const script::TourStep& step : script::WholeGame()) ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
    Key(form->Text2, Qt::Key_F2);
    Key(form->Text2, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_TRUE(form->findChildren<screen_reader::Notice*>().isEmpty());
}

// An arrow key turns whether the input line is empty or not; in an empty
// line it has nothing to move, and the line is not painted again for it,
// while in a typed line it still moves the cursor.
TEST_F(Window, ArrowKeysTurnAndMoveTheCursorOnlyInATypedLine) {
    form->start->trigger();
    ASSERT_EQ(QApplication::focusWidget(), form->Text2);
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    QCoreApplication::processEvents();
    form->Text2->installEventFilter(&count);
    Key(form->Text2, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(advlib::SceneNo, 120);
    EXPECT_EQ(count.paints, 0) << "an empty line painted again for an arrow key";
    form->Text2->setText("look");
    form->Text2->setCursorPosition(4);
    Key(form->Text2, Qt::Key_Left);
    EXPECT_EQ(advlib::SceneNo, 110);
    EXPECT_EQ(form->Text2->cursorPosition(), 3) << "the cursor moves in a typed line";
    form->Text2->removeEventFilter(&count);
}

// A held arrow key: every repeated press turns once, even when the
// presses come one after another at the same address with no release
// between them.
TEST_F(Window, EachRepeatedPressOfAHeldKeyActsOnce) {
    form->start->trigger();
    std::vector<std::int16_t> expected;
    std::int16_t scene = advlib::SceneNo;
    for (int i = 0; i < 4; ++i) {
        // The left turns of the dining-kitchen, read off the scenes as they come.
        expected.push_back(scene = advlib::GoLeft);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form->Text2, &press);
        EXPECT_EQ(advlib::SceneNo, expected.back()) << "press " << i;
    }
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    for (int i = 0; i < 4; ++i) {
        const std::int16_t next = advlib::GoLeft;
        QApplication::sendEvent(form->Text2, &held);
        EXPECT_EQ(advlib::SceneNo, next) << "repeat " << i << " of one event";
    }
    EXPECT_EQ(advlib::SceneNo, 110) << "eight left turns: twice round the room";
}

// Commands are typed in plain Latin letters, whatever input method is on.
TEST_F(Window, InputLineAsksForPlainLatinInput) {
    const Qt::InputMethodHints hints = form->Text2->inputMethodHints();
    EXPECT_TRUE(hints & Qt::ImhLatinOnly);
    EXPECT_TRUE(hints & Qt::ImhPreferLatin);
    EXPECT_TRUE(hints & Qt::ImhNoPredictiveText);
    EXPECT_TRUE(form->Text2->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhLatinOnly) << "as the input method asks";
}

// A Japanese input method left in hiragana mode would turn "look" into
// 「ぉおｋ」: the input line tells input methods it takes no input from
// them, so every key reaches it as typed.
TEST_F(Window, InputLineTakesKeysAsTypedWhateverTheInputMethod) {
    form->start->trigger();
    ASSERT_EQ(QApplication::focusObject(), form->Text2);
    // What an input method asks the focused widget, both ways it asks.
    auto answer = [](const QVariant& v) { return !v.isValid() ? "no answer" : v.toBool() ? "true" : "false"; };
    EXPECT_STREQ(answer(QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant())), "false");
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QApplication::sendEvent(form->Text2, &query);
    EXPECT_STREQ(answer(query.value(Qt::ImEnabled)), "false");
    EXPECT_TRUE(query.value(Qt::ImHints).toInt() & Qt::ImhLatinOnly) << "the hints still answered";

    QTest::keyClicks(form->Text2, "look");
    EXPECT_EQ(form->Text2->text(), "look");
    QTest::keyClick(form->Text2, Qt::Key_Backspace);
    QTest::keyClicks(form->Text2, "k");
    QTest::keyClick(form->Text2, Qt::Key_Home);
    QTest::keyClick(form->Text2, Qt::Key_Delete);
    QTest::keyClicks(form->Text2, "l");
    EXPECT_EQ(form->Text2->text(), "look") << "edited as any text box is";
    QTest::keyClick(form->Text2, Qt::Key_Return);
    EXPECT_EQ(Message(), "ドア(door)，カレンダー(calender)があります。");
    EXPECT_EQ(form->Text2->text(), "");
}

// A player in hiragana mode who goes to the message line (a screen-reader
// user does, to hear an answer again) or to the item list and types there
// is still typing a command: neither box takes text from input methods, so
// no 「ぉおｋ」 is composed over the message or lost in the list; what an
// input method hands them all the same goes on in the input line.
TEST_F(Window, MessageLineAndItemListTakeNoTextFromInputMethods) {
    form->start->trigger();
    advlib::ItemSlot[0] = "red_key";
    advlib::ShowItems();
    auto answer = [](const QVariant& v) { return !v.isValid() ? "no answer" : v.toBool() ? "true" : "false"; };
    auto text = [this](QWidget* box) {
        return (box == form->Text1 ? form->Text1->text() : form->Text3->toPlainText()).toStdString();
    };
    for (QWidget* box : {static_cast<QWidget*>(form->Text1), static_cast<QWidget*>(form->Text3)}) {
        SCOPED_TRACE(box->accessibleName().toStdString());
        form->Text2->setText("lo");
        box->setFocus();
        ASSERT_EQ(QApplication::focusObject(), box);
        // What an input method asks the focused widget, both ways it asks.
        EXPECT_STREQ(answer(QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant())), "false");
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box, &query);
        EXPECT_STREQ(answer(query.value(Qt::ImEnabled)), "false");

        const std::string before = text(box);
        const QImage shown = box->grab().toImage();
        QInputMethodEvent preedit(QStringLiteral("ぉお"), {});
        QApplication::sendEvent(box, &preedit);
        EXPECT_TRUE(box->grab().toImage() == shown) << "no preedit drawn in the box";
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ok"));
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(text(box), before);
        EXPECT_EQ(form->Text2->text().toStdString(), "look");
        EXPECT_EQ(QApplication::focusWidget(), form->Text2);
        Key(form->Text2, Qt::Key_Return);
        EXPECT_EQ(Message(), "ドア(door)，カレンダー(calender)があります。");
    }
}

// To a screen reader the input line is the editable text box it always was.
TEST_F(Window, InputLineIsAnEditableTextBoxToAssistiveTools) {
    form->start->trigger();
    auto* plain = new QLineEdit(form->centralWidget());
    plain->setAccessibleName(QStringLiteral("コマンド"));
    plain->setGeometry(form->Text2->geometry());
    plain->show();
    for (QLineEdit* box : {form->Text2, plain}) box->setText("look door");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->Text2);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(plain);
    ASSERT_TRUE(line && expected);
    EXPECT_EQ(line->role(), QAccessible::EditableText);
    EXPECT_EQ(line->role(), expected->role());
    EXPECT_EQ(line->text(QAccessible::Name), "コマンド");
    EXPECT_TRUE(line->state().editable);
    EXPECT_TRUE(line->state().focusable);
    EXPECT_TRUE(line->state().focused);
    EXPECT_FALSE(line->state().readOnly);
    for (QAccessible::InterfaceType type :
         {QAccessible::TextInterface, QAccessible::EditableTextInterface, QAccessible::ActionInterface}) {
        EXPECT_EQ(line->interface_cast(type) != nullptr, expected->interface_cast(type) != nullptr) << type;
    }
    ASSERT_TRUE(line->textInterface());
    EXPECT_EQ(line->textInterface()->text(0, line->textInterface()->characterCount()), "look door");
    line->editableTextInterface()->replaceText(0, 4, "open");
    EXPECT_EQ(form->Text2->text(), "open door") << "written through the screen reader's text interface";
}

// Normal chosen in the normal layout leaves the window where the player
// put it; after Maximum it comes back exactly where it stood, however
// often.
TEST_F(Window, NormalLayoutKeepsTheWindowsPlace) {
    form->normal_Click();
    form->move(form->pos() + QPoint(37, 23));
    const QPoint placed = form->pos();
    form->normal_Click();
    EXPECT_EQ(form->pos(), placed) << "already normal: left where it was put";
    for (int i = 0; i < 5; ++i) {
        Maximise();
        form->normal_Click();
        QApplication::processEvents();
        EXPECT_EQ(form->pos(), placed) << "round trip " << i;
    }
}

TEST_F(Window, ItemListShowsOneLinePerItem) {
    form->SetItemListText("red_key\r\nknife\r\n");
    EXPECT_EQ(form->Text3->toPlainText(), "red_key\nknife\n");
    EXPECT_EQ(form->Text3->document()->blockCount(), 3) << "two items and the empty end, no blank between";
}

TEST_F(Window, HelpBoxesAreModalAndChangeNothing) {
    form->start->trigger();
    Type("push button");  // not here: default answer
    form->SetInputText("");
    advlib::SceneNo = 131;
    advlib::RunScene();  // telephone prompt armed
    ASSERT_EQ(advlib::CodeWait, 1);
    const QString message = Message();
    const QImage before = Shown();
    const std::vector<std::pair<QAction*, QString>> boxes = {
        {form->play, "How to play"}, {form->command, "Command"}, {form->story, "Story"}, {form->about, "Version"}};
    for (const auto& [action, title] : boxes) {
        BoxCloser closer;
        action->trigger();
        ASSERT_EQ(closer.seen.size(), 1u) << title.toStdString();
        const BoxCloser::Seen& box = closer.seen[0];
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_FALSE(box.text.contains('\r'));
        EXPECT_TRUE(box.text.contains('\n')) << "every carriage return breaks the line";
    }
    EXPECT_EQ(advlib::CodeWait, 1);
    EXPECT_EQ(advlib::SceneNo, 131);
    EXPECT_EQ(Message(), message);
    EXPECT_EQ(Shown(), before);
    form->Text2->setText("814-9002");
    Key(form->Text2, Qt::Key_Return);
    EXPECT_EQ(advlib::SceneNo, 132) << "the next Enter still delivers the code";
}

TEST_F(Window, TheEndingBoxTakesItsOwnEnter) {
    ToTheMoney();
    if (HasFatalFailure()) return;
    BoxCloser closer;
    Type("take money");
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, "妻の声");
    EXPECT_EQ(closer.seen[0].text, "「あなた、何してるの！」");
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(Message(), "");
    // No layout change brings her home a second time.
    form->normal_Click();
    Maximise();
    EXPECT_EQ(closer.seen.size(), 1u);
    Type("yes");
    EXPECT_EQ(Message(), "はい．．．．．");
}

// Enter held as a person holds it: the box comes up while the key is still
// down and takes its release.  When the box has closed, the press that
// opened it is over; nothing answers a command nobody typed.
TEST_F(Window, EnterReleasedWhileTheEndingBoxIsUpActsOnce) {
    ToTheMoney();
    if (HasFatalFailure()) return;
    BoxCloser closer;
    closer.whileOpen = [](QMessageBox* box) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QWidget* focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : box, &release);
    };
    Type("take money");
    EXPECT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(Message(), "") << "the ending leaves the message line empty";
    // The next press is a press of its own, and answered.
    Type("look");
    EXPECT_EQ(Message(), "目の前に鬼神が立っています。");
}

TEST_F(Window, PictureStaysUntilCleared) {
    form->ClearPicture();
    EXPECT_EQ(images::LitCount(Shown()), 0);
    picture::DrawPicture("1B100100200200 ");
    form->Picture1->repaint();
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_GT(images::LitCount(Shown()), 0);
    form->ClearPicture();
    EXPECT_EQ(images::LitCount(Shown()), 0);
}

TEST_F(Window, BoxLandsWhereTheScaleSaysInBothLayouts) {
    for (bool normalLayout : {true, false}) {
        normalLayout ? form->normal_Click() : Maximise();
        const layout::Controls c = form->CurrentControls();
        const double scaleHeight = c.scaleHeight;
        form->ClearPicture();
        picture::DrawPicture("1B100100400300 ");
        const QImage shown = Shown();
        const int x1 = qRound(1000.0 * shown.width() / 7500), x2 = qRound(4000.0 * shown.width() / 7500);
        const int y1 = qRound(1000.0 * shown.height() / scaleHeight),
                  y2 = qRound(3000.0 * shown.height() / scaleHeight);
        EXPECT_NE(shown.pixel(x1, y1) & 0xFFFFFF, 0u) << normalLayout;
        EXPECT_NE(shown.pixel(x2, y2) & 0xFFFFFF, 0u) << normalLayout;
        EXPECT_NE(shown.pixel((x1 + x2) / 2, y1) & 0xFFFFFF, 0u) << normalLayout;
        EXPECT_EQ(shown.pixel((x1 + x2) / 2, (y1 + y2) / 2) & 0xFFFFFF, 0u) << "no fill";
        EXPECT_EQ(shown.pixel(x1 - 2, y1) & 0xFFFFFF, 0u);
        if (form->Picture1->image.PenWidth() == 1) {
            EXPECT_EQ(images::LitCount(shown), 2 * (x2 - x1) + 2 * (y2 - y1)) << "a one-pixel outline";
        }
    }
}

TEST_F(Window, LayoutsRedrawTheSceneAtTheNewSize) {
    form->start->trigger();
    Type("look");
    ASSERT_EQ(advlib::SceneNo, 0) << "an answer only: nothing to redraw";
    Type("");
    form->normal_Click();
    EXPECT_EQ(Message(), "それは、できません。");
    advlib::SceneNo = 110;
    form->normal_Click();
    EXPECT_EQ(Message(), "[ヒント：lookと入力して見てください。 ※半角小文字]") << "scene 110 ran again";
    EXPECT_EQ(form->Picture1->image.ScaleHeight(), 4956);
    EXPECT_EQ(form->Picture1->contentsRect().size(), QSize(501, 329));
    EXPECT_EQ(form->Text1->font().pointSizeF(), 9);
    form->SetMessageText("");
    Maximise();
    EXPECT_EQ(Message(), "[ヒント：lookと入力して見てください。 ※半角小文字]");
}

// The maximised layout on each screen the window is tried on, by the
// screen's size in device pixels and its device pixel ratio: the layout's
// font (0 where the screen is too small for it, and the designed controls
// stay), and whether the width rules fit (where they do not, the picture
// area is made smaller to fit).
struct MaximisedScreen {
    const char* screen;
    int layoutFont;
    bool widthRulesFit;
};
const MaximisedScreen kMaximisedScreens[] = {
    {"800x800@1", 0, false},      {"900x700@1", 11, true},    {"1280x1024@1", 15, true},    {"1920x1080@1", 15, false},
    {"1366x768@1", 15, false},    {"2560x1080@1", 15, false}, {"2560x1440@1", 15, false},   {"3440x1440@1", 15, false},
    {"1920x1080@1.5", 15, false}, {"2560x1440@2", 15, false}, {"1280x1024@1.25", 15, true},
};

// A screen as its row names it: "1920x1080@1.5".
std::string ScreenName(const QScreen* screen) {
    const double ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    return std::to_string(qRound(size.width() * ratio)) + 'x' + std::to_string(qRound(size.height() * ratio)) + '@' +
           QString::number(ratio).toStdString();
}

TEST_F(Window, MaximisedLayoutFillsTheScreen) {
    const std::string screen = ScreenName(form->screen());
    const auto row = std::find_if(std::begin(kMaximisedScreens), std::end(kMaximisedScreens),
                                  [&screen](const MaximisedScreen& r) { return r.screen == screen; });
    if (row == std::end(kMaximisedScreens)) FAIL() << "the screen " << screen << " has no row in kMaximisedScreens";
    const layout::Controls c = form->CurrentControls();
    const double t = form->TwipsPerPixel();
    const double W = form->frameGeometry().width() * t;
    const int F = layout::MaximisedFontSize(W);
    EXPECT_EQ(F, row->layoutFont) << screen << ", outer width " << W;
    if (F == 0) {
        EXPECT_EQ(form->Picture1->size(), QSize(505, 333)) << "a small screen keeps the designed controls";
        EXPECT_EQ(c.scaleHeight, 4956);
        return;
    }
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(c.scaleHeight, 5000);
    // Drawn at the screen's own resolution.
    const double ratio = form->devicePixelRatioF();
    EXPECT_EQ(form->Picture1->image.DevicePixelRatio(), ratio);
    EXPECT_EQ(form->Picture1->image.Image().size(), form->Picture1->contentsRect().size() * ratio);
    EXPECT_EQ(ratio, form->screen()->devicePixelRatio()) << "the screen's own ratio";
    EXPECT_EQ(form->Text1->font().pointSizeF(), F);
    EXPECT_EQ(form->Text3->font().pointSizeF(), F - 1);
    EXPECT_EQ(form->Label1->font().pointSizeF(), 15);
    // The width rules where they fit the client area; a smaller picture
    // area of the same shape where they would run past its bottom.
    const layout::Controls rules = layout::Maximised(layout::Designed(), W, form->width() * t, t);
    const bool rulesFit = layout::Bottom(rules) + rules.picture.top <= form->centralWidget()->height() * t;
    EXPECT_EQ(rulesFit, row->widthRulesFit) << screen;
    const QRect client = form->centralWidget()->rect();
    const int rightMargin = client.width() - (form->Text3->geometry().right() + 1);
    if (rulesFit) {
        EXPECT_NEAR(form->Picture1->width() * t, form->width() * t - 2000, t);
        EXPECT_NEAR(form->Picture1->x() * t, 120, t) << "where the width rules put it";
    } else {
        EXPECT_LT(form->Picture1->width() * t, form->width() * t - 2000 - t);
        EXPECT_NEAR(form->Picture1->height(), form->Picture1->width() * 5172 / 7812.0, 1);
        EXPECT_NEAR(form->Picture1->x(), rightMargin, 1) << "in the middle of the client area";
    }
    // The lines under the picture area and the item list beside it go with it.
    EXPECT_EQ(form->Text1->x(), form->Picture1->x());
    EXPECT_EQ(form->Text2->x(), form->Picture1->x());
    EXPECT_EQ(form->Text3->x() - form->Picture1->x(), form->Picture1->width() + qRound(200 / t) - qRound(120 / t));
    for (QWidget* w :
         {static_cast<QWidget*>(form->Picture1), static_cast<QWidget*>(form->Text1), static_cast<QWidget*>(form->Text2),
          static_cast<QWidget*>(form->Text3), static_cast<QWidget*>(form->Label1)}) {
        EXPECT_TRUE(client.contains(w->geometry())) << w->accessibleName().toStdString() << " lies outside";
    }
    EXPECT_EQ(form->Text1->y(), qRound((form->Picture1->height() * t + 200) / t)) << "the message line follows";
    form->normal_Click();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->Picture1->size(), QSize(505, 333));
    EXPECT_EQ(form->Picture1->pos(), QPoint(8, 8)) << "back at the designed place";
    EXPECT_EQ(form->Text3->pos(), QPoint(520, 32));
    Maximise();
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->CurrentControls().scaleHeight, 5000) << "maximised again from the fixed normal size";
}

// A window that starts maximised lays the title's texts out once, in the
// fonts they are shown in: no text box is given a new font while it holds
// text (each new font lays the text out again, and may load a face), and
// the normal layout afterwards still wears the designed fonts.
TEST(WindowStart, TitleTextsAreLaidOutOnceInTheirShownFonts) {
    class FontChanges : public QObject {
    public:
        std::vector<std::string> seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            const auto* box = qobject_cast<QLineEdit*>(watched);
            if (event->type() == QEvent::FontChange && box && !box->text().isEmpty())
                seen.push_back(box->accessibleName().toStdString() + " at " + std::to_string(box->font().pointSizeF()) +
                               " pt");
            return false;
        }
    } changes;
    advlib::ResetState();
    Form1 form;
    form.Text1->installEventFilter(&changes);
    form.Text2->installEventFilter(&changes);
    form.Form_load();
    QTRY_VERIFY(!form.LayoutPending());
    QApplication::processEvents();
    EXPECT_EQ(changes.seen, std::vector<std::string>{}) << "text laid out again in another font";
    const double t = form.TwipsPerPixel();
    const int F = layout::MaximisedFontSize(form.frameGeometry().width() * t);
    if (F > 0) {
        EXPECT_EQ(form.Text1->font().pointSizeF(), F);
        EXPECT_EQ(form.Text2->font().pointSizeF(), F);
        EXPECT_EQ(form.Text3->font().pointSizeF(), F - 1);
        EXPECT_EQ(form.Label1->font().pointSizeF(), 15);
    }
    form.normal_Click();
    const layout::Controls designed = layout::Designed();
    const std::vector<std::pair<QWidget*, double>> fonts = {{form.Text1, designed.message.fontSize},
                                                            {form.Text2, designed.input.fontSize},
                                                            {form.Text3, designed.items.fontSize},
                                                            {form.Label1, designed.label.fontSize}};
    for (const auto& [box, points] : fonts)
        EXPECT_EQ(box->font().pointSizeF(), points) << box->accessibleName().toStdString() << " in the normal layout";
    EXPECT_EQ(form.Picture1->size(), QSize(505, 333));
    advlib::ResetState();
}

// A window that starts maximised dresses its text boxes once: each box is
// given the font it is shown in, never first the normal layout's (which the
// player would not see, and which costs a face to load and a layout).  A
// window shown without a maximised start wears the designed fonts.
TEST(WindowStart, AMaximisedStartGivesEachTextBoxOneFont) {
    class FontChanges : public QObject {
    public:
        std::map<std::string, int> count;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
                const auto* label = qobject_cast<QLabel*>(watched);
                const QString name = label ? label->text() : static_cast<QWidget*>(watched)->accessibleName();
                if (!name.isEmpty()) ++count[name.toStdString()];
            }
            return false;
        }
    } changes;
    advlib::ResetState();
    QApplication::instance()->installEventFilter(&changes);
    {
        Form1 form;
        form.Form_load();
        QTRY_VERIFY(!form.LayoutPending());
        QApplication::processEvents();
        const double t = form.TwipsPerPixel();
        if (layout::MaximisedFontSize(form.frameGeometry().width() * t) > 0) {
            for (const auto& [box, n] : changes.count) {
                EXPECT_LE(n, 1) << box << " was given " << n << " fonts";
            }
        }
    }
    changes.count.clear();
    {
        Form1 form;
        form.show();
        QApplication::processEvents();
        const layout::Controls designed = layout::Designed();
        EXPECT_EQ(form.Text1->font().pointSizeF(), designed.message.fontSize);
        EXPECT_EQ(form.Text2->font().pointSizeF(), designed.input.fontSize);
        EXPECT_EQ(form.Text3->font().pointSizeF(), designed.items.fontSize);
        EXPECT_EQ(form.Label1->font().pointSizeF(), designed.label.fontSize);
    }
    QApplication::instance()->removeEventFilter(&changes);
    advlib::ResetState();
}

// The message line keeps the pictures of its messages; each looks exactly
// as a plain locked text box shows the same text, in any size, over the
// window behind it.
TEST_F(Window, MessageLineLooksAsAPlainTextBox) {
    auto* plain = new QLineEdit(form->centralWidget());
    plain->setStyle(form->Text1->style());
    plain->setPalette(form->Text1->palette());
    plain->setFont(form->Text1->font());
    plain->setReadOnly(true);
    plain->setFocusPolicy(Qt::NoFocus);
    plain->show();
    // Nothing but the window behind either box, and neither box focused.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Picture1, form->Text2, form->Text3, form->Label1})
        w->hide();
    form->Text1->clearFocus();
    ASSERT_FALSE(form->Text1->hasFocus());
    auto* line = qobject_cast<MessageLine*>(form->Text1);
    ASSERT_TRUE(line);
    // The window's pixels of a box, as the window paints them.
    auto shown = [&](QWidget* box) {
        return form->grab(QRect(box->mapTo(form.get(), QPoint(0, 0)), box->size())).toImage();
    };
    const QString messages[] = {"右を向きました。", "左を向きました。", "右を向きました。", "",
                                "ドア(door)，カレンダー(calender)があります。"};
    for (const QSize size : {form->Text1->size(), QSize(300, 30), QSize(700, 45)}) {
        form->Text1->resize(size);
        plain->resize(size);
        // Above it, where the picture area was, a whole number of device
        // pixels away at any ratio.
        plain->move(form->Text1->pos() - QPoint(0, (size.height() + 7) / 4 * 4));
        for (const QString& m : messages) {
            form->Text1->setText(m);
            form->Text1->setCursorPosition(0);
            plain->setText(m);
            plain->setCursorPosition(0);
            // Drawn as it comes, twice, and then from the kept picture.
            const bool keptBefore = line->HasPictureOf(m);  // shown before, in this size
            for (int again = 0; again < 3; ++again) {
                EXPECT_EQ(line->HasPictureOf(m), keptBefore || again == 2) << m.toStdString() << ", time " << again;
                EXPECT_TRUE(shown(form->Text1) == shown(plain))
                    << m.toStdString() << " at " << size.width() << "x" << size.height() << ", time " << again;
                QApplication::processEvents();
            }
        }
    }
}

// A thousand layout switches in an overlay step and after an answer: the
// kept drawing does not grow.
TEST_F(Window, AThousandLayoutSwitchesKeepTheDrawingFlat) {
    form->start->trigger();
    Type("open door");
    ASSERT_EQ(advlib::SceneNo, 111);
    for (const char* step : {"", "look"}) {
        if (*step) Type(step);
        form->normal_Click();
        Maximise();
        const std::size_t kept = form->Picture1->image.Kept();
        for (int i = 0; i < 500; ++i) {
            form->normal_Click();
            Maximise();
        }
        EXPECT_EQ(form->Picture1->image.Kept(), kept) << step;
    }
}

// Every state of a whole game, switched Normal -> Maximum -> Normal ->
// Maximum: each time the picture is the one the same state draws when
// played from the start in the layout switched to, and what is kept of it
// stays the same size however often the layout changes.
TEST_F(Window, LayoutSwitchesDrawEveryStateAsIfPlayedInThatLayout) {
    BoxCloser closer;  // the wife's box, as the player closes it
    const auto tour = script::WholeGame();
    auto playTo = [&](std::size_t last, bool normalLayout) {
        advlib::ResetState();
        normalLayout ? form->normal_Click() : Maximise();
        form->ClearPicture();
        for (std::size_t k = 0; k <= last; ++k) ASSERT_TRUE(script::PlayStep(tour[k].step)) << tour[k].step;
    };
    for (std::size_t last = 0; last < tour.size(); ++last) {
        SCOPED_TRACE(std::to_string(last) + ": after \"" + tour[last].step + "\"");
        playTo(last, true);
        const QImage freshNormal = form->Picture1->image.Image();
        playTo(last, false);
        const QImage freshMaximised = form->Picture1->image.Image();
        const std::int16_t scene = advlib::SceneNo;

        playTo(last, true);
        Maximise();
        EXPECT_TRUE(form->Picture1->image.Image() == freshMaximised) << "Normal -> Maximum";
        const std::size_t kept = form->Picture1->image.Kept();
        form->normal_Click();
        EXPECT_TRUE(form->Picture1->image.Image() == freshNormal) << "Maximum -> Normal";
        Maximise();
        EXPECT_TRUE(form->Picture1->image.Image() == freshMaximised) << "and back";
        EXPECT_EQ(form->Picture1->image.Kept(), kept) << "drawing again is not kept twice";
        EXPECT_EQ(advlib::SceneNo, scene) << "a relayout is no step of the game";
        if (HasFailure()) return;
    }
}

// The item list through every state of a whole game, the layout switched
// Normal -> Maximum after each step: the scene step that runs again at the
// new size leaves the items as they were.
TEST_F(Window, LayoutSwitchesKeepTheItemList) {
    BoxCloser closer;  // the wife's box, as the player closes it
    int holding = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        SCOPED_TRACE(std::string("after \"") + step.step + "\"");
        ASSERT_TRUE(script::PlayStep(step.step));
        const std::string items = form->Text3->toPlainText().toStdString();
        const std::int16_t scene = advlib::SceneNo;
        holding += !items.empty();
        form->normal_Click();
        EXPECT_EQ(form->Text3->toPlainText().toStdString(), items) << "標準";
        Maximise();
        EXPECT_EQ(form->Text3->toPlainText().toStdString(), items) << "最大";
        EXPECT_EQ(advlib::SceneNo, scene);
        if (HasFailure()) return;
    }
    EXPECT_GT(holding, 0) << "the tour takes items";
}

// What the screen shows of the picture after each step of a whole game,
// repainted only where the step changed it, is the whole picture: no part
// of a step is left unpainted, in either layout.
TEST_F(Window, TheScreenShowsEachStepWhole) {
    BoxCloser closer;  // the wife's box, as the player closes it
    // The picture's device pixels as the window last painted them, straight
    // from its backing store, without asking anything to paint again; all
    // but the outermost ring, where the sunken frame may overlap the
    // picture's last pixel at a fractional ratio.
    auto inside = [](const QImage& picture) {
        QImage in = picture.copy(picture.rect().adjusted(1, 1, -1, -1));
        in.setDevicePixelRatio(1);
        return in.convertToFormat(QImage::Format_RGB32);
    };
    auto onScreen = [&] {
        const QImage& all = *static_cast<QImage*>(form->backingStore()->paintDevice());
        const double r = all.devicePixelRatio();
        const QPoint at = form->Picture1->mapTo(form.get(), form->Picture1->contentsRect().topLeft());
        return inside(
            all.copy(QRect(QPoint(qRound(at.x() * r), qRound(at.y() * r)), form->Picture1->image.Image().size())));
    };
    QPaintDevice* store = form->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image || store->devicePixelRatio() != form->devicePixelRatioF())
        GTEST_SKIP() << "this platform keeps the window at another resolution than the widgets paint at";
    for (const bool normalLayout : {true, false}) {
        normalLayout ? form->normal_Click() : Maximise();
        advlib::ResetState();
        form->ClearPicture();
        for (const script::TourStep& step : script::WholeGame()) {
            ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
            // The repaint, and whatever it left for the loop to do next.
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_TRUE(onScreen() == inside(form->Picture1->image.Image()))
                << "after \"" << step.step << "\" in the " << (normalLayout ? "normal" : "maximised") << " layout";
            if (HasFailure()) return;
        }
    }
}

}  // namespace
