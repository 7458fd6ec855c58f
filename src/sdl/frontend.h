// The two ways the front end runs the game: in a window (play) and
// headless into a PNG (shot).
#pragma once
#include <string>

#include "platform/runtime/engine.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sdlfront {

struct RunOptions {
  engine::EngineOptions engine;
  std::string scene;  // empty: build index 0 (the consent screen)
  bool verbose = false;
};

// Opens a resizable window and plays until it is closed or the game quits.
// Returns 2 (after one line on stderr) when there is no display.
int PlayInWindow(const RunOptions& o);

// Steps the engine in 1/60 s frames for `seconds`, draws one frame on an
// offscreen surface and writes it to `pngPath`.
int RenderShot(const RunOptions& o, double seconds, const std::string& pngPath);

// The scene a run starts with; "" when the build list is empty.
std::string StartScene(engine::Engine& e, const std::string& asked);

// Installs the front end's text layout in the engine's UI system.
class TextRenderer;
void InstallTextLayout(engine::Engine& e, TextRenderer& text);

// The game's window and its renderer; both null when there is no display
// (after one line on stderr naming `who`).
struct GameWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};
GameWindow OpenGameWindow(const char* who);
void CloseGameWindow(GameWindow& w);
// The letterbox of the window's current size, also given to `mapper`.
class InputMapper;
struct Letterbox;
Letterbox FitWindow(const GameWindow& w, InputMapper& mapper);

}  // namespace sdlfront
