#include "platform/character/occluder_fade.h"

#include <algorithm>

#include "platform/character/sight_line.h"
#include "platform/mesh/mesh.h"
#include "platform/reflect/builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace engine {

void OccluderFade::Reflect(TypeBuilder<OccluderFade>& b) {
  b.Field("target", &OccluderFade::target)
      .Field("lookHeights", &OccluderFade::lookHeights)
      .Field("clearance", &OccluderFade::clearance)
      .Field("lineRadius", &OccluderFade::lineRadius)
      .Field("fadedAlpha", &OccluderFade::fadedAlpha)
      .Field("fadeSpeed", &OccluderFade::fadeSpeed);
}

namespace {

// A renderer this far beyond the box around the lines is looked at again
// only every few frames: nothing in the school walks (nor does the camera
// follow) two metres in a tenth of a second, and a fade takes longer than
// that, so what walks into the way still fades in time.
constexpr float kFarMargin = 2.0f;
constexpr int kFarFrames = 6;

bool Apart(const Bounds& a, const Bounds& b) {
  return a.max.x < b.min.x || a.min.x > b.max.x || a.max.y < b.min.y || a.min.y > b.max.y || a.max.z < b.min.z ||
         a.min.z > b.max.z;
}

bool Under(const SceneObject& o, const SceneObject& root) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p == &root) return true;
  return false;
}

}  // namespace

float OccluderFade::AlphaOf(const SceneObject& whole) const {
  for (const Faded& f : faded_)
    if (f.whole.Get() == &whole) return f.alpha;
  return 1;
}

void OccluderFade::LookAgain(const std::vector<Renderer*>& live, const Bounds& reach, const SceneObject& target) {
  seen_.resize(live.size());
  Bounds near = reach;
  near.min -= Vec3{kFarMargin, kFarMargin, kFarMargin};
  near.max += Vec3{kFarMargin, kFarMargin, kFarMargin};
  for (size_t i = 0; i < live.size(); ++i) {
    const Renderer* r = live[i];
    Seen& s = seen_[i];
    if (s.renderer != r || s.id != r->Id()) {  // another renderer in this place of the list
      s = Seen{};
      s.renderer = r;
      s.id = r->Id();
      s.mesh = dynamic_cast<const MeshRenderer*>(r);
      if (!s.mesh) s.part = dynamic_cast<const ModelPartRenderer*>(r);
    } else if (s.looked && s.rest > 0) {
      --s.rest;
      continue;
    }
    if (!s.mesh && !s.part) continue;
    // The target's own parts never fade: not worth turning into the world.
    s.target = Under(r->Owner(), target);
    if (s.target) continue;
    const void* shape = nullptr;
    uint64_t version = 0;
    if (s.mesh) {
      version = uint64_t(s.mesh->mesh);
    } else if (const Mesh* m = s.part->GetMesh()) {
      shape = m;
      version = m->Version();
    }
    const Transform& t = r->GetTransform();
    const Vec3 p = t.Position(), scale = t.LossyScale();
    const Quat q = t.Rotation();
    // Far ones come back on different frames, a sixth of them each frame.
    const int far = s.looked ? kFarFrames - 1 : int(i % kFarFrames);
    const bool sameShape = s.looked && shape == s.shape && version == s.shapeVersion;
    if (sameShape && p == s.position && q == s.rotation && scale == s.scale) {
      s.rest = s.drawn && Apart(s.world, near) ? far : 0;
      continue;
    }
    if (!sameShape) s.drawn = DrawnLocalBounds(*r, s.local);
    s.looked = true;
    s.position = p;
    s.rotation = q;
    s.scale = scale;
    s.shape = shape;
    s.shapeVersion = version;
    if (s.drawn) s.world = WorldBox(s.local, t);
    s.rest = s.drawn && Apart(s.world, near) ? far : 0;
  }
}

OccluderFade::Faded& OccluderFade::BeginFade(SceneObject& whole) {
  Faded f;
  f.whole.Reset(&whole);
  for (Renderer* r : whole.GetComponentsInChildren<Renderer>()) {
    Drawn d;
    d.renderer.Reset(r);
    if (!r->HasMaterialInstance()) d.shared.Reset(r->GetSharedMaterial());
    d.alpha = r->GetMaterial()->color.a;
    f.drawn.push_back(d);
  }
  faded_.push_back(std::move(f));
  return faded_.back();
}

void OccluderFade::Apply(Faded& f) {
  for (Drawn& d : f.drawn)
    if (Renderer* r = d.renderer.Get()) r->GetMaterial()->color.a = d.alpha * f.alpha;
}

void OccluderFade::Restore(Faded& f) {
  for (Drawn& d : f.drawn) {
    Renderer* r = d.renderer.Get();
    if (!r) continue;
    if (Material* m = d.shared.Get(); m && r->HasMaterialInstance())
      r->SetSharedMaterial(m);  // drawn with the shared material again
    else if (r->HasMaterialInstance()) r->GetMaterial()->color.a = d.alpha;
  }
}

void OccluderFade::LateUpdate() {
  Transform* t = target.Get();
  const RenderSettings* rs = RenderSettings::Of(GetEngine());
  for (Faded& f : faded_) f.hit = false;
  if (t && rs) {
    const Vec3 eye = GetTransform().Position(), feet = t->Position();
    const SceneObject& root = t->Owner();
    const float g = std::max(0.0f, lineRadius);
    const Vec3 grow{g, g, g};
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (float h : lookHeights) {
      Vec3 to = feet + Vec3{0, h, 0}, along = to - eye;
      float len = along.Length();
      if (len > clearance + 1e-3f) lines.emplace_back(eye, to - along * (clearance / len));
    }
    // The box around every line: renderers whose box lies outside it are
    // left out before the lines are tried.
    Bounds reach{eye, eye};
    for (const auto& l : lines) reach.Encapsulate(l.second);
    reach.min -= grow;
    reach.max += grow;
    // Starting a fade makes material instances, never renderers: the list
    // stays as it is while it is read.
    const std::vector<Renderer*>& live = rs->LiveRenderers();
    LookAgain(live, reach, root);
    for (size_t i = 0; i < live.size(); ++i) {
      Renderer* r = live[i];
      const Seen& s = seen_[i];
      if (!s.drawn || s.target) continue;
      Bounds box = s.world;
      if (Apart(box, reach)) continue;
      if (!r->IsActiveAndEnabled() || Under(r->Owner(), root)) continue;
      box.min -= grow;
      box.max += grow;
      bool across = std::any_of(lines.begin(), lines.end(),
                                [&](const auto& l) { return LineCrossesBox(l.first, l.second, box); });
      if (!across) continue;
      SceneObject& whole = DrawnWhole(r->Owner());
      auto it = std::find_if(faded_.begin(), faded_.end(), [&](const Faded& f) { return f.whole.Get() == &whole; });
      if (it != faded_.end()) {
        it->hit = true;
        continue;
      }
      // Already see-through by its own material (a zone's glow): left alone.
      const Material* m = r->material.Get();
      if (m && m->color.a < 0.998f) continue;
      BeginFade(whole).hit = true;
    }
  }
  const float dt = GetEngine().GetTime().DeltaTime();
  const float step = fadeSpeed > 0 ? fadeSpeed * dt : 1;
  const float low = std::clamp(fadedAlpha, 0.0f, 1.0f);
  for (Faded& f : faded_) {
    f.alpha = f.hit ? std::max(low, f.alpha - step) : std::min(1.0f, f.alpha + step);
    Apply(f);
  }
  // Back in full: drawn as before, and forgotten.
  auto back = std::remove_if(faded_.begin(), faded_.end(), [](Faded& f) {
    if (f.whole.Get() && (f.hit || f.alpha < 1)) return false;
    Restore(f);
    return true;
  });
  faded_.erase(back, faded_.end());
}

void OccluderFade::OnDisable() {
  for (Faded& f : faded_) Restore(f);
  faded_.clear();
  seen_.clear();
}

}  // namespace engine
