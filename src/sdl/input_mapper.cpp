/*
 * Turns SDL mouse, finger and key events into pointers and keys queued on the engine's input.
 * Handle sorts events by type; mouse and finger events meet in Pointer, whose slot per pointer id
 * gives a press, its moves and its release one fate: queued, or swallowed when the filter claims
 * the press. Positions are converted with the sizes last given to SetWindow, so it has to be
 * called again when the window or output changes.
 */
#include "sdl/input_mapper.h"

namespace sdlfront {

using engine::PointerEventType;
using engine::Vec2;

std::string EngineKeyName(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "return";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::kBackKey;
    default: return "";
  }
}

void InputMapper::SetWindow(int windowWidth, int windowHeight, const Letterbox& output) {
  // Sizes of zero or less become 1, which keeps the divisions below finite.
  windowW_ = windowWidth > 0 ? windowWidth : 1;
  windowH_ = windowHeight > 0 ? windowHeight : 1;
  box_ = output;
  // A 1280 wide window with 2560 output pixels gives 2, so a mouse at x = 100 is at output pixel
  // 200.
  pixelsX_ = float(output.targetWidth) / float(windowW_);
  pixelsY_ = float(output.targetHeight) / float(windowH_);
}

Vec2 InputMapper::WindowToReference(float x, float y) const { return box_.ToReference(x * pixelsX_, y * pixelsY_); }

bool InputMapper::Pointer(PointerEventType type, Vec2 at, int id, engine::Input& input) {
  Slot& slot = slots_[id];
  if (type == PointerEventType::Down) {
    if (slot.held) return false;
    slot.held = true;
    // The filter is asked only at the press; the slot keeps its answer, since the pointer may
    // leave the overlay before it lifts.
    slot.swallowing = filter_ && filter_(at);
  } else if (!slot.held) {
    if (type == PointerEventType::Up) return false;
    input.QueuePointer({type, at, id});  // a mouse hovering
    return true;
  }
  // Read before the release clears the slot, or the release of a swallowed press would reach the
  // engine.
  const bool swallow = slot.swallowing;
  if (type == PointerEventType::Up) slot.held = slot.swallowing = false;
  if (!swallow) input.QueuePointer({type, at, id});
  return true;
}

bool InputMapper::Finger(const SDL_TouchFingerEvent& f, Uint32 type, engine::Input& input) {
  // SDL gives finger positions as fractions from 0 to 1, so they scale by the output size
  // directly, without the window's pixel ratio.
  Vec2 at = box_.ToReference(f.x * float(box_.targetWidth), f.y * float(box_.targetHeight));
  int id = 0;
  // Slot 0 is the mouse, so an id of 0 can mean "not found" here.
  for (int i = 1; i <= engine::kMaxTouches && !id; ++i)
    if (slots_[i].held && slots_[i].finger == f.fingerId) id = i;
  if (type == SDL_FINGERDOWN) {
    if (id) return false;  // already down
    for (int i = 1; i <= engine::kMaxTouches && !id; ++i)
      if (!slots_[i].held) id = i;
    if (!id) return false;  // more fingers than pointers
    // Pointer marks the slot held; until then the lookup above ignores its finger id.
    slots_[id].finger = f.fingerId;
    return Pointer(PointerEventType::Down, at, id, input);
  }
  if (!id) return false;
  return Pointer(type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move, at, id, input);
}

void InputMapper::ForgetHeld() {
  for (Slot& s : slots_) s = Slot{};
}

bool InputMapper::Handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up,
                     WindowToReference(float(e.button.x), float(e.button.y)), engine::kMousePointer, input);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      return Pointer(PointerEventType::Move, WindowToReference(float(e.motion.x), float(e.motion.y)),
                     engine::kMousePointer, input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Finger(e.tfinger, e.type, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return false;
      std::string name = EngineKeyName(e.key.keysym.sym);
      if (name.empty()) return false;
      input.QueueKey(name, e.type == SDL_KEYDOWN);
      return true;
    }
    default: return false;
  }
}

}  // namespace sdlfront
