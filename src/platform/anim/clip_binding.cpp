/*
 * Connects a clip's curves to the objects and components below one root and writes their values at
 * a given time. The constructor resolves paths and groups curves of the same property into one
 * target; Apply then goes through the targets, and ApplyTarget reads the present value, mixes in
 * the curves and writes the result back. Because each write starts from what is there, the order
 * in which clips are applied affects a blend. Targets hold pointers into the clip's curves, so the
 * clip must outlive its binding and its curve list must not change.
 */
#include "platform/anim/clip_binding.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

// Walks the path one name at a time: "Arm/Hand" looks for the child Arm, then for Hand below it.
// An empty path gives the root itself, empty parts as in "Arm//Hand" are skipped, and a missing
// child ends the walk with null.
SceneObject* FindDescendant(SceneObject& root, const std::string& path) {
  SceneObject* o = &root;
  size_t start = 0;
  while (o && start <= path.size() && !path.empty()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) o = o->FindChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return o;
}

}  // namespace

ClipBinding::ClipBinding(const AnimationClip& clip, SceneObject& root) {
  for (const ClipCurve& c : clip.curves) {
    SceneObject* o = FindDescendant(root, c.path);
    if (!o) {
      Log::Error("Animation clip '" + clip.Name() + "': " + root.Path() + " has no descendant '" + c.path +
                 "' for the curve " + c.property);
      continue;
    }
    Component* comp = nullptr;
    if (c.target != CurveTarget::Active) {
      comp = c.type ? o->GetComponentOfType(*c.type) : nullptr;
      if (!comp) {
        Log::Error("Animation clip '" + clip.Name() + "': " + o->Path() + " has no " + c.component + " for the curve " +
                   c.property);
        continue;
      }
    }
    const FieldInfo* field = c.target == CurveTarget::Field ? c.field : nullptr;
    Target* t = nullptr;
    // Curves for x, y and z of one property must share a target, so that the property is read and
    // written once with all its numbers together.
    for (Target& x : targets_)
      if (x.kind == c.target && x.object.Get() == o && x.component.Get() == comp && x.field == field) t = &x;
    if (!t) {
      targets_.push_back({});
      t = &targets_.back();
      t->kind = c.target;
      t->object.Reset(o);
      t->component.Reset(comp);
      t->field = field;
      t->floats = field ? field->floats : (c.target == CurveTarget::Active ? 1 : 3);
    }
    // `at` throws if the index is beyond the four slots.
    t->curves.at(size_t(c.index)) = &c;  // a later curve on the same number wins
  }
}

void ClipBinding::Apply(float time, float weight) {
  if (weight <= 0) return;
  for (Target& t : targets_) ApplyTarget(t, time, weight >= 1 ? 1.0f : weight);
}

void ClipBinding::ApplyTarget(Target& t, float time, float weight) {
  SceneObject* o = t.object.Get();
  if (!o) return;
  if (t.kind == CurveTarget::Active) {
    // At exactly 0.5 the clip being written now decides, because only smaller weights leave the
    // object alone.
    if (weight < 0.5f) return;  // the heavier clip decides
    bool on = t.curves[0]->Evaluate(time) > 0.5f;
    if (o->ActiveSelf() != on) o->SetActive(on);
    return;
  }
  Component* comp = t.component.Get();
  if (!comp) return;
  float v[4] = {0, 0, 0, 0};
  auto overlay = [&] {
    // Numbers without a curve keep their present value. A present 2 and a curve value of 6 at
    // weight 0.25 give 2 + (6 - 2) * 0.25 = 3.
    for (int i = 0; i < t.floats; ++i)
      if (t.curves[size_t(i)]) v[i] += (t.curves[size_t(i)]->Evaluate(time) - v[i]) * weight;
  };
  Transform& tr = o->GetTransform();
  switch (t.kind) {
    case CurveTarget::TransformPosition: {
      Vec3 p = tr.LocalPosition();
      v[0] = p.x, v[1] = p.y, v[2] = p.z;
      overlay();
      tr.SetLocalPosition({v[0], v[1], v[2]});
      break;
    }
    case CurveTarget::TransformScale: {
      Vec3 s = tr.LocalScale();
      v[0] = s.x, v[1] = s.y, v[2] = s.z;
      overlay();
      tr.SetLocalScale({v[0], v[1], v[2]});
      break;
    }
    case CurveTarget::TransformEuler: {
      // A quaternion and its negative are the same rotation, hence the absolute value. If the
      // rotation is still the one last written here, the kept angles serve for axes without a
      // curve; if something else has turned the object, its present angles are read instead.
      bool unchanged = t.hasLastEuler && std::fabs(Quat::Dot(tr.LocalRotation(), Quat::Euler(t.lastEuler))) > 0.99999f;
      Vec3 e = unchanged ? t.lastEuler : tr.LocalEulerAngles();
      if (weight < 1) {
        // Angles read back from another clip's rotation may be another
        // triple for it, so a partial write blends rotations, not angles.
        Quat from = tr.LocalRotation();
        v[0] = e.x, v[1] = e.y, v[2] = e.z;
        for (int i = 0; i < 3; ++i)
          if (t.curves[size_t(i)]) v[i] = t.curves[size_t(i)]->Evaluate(time);
        tr.SetLocalRotation(Quat::Slerp(from, Quat::Euler({v[0], v[1], v[2]}), weight));
        // The blended rotation no longer matches the kept angles, so the next write must read them
        // afresh.
        t.hasLastEuler = false;
        break;
      }
      // Only full weight gets here, so each curve replaces its angle outright.
      v[0] = e.x, v[1] = e.y, v[2] = e.z;
      overlay();
      t.lastEuler = {v[0], v[1], v[2]};
      t.hasLastEuler = true;
      tr.SetLocalEulerAngles(t.lastEuler);
      break;
    }
    case CurveTarget::Field:
      // Reading the whole field first preserves the numbers that have no curve when all of them
      // are written back.
      t.field->getFloats(static_cast<const Component*>(comp), v);
      overlay();
      t.field->setFloats(static_cast<Component*>(comp), v);
      break;
    case CurveTarget::Active: break;
  }
}

// The key is the clip alone, so one cache must serve a single root: a later call with another root
// returns the binding made for the first. Objects added after the first call are not picked up
// until Clear. The unique_ptr keeps returned references valid when the map grows.
ClipBinding& BindingCache::For(const AnimationClip& clip, SceneObject& root) {
  auto& slot = bindings_[&clip];
  if (!slot) slot = std::make_unique<ClipBinding>(clip, root);
  return *slot;
}

}  // namespace engine
