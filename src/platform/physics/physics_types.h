// Enumerations and constants shared by the 2D and 3D physics-lite.
#pragma once
#include <limits>
#include <type_traits>

namespace engine {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Layer masks: bit n selects objects on layer n.
inline constexpr int kAllLayers = -1;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Bit mask, as scene files write it: 1 + 2 freezes the position.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

// Bit mask: freeze position x, y, z = 2, 4, 8; rotation x, y, z = 16, 32, 64.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};

// Force: mass-scaled, over the step. Acceleration: over the step, no mass.
// Impulse: at once, mass-scaled. VelocityChange: at once, no mass.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

template <class E>
concept ConstraintMask = std::is_same_v<E, RigidbodyConstraints> || std::is_same_v<E, RigidbodyConstraints2D>;

template <ConstraintMask E>
constexpr E operator|(E a, E b) {
  return E(int(a) | int(b));
}
template <ConstraintMask E>
constexpr E operator&(E a, E b) {
  return E(int(a) & int(b));
}
template <ConstraintMask E>
constexpr E operator~(E a) {
  return E(~int(a) & int(E::FreezeAll));
}
template <ConstraintMask E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <ConstraintMask E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}
// True when every bit of `bits` is set in `mask`.
template <ConstraintMask E>
constexpr bool HasAll(E mask, E bits) {
  return (int(mask) & int(bits)) == int(bits);
}

}  // namespace engine
