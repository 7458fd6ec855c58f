/*
 * Turns key and pointer events queued between frames into state that queries can read. The Queue
 * calls only append; BeginFrame drains both queues, so pressed and lifted answers hold until its
 * next run. Axis values are not cleared per frame, and the keys share them with other callers of
 * SetAxis, the last write winning.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
  // The cast matters because tolower is undefined for a negative char.
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void Input::QueueKey(std::string_view key, bool down) { keyQueue_.push_back({Lower(key), down}); }
void Input::QueuePointer(PointerEvent e) { pointerQueue_.push_back(e); }

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  bool axisKeyChanged = false;
  // Only real transitions count, so a repeated down for a held key does not raise GetKeyDown
  // again. A press and release queued together leave the key in both down_ and up_, yet not held.
  for (const auto& k : keyQueue_) {
    bool was = held_keys_.count(k.key) > 0;
    if (k.down && !was) {
      held_keys_.insert(k.key);
      down_.insert(k.key);
    } else if (!k.down && was) {
      held_keys_.erase(k.key);
      up_.insert(k.key);
    } else {
      continue;
    }
    static const char* axisKeys[] = {"left", "right", "up", "down", "a", "d", "w", "s"};
    for (const char* a : axisKeys) axisKeyChanged |= k.key == a;
  }
  keyQueue_.clear();
  // Without a change in these keys the axes are left alone, so values set elsewhere survive. Right
  // and left together give 1 - 1 = 0.
  if (axisKeyChanged) {
    auto h = [&](const char* a, const char* b) { return GetKey(a) || GetKey(b); };
    SetAxis("Horizontal", float(h("right", "d")) - float(h("left", "a")));
    SetAxis("Vertical", float(h("up", "w")) - float(h("down", "s")));
  }

  events_.clear();
  for (const auto& e : pointerQueue_)
    if (IsPointerId(e.id)) events_.push_back(e);
  pointerQueue_.clear();
  wentDown_ = wentUp_ = false;
  for (const auto& e : events_) {
    pointer_ = positions_[size_t(e.id)] = e.position;
    const unsigned bit = 1u << e.id;
    if (e.type == PointerEventType::Down) {
      heldMask_ |= bit;
      wentDown_ = true;
    } else if (e.type == PointerEventType::Up) {
      heldMask_ &= ~bit;
      wentUp_ = true;
    }
  }
}

bool Input::GetKey(std::string_view key) const { return held_keys_.count(Lower(key)) > 0; }
bool Input::GetKeyDown(std::string_view key) const { return down_.count(Lower(key)) > 0; }
bool Input::GetKeyUp(std::string_view key) const { return up_.count(Lower(key)) > 0; }

float Input::GetAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}
void Input::SetAxis(std::string_view name, float value) { axes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f); }

}  // namespace engine
