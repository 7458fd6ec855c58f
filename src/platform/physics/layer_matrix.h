// Which layers' colliders meet in contacts: 32 layers, every pair on by
// default. Objects on layers outside 0..31 meet everything.
#pragma once
#include <cstdint>

namespace engine {

class LayerMatrix {
 public:
  LayerMatrix() {
    for (uint32_t& r : rows_) r = ~0u;
  }
  bool Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return true;
    return (rows_[a] >> b) & 1u;
  }
  // Symmetric: ignoring a with b ignores b with a.
  void Ignore(int a, int b, bool ignore = true) {
    if (!Valid(a) || !Valid(b)) return;
    Set(a, b, !ignore);
    Set(b, a, !ignore);
  }
  // Bit n of the result: layer n meets `layer`.
  uint32_t Mask(int layer) const { return Valid(layer) ? rows_[layer] : ~0u; }

 private:
  static bool Valid(int l) { return l >= 0 && l < 32; }
  void Set(int a, int b, bool on) {
    if (on) rows_[a] |= 1u << b;
    else rows_[a] &= ~(1u << b);
  }
  uint32_t rows_[32];
};

}  // namespace engine
