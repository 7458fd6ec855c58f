// Small vector, quaternion, colour and bounds types used across the engine.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Angles cross the interface in degrees and are converted just around the trigonometric calls: 90
// * kDeg2Rad is about 1.5708.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// The float functions of <cmath> differ in their last bit between C
// libraries (the desktop's glibc, the browser build's musl), and one bit
// is enough for a replay to walk elsewhere. Worked in double and rounded
// once, they give the same float on every target (a difference would need
// a double result within a hair of a float's rounding boundary).
// Sine and cosine are the engine's own: the browser build's C library
// works them in software, several times slower than the desktop's. A
// quarter-turn reduction and two double polynomials (accurate to the last
// bits of a double, so the float they round to is the one the double C
// functions give) use only +, - and *, which every target rounds alike.
namespace detail {
// Sine (s) or cosine (c) of r, |r| <= pi/4, to about 1 ulp of a double.
inline double SinKernel(double r) {
  const double z = r * r;
  return r + r * z *
                 (-1.66666666666666324348e-01 +
                  z * (8.33333333332248946124e-03 +
                       z * (-1.98412698298579493134e-04 +
                            z * (2.75573137070700676789e-06 +
                                 z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
}
inline double CosKernel(double r) {
  const double z = r * r;
  return 1.0 - 0.5 * z +
         z * z *
             (4.16666666666666019037e-02 +
              z * (-1.38888888888741095749e-03 +
                   z * (2.48015872894767294178e-05 +
                        z * (-2.75573143513906633035e-07 +
                             z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
}
// x = k * pi/2 + r: the quarter k (mod 4) and r. Exact enough for
// |x| < 2^20, where k * the first part of pi/2 (33 bits) is exact.
inline int Quarter(float x, double& r) {
  const double toint = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
  const double shifted = double(x) * 6.36619772367581382433e-01 + toint;
  const double k = shifted - toint;
  r = (double(x) - k * 1.57079631090164184570e+00) - k * 1.58932547735281966916e-08;
  uint64_t bits;  // the integer's low bits are the quarter
  std::memcpy(&bits, &shifted, sizeof bits);
  return int(bits & 3);
}
constexpr float kQuarterLimit = 1048576.0f;  // 2^20
// In quarter q the sine is, by turns, sin r, cos r, -sin r, -cos r; both
// kernels are worked and one picked, which beats a branch the processor
// cannot predict.
inline float OnQuarter(int q, double r) {
  const double s = SinKernel(r), c = CosKernel(r);
  const double v = (q & 1) ? c : s;
  return float((q & 2) ? -v : v);
}
}  // namespace detail

inline float Sin(float x) {
  if (x == 0) return x;  // keeps the sign of zero
  if (!(std::fabs(x) < detail::kQuarterLimit)) return float(std::sin(double(x)));
  double r;
  const int q = detail::Quarter(x, r);
  return detail::OnQuarter(q, r);
}
inline float Cos(float x) {
  if (!(std::fabs(x) < detail::kQuarterLimit)) return float(std::cos(double(x)));
  double r;
  const int q = detail::Quarter(x, r);
  return detail::OnQuarter(q + 1, r);
}
inline float Tan(float x) { return float(std::tan(double(x))); }
inline float Asin(float x) { return float(std::asin(double(x))); }
inline float Acos(float x) { return float(std::acos(double(x))); }
inline float Atan(float x) { return float(std::atan(double(x))); }
inline float Atan2(float y, float x) { return float(std::atan2(double(y), double(x))); }
inline float Exp(float x) { return float(std::exp(double(x))); }
inline float Pow(float x, float y) { return float(std::pow(double(x), double(y))); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases 0..1 in and out (clamped first): hands and markers that glide.
inline float SmoothStep01(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Nothing checks for zero; dividing by it gives infinities or NaN, so test the length first.
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares exactly, without a tolerance, so values that differ only by rounding are unequal.
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// The axes follow the named directions below: x is right, y is up and z is forward. Quat also uses
// this type to carry Euler angles, one per axis.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root, but thresholds must be squared too: 1e-8 here means a length of 1e-4.
  float SqrLength() const { return x * x + y * y + z * z; }
  // A vector too short to have a direction becomes zero instead of NaN, and LookRotation relies on
  // this to detect it. (0, 3, 4) becomes (0, 0.6, 0.8).
  Vec3 Normalized() const {
    float l = Length();
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order sets the sign: Right x Up is Forward, while Up x Right is -Forward. LookRotation depends
  // on this to get its right-hand column from up x forward.
  static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    // The qualifier is needed because a plain Lerp would find this member instead of the scalar
    // function.
    return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t), engine::Lerp(a.z, b.z, t)};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  // Functions rather than static constexpr members, because the class is still incomplete at this
  // point.
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
};

// Rotation as a unit quaternion. Euler angles are in degrees and apply
// about z, then x, then y (the convention of the scene files).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat Slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]
  static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quat a, Quat b);  // degrees between two rotations
  Vec3 EulerAngles() const;            // degrees, each in [0, 360)
  // Inline: it sits in every rotation's hot path (a call through memory
  // stalls on the four stores of its argument).
  Quat Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return Identity();
    return {x / l, y / l, z / l, w / l};
  }
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  bool operator==(const Quat&) const = default;
};

// Defaults to opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  // Blends alpha like the other channels and does not weight colour by it: halfway from Clear to
  // White is (0.5, 0.5, 0.5, 0.5).
  static Color Lerp(Color p, Color q, float t) {
    return {engine::Lerp(p.r, q.r, t), engine::Lerp(p.g, q.g, t), engine::Lerp(p.b, q.b, t), engine::Lerp(p.a, q.a, t)};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned box. Touching boxes overlap: the tests are inclusive.
struct Bounds {
  // min must not exceed max on an axis, or Contains is false for every point. A default box is the
  // single point at the origin, so growing it with (5, 5, 5) gives 0 to 5; start from the first
  // point to leave the origin out.
  Vec3 min, max;
  static Bounds FromCenterSize(Vec3 c, Vec3 size) { return {c - size * 0.5f, c + size * 0.5f}; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Intersects(const Bounds& o) const {
    // Boxes meet only if their ranges meet on all three axes: x from 0 to 1 and from 1 to 2
    // counts, but a gap on one axis is enough to separate them.
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  bool Contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  // Only ever grows the box; a point already inside changes nothing.
  void Encapsulate(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
};

// A half line: camera picks, physics queries.
struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  // d is a distance only while the direction has unit length. A negative d gives a point behind
  // the origin.
  Vec3 At(float d) const { return origin + direction * d; }
};

}  // namespace engine
