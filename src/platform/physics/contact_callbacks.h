// Which contact callbacks a component type handles, found at compile time
// from its declarations: a callback counts as handled when the type (or a
// class between it and the listener interface) declares it, so a listener
// that only hears enter and exit is never called for every stay. The
// registry records the result with each type (TypeInfo::contacts3D /
// contacts2D); nothing here depends on how a compiler lays out vtables.
#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
class ContactListener;
class ContactListener2D;

// One bit per callback: trigger enter, stay, exit, then collision enter,
// stay, exit (the order of ContactPhase).
enum ContactCallbackBits : uint8_t {
  kTriggerEnterBit = 1u << 0,
  kTriggerStayBit = 1u << 1,
  kTriggerExitBit = 1u << 2,
  kCollisionEnterBit = 1u << 3,
  kCollisionStayBit = 1u << 4,
  kCollisionExitBit = 1u << 5,
  kAllContactCallbacks = 0x3F,
};

namespace contact_detail {
// `&T::name` names the member of the class that declared it last; it is
// the interface's own exactly when nothing overrides it.
template <class M, class Default>
constexpr uint8_t Bit(uint8_t bit) {
  return std::is_same_v<M, Default> ? 0 : bit;
}
}  // namespace contact_detail

template <class T>
constexpr uint8_t ContactCallbacksOf() {
  if constexpr (requires {
                  &T::OnTriggerEnter;
                  &T::OnCollisionExit;
                }) {
    using namespace contact_detail;
    using TriggerFn = void (ContactListener::*)(Collider&);
    using CollisionFn = void (ContactListener::*)(Collision&);
    return Bit<decltype(&T::OnTriggerEnter), TriggerFn>(kTriggerEnterBit) |
           Bit<decltype(&T::OnTriggerStay), TriggerFn>(kTriggerStayBit) |
           Bit<decltype(&T::OnTriggerExit), TriggerFn>(kTriggerExitBit) |
           Bit<decltype(&T::OnCollisionEnter), CollisionFn>(kCollisionEnterBit) |
           Bit<decltype(&T::OnCollisionStay), CollisionFn>(kCollisionStayBit) |
           Bit<decltype(&T::OnCollisionExit), CollisionFn>(kCollisionExitBit);
  } else {
    return kAllContactCallbacks;  // not a listener, or one we cannot see into: call all
  }
}

template <class T>
constexpr uint8_t ContactCallbacks2DOf() {
  if constexpr (requires {
                  &T::OnTriggerEnter2D;
                  &T::OnCollisionExit2D;
                }) {
    using namespace contact_detail;
    using TriggerFn = void (ContactListener2D::*)(Collider2D&);
    using CollisionFn = void (ContactListener2D::*)(Collision2D&);
    return Bit<decltype(&T::OnTriggerEnter2D), TriggerFn>(kTriggerEnterBit) |
           Bit<decltype(&T::OnTriggerStay2D), TriggerFn>(kTriggerStayBit) |
           Bit<decltype(&T::OnTriggerExit2D), TriggerFn>(kTriggerExitBit) |
           Bit<decltype(&T::OnCollisionEnter2D), CollisionFn>(kCollisionEnterBit) |
           Bit<decltype(&T::OnCollisionStay2D), CollisionFn>(kCollisionStayBit) |
           Bit<decltype(&T::OnCollisionExit2D), CollisionFn>(kCollisionExitBit);
  } else {
    return kAllContactCallbacks;  // not a listener, or one we cannot see into: call all
  }
}

}  // namespace engine
