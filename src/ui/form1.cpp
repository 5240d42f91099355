/*
 * Builds the game's window and stands between the engine, which calls it as its platform, and the
 * widgets. Size and state changes, timers and the layout menu items go one way: Facts() describes
 * the window, choice_ answers with a list of steps, and Carry() performs them. Text and drawings
 * from the engine go to the widgets and also to teller_, for a screen reader. Form_load() must
 * follow the constructor, which neither shows the window nor draws the title. Layout works in
 * twips, so pixel sizes are multiplied by TwipsPerPixel() first.
 */
#include "ui/form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

#include "drawing/game_font.h"
#include "drawing/game_icon.h"
#include "engine/advlib.h"
#include "script/title_pictures.h"
#include "ui/game_box.h"
#include "ui/help_texts.h"
#include "ui/input_line.h"
#include "ui/item_list.h"
#include "ui/key_preview.h"
#include "ui/laid_out_controls.h"
#include "ui/language.h"
#include "ui/manager_watch.h"
#include "ui/menu_table.h"
#include "ui/menus.h"
#include "ui/message_line.h"
#include "ui/panel_style.h"
#include "ui/screen_reader.h"
#include "ui/text_contrast.h"
#include "ui/turn_teller.h"
#include "ui/typing_to_input.h"
#include "ui/window_placing.h"

Form1::Form1() : choice_(window_placing::OnWayland() ? layout::Sizing::AfterConfigure : layout::Sizing::Any) {
    // Before any control is made: a screen reader may ask for them at once.
    screen_reader::Install();
    // Started before anything can raise a resize or state event: the handlers pass elapsed() to
    // choice_, and it has no meaning until the clock runs.
    clock_.start();
    setWindowTitle(QStringLiteral("Divudovud"));
    setWindowIcon(GameIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar wears it.
    setFont(GameFontOnFacesLine(10.5));

    auto* client = new QWidget(this);
    setCentralWidget(client);

    Picture1 = new PictureBox(client);
    UseImage(&Picture1->image);
    Text1 = new MessageLine(client);
    Text2 = new InputLine(client);
    panelStyle_ = std::make_unique<PanelStyle>();
    Text1->setStyle(panelStyle_.get());
    Text2->setStyle(panelStyle_.get());
    Text3 = new ItemList(client);
    Label1 = new QLabel(QStringLiteral("Item"), client);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label names the item list for a screen reader.
    Label1->setBuddy(Text3);

    QLocale::setDefault(language::Locale());
    teller_ = std::make_unique<TurnTeller>(client, Picture1);
    typing_ = std::make_unique<TypingToInput>(Text2, Text1, Text3);
    Picture1->image.SetFore(text_contrast::ColourFixedBackgrounds(palette(), Text1, Text3, Picture1));
    BuildMenus();

    // Placed in the normal layout, so that every layout can start from it;
    // the fonts wait for the window's showing, as a maximised start wears
    // its own.
    controls_ = std::make_unique<LaidOutControls>(ControlBoxes{Picture1, Text1, Text2, Text3, Label1});
    controls_->Place(layout::Designed(), TwipsPerPixel(), false);
    window_placing::FixSize(this, NormalSize());

    // Both timers fire once per start and report through the same path as window events. The
    // lambda copies `which`, as the pairs are gone after the loop.
    for (const auto& [timer, which] :
         {std::pair{&fallback_, layout::Timer::Fallback}, {&settle_, layout::Timer::Settle}}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this,
                [this, which] { Carry(choice_.TimerFired(which, Facts(), clock_.elapsed())); });
    }

    // From here the engine's output reaches this window, so the widgets and teller_ have to exist
    // already.
    advlib::SetPlatform(this);
    keyPreview_ = std::make_unique<KeyPreview>(this, [this](QObject* watched, QEvent* event) {
        // The game has seen the key (it does nothing with these): a screen
        // reader's key, or typing that belongs in the input line, where the
        // key is first delivered, in this window only.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key nobody accepts travels on to the parent widgets and would be seen again there;
            // the focus test takes it once. The teller has first claim, and typing_ is asked only
            // if the teller declines.
            if (widget == QApplication::focusWidget() && widget->window() == this &&
                (teller_->Key(widget, key) || typing_->Key(widget, key)))
                return true;
        }
        return typing_->Event(watched, event);
    });
}

// Both helpers hold callbacks into this object, so they go first. Left to the members' reverse
// order of declaration, keyPreview_ would outlive teller_ and typing_, which its callback uses.
Form1::~Form1() {
    managerWatch_.reset();
    keyPreview_.reset();
    advlib::SetPlatform(nullptr);
}

void Form1::BuildMenus() {
    // Menus that show their captions whole and answer both access keys.
    auto* bar = new GameMenuBar(this);
    setMenuBar(bar);
    QMenu* menu = nullptr;
    // Row order matters: a menu row opens a menu, and the item rows after it are added to that
    // one, so the first row must be a menu. Each row's member pointer says which public field
    // receives the result.
    for (const menu_table::Row& row : menu_table::Rows()) {
        const QString caption = language::QText(row.caption);
        QObject* made = nullptr;
        if (row.menu) {
            made = menu = this->*row.menu = new GameMenu(caption, bar);
            bar->addMenu(menu);
        } else {
            made = this->*row.item = menu->addAction(caption, this, row.chosen);
        }
        made->setObjectName(QLatin1String(row.name));
    }
}

// An inch is 1440 twips: 96 dpi gives 15 twips a pixel, 120 dpi gives 12. A dpi of zero or less
// counts as 96.
double Form1::TwipsPerPixel() const {
    const int dpi = logicalDpiX();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

layout::Controls Form1::CurrentControls() const { return controls_->Current(TwipsPerPixel()); }

QSize Form1::NormalSize() const { return window_placing::NormalSize(TwipsPerPixel(), menuBar()->sizeHint().height()); }

void Form1::WearMaximisedFonts() {
    const double t = TwipsPerPixel();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double W = screen.width() * t;
    const double H = (screen.height() - menuBar()->sizeHint().height()) * t;
    // W is passed for both the outer and the inner width, which ApplyMaximised() measures
    // separately; before the window is shown there is no frame to measure.
    controls_->Wear(layout::Maximised(CurrentControls(), W, W, t, H));
}

// Fonts held back by the constructor's Place() are put on here, before the base class handles the
// showing.
void Form1::showEvent(QShowEvent* event) {
    controls_->WearDueFonts();
    QMainWindow::showEvent(event);
}

void Form1::Form_load() {
    // Centred on the screen in the normal layout, then shown maximised at
    // once, so that the window manager maps it at its full size.
    window_placing::CentreOnScreen(this);
    maxium_Click();
    WearMaximisedFonts();
    show();
    // Reports the state after show() directly, without relying on an event to do it.
    Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
    // The first callback keeps the window's place when the manager goes; the second hands that
    // place to choice_ when one is back. The place comes from geometry(), as in Facts(), so the
    // two can be compared.
    managerWatch_ = std::make_unique<ManagerWatch>(
        static_cast<std::uint32_t>(winId()), [this] { letGoAt_ = geometry().topLeft(); },
        [this] {
            Carry(choice_.ManagerReturned(Facts(), {letGoAt_.x(), letGoAt_.y()}, clock_.elapsed()));
        });
    pictures::DrawTitle();
    SetMessageText(QT_TRANSLATE_NOOP("game", "～　Dezuruva　～"));
    const char* hint = QT_TRANSLATE_NOOP("game", "［ファイル］－［ゲーム開始］にてスタートです。");
    SetInputText(hint);
    // SetInputText() tells the teller nothing, so the hint is passed here, already translated.
    teller_->Narration().TitleShown(language::Text(hint));
    FocusInput();
}

void Form1::start_Click() {
    // Told before the engine starts, so that the opening scene's text and drawings reach the
    // teller as part of the new game.
    teller_->Narration().NewGame();
    advlib::start_Click();
}

void Form1::End_Click() {
    // At once: nothing is saved and no question is asked; the event loop
    // ends as soon as this menu choice returns.
    QCoreApplication::exit(0);
}

void Form1::normal_Click() { Carry(choice_.ChooseNormal(Facts(), clock_.elapsed())); }

void Form1::maxium_Click() { Carry(choice_.ChooseMaximum(Facts(), clock_.elapsed())); }

// Position and size are those of the area inside the frame, in pixels. The normal size is worked
// out afresh on each call, so it follows a change of dpi or menu height.
layout::WindowFacts Form1::Facts() const {
    const QSize normal = NormalSize();
    return {isVisible(),         isMaximized(),
            isMinimized(),       {geometry().x(), geometry().y()},
            {width(), height()}, {normal.width(), normal.height()}};
}

// A step that resizes the window can bring on resizeEvent(), and with it a nested Carry() with its
// own steps, before this loop reaches its next one.
void Form1::Carry(const layout::Steps& steps) {
    for (const layout::Step& step : steps) {
        switch (step.kind) {
            case layout::Step::AskRestore: window_placing::AskRestore(this); break;
            case layout::Step::AskMaximise: window_placing::AskMaximise(this); break;
            case layout::Step::AskMaximiseAgain: window_placing::AskMaximiseAgain(this); break;
            case layout::Step::FixSize: window_placing::FixSize(this, NormalSize()); break;
            case layout::Step::LiftSizeLimits: window_placing::LiftSizeLimits(this); break;
            case layout::Step::PlaceAt: window_placing::PlaceAt(this, QPoint(step.place.x, step.place.y)); break;
            case layout::Step::Centre:
                window_placing::PlaceAt(this, window_placing::CentredPlace(this, NormalSize()));
                break;
            case layout::Step::ApplyNormal:
                Apply(layout::Normal(CurrentControls(), TwipsPerPixel()));
                // The scene runs after the controls are placed, so it draws into the picture at
                // its new size.
                if (step.redraw) advlib::RunSceneAgain();
                break;
            case layout::Step::ApplyMaximised: ApplyMaximised(step.redraw); break;
            // Starting a timer that is already running begins its delay again.
            case layout::Step::StartTimer:
                (step.timer == layout::Timer::Fallback ? fallback_ : settle_).start(step.delayMs);
                break;
            case layout::Step::StopTimer: (step.timer == layout::Timer::Fallback ? fallback_ : settle_).stop(); break;
        }
    }
}

// Unlike the constructor's first placing, this passes true, so the fonts are set along with the
// places.
void Form1::Apply(const layout::Controls& controls) { controls_->Place(controls, TwipsPerPixel(), true); }

// W is the width with the frame, C the width inside it, and H the inner height less the menu bar.
// At 96 dpi, 1000 pixels of height with a 25-pixel menu bar give 975 * 15 = 14625 twips.
void Form1::ApplyMaximised(bool redraw) {
    const double t = TwipsPerPixel();
    const double W = frameGeometry().width() * t;
    const double C = width() * t;
    const double H = (height() - menuBar()->height()) * t;
    Apply(layout::Maximised(CurrentControls(), W, C, t, H));
    if (redraw) advlib::RunSceneAgain();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Other changes, such as font or palette, come through here too and must not disturb the
    // layout choice.
    if (event->type() == QEvent::WindowStateChange) Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
}

// The title and text are handed over untranslated, QT_TRANSLATE_NOOP being only a mark;
// ShowGameBox() translates them.
void Form1::play_Click() {
    ShowMessageBox(QT_TRANSLATE_NOOP("game", "How to play"), help::HowToPlayText(), advlib::BoxIcon::Information);
}
void Form1::command_Click() {
    ShowMessageBox(QT_TRANSLATE_NOOP("game", "Command"), help::CommandText(), advlib::BoxIcon::Information);
}
void Form1::story_Click() {
    ShowMessageBox(QT_TRANSLATE_NOOP("game", "Story"), help::StoryText(), advlib::BoxIcon::Information);
}
void Form1::about_Click() {
    ShowMessageBox(QT_TRANSLATE_NOOP("game", "Version"), help::VersionText(), advlib::BoxIcon::Information);
}

// --- the window as the game sees it ---

void Form1::ClearPicture() {
    PictureSurface::ClearPicture();
    teller_->PictureCleared();
}

void Form1::NoteDrawing(const std::string& picture) { teller_->Drawn(picture); }

void Form1::PrintText(const std::string& text) {
    // Translated once, so that the picture and the teller get the same words.
    const std::string printed = language::Text(text);
    PictureSurface::PrintText(printed);
    teller_->Printed(printed);
}

void Form1::PictureChanged() { Picture1->ShowChanges(); }

void Form1::SetMessageText(const std::string& text) {
    // Set only when it changes: an unchanged line is not repainted.
    const QString shown = language::QText(text);
    if (Text1->text() != shown) Text1->setText(shown);
    // setText() leaves the cursor at the end, which would scroll a long message to its tail; this
    // shows its beginning.
    Text1->setCursorPosition(0);
    // In Japanese the teller gets the engine's own string, in other languages the translated line
    // as shown.
    teller_->MessageShown(language::Current() == language::Language::Japanese ? text : shown.toStdString());
}

std::string Form1::InputText() { return Text2->text().toStdString(); }

void Form1::SetInputText(const std::string& text) {
    const QString shown = language::QText(text);
    // Setting equal text again would move the cursor and drop the undo history.
    if (Text2->text() != shown) Text2->setText(shown);
}

void Form1::FocusInput() { Text2->setFocus(Qt::OtherFocusReason); }

// The list is shown as given, with no translation here, unlike the message and input lines.
void Form1::SetItemListText(const std::string& text) { Text3->setPlainText(QString::fromStdString(text)); }

void Form1::ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) {
    // What the turn showed before the box opens is said first.
    ShowGameBox(this, title, text, icon, [this] { teller_->BeforeBox(); });
}

void Form1::BeginRepeat() {
    PictureSurface::BeginRepeat();
    teller_->BeginRepeat();
}

// Ends in the reverse order of BeginRepeat(), so the teller's repeat lies wholly within the
// surface's.
void Form1::EndRepeat() {
    teller_->EndRepeat();
    PictureSurface::EndRepeat();
}
