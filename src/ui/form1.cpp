#include "ui/form1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "engine/advlib.h"
#include "picture/picture.h"
#include "ui/game_icon.h"
#include "ui/help_texts.h"
#include "ui/title_lettering.h"

namespace {

QColor ToColour(advlib::Colour c) { return QColor::fromRgb(static_cast<QRgb>(c)); }
advlib::Colour FromColour(QColor c) { return static_cast<advlib::Colour>(c.rgb() & 0xFFFFFFu); }
QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The window's client area as designed, in twips.
constexpr double kClientWidth = 8985;
constexpr double kClientHeight = 6375;

// The virtual-key code of a key, as the game's key handler knows them.
std::int16_t VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return advlib::kKeyEnter;
        case Qt::Key_Left: return advlib::kKeyLeft;
        case Qt::Key_Up: return advlib::kKeyUp;
        case Qt::Key_Right: return advlib::kKeyRight;
        case Qt::Key_Down: return advlib::kKeyDown;
        case Qt::Key_Escape: return 27;
        default:
            if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key);
            if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>(key);
            if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
            return 0;
    }
}

std::int16_t ShiftState(Qt::KeyboardModifiers m) {
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                     (m & Qt::AltModifier ? 4 : 0));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image.Image());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    image.Resize(contentsRect().size());
}

Form1::Form1() {
    setWindowTitle(QStringLiteral("Divudovud"));
    setWindowIcon(GameIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(GameFont(10.5));

    auto* client = new QWidget(this);
    setCentralWidget(client);

    Picture1 = new PictureBox(client);
    Picture1->setAccessibleName(QStringLiteral("画面"));
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(pal);
    Picture1->image.SetFore(palette().color(QPalette::HighlightedText));

    Text1 = new QLineEdit(client);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: #C0C0C0; }"));
    Text1->setAccessibleName(QStringLiteral("メッセージ"));

    Text2 = new QLineEdit(client);
    Text2->setAccessibleName(QStringLiteral("コマンド"));

    Text3 = new QPlainTextEdit(client);
    Text3->setReadOnly(true);
    // Locked, yet its lines can be selected and copied, by mouse or keys.
    Text3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text3->setFocusPolicy(Qt::StrongFocus);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text3->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #E0E0E0; }"));
    Text3->setAccessibleName(QStringLiteral("アイテム"));

    Label1 = new QLabel(QStringLiteral("Item"), client);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BuildMenus();

    Apply(layout::Designed());
    FixSize();

    advlib::SetPlatform(this);
    qApp->installEventFilter(this);
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    advlib::SetPlatform(nullptr);
}

void Form1::BuildMenus() {
    QMenuBar* bar = menuBar();
    file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F&ﾌ)"));
    start = file->addAction(QStringLiteral("ｹﾞｰﾑ開始(&S&ｽ)"), this, &Form1::start_Click);
    End = file->addAction(QStringLiteral("ｹﾞｰﾑ終了(&X&ｼ)"), this, &Form1::End_Click);
    display = bar->addMenu(QStringLiteral("表示(&V&ﾋ)"));
    normal = display->addAction(QStringLiteral("標準(&N&ﾋ)"), this, &Form1::normal_Click);
    maxium = display->addAction(QStringLiteral("最大(&M&ｻ)"), this, &Form1::maxium_Click);
    help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H&ﾍ)"));
    play = help->addAction(QStringLiteral("遊び方(&P&ｱ)"), this, &Form1::play_Click);
    command = help->addAction(QStringLiteral("ｺﾏﾝﾄﾞ(&C&ｺ)"), this, &Form1::command_Click);
    story = help->addAction(QStringLiteral("ｽﾄｰﾘｰ(&S&ｽ)"), this, &Form1::story_Click);
    about = help->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A&ﾊ)"), this, &Form1::about_Click);
}

double Form1::TwipsPerPixel() const {
    const int dpi = logicalDpiX();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

QSize Form1::DesignedClientPixels() const {
    return {qRound(kClientWidth / TwipsPerPixel()), qRound(kClientHeight / TwipsPerPixel())};
}

void Form1::FixSize() {
    const QSize client = DesignedClientPixels();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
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
    c.scaleWidth = Picture1->image.ScaleWidth();
    c.scaleHeight = Picture1->image.ScaleHeight();
    return c;
}

void Form1::Apply(const layout::Controls& c) {
    const double t = TwipsPerPixel();
    auto place = [t](QWidget* w, const layout::Control& g) {
        w->setGeometry(qRound(g.left / t), qRound(g.top / t), qRound(g.width / t), qRound(g.height / t));
        w->setFont(GameFont(g.fontSize));
    };
    Picture1->setGeometry(qRound(c.picture.left / t), qRound(c.picture.top / t), qRound(c.picture.width / t),
                          qRound(c.picture.height / t));
    Picture1->image.SetScale(c.scaleWidth, c.scaleHeight);
    place(Text1, c.message);
    place(Text2, c.input);
    place(Text3, c.items);
    place(Label1, c.label);
}

void Form1::Form_load() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
    show();
    // Let the window manager take the window on before asking it to
    // maximise it.
    QElapsedTimer timer;
    timer.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && timer.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    maxium_Click();
    pictures::DrawTitle();
    titleScreen_ = true;
    SetMessageText("～　Dezuruva　～");
    SetInputText("［ファイル］－［ゲーム開始］にてスタートです。");
    FocusInput();
}

void Form1::start_Click() {
    titleScreen_ = false;
    advlib::start_Click();
}

void Form1::End_Click() {
    // At once: nothing is saved and no question is asked; the event loop
    // ends as soon as this menu choice returns.
    QCoreApplication::exit(0);
}

void Form1::RedrawScene() {
    // The title lettering is drawn again at the new size, so that the
    // title screen looks the same in both layouts.
    if (titleScreen_) {
        ClearPicture();
        pictures::DrawTitle();
    }
    advlib::RunSceneAgain();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Restored by the window manager (its title-bar button) rather than by
    // the View menu: back to the fixed size and the normal layout.
    if (event->type() == QEvent::WindowStateChange && !relaying_ && !isMaximized() && !isMinimized() &&
        maximumSize() != minimumSize()) {
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && !isMinimized() && maximumSize() != minimumSize()) normal_Click();
        });
    }
}

void Form1::normal_Click() {
    relaying_ = true;
    showNormal();
    FixSize();
    if (!normalPosition_.isNull()) move(normalPosition_);
    Apply(layout::Normal(CurrentControls(), TwipsPerPixel()));
    relaying_ = false;
    RedrawScene();
}

void Form1::maxium_Click() {
    const QSize before = size();
    const bool wasMaximised = isMaximized() && before != minimumSize();
    if (!isMaximized()) normalPosition_ = pos();
    relaying_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
    // The window manager maximises in its own time: wait (a bounded while)
    // until the window has its maximised size and holds it.  A request
    // that a window manager still busy taking the window on has let pass
    // is made once more.
    QElapsedTimer timer;
    timer.start();
    QSize last = size();
    qint64 changedAt = -1;
    bool askedAgain = false;
    while (!wasMaximised && timer.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        const QSize now = size();
        if (now != last) {
            last = now;
            changedAt = timer.elapsed();
        }
        if (now != before && changedAt >= 0 && timer.elapsed() - changedAt >= 150) break;
        if (changedAt < 0 && !askedAgain && timer.elapsed() > 700) {
            askedAgain = true;
            setWindowState(Qt::WindowNoState);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            showMaximized();
        }
        QThread::msleep(5);
    }
    const double t = TwipsPerPixel();
    const double W = frameGeometry().width() * t;
    const double C = width() * t;
    Apply(layout::Maximised(CurrentControls(), W, C, t));
    relaying_ = false;
    RedrawScene();
}

void Form1::play_Click() { ShowMessageBox("How to play", help::HowToPlayText(), advlib::BoxIcon::Information); }
void Form1::command_Click() { ShowMessageBox("Command", help::CommandText(), advlib::BoxIcon::Information); }
void Form1::story_Click() { ShowMessageBox("Story", help::StoryText(), advlib::BoxIcon::Information); }
void Form1::about_Click() { ShowMessageBox("Version", help::VersionText(), advlib::BoxIcon::Information); }

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        handledKey_ = nullptr;
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Keys of this window only (not of a message box or an open menu),
        // and each press once: where it is first delivered.  A press that a
        // control ignores travels on to its parents as the same event, and
        // by then a message box of the game may have taken the focus away.
        const bool first = focus ? widget == focus : widget == this;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool again = event == handledKey_ && key->key() == handledCode_;
        if (widget->window() == this && first && !again && !qobject_cast<QMenuBar*>(widget)) {
            handledKey_ = event;
            handledCode_ = key->key();
            advlib::Form_KeyDown(VirtualKey(key->key()), ShiftState(key->modifiers()));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- the window as the game sees it ---

void Form1::ClearPicture() {
    Picture1->image.Clear();
    Picture1->update();
}

void Form1::DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    Picture1->image.Line(x1, y1, x2, y2, ToColour(colour));
    Picture1->update();
}

void Form1::DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    Picture1->image.Box(x1, y1, x2, y2, ToColour(colour));
    Picture1->update();
}

void Form1::DrawCircle(float x, float y, float r, advlib::Colour colour) {
    Picture1->image.Circle(x, y, r, ToColour(colour));
    Picture1->update();
}

advlib::Colour Form1::ForeColour() { return FromColour(Picture1->image.Fore()); }
advlib::Colour Form1::BackColour() { return FromColour(Picture1->image.Back()); }

void Form1::SetPrintPosition(float x, float y) { Picture1->image.SetPrintPosition(x, y); }

void Form1::PrintText(const std::string& text) {
    Picture1->image.Print(FromUtf8(text));
    Picture1->update();
}

void Form1::SetPictureFontSize(float points) { Picture1->image.SetFontSize(points); }

void Form1::SetMessageText(const std::string& text) {
    Text1->setText(FromUtf8(text));
    Text1->setCursorPosition(0);
}

std::string Form1::InputText() { return Text2->text().toStdString(); }

void Form1::SetInputText(const std::string& text) { Text2->setText(FromUtf8(text)); }

void Form1::FocusInput() { Text2->setFocus(Qt::OtherFocusReason); }

void Form1::SetItemListText(const std::string& text) { Text3->setPlainText(FromUtf8(text)); }

void Form1::ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) {
    // Lines are kept apart by a lone carriage return; the box breaks there.
    QString shown = FromUtf8(text);
    shown.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icon == advlib::BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    FromUtf8(title), shown, QMessageBox::Ok, this);
    // Wide enough for the longest line, so that no line of the story is
    // broken in the middle.
    int widest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : shown.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = screen() ? screen()->availableGeometry().width() - 160 : widest;
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(widest + 8, room)));
    box.exec();
}
