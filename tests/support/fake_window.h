// A window that only records what the game does to it.
#pragma once

#include <string>
#include <vector>

#include "engine/advlib.h"

struct Drawn {
    char kind;  // 'L', 'B', 'C'; 'X' for a clear, when clears are kept
    float a, b, c, d;
    advlib::Colour colour;
    bool operator==(const Drawn&) const = default;
};

struct Printed {
    float x, y;
    std::string text;
    float fontSize;
};

struct Box {
    std::string title, text;
    advlib::BoxIcon icon;
};

// Records what the game does to its window, in picture units.
class RecordingWindow : public advlib::Platform {
public:
    static constexpr advlib::Colour kFore = 0xFFFFFF;
    static constexpr advlib::Colour kBack = 0x000000;

    std::vector<Drawn> drawn;  // since the last clear, or everything when clears are kept
    bool keepClears = false;   // a clear is an 'X' in `drawn` instead of emptying it
    int clears = 0;
    std::string message;
    int messageWrites = 0;
    std::string input;
    std::string items;
    int focusCount = 0;
    std::vector<Printed> printed;
    std::vector<Box> boxes;
    float fontSize = 12;
    float printX = 0, printY = 0;

    void ClearPicture() override {
        if (keepClears) {
            drawn.push_back({'X', 0, 0, 0, 0, 0});
        } else {
            drawn.clear();
            printed.clear();
        }
        ++clears;
    }
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        drawn.push_back({'L', x1, y1, x2, y2, c});
    }
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        drawn.push_back({'B', x1, y1, x2, y2, c});
    }
    void DrawCircle(float x, float y, float r, advlib::Colour c) override { drawn.push_back({'C', x, y, r, 0, c}); }
    advlib::Colour ForeColour() override { return kFore; }
    advlib::Colour BackColour() override { return kBack; }
    void SetPrintPosition(float x, float y) override {
        printX = x;
        printY = y;
    }
    void PrintText(const std::string& text) override { printed.push_back({printX, printY, text, fontSize}); }
    void SetPictureFontSize(float points) override { fontSize = points; }
    void SetMessageText(const std::string& text) override {
        message = text;
        ++messageWrites;
    }
    std::string InputText() override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    void FocusInput() override { ++focusCount; }
    void SetItemListText(const std::string& text) override { items = text; }
    void ShowMessageBox(const std::string& title, const std::string& text, advlib::BoxIcon icon) override {
        boxes.push_back({title, text, icon});
    }
};

// The recording window as the game's window for as long as it lives, with
// the player's keys.
class FakeWindow : public RecordingWindow {
public:
    FakeWindow() { advlib::SetPlatform(this); }
    ~FakeWindow() override { advlib::SetPlatform(nullptr); }

    // Typing a line and pressing Enter, or an arrow key.
    void Type(const std::string& line) {
        input = line;
        advlib::Form_KeyDown(advlib::kKeyEnter, 0);
    }
    void Press(std::int16_t key, std::int16_t shift = 0) { advlib::Form_KeyDown(key, shift); }
};
