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
class LaidOutControls;
class TurnTeller;
class TypingToInput;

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
    // The controls placed as a layout says, in its fonts.
    void Apply(const layout::Controls& controls);
    // The fonts the maximised layout is expected to choose, on the text
    // boxes of a window that is yet to be shown maximised.  The maximised
    // layout follows the window manager's answer, after the window is
    // shown; its fonts depend only on the window's width, and a maximised
    // window is as wide as the screen's free area.  Worn before the title's
    // texts are set, they are laid out once, in the fonts they are shown
    // in, and the layout then finds them in place.  Should the answer bring
    // another width, the layout sets its own fonts as ever.
    void WearMaximisedFonts();
    // What the window says of itself now, for the layout choice.
    layout::WindowFacts Facts() const;
    // The layout choice's steps, carried out in their order.
    void Carry(const layout::Steps& steps);
    // The maximised layout for the window's size now.
    void ApplyMaximised(bool redraw);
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
    // The controls as the last layout placed them, and their fonts.
    std::unique_ptr<LaidOutControls> controls_;
    QElapsedTimer clock_;
    QTimer fallback_;
    QTimer settle_;

    // The game told to a player who cannot see the window, and typing
    // that belongs in the input line.
    std::unique_ptr<TurnTeller> teller_;
    std::unique_ptr<TypingToInput> typing_;
};
