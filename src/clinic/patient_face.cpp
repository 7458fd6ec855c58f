/*
 * Each frame picks one mood from two inputs: whether something hurts now, and how much beam time
 * is left. Hurting() works the first out afresh on every call, Beam() loads the timer and Update()
 * runs it down. Show() turns the chosen mood into active flags on the three groups.
 */
#include "clinic/patient_face.h"

#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"

void PatientFace::Reflect(engine::TypeBuilder<PatientFace>& b) {
  b.Field("calm", &PatientFace::calm)
      .Field("wince", &PatientFace::wince)
      .Field("beam", &PatientFace::beam)
      .Field("mouthArea", &PatientFace::mouthArea)
      .Field("hurtingTools", &PatientFace::hurtingTools)
      .Field("hurtingWhileActive", &PatientFace::hurtingWhileActive)
      .Field("beamSeconds", &PatientFace::beamSeconds)
      .Handler("Beam", &PatientFace::Beam);
}

namespace {

// Touching edges count: a box ending at x = 5 overlaps one starting at x = 5. Depth is ignored.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
}

// Null for an object whose transform is not a RectTransform; Hurting() then finds no overlap for
// it.
const engine::RectTransform* RectOf(const engine::SceneObject& o) {
  return dynamic_cast<const engine::RectTransform*>(&o.GetTransform());
}

}  // namespace

void PatientFace::OnEnable() {
  // Drops any beam time left from before the object was disabled.
  beamLeft_ = 0;
  Show(Hurting() ? Mood::Wince : Mood::Calm);
}

bool PatientFace::Hurting() const {
  // These hurt wherever they are, so they are tested first and need no mouthArea.
  for (const auto& o : hurtingWhileActive)
    if (o && o->ActiveInHierarchy()) return true;
  const engine::RectTransform* mouth = mouthArea ? RectOf(*mouthArea) : nullptr;
  if (!mouth) return false;
  const engine::Bounds m = mouth->WorldBounds();
  for (const auto& t : hurtingTools) {
    if (!t || !t->ActiveInHierarchy()) continue;
    if (const engine::RectTransform* r = RectOf(*t); r && Overlap(r->WorldBounds(), m)) return true;
  }
  return false;
}

void PatientFace::Beam() {
  // Loaded even during a wince: with 2 seconds set and 0.5 spent wincing, the beam shows for the
  // remaining 1.5. A repeated call restarts the time and does not add to it.
  beamLeft_ = beamSeconds;
  if (!Hurting()) Show(Mood::Beam);
}

void PatientFace::Update() {
  if (beamLeft_ > 0) beamLeft_ -= GetEngine().GetTime().DeltaTime();
  // What hurts now shows at once, over a smile.
  Show(Hurting() ? Mood::Wince : beamLeft_ > 0 ? Mood::Beam : Mood::Calm);
}

void PatientFace::Show(Mood m) {
  mood_ = m;
  auto set = [](const engine::Ref<engine::SceneObject>& o, bool on) {
    // Update calls this every frame, so a group already in the wanted state is left alone. Unset
    // groups are skipped.
    if (o && o->ActiveSelf() != on) o->SetActive(on);
  };
  set(calm, m == Mood::Calm);
  set(wince, m == Mood::Wince);
  set(beam, m == Mood::Beam);
}
