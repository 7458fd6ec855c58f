/*
 * A drag moves the piece, a collision writes the slot reference, and an overlap test locks the
 * piece in place. The caller keeps the slot reference between these steps and decides when to try
 * the placement.
 */
#include "clinic/brace_piece.h"

#include "clinic/tool_drage.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_trigger.h"

using namespace engine;

namespace brace_piece {

bool Drag(Component& piece, const Ref<SceneObject>& pointer, BaseEventData* data) {
  auto* p = dynamic_cast<PointerEventData*>(data);
  if (!p) return false;
  pointer->SetActive(false);
  MoveWithFinger(piece.GetTransform(), *p);
  return true;
}

void NoteSlot(Collision2D& collision, const std::string& tag, Ref<SceneObject>& slot) {
  SceneObject& other = collision.OtherObject();
  if (!other.CompareTag(tag)) return;
  Log::Info("Bracess On Point");
  // A later touch of another object with the tag replaces the slot.
  slot = &other;
}

bool PlaceOnSlot(Component& piece, SceneObject& slot) {
  SceneObject& self = piece.Owner();
  Collider2D& own = self.Require<Collider2D>();
  Collider2D& target = slot.Require<Collider2D>();
  // Read while the slot's collider is still on; this one box serves both the overlap test and the
  // centre.
  Bounds box = target.WorldBounds();
  if (!own.WorldBounds().Intersects(box)) return false;
  piece.GetTransform().SetPosition(box.Center());
  own.SetEnabled(false);
  self.Require<EventTrigger>().SetEnabled(false);
  self.SetParent(&slot);
  target.SetEnabled(false);
  return true;
}

}  // namespace brace_piece
