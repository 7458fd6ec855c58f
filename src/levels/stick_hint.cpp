/*
 * Update drives the hint: it takes the current goal, measures the walk to it at once and then
 * every quarter second, feeds the distance to progress_, and when a hint is due turns the next
 * bend into a stick direction and places the hand. Measure leaves its results in toward_ and
 * distance_, which the later steps read, so a new goal is measured first. Whenever the hint cannot
 * apply, Restart forgets the goal, and the next usable frame begins afresh.
 */
#include "levels/stick_hint.h"

#include <algorithm>
#include <cmath>

#include "levels/goal_beacon.h"
#include "platform/input/input.h"
#include "platform/joystick/joystick.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation_system.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_point.h"

using namespace engine;

namespace {

// The path is asked for again this often while the hand waits.
constexpr float kMeasureSeconds = 0.25f;
// The hand rests this long at the end of a glide.
constexpr float kRest = 0.4f;
// Bends closer than this are passed already.
constexpr float kPassed = 0.4f;

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

void StickHint::Reflect(TypeBuilder<StickHint>& b) {
  b.Field("hand", &StickHint::hand)
      .Field("stick", &StickHint::stick)
      .Field("player", &StickHint::player)
      .Field("delay", &StickHint::delay)
      .Field("progressDistance", &StickHint::progressDistance)
      .Field("reach", &StickHint::reach)
      .Field("glideSeconds", &StickHint::glideSeconds)
      .Field("hideWhileActive", &StickHint::hideWhileActive);
}

void StickHint::OnEnable() { Restart(); }

void StickHint::OnDisable() { Restart(); }

void StickHint::Hide() {
  showing_ = false;
  shown_ = 0;
  if (hand && hand->ActiveSelf()) hand->SetActive(false);
}

void StickHint::Restart() {
  Hide();
  goal_.Reset(nullptr);
  sinceMeasure_ = 1e9f;
}

void StickHint::Measure(GoalBeacon& goal) {
  const Vec3 from = player->Position(), to = goal.GoalPoint();
  toward_ = to;
  // Straight-line values that stand when there is no mesh, no path or no corner.
  distance_ = FlatDistance(from, to);
  auto* nav = GetEngine().GetSystem<NavigationSystem>();
  const NavMesh* mesh = nav ? nav->Mesh() : nullptr;
  std::vector<Vec3> corners;
  if (!mesh || !mesh->FindPath(from, to, corners) || corners.empty()) return;
  float along = 0;
  Vec3 at = from;
  bool bend = false;
  for (const Vec3& c : corners) {
    const float step = FlatDistance(at, c);
    // Only the first corner more than 0.4 away sets the direction: with corners at 0.2 and 3, the
    // one at 3 is taken. If none qualifies, toward_ stays the goal itself.
    if (!bend && FlatDistance(from, c) > kPassed) {
      toward_ = c;
      bend = true;
    }
    along += step;
    at = c;
  }
  // The last corner may lie short of the goal point, so the remaining gap is added.
  distance_ = along + FlatDistance(at, to);
}

bool StickHint::PushDirection(Vec2& out) {
  if (!player) return false;
  Camera* cam = Camera::Main(GetEngine());
  if (!cam) return false;
  // As the character controller reads the stick: up is the camera's flat
  // forward, right is its right.
  Vec3 f = cam->GetTransform().Forward();
  f.y = 0;
  // A camera looking straight down has no flat forward; its up vector then gives the way up the
  // screen.
  if (f.SqrLength() < 1e-8f) f = cam->GetTransform().Up();
  f.y = 0;
  if (f.SqrLength() < 1e-8f) return false;
  f = f.Normalized();
  const Vec3 right{f.z, 0, -f.x};
  Vec3 w = toward_ - player->Position();
  w.y = 0;
  if (w.SqrLength() < 1e-8f) return false;
  w = w.Normalized();
  // Dot products with the camera's flat axes: with forward along +z, right is +x, and a bend due
  // +x gives (1, 0), a push to the right.
  out = {w.x * right.x + w.z * right.z, w.x * f.x + w.z * f.z};
  const float len = std::hypot(out.x, out.y);
  if (len < 1e-6f) return false;
  out = {out.x / len, out.y / len};
  return true;
}

void StickHint::Update() {
  Engine& e = GetEngine();
  GoalBeacon* goal = GoalBeacon::Current(e);
  if (!goal || !player || !stick || !stick->ActiveInHierarchy() || AnyActiveInHierarchy(hideWhileActive)) {
    Restart();
    return;
  }
  const float dt = e.GetTime().DeltaTime();
  if (goal_.Get() != goal) {
    goal_.Reset(goal);
    Measure(*goal);
    sinceMeasure_ = 0;
    // The settings are copied only here, so changing them while a goal is being followed has no
    // effect until the next goal or restart.
    progress_.delay = delay;
    progress_.progressDistance = progressDistance;
    progress_.Reset(distance_);
  } else if ((sinceMeasure_ += dt) + 1e-6f >= kMeasureSeconds) {
    Measure(*goal);
    sinceMeasure_ = 0;
  }
  const Input& in = e.GetInput();
  auto* js = stick->GetComponent<Joystick>();
  const bool pushing = (js && js->IsHeld()) || in.GetAxis("Horizontal") != 0 || in.GetAxis("Vertical") != 0;
  const bool due = progress_.Step(dt, pushing, distance_);
  Vec2 dir;
  if (!due || !PushDirection(dir)) {
    Hide();
    return;
  }
  if (!hand) return;
  if (!showing_) {
    showing_ = true;
    shown_ = 0;
    hand->SetActive(true);
  } else {
    shown_ += dt;
  }
  Place(dir);
}

void StickHint::Place(Vec2 direction) {
  Vec2 centre;
  if (!ScreenPointOf(GetEngine(), *stick, centre)) return;
  float radius = 0;
  if (auto* js = stick->GetComponent<Joystick>()) radius = js->ScreenRadius();
  if (radius <= 0)
    if (auto* rt = dynamic_cast<const RectTransform*>(&stick->GetTransform())) {
      const Bounds b = rt->WorldBounds();
      radius = std::min(b.Size().x, b.Size().y) / 2;
    }
  const float cycle = glideSeconds + kRest;
  // With a glide of 1 and a rest of 0.4 the cycle lasts 1.4 seconds, so 1.5 wraps to 0.1 of a new
  // glide. A ratio above 1 is the rest. A glide time of zero skips the division and keeps the hand
  // at full reach.
  const float t = glideSeconds > 0 ? SmoothStep01(std::fmod(shown_, cycle) / glideSeconds) : 1;
  const float d = radius * reach * t;
  Transform& ht = hand->GetTransform();
  ht.SetPosition({centre.x + direction.x * d, centre.y + direction.y * d, ht.Position().z});
}
