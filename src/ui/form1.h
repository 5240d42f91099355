// The game's one window: picture area, message line, input line, item list
// and the menu bar.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "drawing/picture_surface.h"
#include "engine/platform.h"
#include "ui/layout.h"
#include "ui/layout_choice.h"
#include "ui/picture_box.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QAction;
class PanelStyle;
class KeyPreview;
class ManagerWatch;
class QKeyEvent;
class TurnTeller;

class Form1 : public QMainWindow, public PictureSurface {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // Start-up: show, maximised layout, title screen.
    void Form_load();

    // Menu handlers.
    void start_Click();
    void End_Click();
    void normal_Click();
    void maxium_Click();
    void play_Click();
    void command_Click();
    void story_Click();
    void about_Click();

    // Controls, by their designer names.
    PictureBox* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QLabel* Label1 = nullptr;

    // Menus and items, by their names.
    QMenu* file = nullptr;
    QAction* start = nullptr;
    QAction* End = nullptr;
    QMenu* display = nullptr;
    QAction* normal = nullptr;
    QAction* maxium = nullptr;
    QMenu* help = nullptr;
    QAction* play = nullptr;
    QAction* command = nullptr;
    QAction* story = nullptr;
    QAction* about = nullptr;

    double TwipsPerPixel() const;
    // Current geometry of the controls as they report it, in twips, with
    // the fonts the last layout chose for them.
    layout::Controls CurrentControls() const;

    // advlib::Platform (the picture area's operations are the surface's;
    // the window hears what they draw, for a screen reader)
    void ClearPicture() override;
    void NoteDrawing(const std::string& picture) override;
    void PrintText(const std::string& text) override;
    void SetMessageText(const std::string& text) override;
    std::string InputText() override;
    void SetInputText(const std::string& text) override;
    void FocusInput() override;
    void SetItemListText(const std::string& text) override;
    void ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) override;
    // The picture itself is kept and drawn again at a new size; the scene
    // step still runs after a relayout, and what it draws and shows again
    // is neither kept nor told twice.
    void BeginRepeat() override;
    void EndRepeat() override;

    // Maximum was chosen and the window manager has yet to give the window
    // its size: the layout and its scene step are still to come.
    bool LayoutPending() const { return choice_.LayoutPending(); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void PictureChanged() override;

private:
    void BuildMenus();
    // The colours of the boxes whose background the game fixes itself, and
    // of the text on them, for the desktop's present theme.
    void ColourFixedBackgrounds();
    void Apply(const layout::Controls& controls);
    // The boxes placed as the controls say; their fonts only with `fonts`.
    void Place(const layout::Controls& controls, bool fonts);
    // The fonts of the last layout placed, on the boxes.
    void WearLaidOutFonts();
    // A text box in the game's font at a size.
    void Wear(QWidget* box, double points);
    // The game's font at a size for a box, as its size lets it hold a line.
    QFont FontFor(const QWidget* box, double points) const;
    // The fonts the maximised layout is expected to choose, on the text
    // boxes of a window that is yet to be shown maximised.
    void WearMaximisedFonts();
    // The normal size, fixed, and no maximising offered.
    void FixSize();
    // Whether the window offers the window manager to maximise it (a window
    // manager that follows the window's hints maximises it only then).
    void OfferMaximising(bool offered);
    QSize DesignedClientPixels() const;
    // What the window says of itself now, for the layout choice.
    layout::WindowFacts Facts() const;
    // The layout choice's steps, carried out in their order.
    void Carry(const layout::Steps& steps);
    // The client area's top-left corner at `place`.
    void PlaceAt(QPoint place);
    // Where the client area of the normal window stands with its frame
    // centred on the screen.
    QPoint CentredPlace() const;
    // The maximised layout for the window's size now.
    void ApplyMaximised(bool redraw);
    // A screen reader's keys, and letters typed in the message line or the
    // item list, which belong in the input line.  True when the key is used
    // up.
    bool ReaderKey(QWidget* widget, QKeyEvent* key);
    // Typing goes on in the input line, after what is typed there.
    void OnInTheInputLine();
    // An input method's text handed to the message line or the item list.
    void TextForTheInputLine(const QString& text);
    // The window's outer size in the normal layout.
    QSize NormalSize() const;

    // The window manager ending and one starting again; where the window
    // stood when it was let go.
    std::unique_ptr<ManagerWatch> managerWatch_;
    QPoint letGoAt_;

    // Every key of the window, to the game first.
    std::unique_ptr<KeyPreview> keyPreview_;

    // The text boxes' style, shared by the message and input lines.
    std::unique_ptr<PanelStyle> panelStyle_;

    // The layout chosen, the window manager's answers and its timers.
    layout::LayoutChoice choice_;
    // The controls as the last layout placed them.
    layout::Controls laidOut_;
    // The boxes are yet to wear the fonts of the layout that placed them:
    // they are dressed when the window is first shown, unless a maximised
    // start has given them its own fonts first.
    bool fontsDue_ = false;
    QElapsedTimer clock_;
    QTimer fallback_;
    QTimer settle_;

    // The game told to a player who cannot see the window.
    std::unique_ptr<TurnTeller> teller_;
};
