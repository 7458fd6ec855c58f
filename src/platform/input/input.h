// Keys, pointer and the virtual axes. The front end (or a scenario) queues
// raw events between frames; the input phase applies them, so a frame sees
// one consistent state. Key names are lower case: "escape" (also the
// device's back key), "left", "right", "up", "down", "a" ... "z", "0" ... "9",
// "space", "return".
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class PointerEventType { Down, Move, Up };

// Pointer ids: the mouse is pointer 0; fingers on the screen are 1 to
// kMaxTouches, each keeping its id from touching down to lifting.
inline constexpr int kMousePointer = 0;
inline constexpr int kMaxTouches = 10;
inline constexpr bool IsPointerId(int id) { return id >= 0 && id <= kMaxTouches; }

// Screen positions are in reference pixels (1280 x 720), origin at the
// bottom left, y up.
struct PointerEvent {
  PointerEventType type = PointerEventType::Move;
  Vec2 position;
  int id = kMousePointer;
};

inline constexpr float kScreenWidth = 1280;
inline constexpr float kScreenHeight = 720;
inline constexpr const char* kBackKey = "escape";

class Input {
 public:
  void QueueKey(std::string_view key, bool down);
  void QueuePointer(PointerEvent e);
  // Applies the queued events; called by the engine at the start of a frame.
  void BeginFrame();

  bool GetKey(std::string_view key) const;      // held
  bool GetKeyDown(std::string_view key) const;  // went down this frame
  bool GetKeyUp(std::string_view key) const;    // went up this frame

  // The latest pointer event's position, whichever pointer it came from.
  Vec2 PointerPosition() const { return pointer_; }
  // Any pointer held / pressed / lifted this frame.
  bool PointerHeld() const { return heldMask_ != 0; }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  // One pointer by id (events with ids outside 0..kMaxTouches are dropped).
  bool PointerHeld(int id) const { return IsPointerId(id) && (heldMask_ >> id & 1u) != 0; }
  Vec2 PointerPosition(int id) const { return IsPointerId(id) ? positions_[size_t(id)] : Vec2{}; }
  // This frame's pointer events, in the order they happened.
  const std::vector<PointerEvent>& PointerEvents() const { return events_; }

  // Virtual axes, e.g. "Horizontal" and "Vertical"; unknown axes read 0.
  // The arrow keys and WASD set them when those keys change.
  float GetAxis(std::string_view name) const;
  void SetAxis(std::string_view name, float value);

 private:
  struct QueuedKey {
    std::string key;
    bool down;
  };
  std::vector<QueuedKey> keyQueue_;
  std::vector<PointerEvent> pointerQueue_, events_;
  std::set<std::string, std::less<>> held_keys_, down_, up_;
  std::map<std::string, float, std::less<>> axes_;
  Vec2 pointer_;
  Vec2 positions_[kMaxTouches + 1];
  unsigned heldMask_ = 0;  // bit i: pointer i is held
  bool wentDown_ = false, wentUp_ = false;
};

}  // namespace engine
