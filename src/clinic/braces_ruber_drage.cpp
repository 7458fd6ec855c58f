/*
 * Dragging, noting the slot and locking on go through the shared brace_piece steps. Update polls
 * the noted slot and, after each successful placement, sets the rubber's rotation as well. The
 * ToolController found in Start supplies the sequence run when a drag ends.
 */
#include "clinic/braces_ruber_drage.h"

#include "clinic/brace_piece.h"
#include "clinic/tool_controller.h"
#include "platform/scene/transform.h"

using namespace engine;

void BracesRuberDrage::Reflect(TypeBuilder<BracesRuberDrage>& b) {
  b.Field("OtherTag", &BracesRuberDrage::OtherTag)
      .Field("Pointer", &BracesRuberDrage::Pointer)
      .Field("ColliderOBj", &BracesRuberDrage::ColliderOBj)
      .Handler("OnUIDrag", &BracesRuberDrage::OnUIDrag)
      .Handler("OnUIEndDrag", &BracesRuberDrage::OnUIEndDrag);
}

void BracesRuberDrage::Awake() { rect.Reset(dynamic_cast<RectTransform*>(&GetTransform())); }

void BracesRuberDrage::Start() { script.Reset(GetComponent<ToolController>()); }

void BracesRuberDrage::OnUIDrag(BaseEventData* eventData) { brace_piece::Drag(*this, Pointer, eventData); }

void BracesRuberDrage::OnUIEndDrag(BaseEventData* eventData) {
  // An event without pointer data starts no sequence.
  if (dynamic_cast<PointerEventData*>(eventData)) StartSequence(script->ReseRotation(), "ReseRotation");
}

void BracesRuberDrage::OnCollisionEnter2D(Collision2D& collision) {
  brace_piece::NoteSlot(collision, OtherTag, ColliderOBj);
}

void BracesRuberDrage::Update() {
  // Null until a collision with an object tagged OtherTag has been noted.
  SceneObject* slot = ColliderOBj.Get();
  if (!slot || !brace_piece::PlaceOnSlot(*this, *slot)) return;
  // The quaternion's x and y taken as angles: both are 0 for a rubber
  // turned only about the screen axis, so it ends upright.
  Quat q = GetTransform().Rotation();
  // A quarter turn about z is roughly the quaternion (0, 0, 0.707, 0.707), so this becomes
  // Euler(0, 0, 0) and the turn is dropped.
  GetTransform().SetRotation(Quat::Euler(q.x, q.y, 0));
}
