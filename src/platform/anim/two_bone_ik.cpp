/*
 * Bends a limb of two bones so that its end moves towards a goal, using the law of cosines.
 * SolveTwoBoneIk measures the bones from the joints' current positions, works out where the elbow
 * must lie, then turns the upper joint and after it the lower one. TurnTowards makes each turn
 * through FromTo, on top of the joint's present rotation.
 */
#include "platform/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

// The shortest rotation that turns direction `from` onto `to`.
Quat FromTo(Vec3 from, Vec3 to) {
  Vec3 a = from.Normalized(), b = to.Normalized();
  float d = std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f);
  Vec3 axis = Vec3::Cross(a, b);
  // Parallel directions give no usable cross product: the same way needs no turn, opposite ways
  // take a half turn about any axis square to `a`.
  if (axis.SqrLength() < kTiny) {
    if (d > 0) return Quat::Identity();
    axis = Vec3::Cross(a, std::fabs(a.x) < 0.9f ? Vec3::Right() : Vec3::Up());
  }
  return Quat::AngleAxis(Acos(d) * 57.29578f, axis.Normalized());
}

void TurnTowards(Transform& joint, Vec3 from, Vec3 to) {
  if (from.SqrLength() < kTiny || to.SqrLength() < kTiny) return;
  joint.SetRotation((FromTo(from, to) * joint.Rotation()).Normalized());
}

}  // namespace

bool SolveTwoBoneIk(Transform& upper, Transform& lower, const Transform& end, Vec3 goal, float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  const Vec3 s = upper.Position(), e = lower.Position(), h = end.Position();
  const float a = (e - s).Length(), b = (h - e).Length();
  if (a < kTiny || b < kTiny) return false;
  if (weight <= 0) return true;
  const Vec3 target = Vec3::Lerp(h, goal, weight);
  Vec3 toTarget = target - s;
  float d = toTarget.Length();
  if (d < kTiny) return true;
  const Vec3 u = toTarget * (1 / d);
  // Keeps the three lengths a real triangle: with a = b = 1, a target 5 away gives d = 1.9999.
  d = std::clamp(d, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
  // The elbow stays on the side it bends to now; a straight limb bends
  // about any axis square to it.
  Vec3 side = (e - s) - u * Vec3::Dot(e - s, u);
  if (side.SqrLength() < kTiny) side = Vec3::Cross(u, std::fabs(u.y) < 0.9f ? Vec3::Up() : Vec3::Right());
  side = side.Normalized();
  const float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
  const Vec3 elbow = s + u * (a * cosA) + side * (a * std::sqrt(std::max(0.0f, 1 - cosA * cosA)));
  TurnTowards(upper, e - s, elbow - s);
  // Read again because turning the upper part has moved the elbow.
  const Vec3 e2 = lower.Position();
  TurnTowards(lower, end.Position() - e2, s + u * d - e2);  // the reachable point
  return true;
}

}  // namespace engine
