// The game's whole state and the procedures that drive it: the scene step,
// the command interpreter, the keys and the code prompts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace advlib {

constexpr int kRows = 20;
constexpr int kSlots = 10;

// Current scene and the four exits (0 = no exit).
extern std::int16_t SceneNo;
extern std::int16_t GoRight;
extern std::int16_t GoLeft;
extern std::int16_t GoFront;
extern std::int16_t GoBack;

// The code prompt: CodeWait is 1 while the prompt is armed and 0 otherwise.
// CodeText holds the last code entered.
extern std::int16_t CodeWait;
extern std::string CodeText;

// Keys turned since the strongbox close-up was last entered.
extern std::int16_t KeyCount;

// Command table, rows 0 to 19.
extern std::array<std::string, kRows> Cmd;
extern std::array<std::string, kRows> Msg;
extern std::array<std::int16_t, kRows> NextNo;

// Item slots: 0 red_key, 1 blue_key, 2 yellow_key, 3 knife.
extern std::array<std::string, kSlots> ItemSlot;

// Virtual-key codes the game answers to.
constexpr std::int16_t kKeyEnter = 13;
constexpr std::int16_t kKeyLeft = 37;
constexpr std::int16_t kKeyUp = 38;
constexpr std::int16_t kKeyRight = 39;
constexpr std::int16_t kKeyDown = 40;

void ClearCommands();
void ShowItems();

void RunScene();
// The scene step after a relayout: runs the current scene again unless a
// code prompt is armed or the scene is a step that happens only once.
void RunSceneAgain();
void DoCommand(const std::string& text);
void NewGame();
void start_Click();

void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
void AskCode(const std::vector<std::string>& accepted, std::int16_t successScene, std::int16_t failureScene,
             const std::string& successMessage, const std::string& failureMessage);

// The end of scenes 234 to 236.  The key's row loses its command, and the
// count of keys turned goes up by one.
void KeyUseEnding(int row);

// Everything back to program start (all 0 and empty).
void ResetState();

}  // namespace advlib
