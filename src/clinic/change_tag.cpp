/*
 * Update polls the first child's image and acts once, when its alpha is below zero; an alpha of
 * exactly 0 still waits.
 */
#include "clinic/change_tag.h"

#include "clinic/yello_teeth_check.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

using namespace engine;

void ChangeTag::Reflect(TypeBuilder<ChangeTag>& b) { b.Field("ischek", &ChangeTag::ischek); }

void ChangeTag::Update() {
  if (ischek || Owner().Child(0)->Require<Image>().color.a >= 0) return;
  ++yelloTeethCheck::Counter;
  Owner().SetTag("BlackTooth");
  Log::Info("Tag Changed");
  // One count per tooth matters, because nextTool waits for a total of exactly 16.
  ischek = true;
}
