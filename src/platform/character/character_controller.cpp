#include "platform/character/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void CharacterController::Reflect(TypeBuilder<CharacterController>& b) {
  b.Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("walkSpeed", &CharacterController::walkSpeed)
      .Field("runSpeed", &CharacterController::runSpeed)
      .Field("runThreshold", &CharacterController::runThreshold)
      .Field("acceleration", &CharacterController::acceleration)
      .Field("turnSpeed", &CharacterController::turnSpeed)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("readInput", &CharacterController::readInput)
      .Field("collisionMask", &CharacterController::collisionMask)
      .Field("cameraTransform", &CharacterController::cameraTransform)
      .Field("animator", &CharacterController::animator)
      .Field("speedParameter", &CharacterController::speedParameter)
      .Field("groundedParameter", &CharacterController::groundedParameter)
      .Field("footsteps", &CharacterController::footsteps)
      .Field("stepLength", &CharacterController::stepLength)
      .Field("cornerAssist", &CharacterController::cornerAssist);
}

namespace {

constexpr int kResolvePasses = 4;
constexpr float kSkin = 1e-3f;  // kept between the capsule and what it rests on

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

std::vector<Physics3DSystem::Overlap>& Touching() {
  static std::vector<Physics3DSystem::Overlap> list;
  return list;
}

float Radius(const CharacterController& c) { return std::max(0.01f, std::fabs(c.radius)); }

}  // namespace

Shape3D CharacterController::CapsuleAt(Vec3 feet) const {
  float r = Radius(*this), h = std::max(std::fabs(height), 2 * r);
  Vec3 base = feet + center;
  return Shape3D::Capsule(base + Vec3{0, r, 0}, base + Vec3{0, h - r, 0}, r);
}

Shape3D CharacterController::WorldShape() const { return CapsuleAt(GetTransform().Position()); }

// Pushes the capsule out of what it overlaps: floors and walkable slopes
// straight up (so it does not creep down a slope), walls and steep slopes
// sideways only (so it cannot climb them), ceilings along their normal.
void CharacterController::Resolve(Pose& p, bool ledges) const {
  if (!world_) return;
  const float walkable = Cos(std::clamp(slopeLimit, 0.0f, 89.0f) * kDeg2Rad);
  const int layer = Owner().Layer();
  auto& touching = Touching();
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    world_->OverlapShape(CapsuleAt(p.feet), collisionMask, touching);
    bool pushed = false;
    for (const auto& o : touching) {
      Collider* c = o.collider;
      if (c == this || c->isTrigger || !world_->layers.Collides(layer, c->Owner().Layer())) continue;
      if (const Rigidbody* rb = c->AttachedRigidbody(); rb && !rb->isKinematic) continue;  // bodies give way
      if (&c->Owner() == &Owner()) continue;
      // Measure again: an earlier push this pass may have cleared it.
      Manifold3D m;
      if (!Collide(c->WorldShape(), CapsuleAt(p.feet), m) || m.depth <= 0) continue;
      Vec3 n = m.normal;
      float depth = m.depth + kSkin;
      if (n.y >= walkable || (ledges && n.y > 0.05f && OnLedge(m, walkable))) {
        p.feet.y += depth / n.y;
        p.grounded = true;
        p.groundNormal = n;
        p.flags |= kCollidedBelow;
      } else if (n.y < -0.3f) {
        p.feet += n * depth;
        p.flags |= kCollidedAbove;
      } else {
        Vec3 h = Flat(n);
        float len = h.Length();
        if (len < 1e-4f) continue;
        p.feet += h * (depth / (len * len));
        p.wallNormal = h / len;
        p.flags |= kCollidedSides;
      }
      pushed = true;
    }
    if (!pushed) return;
  }
}

// Moves in pieces no longer than half the radius, each followed by the
// push-out, so the capsule's centre never reaches a wall's far side.
// A contact on an edge whose top, just inside, is walkable ground.
bool CharacterController::OnLedge(const Manifold3D& m, float walkable) const {
  Vec3 inward = Flat(m.normal) * -1.0f;
  float len = inward.Length();
  if (len < 1e-4f) return false;
  Vec3 from = m.point + inward / len * 0.02f + Vec3{0, 0.05f, 0};
  RaycastHit hit;
  auto skip = [&](const Collider& c) { return &c == this || c.isTrigger; };
  return world_->Cast(Ray{from, {0, -1, 0}}, 0, 0.1f, collisionMask, hit, skip) && hit.normal.y >= walkable;
}

void CharacterController::Slide(Pose& p, Vec3 delta, bool ledges) const {
  float length = delta.Length();
  if (length <= 0) return;
  int pieces = std::clamp(int(std::ceil(length / (0.5f * Radius(*this)))), 1, 256);
  Vec3 piece = delta / float(pieces);
  for (int i = 0; i < pieces; ++i) {
    p.feet += piece;
    Resolve(p, ledges);
    if (p.flags & kCollidedSides) {
      // Keep only the part of the rest that runs along the wall.
      float into = Dot(piece, p.wallNormal);
      if (into < 0) piece -= p.wallNormal * into;
    }
  }
}

// Looks for the nearest lane, to either side of the way it walks and no
// further than `cornerAssist`, that it can step into and walk on from;
// nearer lanes first, the left one first at equal distance, so a run
// repeats.
Vec3 CharacterController::CornerSideStep(Vec3 start, Vec3 planar) const {
  const float len = planar.Length();
  if (len < 1e-5f || cornerAssist <= 0) return {};
  const Vec3 dir = planar / len, left{-dir.z, 0, dir.x};
  const float r = Radius(*this), ahead = std::max(r, len), step = std::max(0.02f, 0.25f * r);
  for (float k = step; k <= cornerAssist + 1e-4f; k += step)
    for (float side : {1.0f, -1.0f}) {
      Vec3 offset = left * (side * k);
      Pose beside;
      beside.feet = start;
      Slide(beside, offset);
      if ((beside.flags & kCollidedSides) || Flat(beside.feet - start - offset).Length() > 1e-3f) continue;
      Pose on = beside;
      Slide(on, dir * ahead);
      if (Dot(on.feet - beside.feet, dir) < 0.95f * ahead) continue;
      return left * (side * std::min(k, len));
    }
  return {};
}

int CharacterController::Move(Vec3 displacement) {
  Transform& t = GetTransform();
  if (!world_) world_ = GetEngine().GetSystem<Physics3DSystem>();
  const Vec3 start = t.Position();
  const bool wasGrounded = grounded_;
  Vec3 planar = Flat(displacement);
  float rise = displacement.y;

  // Across, on its own first.
  Pose across;
  across.feet = start;
  Slide(across, planar);
  // Blocked on the ground: try the same step lifted by the step height and
  // set down again; kept when it lands on walkable ground further along.
  if ((across.flags & kCollidedSides) && wasGrounded && stepOffset > 0 && planar.SqrLength() > 0) {
    Pose lifted;
    lifted.feet = start;
    Slide(lifted, {0, stepOffset, 0});
    if (!(lifted.flags & kCollidedAbove)) {
      lifted.flags = 0;
      lifted.grounded = false;
      Slide(lifted, planar);
      Slide(lifted, {0, -(stepOffset + kSkin * 4), 0}, true);
      Vec3 dir = planar.Normalized();
      if (lifted.grounded && Dot(lifted.feet - start, dir) > Dot(across.feet - start, dir) + 1e-4f &&
          lifted.feet.y - start.y <= stepOffset + 1e-3f)
        across = lifted;
    }
  }
  // Stopped nearly head on: a free way a little to one side (a doorway
  // it nearly hit) takes it along the wall toward it.
  // The way is the stick's while it walks (a child steering round toward
  // the door while still moving along the wall), else the move's own.
  if ((across.flags & kCollidedSides) && cornerAssist > 0 && planar.SqrLength() > 0) {
    const float len = planar.Length();
    Vec3 dir = aim_.SqrLength() > 1e-6f ? aim_.Normalized() : planar / len;
    if (Dot(across.feet - start, dir) < 0.5f * len && Dot(across.wallNormal, dir) < -0.7f) {
      Vec3 side = CornerSideStep(start, dir * len);
      if (side.SqrLength() > 0) {
        Pose slid;
        slid.feet = start;
        Slide(slid, side);
        across = slid;
      }
    }
  }
  across.grounded = false;
  across.flags &= ~kCollidedBelow;

  // Then up or down. Walking on the ground it also feels down as far as
  // a step, so it follows slopes and stairs down instead of hopping off.
  Pose after = across;
  float reach = rise;
  if (wasGrounded && rise <= 0) reach = rise - stepOffset - kSkin * 4;
  Slide(after, {0, reach, 0}, true);
  if (wasGrounded && rise <= 0 && !after.grounded) {
    after = across;  // nothing under it within a step: it falls from here
    Slide(after, {0, rise, 0}, true);
  }
  // Resting on the ground counts as touching it.
  if (!after.grounded) {
    Pose probe = after;
    Slide(probe, {0, -2 * kSkin, 0}, true);
    if (probe.grounded) {
      after.grounded = true;
      after.groundNormal = probe.groundNormal;
    }
  }
  after.flags |= across.flags;
  grounded_ = after.grounded;
  groundNormal_ = after.grounded ? after.groundNormal : Vec3{0, 1, 0};
  t.SetPosition(after.feet);
  world_->Moved(*this);
  int flags = after.flags;
  if (grounded_) flags |= kCollidedBelow;
  return flags;
}

bool CharacterController::Held() const {
  for (Rigidbody* b : Owner().GetComponents<Rigidbody>())
    if (b->IsActiveAndEnabled() && b->isKinematic) return true;
  return false;
}

Vec3 CharacterController::WishDirection() {
  Vec3 wish = Flat(scripted_);
  if (readInput) {
    Input& in = GetEngine().GetInput();
    float h = in.GetAxis("Horizontal"), v = in.GetAxis("Vertical");
    if (h != 0 || v != 0) {
      Transform* cam = cameraTransform.Get();
      if (!cam) {
        Camera* main = Camera::Main(GetEngine());
        cam = main ? &main->GetTransform() : nullptr;
      }
      Vec3 forward = cam ? Flat(cam->Forward()) : Vec3::Forward();
      if (forward.SqrLength() < 1e-8f) forward = cam ? Flat(cam->Up()) : Vec3::Forward();  // looking straight down
      forward = forward.Normalized();
      Vec3 right{forward.z, 0, -forward.x};
      wish += right * h + forward * v;
    }
  }
  float len = wish.Length();
  return len > 1 ? wish / len : wish;
}

void CharacterController::FixedUpdate() {
  const float dt = GetEngine().GetTime().DeltaTime();
  if (dt <= 0) return;
  if (!world_) world_ = GetEngine().GetSystem<Physics3DSystem>();
  // A body on the character rests: its velocity cancels the gravity the
  // physics step is about to add, so only the controller moves it.
  for (Rigidbody* b : Owner().GetComponents<Rigidbody>())
    if (!b->isKinematic) {
      b->velocity = b->useGravity && world_ ? world_->gravity * -dt : Vec3{};
      b->angularVelocity = {};
    }
  if (Held()) {
    planar_ = {};
    fall_ = 0;
    velocity_ = {};
    Animate();
    return;
  }
  // Horizontal speed eases toward what the stick asks.
  Vec3 wish = WishDirection();
  float push = wish.Length();
  float speed = push >= runThreshold ? runSpeed : walkSpeed * std::min(1.0f, push / std::max(runThreshold, 1e-3f));
  Vec3 target = push > 0 ? wish / push * std::max(0.0f, speed) : Vec3{};
  Vec3 change = target - planar_;
  float maxChange = std::max(0.0f, acceleration) * dt;
  if (change.Length() > maxChange) change = change.Normalized() * maxChange;
  planar_ += change;

  // Falling: the world's gravity, reset on the ground.
  float g = world_ ? world_->gravity.y : -9.81f;
  if (grounded_ && fall_ < 0) fall_ = 0;
  fall_ += g * dt;

  Transform& t = GetTransform();
  Vec3 before = t.Position();
  aim_ = push > 1e-3f ? wish / push : Vec3{};
  int flags = Move(Vec3{planar_.x, fall_, planar_.z} * dt);
  aim_ = {};
  Vec3 moved = t.Position() - before;
  velocity_ = moved / dt;
  if (flags & kCollidedSides) {
    // What a wall stopped is not kept for the next step.
    Vec3 real = Flat(velocity_);
    if (real.SqrLength() < planar_.SqrLength()) planar_ = real;
  }
  if (grounded_ && fall_ < 0) fall_ = 0;
  if ((flags & kCollidedAbove) && fall_ > 0) fall_ = 0;

  // Face the way it walks.
  if (push > 1e-3f && turnSpeed > 0) {
    Quat want = Quat::LookRotation(wish / push);
    float angle = Quat::Angle(t.Rotation(), want);
    float turn = turnSpeed * dt;
    if (angle > 1e-3f) t.SetRotation(turn >= angle ? want : Quat::Slerp(t.Rotation(), want, turn / angle));
  }

  // Footsteps on the ground.
  if (grounded_) {
    walked_ += Flat(moved).Length();
    if (stepLength > 0 && walked_ >= stepLength) {
      walked_ = std::fmod(walked_, stepLength);
      ++footstepCount_;
      if (AudioSource* s = footsteps.Get()) s->Play();
    }
  }
  Animate();
}

void CharacterController::Animate() {
  Animator* a = animator.Get();
  if (!a) a = Owner().GetComponent<Animator>();
  if (!a || !a->IsActiveAndEnabled()) return;
  if (!speedParameter.empty()) a->SetFloat(speedParameter, Flat(velocity_).Length());
  if (!groundedParameter.empty()) a->SetBool(groundedParameter, grounded_);
}

}  // namespace engine
