/*
 * The begin handler publishes the owner in the static ItemBeingDragged and records its position
 * and parent for the end handler, which clears the static again.
 */
#include "clinic/drag_handeler.h"

#include "platform/ui/canvas_group.h"

using namespace engine;

Ref<SceneObject> DragHandeler::ItemBeingDragged;

void DragHandeler::OnBeginDrag(PointerEventData&) {
  ItemBeingDragged = &Owner();
  startPos = GetTransform().Position();
  startParent.Reset(GetTransform().Parent());
  // Lets raycasts pass through the item, so that what lies beneath it can be hit.
  Owner().Require<CanvasGroup>().blocksRaycasts = false;
}

void DragHandeler::OnDrag(PointerEventData& data) { GetTransform().SetPosition({data.position.x, data.position.y, 0}); }

void DragHandeler::OnEndDrag(PointerEventData&) {
  ItemBeingDragged.Reset();
  // Left not blocking, so the item is not hit again through its own graphics.
  Owner().Require<CanvasGroup>().blocksRaycasts = false;
  if (GetTransform().Parent() != startParent.Get()) GetTransform().SetPosition(startPos);
}
