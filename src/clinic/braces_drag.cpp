/*
 * Drag events move the bracket, collisions record a slot in ColliderOBj, and Update tries to lock
 * onto that slot each frame until it succeeds. Start has to find the ToolController before a drag
 * ends, since the end handler runs a sequence taken from it.
 */
#include "clinic/braces_drag.h"

#include "clinic/brace_piece.h"
#include "clinic/tool_controller.h"
#include "platform/audio/audio_source.h"

using namespace engine;

void BracesDrag::Reflect(TypeBuilder<BracesDrag>& b) {
  b.Field("OtherTag", &BracesDrag::OtherTag)
      .Field("Pointer", &BracesDrag::Pointer)
      .Field("ColliderOBj", &BracesDrag::ColliderOBj)
      .Handler("OnUIDrag", &BracesDrag::OnUIDrag)
      .Handler("OnUIEndDrag", &BracesDrag::OnUIEndDrag);
}

void BracesDrag::Awake() { rect.Reset(dynamic_cast<RectTransform*>(&GetTransform())); }

void BracesDrag::Start() { script.Reset(GetComponent<ToolController>()); }

void BracesDrag::OnUIDrag(BaseEventData* eventData) { brace_piece::Drag(*this, Pointer, eventData); }

void BracesDrag::OnUIEndDrag(BaseEventData* eventData) {
  if (!dynamic_cast<PointerEventData*>(eventData)) return;
  StartSequence(script->ReseRotation(), "ReseRotation");
  Owner().Require<AudioSource>().Stop();
}

void BracesDrag::OnCollisionEnter2D(Collision2D& collision) { brace_piece::NoteSlot(collision, OtherTag, ColliderOBj); }

void BracesDrag::Update() {
  SceneObject* slot = ColliderOBj.Get();
  if (!slot || !brace_piece::PlaceOnSlot(*this, *slot)) return;
  // Ends the polling after one success, so the placement and its sound are not repeated.
  SetEnabled(false);
  AudioSource& sound = Owner().Require<AudioSource>();
  if (!sound.IsPlaying()) sound.Play();
}
