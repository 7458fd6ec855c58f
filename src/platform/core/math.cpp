#include "platform/core/math.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = Sin(half);
  return {n.x * s, n.y * s, n.z * s, Cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  // Applied about z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
static float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f - 1e-4f) a = 0;  // -0.00001 should read as 0, not 359.99999
  return a;
}

Vec3 Quat::EulerAngles() const {
  // R = Ry(b) * Rx(a) * Rz(c); read a, b, c back from the matrix entries.
  Quat q = Normalized();
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m01 = 2 * (q.x * q.y - q.z * q.w);
  float m02 = 2 * (q.x * q.z + q.y * q.w);
  float m10 = 2 * (q.x * q.y + q.z * q.w), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.x * q.w);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float sa = std::clamp(-m12, -1.0f, 1.0f);
  float a = Asin(sa), b, c;
  if (std::fabs(sa) < 0.99999f) {
    b = Atan2(m02, m22);
    c = Atan2(m10, m11);
  } else {  // gimbal lock: put the whole turn into y
    b = Atan2(m01 * sa, m00);
    c = 0;
  }
  return {WrapDegrees(a * kRad2Deg), WrapDegrees(b * kRad2Deg), WrapDegrees(c * kRad2Deg)};
}

// Expands q * v * inverse(q) into two cross products, which equals the rotation only for unit
// length.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) {
    return Quat{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}.Normalized();
  }
  // sin(acos d) is sqrt(1 - d^2): one sine fewer, and exact everywhere.
  float theta = Acos(d);
  float s = std::sqrt(1 - d * d);
  const float k = 1 / s;
  float wa = Sin((1 - t) * theta) * k, wb = Sin(t * theta) * k;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
  float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return 2.0f * Acos(d) * kRad2Deg;
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() < 1e-12f) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.SqrLength() < 1e-12f) r = Vec3::Cross({0, 0, 1}, f).Normalized();
  Vec3 u = Vec3::Cross(f, r);
  // Columns r, u, f form the rotation matrix (divided once, multiplied
  // thrice: the followers of a crowd turn through this every frame).
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2, k = 1 / s;
    q = {(m21 - m12) * k, (m02 - m20) * k, (m10 - m01) * k, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2, k = 1 / s;
    q = {0.25f * s, (m01 + m10) * k, (m02 + m20) * k, (m21 - m12) * k};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2, k = 1 / s;
    q = {(m01 + m10) * k, 0.25f * s, (m12 + m21) * k, (m02 - m20) * k};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2, k = 1 / s;
    q = {(m02 + m20) * k, (m12 + m21) * k, 0.25f * s, (m10 - m01) * k};
  }
  return q.Normalized();
}

}  // namespace engine
