/*
 * Tests 2D boxes and circles against each other, against points and against rays. Collide rejects
 * on the surrounding boxes, runs the test for the pair of kinds, turns the normal round if it
 * swapped the shapes, and last takes frozen axes out of the push. BoxBox must choose among the
 * free axes itself, so its result is returned without that last step. RaycastShape deals with an
 * inside start first, and the code after it relies on an outside origin.
 */
#include "platform/physics/shape2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Shape2D Shape2D::Box(Vec2 mn, Vec2 mx) {
  Shape2D s;
  s.kind = Kind::Box;
  s.min = mn;
  s.max = mx;
  s.center = (mn + mx) * 0.5f;
  return s;
}

Shape2D Shape2D::Circle(Vec2 c, float r) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.center = c;
  // A negative radius would swap min and max and make the early reject in Collide fail.
  s.radius = std::fabs(r);
  s.min = c - Vec2{s.radius, s.radius};
  s.max = c + Vec2{s.radius, s.radius};
  return s;
}

// All three move together: Collide rejects on min and max, while the circle tests read center.
void Shape2D::Translate(Vec2 d) {
  min += d;
  max += d;
  center += d;
}

bool Shape2D::Contains(Vec2 p) const {
  if (kind == Kind::Box) return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  Vec2 d = p - center;
  return Dot(d, d) <= radius * radius;
}

namespace {

bool BoxBox(const Shape2D& a, const Shape2D& b, Manifold2D& m, int freeAxes) {
  float ox = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  float oy = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  if (ox < 0 || oy < 0) return false;
  Vec2 ca = (a.min + a.max) * 0.5f, cb = (b.min + b.max) * 0.5f;
  // Pushes along the free axis with the smaller overlap, y on a tie: overlaps of 0.5 in x and 2 in
  // y give a push of 0.5 along x. With no free axis the contact is still reported, with depth 0.
  bool useX = (freeAxes & kAxisX) && (!(freeAxes & kAxisY) || ox < oy);
  if (useX) {
    m.normal = {cb.x >= ca.x ? 1.0f : -1.0f, 0};
    m.depth = ox;
  } else {
    m.normal = {0, cb.y >= ca.y ? 1.0f : -1.0f};
    m.depth = (freeAxes & kAxisY) ? oy : 0;
  }
  m.point = {(std::max(a.min.x, b.min.x) + std::min(a.max.x, b.max.x)) * 0.5f,
             (std::max(a.min.y, b.min.y) + std::min(a.max.y, b.max.y)) * 0.5f};
  return true;
}

// Box a, circle b.
bool BoxCircle(const Shape2D& a, const Shape2D& b, Manifold2D& m) {
  Vec2 c = b.center;
  // The box point nearest to the centre; it equals the centre when that lies inside, which leaves
  // d2 at 0 and no direction to normalize.
  Vec2 q{std::clamp(c.x, a.min.x, a.max.x), std::clamp(c.y, a.min.y, a.max.y)};
  Vec2 d = c - q;
  float d2 = Dot(d, d);
  if (d2 > b.radius * b.radius) return false;
  if (d2 > 0) {
    float dist = std::sqrt(d2);
    m.normal = d / dist;
    m.depth = b.radius - dist;
    m.point = q;
    return true;
  }
  // Centre inside the box: leave through the nearest face.
  float faces[4] = {c.x - a.min.x, a.max.x - c.x, c.y - a.min.y, a.max.y - c.y};
  const Vec2 normals[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (faces[i] < faces[best]) best = i;
  m.normal = normals[best];
  // The whole circle has to clear the face: a centre 1 inside it with radius 2 moves by 3.
  m.depth = faces[best] + b.radius;
  m.point = c;
  return true;
}

bool CircleCircle(const Shape2D& a, const Shape2D& b, Manifold2D& m) {
  Vec2 d = b.center - a.center;
  float r = a.radius + b.radius, d2 = Dot(d, d);
  if (d2 > r * r) return false;
  float dist = std::sqrt(d2);
  // Circles with one centre have no direction between them, so a fixed one avoids dividing by
  // zero.
  m.normal = dist > 1e-12f ? d / dist : Vec2{0, 1};
  m.depth = r - dist;
  // Middle of the overlap: two radii of 2 with centres 3 apart give depth 1 and a point 1.5 from
  // a.
  m.point = a.center + m.normal * (a.radius - m.depth * 0.5f);
  return true;
}

Vec2 Masked(Vec2 v, int freeAxes) { return {(freeAxes & kAxisX) ? v.x : 0, (freeAxes & kAxisY) ? v.y : 0}; }

}  // namespace

bool Collide(const Shape2D& a, const Shape2D& b, Manifold2D& out, int freeAxes) {
  using K = Shape2D::Kind;
  // Cheap reject on the boxes first.
  if (a.min.x > b.max.x || a.max.x < b.min.x || a.min.y > b.max.y || a.max.y < b.min.y) return false;
  bool hit;
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b, out, freeAxes);
  if (a.kind == K::Box) hit = BoxCircle(a, b, out);
  else if (b.kind == K::Box) {
    // BoxCircle wants the box first, so its normal points from b to a until it is negated.
    hit = BoxCircle(b, a, out);
    out.normal = out.normal * -1.0f;
  } else {
    hit = CircleCircle(a, b, out);
  }
  if (hit && freeAxes != (kAxisX | kAxisY)) {
    // A push along a frozen axis is dropped; keep the free part.
    Vec2 p = Masked(out.normal * out.depth, freeAxes);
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

bool RaycastShape(const Shape2D& s, Vec2 o, Vec2 dir, float maxDistance, float& distance, Vec2& normal) {
  if (s.Contains(o)) {
    distance = 0;
    normal = dir * -1.0f;
    return true;
  }
  if (s.kind == Shape2D::Kind::Circle) {
    Vec2 m = o - s.center;
    // With a unit dir the hit solves t*t + 2*b*t + c = 0. From (-5, 0) along +x to radius 2 at the
    // origin, b is -5, c is 21, disc is 4 and t is 3.
    float b = Dot(m, dir), c = Dot(m, m) - s.radius * s.radius;
    if (b > 0) return false;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    Vec2 p = o + dir * t - s.center;
    float len = p.Length();
    normal = len > 1e-12f ? p / len : dir * -1.0f;
    return true;
  }
  float tmin = 0, tmax = maxDistance;
  Vec2 n;
  const float os[2] = {o.x, o.y}, ds[2] = {dir.x, dir.y};
  const float mins[2] = {s.min.x, s.min.y}, maxs[2] = {s.max.x, s.max.y};
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < mins[i] || os[i] > maxs[i]) return false;
      continue;
    }
    float inv = 1.0f / ds[i];
    float t1 = (mins[i] - os[i]) * inv, t2 = (maxs[i] - os[i]) * inv;
    // Going up an axis the ray enters at the min face, whose normal is negative; swapped distances
    // mean it enters at the max face.
    float sign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    // The side entered last is where the ray gets into the box, so it sets both distance and
    // normal.
    if (t1 > tmin) {
      tmin = t1;
      n = i == 0 ? Vec2{sign, 0} : Vec2{0, sign};
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  normal = n;
  return true;
}

}  // namespace engine
