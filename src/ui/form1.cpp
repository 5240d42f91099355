#include "ui/form1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "drawing/game_font.h"
#include "drawing/game_icon.h"
#include "engine/advlib.h"
#include "engine/game_text.h"
#include "picture/picture.h"
#include "script/title_pictures.h"
#include "ui/help_texts.h"
#include "ui/input_line.h"
#include "ui/item_list.h"
#include "ui/key_preview.h"
#include "ui/language.h"
#include "ui/manager_watch.h"
#include "ui/menus.h"
#include "ui/message_line.h"
#include "ui/panel_style.h"
#include "ui/screen_reader.h"
#include "ui/text_contrast.h"
#include "ui/turn_teller.h"

namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The window's client area as designed, in twips.
constexpr double kClientWidth = 8985;
constexpr double kClientHeight = 6375;

// An arrow key meant for an empty line of text: there it moves nothing
// and shows nothing new, so the line need not handle it nor be painted
// again for it.
bool ArrowForEmptyLine(QObject* watched, QEvent* event, const QLineEdit* line) {
    if (watched != line || !line->text().isEmpty()) return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const int k = key->key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
}

// A Wayland compositor ends the connection of a window whose size does not
// match the state it last configured.
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

Form1::Form1() : choice_(OnWayland() ? layout::Sizing::AfterConfigure : layout::Sizing::Any) {
    // Before any control is made: a screen reader may ask for them at once.
    screen_reader::Install();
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
    Picture1->setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "画面")));
    UseImage(&Picture1->image);

    Text1 = new MessageLine(client);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "メッセージ")));

    Text2 = new InputLine(client);
    panelStyle_ = std::make_unique<PanelStyle>();
    Text1->setStyle(panelStyle_.get());
    Text2->setStyle(panelStyle_.get());
    Text2->setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "コマンド")));
    // Commands are plain Latin letters.  The input line takes no text from
    // input methods at all (WithoutInputMethod); these hints also ask any
    // that still look at it for plain Latin text.
    Text2->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText |
                               Qt::ImhNoAutoUppercase);

    Text3 = new ItemList(client);
    Text3->setReadOnly(true);
    // Locked, yet its lines can be selected and copied, by mouse or keys.
    Text3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text3->setFocusPolicy(Qt::StrongFocus);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text3->setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "アイテム")));

    Label1 = new QLabel(QStringLiteral("Item"), client);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label names the item list for a screen reader.
    Label1->setBuddy(Text3);

    QLocale::setDefault(language::Locale());
    teller_ = std::make_unique<TurnTeller>(client, Picture1);

    ColourFixedBackgrounds();

    BuildMenus();

    // Placed in the normal layout, so that every layout can start from it;
    // the fonts wait for the window's showing, as a maximised start wears
    // its own.
    Place(layout::Designed(), false);
    fontsDue_ = true;
    FixSize();

    fallback_.setSingleShot(true);
    connect(&fallback_, &QTimer::timeout, this,
            [this] { Carry(choice_.TimerFired(layout::Timer::Fallback, Facts(), clock_.elapsed())); });
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this,
            [this] { Carry(choice_.TimerFired(layout::Timer::Settle, Facts(), clock_.elapsed())); });

    advlib::SetPlatform(this);
    keyPreview_ = std::make_unique<KeyPreview>(this, [this](QObject* watched, QEvent* event) {
        // The game has seen the key (it does nothing with these): a screen
        // reader's key, or typing that belongs in the input line.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            ReaderKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::InputMethod && (watched == Text1 || watched == Text3)) {
            TextForTheInputLine(static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        }
        return ArrowForEmptyLine(watched, event, Text2);
    });
}

Form1::~Form1() {
    managerWatch_.reset();
    keyPreview_.reset();
    advlib::SetPlatform(nullptr);
}

void Form1::ColourFixedBackgrounds() {
    // Through the palette, not a style sheet: a style sheet would make every
    // repaint of these boxes go the slow way.
    const QPalette theme = palette();
    text_contrast::SetBackground(Text1, QColor(0xC0, 0xC0, 0xC0), theme.color(QPalette::Text));
    text_contrast::SetBackground(Text3, QColor(0xE0, 0xE0, 0xE0), theme.color(QPalette::Text));
    // The picture area: black, its lines and letters in the colour of
    // highlighted text.
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);
    Picture1->image.SetFore(text_contrast::ReadableOn(Qt::black, theme.color(QPalette::HighlightedText)));
}

void Form1::BuildMenus() {
    // Menus that show their captions whole and answer both access keys.
    auto* bar = new GameMenuBar(this);
    setMenuBar(bar);
    auto addMenu = [bar](const QString& title) {
        auto* menu = new GameMenu(title, bar);
        bar->addMenu(menu);
        return menu;
    };
    //: Menu captions: one Latin access key each ("&" before it); the kana
    //: keys belong to the Japanese captions.
    file = addMenu(language::QText(QT_TRANSLATE_NOOP("game", "ﾌｧｲﾙ(&F&ﾌ)")));
    start = file->addAction(language::QText(QT_TRANSLATE_NOOP("game", "ｹﾞｰﾑ開始(&S&ｽ)")), this, &Form1::start_Click);
    End = file->addAction(language::QText(QT_TRANSLATE_NOOP("game", "ｹﾞｰﾑ終了(&X&ｼ)")), this, &Form1::End_Click);
    display = addMenu(language::QText(QT_TRANSLATE_NOOP("game", "表示(&V&ﾋ)")));
    normal = display->addAction(language::QText(QT_TRANSLATE_NOOP("game", "標準(&N&ﾋ)")), this, &Form1::normal_Click);
    maxium = display->addAction(language::QText(QT_TRANSLATE_NOOP("game", "最大(&M&ｻ)")), this, &Form1::maxium_Click);
    help = addMenu(language::QText(QT_TRANSLATE_NOOP("game", "ﾍﾙﾌﾟ(&H&ﾍ)")));
    play = help->addAction(language::QText(QT_TRANSLATE_NOOP("game", "遊び方(&P&ｱ)")), this, &Form1::play_Click);
    command = help->addAction(language::QText(QT_TRANSLATE_NOOP("game", "ｺﾏﾝﾄﾞ(&C&ｺ)")), this, &Form1::command_Click);
    story = help->addAction(language::QText(QT_TRANSLATE_NOOP("game", "ｽﾄｰﾘｰ(&S&ｽ)")), this, &Form1::story_Click);
    about = help->addAction(language::QText(QT_TRANSLATE_NOOP("game", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾊ)")), this, &Form1::about_Click);
}

double Form1::TwipsPerPixel() const {
    const int dpi = logicalDpiX();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

QSize Form1::DesignedClientPixels() const {
    return {qRound(kClientWidth / TwipsPerPixel()), qRound(kClientHeight / TwipsPerPixel())};
}

void Form1::FixSize() {
    setFixedSize(NormalSize());
    // A Wayland compositor maximises the window whatever its limits (the
    // toolkit's own title bar asks it to), and a window held below the size
    // it configures is disconnected: there the normal size is only its least.
    if (OnWayland()) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    OfferMaximising(false);
}

void Form1::OfferMaximising(bool offered) {
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowMaximizeButtonHint) == offered) return;
    flags.setFlag(Qt::WindowMaximizeButtonHint, offered);
    QWindow* window = windowHandle();
    if (!window) {
        setWindowFlags(flags);
        return;
    }
    // On the window itself: the widget's setWindowFlags would make the
    // window anew and map it again.  The toolkit turns the flags into the
    // window's hints to the window manager (its Motif hints on X).
    overrideWindowFlags(flags);
    window->setFlags(flags);
}

layout::Controls Form1::CurrentControls() const {
    const double t = TwipsPerPixel();
    auto read = [t](const QWidget* w) {
        return layout::Control{w->x() * t, w->y() * t, w->width() * t, w->height() * t, w->font().pointSizeF()};
    };
    layout::Controls c;
    c.picture = read(Picture1);
    c.picture.fontSize = Picture1->image.Font().pointSizeF();
    c.message = read(Text1);
    c.input = read(Text2);
    c.items = read(Text3);
    c.label = read(Label1);
    // The fonts the last layout chose: the text boxes may already wear the
    // ones a maximised start is expected to give them (WearMaximisedFonts).
    c.message.fontSize = laidOut_.message.fontSize;
    c.input.fontSize = laidOut_.input.fontSize;
    c.items.fontSize = laidOut_.items.fontSize;
    c.label.fontSize = laidOut_.label.fontSize;
    c.scaleWidth = Picture1->image.ScaleWidth();
    c.scaleHeight = Picture1->image.ScaleHeight();
    return c;
}

QFont Form1::FontFor(const QWidget* box, double points) const {
    // Each box holds a line of its own size, in whatever face shows it: the
    // label its caption, the text lines a line inside their frames, the
    // item list a line at least.
    if (box == Label1) return GameFont(points, Label1->text(), Label1->size());
    if (box == Text1 || box == Text2) {
        const auto* line = static_cast<const QLineEdit*>(box);
        QStyleOptionFrame option;
        option.initFrom(line);
        option.rect = line->rect();
        option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
        const QMargins margins = line->textMargins();
        // A line edit keeps a pixel above and below its text.
        const int room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).height() -
                         margins.top() - margins.bottom() - 2;
        return GameFont(points, {}, {QWIDGETSIZE_MAX, room});
    }
    if (box == Text3) return GameFont(points, {}, Text3->size());
    return GameFont(points);
}

void Form1::Wear(QWidget* box, double points) {
    // A new font lays the box's text out again: only when it changes.
    const QFont font = FontFor(box, points);
    if (box->font() != font) box->setFont(font);
}

void Form1::WearMaximisedFonts() {
    // The maximised layout follows the window manager's answer, after the
    // window is shown; its fonts depend only on the window's width, and a
    // maximised window is as wide as the screen's free area.  Worn before
    // the title's texts are set, they are laid out once, in the fonts they
    // are shown in, and the layout then finds them in place.  Should the
    // answer bring another width, the layout sets its own fonts as ever.
    const double t = TwipsPerPixel();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double W = screen.width() * t;
    const double H = (screen.height() - menuBar()->sizeHint().height()) * t;
    const layout::Controls c = layout::Maximised(CurrentControls(), W, W, t, H);
    fontsDue_ = false;
    Wear(Text1, c.message.fontSize);
    Wear(Text2, c.input.fontSize);
    Wear(Text3, c.items.fontSize);
    Wear(Label1, c.label.fontSize);
}

void Form1::Apply(const layout::Controls& c) { Place(c, true); }

void Form1::Place(const layout::Controls& c, bool fonts) {
    const double t = TwipsPerPixel();
    auto place = [t](QWidget* w, const layout::Control& g) {
        w->setGeometry(qRound(g.left / t), qRound(g.top / t), qRound(g.width / t), qRound(g.height / t));
    };
    laidOut_ = c;
    Picture1->setGeometry(qRound(c.picture.left / t), qRound(c.picture.top / t), qRound(c.picture.width / t),
                          qRound(c.picture.height / t));
    Picture1->image.SetScale(c.scaleWidth, c.scaleHeight);
    Picture1->update();
    place(Text1, c.message);
    place(Text2, c.input);
    place(Text3, c.items);
    place(Label1, c.label);
    if (fonts) WearLaidOutFonts();
}

void Form1::WearLaidOutFonts() {
    fontsDue_ = false;
    Wear(Text1, laidOut_.message.fontSize);
    Wear(Text2, laidOut_.input.fontSize);
    Wear(Text3, laidOut_.items.fontSize);
    Wear(Label1, laidOut_.label.fontSize);
}

void Form1::showEvent(QShowEvent* event) {
    if (fontsDue_) WearLaidOutFonts();
    QMainWindow::showEvent(event);
}

void Form1::Form_load() {
    // Centred on the screen in the normal layout, then shown maximised at
    // once, so that the window manager maps it at its full size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
    maxium_Click();
    WearMaximisedFonts();
    show();
    Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
    managerWatch_ = std::make_unique<ManagerWatch>(
        static_cast<std::uint32_t>(winId()), [this] { letGoAt_ = geometry().topLeft(); },
        [this] {
            Carry(choice_.ManagerReturned(Facts(), {letGoAt_.x(), letGoAt_.y()}, clock_.elapsed()));
        });
    pictures::DrawTitle();
    SetMessageText(QT_TRANSLATE_NOOP("game", "～　Dezuruva　～"));
    const char* hint = QT_TRANSLATE_NOOP("game", "［ファイル］－［ゲーム開始］にてスタートです。");
    SetInputText(hint);
    teller_->Narration().TitleShown(language::Text(hint));
    FocusInput();
}

void Form1::start_Click() {
    teller_->Narration().NewGame();
    advlib::start_Click();
}

void Form1::End_Click() {
    // At once: nothing is saved and no question is asked; the event loop
    // ends as soon as this menu choice returns.
    QCoreApplication::exit(0);
}

void Form1::BeginRepeat() {
    PictureSurface::BeginRepeat();
    teller_->BeginRepeat();
}

void Form1::EndRepeat() {
    teller_->EndRepeat();
    PictureSurface::EndRepeat();
}

QSize Form1::NormalSize() const {
    const QSize client = DesignedClientPixels();
    return {client.width(), client.height() + menuBar()->sizeHint().height()};
}

void Form1::normal_Click() { Carry(choice_.ChooseNormal(Facts(), clock_.elapsed())); }

void Form1::maxium_Click() { Carry(choice_.ChooseMaximum(Facts(), clock_.elapsed())); }

layout::WindowFacts Form1::Facts() const {
    const QSize normal = NormalSize();
    return {isVisible(),         isMaximized(),
            isMinimized(),       {geometry().x(), geometry().y()},
            {width(), height()}, {normal.width(), normal.height()}};
}

void Form1::Carry(const layout::Steps& steps) {
    for (const layout::Step& step : steps) {
        switch (step.kind) {
            case layout::Step::AskRestore: setWindowState(windowState() & ~Qt::WindowMaximized); break;
            case layout::Step::AskMaximise:
                setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
                break;
            case layout::Step::AskMaximiseAgain:
                setWindowState(windowState() & ~Qt::WindowMaximized);
                setWindowState(windowState() | Qt::WindowMaximized);
                break;
            case layout::Step::FixSize: FixSize(); break;
            case layout::Step::LiftSizeLimits:
                // Offered before the size is freed: a window manager that
                // follows the window's hints maximises only a window that
                // offers it and may be resized.
                OfferMaximising(true);
                setMinimumSize(0, 0);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                break;
            case layout::Step::PlaceAt: PlaceAt(QPoint(step.place.x, step.place.y)); break;
            case layout::Step::Centre: PlaceAt(CentredPlace()); break;
            case layout::Step::ApplyNormal:
                Apply(layout::Normal(CurrentControls(), TwipsPerPixel()));
                if (step.redraw) advlib::RunSceneAgain();
                break;
            case layout::Step::ApplyMaximised: ApplyMaximised(step.redraw); break;
            case layout::Step::StartTimer:
                (step.timer == layout::Timer::Fallback ? fallback_ : settle_).start(step.delayMs);
                break;
            case layout::Step::StopTimer: (step.timer == layout::Timer::Fallback ? fallback_ : settle_).stop(); break;
        }
    }
}

void Form1::PlaceAt(QPoint place) {
    // Right after a restore the toolkit may still think the window stands
    // at its normal place while the window manager has it elsewhere; a move
    // to where the window is thought to be would not be sent at all, so it
    // goes by way of a pixel beside it.
    if (geometry().topLeft() == place) setGeometry(QRect(place + QPoint(0, 1), size()));
    setGeometry(QRect(place, size()));
}

QPoint Form1::CentredPlace() const {
    // The frame the window manager gives the window, centred: its title
    // bar and borders are as high and wide as they are on this desktop.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = frameGeometry(), client = geometry();
    const int left = client.left() - frame.left(), top = client.top() - frame.top();
    const QSize outer = NormalSize() + QSize(frame.width() - client.width(), frame.height() - client.height());
    return {screen.left() + (screen.width() - outer.width()) / 2 + left,
            screen.top() + (screen.height() - outer.height()) / 2 + top};
}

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
    if (event->type() == QEvent::WindowStateChange) Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Carry(choice_.WindowChanged(Facts(), clock_.elapsed()));
}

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

bool Form1::ReaderKey(QWidget* widget, QKeyEvent* key) {
    // The key where it is first delivered, in this window only.
    if (widget != QApplication::focusWidget() || widget->window() != this) return false;
    if (teller_->Key(widget, key)) return true;
    // Letters typed while the message line or the item list has the focus
    // go on in the input line, after what is typed there.
    if (widget != Text1 && widget != Text3) return false;
    const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typing && key->key() != Qt::Key_Backspace) return false;
    OnInTheInputLine();
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QApplication::sendEvent(Text2, &again);
    return true;
}

void Form1::OnInTheInputLine() {
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->end(false);
}

void Form1::TextForTheInputLine(const QString& text) {
    // The message line and the item list tell input methods they take no
    // text from them; what one hands them all the same is typing too.  What
    // it is still composing is not shown anywhere.
    if (text.isEmpty()) return;
    OnInTheInputLine();
    Text2->insert(text);
}

// --- the window as the game sees it ---

void Form1::ClearPicture() {
    PictureSurface::ClearPicture();
    teller_->PictureCleared();
}

void Form1::NoteDrawing(const std::string& picture) { teller_->Drawn(picture); }

void Form1::PrintText(const std::string& text) {
    const std::string printed = language::Text(text);
    PictureSurface::PrintText(printed);
    teller_->Printed(printed);
}

void Form1::PictureChanged() { Picture1->ShowChanges(); }

void Form1::SetMessageText(const std::string& text) {
    // Set only when it changes: an unchanged line is not repainted.
    const QString shown = language::QText(text);
    if (Text1->text() != shown) Text1->setText(shown);
    Text1->setCursorPosition(0);
    teller_->MessageShown(language::Current() == language::Language::Japanese ? text : shown.toStdString());
}

std::string Form1::InputText() { return Text2->text().toStdString(); }

void Form1::SetInputText(const std::string& text) {
    const QString shown = language::QText(text);
    if (Text2->text() != shown) Text2->setText(shown);
}

void Form1::FocusInput() { Text2->setFocus(Qt::OtherFocusReason); }

void Form1::SetItemListText(const std::string& text) { Text3->setPlainText(FromUtf8(text)); }

void Form1::ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) {
    // Lines are kept apart by a lone carriage return; the box breaks there.
    QString shown = FromUtf8(language::Lines(text));
    shown.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icon == advlib::BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    language::QText(title), shown, QMessageBox::Ok, this);
    // Wide enough for the longest line, so that no line of the story is
    // broken in the middle.
    int widest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : shown.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = screen() ? screen()->availableGeometry().width() - 160 : widest;
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(widest + 8, room)));
    // What the turn showed before the box opens is said first.
    teller_->BeforeBox();
    box.exec();
}
