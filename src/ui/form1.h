// The game's one window: picture area, message line, input line, item list
// and the menu bar.
#pragma once

#include <QFrame>
#include <QMainWindow>

#include "engine/platform.h"
#include "ui/layout.h"
#include "ui/picture_image.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QAction;

// The picture area: a sunken frame showing the persistent image.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    PictureImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class Form1 : public QMainWindow, public advlib::Platform {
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
    // Current geometry of the controls as they report it, in twips.
    layout::Controls CurrentControls() const;

    // advlib::Platform
    void ClearPicture() override;
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawCircle(float x, float y, float r, advlib::Colour colour) override;
    advlib::Colour ForeColour() override;
    advlib::Colour BackColour() override;
    void SetPrintPosition(float x, float y) override;
    void PrintText(const std::string& text) override;
    void SetPictureFontSize(float points) override;
    void SetMessageText(const std::string& text) override;
    std::string InputText() override;
    void SetInputText(const std::string& text) override;
    void FocusInput() override;
    void SetItemListText(const std::string& text) override;
    void ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void Apply(const layout::Controls& controls);
    // The scene step after a relayout, except where running it again would
    // replay a step of the game rather than redraw it.
    void RedrawScene();
    void FixSize();
    QSize DesignedClientPixels() const;

    // The key press being handled, until its key is released.
    const QEvent* handledKey_ = nullptr;
    int handledCode_ = 0;
    // The title lettering shows until the first game starts.
    bool titleScreen_ = false;
    // A layout is being applied: window-state changes are its own.
    bool relaying_ = false;
    // Where the window stood before it was maximised.
    QPoint normalPosition_;
};
