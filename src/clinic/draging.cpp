/*
 * The drag handler moves the piece with the finger and the end handler puts it back at StartPo.
 * Awake reads that position once, so a later change of the resting place is not picked up.
 */
#include "clinic/draging.h"

#include "clinic/tool_drage.h"

using namespace engine;

void Draging::Reflect(TypeBuilder<Draging>& b) {
  b.Handler("OnUIDrag", &Draging::OnUIDrag).Handler("OnUIEndDrag", &Draging::OnUIEndDrag);
}

void Draging::Awake() {
  rect.Reset(dynamic_cast<RectTransform*>(&GetTransform()));
  StartPo = GetTransform().Position();
}

void Draging::OnUIDrag(BaseEventData* eventData) {
  if (auto* p = dynamic_cast<PointerEventData*>(eventData)) MoveWithFinger(GetTransform(), *p);
}

void Draging::OnUIEndDrag(BaseEventData* eventData) {
  if (dynamic_cast<PointerEventData*>(eventData)) GetTransform().SetPosition(StartPo);
}
