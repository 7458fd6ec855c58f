/*
 * Saves its world position at start and returns there on each update that finds the image's fill
 * at exactly 0.
 */
#include "exams/waterdrop.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

using namespace engine;

void Waterdrop::Start() { Pos = GetTransform().Position(); }

void Waterdrop::Update() {
  if (Owner().Require<Image>().fillAmount == 0) GetTransform().SetPosition(Pos);
}
