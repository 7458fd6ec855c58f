/*
 * Turns presses on a button into one held key: the first pointer queues the key down, and the last
 * one to lift, or disabling the button, queues it up.
 */
#include "platform/ui/key_button.h"

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void KeyButton::Reflect(TypeBuilder<KeyButton>& b) { b.Field("key", &KeyButton::key); }

void KeyButton::OnPointerDown(PointerEventData& data) {
  if (!IsPointerId(data.pointerId) || key.empty()) return;
  const unsigned bit = 1u << data.pointerId;
  if (fingers_ == 0) {
    heldKey_ = key;
    GetEngine().GetInput().QueueKey(heldKey_, true);
  }
  fingers_ |= bit;
}

void KeyButton::OnPointerUp(PointerEventData& data) {
  if (!IsPointerId(data.pointerId)) return;
  const unsigned bit = 1u << data.pointerId;
  // Skips a release whose press was not counted, or whose key OnDisable has already let go.
  if (!(fingers_ & bit)) return;
  fingers_ &= ~bit;
  if (fingers_ == 0) GetEngine().GetInput().QueueKey(heldKey_, false);
}

void KeyButton::OnDisable() {
  if (fingers_ == 0) return;
  fingers_ = 0;
  GetEngine().GetInput().QueueKey(heldKey_, false);
}

}  // namespace engine
