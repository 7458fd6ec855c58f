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
  windowW_ = windowWidth > 0 ? windowWidth : 1;
  windowH_ = windowHeight > 0 ? windowHeight : 1;
  box_ = output;
  pixelsX_ = float(output.targetWidth) / float(windowW_);
  pixelsY_ = float(output.targetHeight) / float(windowH_);
}

Vec2 InputMapper::WindowToReference(float x, float y) const {
  return box_.ToReference(x * pixelsX_, y * pixelsY_);
}

bool InputMapper::Pointer(PointerEventType type, Vec2 at, Source from, engine::Input& input) {
  if (type == PointerEventType::Down) {
    if (holder_ != Source::None) return false;  // one pointer at a time
    holder_ = from;
    swallowing_ = filter_ && filter_(at);
  } else if (holder_ != Source::None && holder_ != from) {
    return false;
  }
  const bool swallow = swallowing_ && holder_ != Source::None;
  if (type == PointerEventType::Up) {
    if (holder_ == Source::None) return false;
    holder_ = Source::None;
    swallowing_ = false;
  }
  if (!swallow) input.QueuePointer({type, at});
  return true;
}

bool InputMapper::Handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up,
                     WindowToReference(float(e.button.x), float(e.button.y)), Source::Mouse, input);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      if (holder_ == Source::Finger) return false;
      if (holder_ == Source::None) {
        input.QueuePointer({PointerEventType::Move, WindowToReference(float(e.motion.x), float(e.motion.y))});
        return true;
      }
      return Pointer(PointerEventType::Move, WindowToReference(float(e.motion.x), float(e.motion.y)),
                     Source::Mouse, input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 at = box_.ToReference(e.tfinger.x * float(box_.targetWidth), e.tfinger.y * float(box_.targetHeight));
      if (e.type == SDL_FINGERDOWN) {
        if (holder_ != Source::None) return false;
        finger_ = e.tfinger.fingerId;
        return Pointer(PointerEventType::Down, at, Source::Finger, input);
      }
      if (holder_ != Source::Finger || e.tfinger.fingerId != finger_) return false;
      return Pointer(e.type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move, at, Source::Finger,
                     input);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return false;
      std::string name = EngineKeyName(e.key.keysym.sym);
      if (name.empty()) return false;
      input.QueueKey(name, e.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace sdlfront
