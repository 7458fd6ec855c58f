/*
 * Drag events move the instrument, contacts choose `ColliderObj`, and Update works on that target
 * each frame while the two colliders' boxes overlap. A toothbrush first picks its target again
 * from the teeth it has touched. Release starts the snap-back and sets the static flags that
 * PointerCheck and nextTool wait for, so neither starts to finish a step during a drag.
 */
#include "clinic/tool_drage.h"

#include <algorithm>

#include "clinic/next_tool.h"
#include "clinic/pointer_check.h"
#include "clinic/tool_controller.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"

using namespace engine;

// Adds the pointer's delta one to one to the world position: a delta of (3, -2) takes (10, 10) to
// (13, 8). Depth is kept.
void MoveWithFinger(Transform& t, const PointerEventData& p) {
  Vec3 w = t.Position();
  t.SetPosition({w.x + p.delta.x, w.y + p.delta.y, w.z});
}

void ToolDrage::Reflect(TypeBuilder<ToolDrage>& b) {
  b.NeedsSibling("Collider2D")
      .Field("OtherTag", &ToolDrage::OtherTag)
      .Field("Particl", &ToolDrage::Particl)
      .Field("Pointer", &ToolDrage::Pointer)
      .Field("YellowTeeth", &ToolDrage::YellowTeeth)
      .Field("PlaqueTool", &ToolDrage::PlaqueTool)
      .Field("Filling", &ToolDrage::Filling)
      .Field("DrillTool", &ToolDrage::DrillTool)
      .Field("Plass", &ToolDrage::Plass)
      .Field("WaterTool", &ToolDrage::WaterTool)
      .Field("ColliderObj", &ToolDrage::ColliderObj)
      .MustCarry("Collider2D")
      .Field("Tray", &ToolDrage::Tray)
      .Field("TeethColiders", &ToolDrage::TeethColiders)
      .MustCarry("Collider2D")
      .Handler("OnUIDrag", &ToolDrage::OnUIDrag)
      .Handler("OnUIEndDrag", &ToolDrage::OnUIEndDrag)
      .Handler("_Distroy", &ToolDrage::_Distroy);
}

void ToolDrage::Awake() { rect.Reset(dynamic_cast<RectTransform*>(&GetTransform())); }

void ToolDrage::Start() {
  script.Reset(GetComponent<ToolController>());
  SceneObject* parent = Owner().Parent();
  // The parent's scale at start is what each release restores; a drag sets it to 1.
  if (parent) downScale = parent->GetTransform().LocalScale();
  upScale = {1, 1, 1};
}

void ToolDrage::SetTeethColliders(bool on) {
  for (auto& t : TeethColiders) t->Require<Collider2D>().SetEnabled(on);
}

void ToolDrage::OnUIDrag(BaseEventData* eventData) {
  auto* p = dynamic_cast<PointerEventData*>(eventData);
  if (!p) return;
  // Applies only until a tooth is picked. The pick clears `Plass`, so the release after it leaves
  // these colliders off.
  if (Plass) SetTeethColliders(false);
  if (SceneObject* parent = Owner().Parent()) parent->GetTransform().SetLocalScale(upScale);
  Pointer->SetActive(false);
  if (DrillTool) {
    AudioSource& a = Owner().Require<AudioSource>();
    if (!a.IsPlaying()) a.Play();
  }
  PointerCheck::ischek = false;
  nextTool::toothbrush = false;
  MoveWithFinger(GetTransform(), *p);
}

void ToolDrage::OnUIEndDrag(BaseEventData* eventData) {
  if (!dynamic_cast<PointerEventData*>(eventData)) return;
  StartSequence(script->ReseRotation(), "ReseRotation");
  Owner().Require<Animator>().SetEnabled(false);
  Owner().Require<AudioSource>().Stop();
  if (Plass) SetTeethColliders(true);
  if (SceneObject* parent = Owner().Parent()) parent->GetTransform().SetLocalScale(downScale);
  PointerCheck::ischek = true;
  nextTool::toothbrush = true;
}

void ToolDrage::OnCollisionEnter2D(Collision2D& collision) {
  SceneObject& other = collision.OtherObject();
  if (!other.CompareTag(OtherTag)) return;
  ColliderObj = &other;
  Touched(other);
}

void ToolDrage::OnTriggerStay2D(Collider2D& other) {
  if (!other.Owner().CompareTag(OtherTag)) return;
  ColliderObj = &other.Owner();
  Touched(other.Owner());
  AnimatorOn();
}

// Collects candidates for the toothbrush only. Stay events repeat, so a tooth already listed is
// not added again.
void ToolDrage::Touched(SceneObject& target) {
  if (!YellowTeeth) return;
  for (const auto& t : touched_)
    if (t.Get() == &target) return;
  touched_.emplace_back(&target);
}

namespace {

// Area of the overlap of two boxes on screen (x and y).
float OverlapArea(const Bounds& a, const Bounds& b) {
  const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  // Boxes spanning x 0 to 4 and 3 to 6, y 0 to 2 and 1 to 5, give 1 * 1 = 1. Both sides are tested
  // because two negative ones, from boxes apart on both axes, would multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

// Yellow still on the tooth: its first child's overlay, until the overlay
// fades below the point where it goes.
bool HasYellow(const SceneObject& tooth) {
  if (tooth.ChildCount() == 0) return false;
  const Image* overlay = tooth.Child(0)->GetComponent<Image>();
  return overlay && overlay->color.a >= 0.1f;
}

}  // namespace

void ToolDrage::BrushTheToothUnder() {
  const auto* own = Owner().GetComponent<Collider2D>();
  if (!own) return;
  const Bounds brush = own->WorldBounds();
  SceneObject* best = nullptr;
  bool bestYellow = false;
  float bestArea = 0;
  // One pass both drops the teeth that are gone, disabled or no longer overlapped and finds the
  // best of the rest. A dropped tooth becomes a candidate again through a new contact.
  std::erase_if(touched_, [&](const Ref<SceneObject>& t) {
    SceneObject* tooth = t.Get();
    const auto* c = tooth ? tooth->GetComponent<Collider2D>() : nullptr;
    const float area = c && c->IsActiveAndEnabled() ? OverlapArea(brush, c->WorldBounds()) : 0;
    if (area <= 0) return true;  // no longer under the brush
    const bool yellow = HasYellow(*tooth);
    // Yellow comes before area: a yellow tooth with overlap 2 beats a clean one with 9, while
    // between two yellow teeth the larger overlap wins.
    if (!best || (yellow && !bestYellow) || (yellow == bestYellow && area > bestArea)) {
      best = tooth;
      bestYellow = yellow;
      bestArea = area;
    }
    return false;
  });
  // With no candidate left, the previous target stays.
  if (best) ColliderObj = best;
}

void ToolDrage::_Distroy() {
  GetEngine().Destroy(ColliderObj.Get());
  AnimatorOn();
}

void ToolDrage::AnimatorOn() { Owner().Require<Animator>().SetEnabled(true); }

void ToolDrage::Sound() {
  AudioSource& a = Owner().Require<AudioSource>();
  if (!a.IsPlaying()) a.Play();
}

void ToolDrage::Effect(const Bounds& target, bool flat) {
  SceneObject* copy = GetEngine().Instantiate(*Particl);
  Vec3 c = target.Center();
  // Flat effects keep the template's depth instead of the target's.
  if (flat) c.z = Particl->GetTransform().Position().z;
  copy->GetTransform().SetPositionAndRotation(c, Quat::Identity());
}

void ToolDrage::Update() {
  if (YellowTeeth) BrushTheToothUnder();
  SceneObject* target = ColliderObj.Get();
  if (!target) return;
  const float dt = GetEngine().GetTime().DeltaTime();
  Collider2D& own = Owner().Require<Collider2D>();
  // The boxes are taken again before each check: a check may move the target.
  auto overlapping = [&](bool flag, Bounds& t) {
    // `ColliderObj` is tested again because an earlier check in this frame may have destroyed the
    // target through `_Distroy`.
    if (!flag || !ColliderObj) return false;
    t = target->Require<Collider2D>().WorldBounds();
    return own.WorldBounds().Intersects(t);
  };
  Bounds t;
  // A tooth whose overlay is already gone has nothing left to brush.
  if (target->ChildCount() > 0 && overlapping(YellowTeeth, t)) {
    Effect(t, true);
    Image& overlay = target->Child(0)->Require<Image>();
    // Fades by overlap time, not by frames: from alpha 1 it takes about 0.9 s to reach the 0.1
    // limit used by `HasYellow`.
    overlay.color.a -= dt;
    Log::Info("i am in Update");
    Sound();
  }
  if (overlapping(PlaqueTool, t)) {
    Effect(t, false);
    AnimatorOn();
    _Distroy();
    Sound();
  }
  if (overlapping(Filling, t)) {
    Effect(t, true);
    AnimatorOn();
    _Distroy();
    Sound();
  }
  if (overlapping(DrillTool, t)) {
    Effect(t, false);
    // Twice the brush's rate: alpha 1 is used up in about half a second.
    target->Require<Image>().color.a -= 2 * dt;
    AnimatorOn();
  }
  if (overlapping(Plass, t)) {
    Tray->SetActive(true);
    // As a child of the pliers the tooth travels with them, and TrayTrigger later finds it by its
    // child index. Clearing `Plass` below limits the pliers to one tooth.
    target->SetParent(&Owner(), true);
    target->Require<Collider2D>().SetEnabled(false);
    Plass = false;
    Sound();
  }
  if (overlapping(WaterTool, t)) {
    Effect(t, false);
    AnimatorOn();
    Sound();
  }
}
