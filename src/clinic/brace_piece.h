// What a bracket and a rubber have in common: following the finger,
// remembering the slot they touched and locking onto it once they overlap.
#pragma once
#include <string>

#include "platform/physics/contact_listener2d.h"
#include "platform/scene/component.h"
#include "platform/ui/event_data.h"

namespace brace_piece {

// Hides the hint and follows the finger; false (and nothing done) when the
// event carries no pointer data.
bool Drag(engine::Component& piece, const engine::Ref<engine::SceneObject>& pointer, engine::BaseEventData* data);
// Makes the touched object the slot when its tag is `tag`.
void NoteSlot(engine::Collision2D& collision, const std::string& tag, engine::Ref<engine::SceneObject>& slot);
// When the piece's box overlaps the slot's: centres the piece on the slot,
// switches off its collider and pointer events, parents it to the slot and
// switches off the slot's collider. True when it did.
bool PlaceOnSlot(engine::Component& piece, engine::SceneObject& slot);

}  // namespace brace_piece
