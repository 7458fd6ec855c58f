/*
 * Tests 3D boxes and capsules for contact, for containing a point and for ray hits. Collide
 * rejects on the surrounding boxes, picks a test by the two kinds, and then takes frozen axes out
 * of the push, except for two boxes, where BoxBox has already chosen a free axis. A capsule is a
 * segment with a radius, so its tests come down to nearest points on segments. Boxes marked
 * oriented go to the Oriented functions for points, capsules and rays.
 */
#include "platform/physics/shape3d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/shape3d_oriented.h"

namespace engine {

Shape3D Shape3D::Box(Bounds b) {
  Shape3D s;
  s.kind = Kind::Box;
  s.box = b;
  return s;
}

Shape3D Shape3D::Capsule(Vec3 a, Vec3 b, float r) {
  Shape3D s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  // Keeps min below max in the box built next. Equal end points are allowed and make a sphere.
  s.radius = std::fabs(r);
  Vec3 rr{s.radius, s.radius, s.radius};
  s.box = {Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - rr,
           Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + rr};
  return s;
}

// The box, the segment ends and the center move together, since Collide rejects on the box before
// it reads the rest.
void Shape3D::Translate(Vec3 d) {
  box.min += d;
  box.max += d;
  a += d;
  b += d;
  center += d;
}

Vec3 ClosestPointOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = ab.SqrLength();
  // A segment without length would divide by zero below, so its one point is the answer.
  if (len2 < 1e-12f) return a;
  // Projects p and holds it to the segment: from (0, 0, 0) to (4, 0, 0), the point (6, 1, 0) gives
  // t = 1.5, clamped to 1, the far end.
  float t = std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

bool Shape3D::Contains(Vec3 p) const {
  if (kind == Kind::Box && oriented) return OrientedContains(*this, p);
  if (kind == Kind::Box) return box.Contains(p);
  return (p - ClosestPointOnSegment(p, a, b)).SqrLength() <= radius * radius;
}

namespace {

Vec3 Clamp(Vec3 p, const Bounds& b) {
  return {std::clamp(p.x, b.min.x, b.max.x), std::clamp(p.y, b.min.y, b.max.y), std::clamp(p.z, b.min.z, b.max.z)};
}

float Axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
Vec3 Unit(int i, float s) { return i == 0 ? Vec3{s, 0, 0} : i == 1 ? Vec3{0, s, 0} : Vec3{0, 0, s}; }

bool BoxBox(const Bounds& a, const Bounds& b, Manifold3D& m, int freeAxes) {
  if (!a.Intersects(b)) return false;
  Vec3 ca = a.Center(), cb = b.Center();
  int best = -1;
  float bestDepth = 0;
  Vec3 lo, hi;
  for (int i = 0; i < 3; ++i) {
    float o = std::min(Axis(a.max, i), Axis(b.max, i)) - std::max(Axis(a.min, i), Axis(b.min, i));
    // Bit i of the mask frees axis i, and the smallest free overlap wins. Overlaps of 3, 0.5 and 2
    // with y frozen choose z and depth 2.
    if ((freeAxes >> i & 1) && (best < 0 || o < bestDepth)) {
      best = i;
      bestDepth = o;
    }
  }
  lo = {std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)};
  hi = {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)};
  m.point = (lo + hi) * 0.5f;
  // With each axis frozen the boxes still touch, but nothing may be pushed and the normal is left
  // as it came in.
  if (best < 0) {
    m.depth = 0;
    return true;
  }
  m.normal = Unit(best, Axis(cb, best) >= Axis(ca, best) ? 1.0f : -1.0f);
  m.depth = bestDepth;
  return true;
}

// The segment point nearest to the box: the distance to a convex set is
// convex along the segment, so a ternary search finds it.
float NearestSegmentParam(const Bounds& box, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  if (ab.SqrLength() < 1e-12f) return 0;
  auto dist2 = [&](float t) {
    Vec3 p = a + ab * t;
    return (p - Clamp(p, box)).SqrLength();
  };
  float lo = 0, hi = 1;
  // Each round keeps two thirds of the range, so 40 rounds leave about 9e-8 of it, close to float
  // precision.
  for (int i = 0; i < 40; ++i) {
    float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (dist2(m1) <= dist2(m2)) hi = m2;
    else lo = m1;
  }
  return (lo + hi) * 0.5f;
}

// Box a, capsule b.
}  // namespace

// Takes a.box as axis-aligned. freeAxes matters only in the fallback to BoxBox; a normal found
// from the nearest points is masked afterwards in Collide.
bool BoxCapsule(const Shape3D& a, const Shape3D& b, Manifold3D& m, int freeAxes) {
  float t = NearestSegmentParam(a.box, b.a, b.b);
  Vec3 p = b.a + (b.b - b.a) * t, q = Clamp(p, a.box);
  Vec3 d = p - q;
  float d2 = d.SqrLength();
  if (d2 > b.radius * b.radius) return false;
  // Below this the segment touches or enters the box, and d is too short to give a direction.
  if (d2 > 1e-12f) {
    float dist = std::sqrt(d2);
    m.normal = d / dist;
    m.depth = b.radius - dist;
    m.point = q;
    return true;
  }
  // The segment runs through the box: separate the boxes instead.
  return BoxBox(a.box, b.box, m, freeAxes);
}

namespace {

// Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
void ClosestSegmentPoints(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = d1.SqrLength(), e = d2.SqrLength(), f = Vec3::Dot(d2, r);
  float s = 0, t = 0;
  const float eps = 1e-12f;
  // Two points: s and t stay 0, and no division takes place.
  if (a <= eps && e <= eps) {
  } else if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Vec3::Dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
      // For parallel segments denom is near 0 and no single s is best, so s = 0 is taken and t
      // follows from it.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // The s above was right for the unclamped t; once t is held to an end, s has to be worked
      // out again for that end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

bool CapsuleCapsule(const Shape3D& a, const Shape3D& b, Manifold3D& m) {
  Vec3 c1, c2;
  ClosestSegmentPoints(a.a, a.b, b.a, b.b, c1, c2);
  Vec3 d = c2 - c1;
  float r = a.radius + b.radius, d2 = d.SqrLength();
  if (d2 > r * r) return false;
  float dist = std::sqrt(d2);
  // Segments that cross or touch give no direction, so up is used.
  m.normal = dist > 1e-6f ? d / dist : Vec3::Up();
  m.depth = r - dist;
  m.point = c1 + m.normal * (a.radius - m.depth * 0.5f);
  return true;
}

Vec3 Masked(Vec3 v, int freeAxes) {
  return {(freeAxes & 1) ? v.x : 0, (freeAxes & 2) ? v.y : 0, (freeAxes & 4) ? v.z : 0};
}

}  // namespace

// Expects an origin outside the box. From inside, no entry distance exceeds 0, so the distance is
// 0 and no face sets the normal.
bool RayBox(const Bounds& b, Vec3 o, Vec3 dir, float maxDistance, float& distance, Vec3& normal) {
  float tmin = 0, tmax = maxDistance;
  Vec3 n;
  for (int i = 0; i < 3; ++i) {
    float oi = Axis(o, i), di = Axis(dir, i), lo = Axis(b.min, i), hi = Axis(b.max, i);
    if (std::fabs(di) < 1e-12f) {
      if (oi < lo || oi > hi) return false;
      continue;
    }
    float inv = 1.0f / di, t1 = (lo - oi) * inv, t2 = (hi - oi) * inv, sign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tmin) {
      // The latest entry over the three axes is the hit. A box from 1 to 3 in x, met from x = 0
      // along +x, gives distance 1 and normal -x.
      tmin = t1;
      n = Unit(i, sign);
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  normal = n;
  return true;
}

namespace {

// Expects a unit dir. t is negative when the origin is inside, and the maximum distance is not
// checked here; RaycastShape does both checks.
bool RaySphere(Vec3 c, float r, Vec3 o, Vec3 dir, float& t) {
  Vec3 m = o - c;
  float b = Vec3::Dot(m, dir), cc = m.SqrLength() - r * r;
  if (cc > 0 && b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

// Ray against a capsule (after Inigo Quilez's capsule intersector).
bool RayCapsule(Vec3 pa, Vec3 pb, float r, Vec3 o, Vec3 dir, float& t) {
  Vec3 ba = pb - pa, oa = o - pa;
  float baba = ba.SqrLength();
  if (baba < 1e-12f) return RaySphere(pa, r, o, dir, t);
  float bard = Vec3::Dot(ba, dir), baoa = Vec3::Dot(ba, oa), rdoa = Vec3::Dot(dir, oa), oaoa = oa.SqrLength();
  float a = baba - bard * bard, b = baba * rdoa - baoa * bard, c = baba * oaoa - baoa * baoa - r * r * baba;
  float h = b * b - a * c;
  // The caps lie within the endless cylinder around the axis, so a ray that misses the cylinder
  // misses them too.
  if (h < 0) return false;
  // When a is near 0 the ray runs along the axis and can only enter through a cap.
  if (a > 1e-12f) {
    float tc = (-b - std::sqrt(h)) / a, y = baoa + tc * bard;
    // y is the hit's place along the axis times the squared length, so only values between 0 and
    // baba lie on the side wall.
    if (y > 0 && y < baba) {
      t = tc;
      return true;
    }
  }
  // One of the caps.
  float ts;
  bool hit = false;
  for (Vec3 cap : {pa, pb})
    if (RaySphere(cap, r, o, dir, ts) && (!hit || ts < t)) {
      t = ts;
      hit = true;
    }
  return hit;
}

}  // namespace

bool Collide(const Shape3D& a, const Shape3D& b, Manifold3D& out, int freeAxes) {
  using K = Shape3D::Kind;
  if (!a.box.Intersects(b.box)) return false;
  bool hit;
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a.box, b.box, out, freeAxes);
  if (a.kind == K::Box) hit = a.oriented ? OrientedBoxCapsule(a, b, out) : BoxCapsule(a, b, out, freeAxes);
  else if (b.kind == K::Box) {
    hit = b.oriented ? OrientedBoxCapsule(b, a, out) : BoxCapsule(b, a, out, freeAxes);
    out.normal = -out.normal;
  } else {
    hit = CapsuleCapsule(a, b, out);
  }
  // 7 is all three axis bits. The capsule tests choose their normal without regard to frozen axes,
  // so the push is cut down here.
  if (hit && freeAxes != 7) {
    Vec3 p = Masked(out.normal * out.depth, freeAxes);
    float len = p.Length();
    if (len > 1e-12f) {
      out.normal = p / len;
      out.depth = len;
    } else {
      out.depth = 0;
    }
  }
  return hit;
}

bool RaycastShape(const Shape3D& s, Vec3 o, Vec3 dir, float maxDistance, float inflate, float& distance, Vec3& normal) {
  if (s.kind == Shape3D::Kind::Box && s.oriented)
    return OrientedRaycast(s, o, dir, maxDistance, inflate, distance, normal);
  if (s.kind == Shape3D::Kind::Box) {
    Vec3 g{inflate, inflate, inflate};
    Bounds b{s.box.min - g, s.box.max + g};
    // A start inside the grown box counts as no hit, unlike the 2D raycast, which reports distance
    // 0.
    if (b.Contains(o)) return false;
    return RayBox(b, o, dir, maxDistance, distance, normal);
  }
  // Casting a ball of radius inflate equals casting a ray at a thicker capsule: 0.5 and 0.25 make
  // 0.75, and the distance is how far the ball's centre travels.
  float r = s.radius + inflate, t = 0;
  if ((o - ClosestPointOnSegment(o, s.a, s.b)).SqrLength() <= r * r) return false;
  if (!RayCapsule(s.a, s.b, r, o, dir, t) || t < 0 || t > maxDistance) return false;
  Vec3 p = o + dir * t;
  distance = t;
  // Pointing away from the nearest axis point gives the right normal on the side wall and on the
  // caps alike.
  normal = (p - ClosestPointOnSegment(p, s.a, s.b)).Normalized();
  return true;
}

}  // namespace engine
