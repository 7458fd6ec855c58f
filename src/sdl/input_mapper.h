// SDL events to the engine's input: the mouse is pointer 0 and each finger
// on the screen takes the lowest free pointer id from 1 to
// engine::kMaxTouches until it lifts (more fingers at once are ignored);
// positions in reference pixels, y up, letterbox removed. Keys become the
// engine's key names. The window's own events (close, resize) are the
// caller's.
#pragma once
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/input/input.h"
#include "sdl/letterbox.h"

namespace sdlfront {

// The engine's name for a key ("left", "a", "escape" ...), or "" for keys
// the engine does not know.
std::string EngineKeyName(SDL_Keycode key);

class InputMapper {
 public:
  // Window size in SDL's window coordinates (mouse events) and the
  // letterbox of the render output, which may have more pixels (high DPI).
  void SetWindow(int windowWidth, int windowHeight, const Letterbox& output);
  const Letterbox& Output() const { return box_; }

  // Decides whether a press at a reference point belongs to an overlay
  // drawn by the front end (an ad's close button); such a press, that
  // pointer's moves and its release never reach the engine.
  void SetPressFilter(std::function<bool(engine::Vec2)> filter) { filter_ = std::move(filter); }

  // Queues what the event means into `input`; false for events it ignores.
  bool Handle(const SDL_Event& e, engine::Input& input);

  // Forgets every held finger and button without telling anyone: for a
  // new engine, which knows of no press (a scenario that ends with a finger
  // down leaves none for the next one in the same window).
  void ForgetHeld();

  // Window coordinates to a reference point.
  engine::Vec2 WindowToReference(float x, float y) const;

 private:
  struct Slot {
    bool held = false;
    bool swallowing = false;  // the press went to a front-end overlay
    SDL_FingerID finger = 0;
  };
  bool Pointer(engine::PointerEventType type, engine::Vec2 at, int id, engine::Input& input);
  bool Finger(const SDL_TouchFingerEvent& f, Uint32 type, engine::Input& input);

  Letterbox box_ = Letterbox::Fit(1280, 720);
  float pixelsX_ = 1, pixelsY_ = 1;  // output pixels per window coordinate
  int windowW_ = 1280, windowH_ = 720;
  Slot slots_[engine::kMaxTouches + 1];  // [0] the mouse
  std::function<bool(engine::Vec2)> filter_;
};

}  // namespace sdlfront
