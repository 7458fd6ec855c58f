// A number kept within 0..1 (fill amounts, group alpha). Writes clamp and
// reads are plain floats, so `bar->fillAmount += dt / 12` stops at 1 and
// `bar->fillAmount == 1` then holds.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/reflect/field_traits.h"

namespace engine {

class Fraction {
 public:
  constexpr Fraction() = default;
  explicit Fraction(float v) : v_(Clamp(v)) {}
  Fraction& operator=(float v) {
    v_ = Clamp(v);
    return *this;
  }
  Fraction& operator+=(float d) { return *this = v_ + d; }
  Fraction& operator-=(float d) { return *this = v_ - d; }
  operator float() const { return v_; }
  float Value() const { return v_; }

 private:
  static float Clamp(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
  float v_ = 0;
};

template <>
struct FieldTraits<Fraction> {
  static std::string TypeName() { return "number from 0 to 1"; }
  static void Read(JsonView v, Fraction& out, ReadContext& ctx) {
    float f = out;
    FieldTraits<float>::Read(v, f, ctx);
    out = f;
  }
  static std::string Write(const Fraction& v) { return FieldTraits<float>::Write(v.Value()); }
  static void Remap(Fraction&, const RemapFn&) {}
};

template <>
struct FloatView<Fraction> {
  static constexpr int N = 1;
  static void Get(const Fraction& v, float* o) { o[0] = v; }
  static void Set(Fraction& v, const float* i) { v = i[0]; }
};

}  // namespace engine
