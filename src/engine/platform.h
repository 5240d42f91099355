// The window as the game sees it: the few operations the engine, the
// renderer and the scene script need.  The Qt window implements it; the
// tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace advlib {

// 24-bit RGB, 0xRRGGBB.
using Colour = std::uint32_t;

enum class BoxIcon { Information, Warning };

class Platform {
public:
    virtual ~Platform() = default;

    // Picture area, in its current user scale.
    virtual void ClearPicture() = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void DrawBox(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void DrawCircle(float x, float y, float r, Colour colour) = 0;
    virtual Colour ForeColour() = 0;
    virtual Colour BackColour() = 0;
    virtual void SetPrintPosition(float x, float y) = 0;
    virtual void PrintText(const std::string& text) = 0;
    virtual void SetPictureFontSize(float points) = 0;
    // Each picture string as it is drawn, before its lines: a window that
    // tells a screen reader what the picture shows keeps them; others need
    // not.
    virtual void NoteDrawing(const std::string& /*picture*/) {}

    // Message line, input line and item list.
    virtual void SetMessageText(const std::string& text) = 0;
    virtual std::string InputText() = 0;
    virtual void SetInputText(const std::string& text) = 0;
    virtual void FocusInput() = 0;
    virtual void SetItemListText(const std::string& text) = 0;

    // A relayout runs the scene step again between these two (RunSceneAgain):
    // a window that keeps what is drawn or tells what is shown need not keep
    // or tell it twice.  Others need not hear it.
    virtual void BeginRepeat() {}
    virtual void EndRepeat() {}

    // Modal box; returns when the player has closed it.
    virtual void ShowMessageBox(const std::string& title, const std::string& text, BoxIcon icon) = 0;
};

// The one window the game talks to.  Window() stops the program, saying
// so, when no window has been set.
void SetPlatform(Platform* platform);
Platform& Window();

}  // namespace advlib
