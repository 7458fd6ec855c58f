// An instrument the child drags over the teeth. While its collider
// overlaps the current target it works on it every frame, by the kinds set
// on it (toothbrush, scraper, filler, drill, pliers, water spray).
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"

class ToolController;

class ToolDrage : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(ToolDrage, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ToolDrage>& b);

  std::string OtherTag;
  engine::Ref<engine::SceneObject> Particl;  // effect template copied onto the target
  engine::Ref<engine::SceneObject> Pointer;  // hint hidden at the first drag
  bool YellowTeeth = false;
  bool PlaqueTool = false;
  bool Filling = false;
  bool DrillTool = false;
  bool Plass = false;  // pliers; cleared after the first pick
  bool WaterTool = false;
  engine::Ref<engine::SceneObject> ColliderObj;  // the current target
  engine::Ref<engine::SceneObject> Tray;
  std::vector<engine::Ref<engine::SceneObject>> TeethColiders;

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<ToolController> script;
  engine::Vec3 downScale;
  engine::Vec3 upScale;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnUIDrag(engine::BaseEventData* eventData);
  void OnUIEndDrag(engine::BaseEventData* eventData);
  void _Distroy();

  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  // A toothbrush rubs the tooth most under it that still has yellow on it,
  // whichever way it came in: a tooth it touched first, or a clean one it
  // still touches, never keeps it from the dirty tooth it rubs. The teeth
  // it touched and still overlaps are the candidates.
  void BrushTheToothUnder();
  void Touched(engine::SceneObject& target);
  std::vector<engine::Ref<engine::SceneObject>> touched_;
  void SetTeethColliders(bool on);
  void Sound();
  void Effect(const engine::Bounds& target, bool flat);
  void AnimatorOn();
};

// Moves an object with the pointer's movement since the previous event.
void MoveWithFinger(engine::Transform& t, const engine::PointerEventData& p);
