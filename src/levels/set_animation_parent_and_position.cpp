/*
 * The staging can be reached in two ways: through this object's own trigger, or by a direct call
 * to UpdatePositionAndAnimation, as LevelInfo makes. Only the trigger path shows the fade image
 * and enables the WEIGHT module.
 */
#include "levels/set_animation_parent_and_position.h"

#include "exams/modules_manager.h"
#include "levels/kelvaro_game_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void SetAnimationParentAndPosition::Reflect(TypeBuilder<SetAnimationParentAndPosition>& b) {
  using S = SetAnimationParentAndPosition;
  b.Field("setAnimation", &S::setAnimation)
      .Field("objectToAnimate", &S::objectToAnimate)
      .Field("newPosition", &S::newPosition)
      .Field("animationString", &S::animationString)
      .Field("EnableAnimation", &S::EnableAnimation)
      .Field("animator", &S::animator)
      .Field("checkTrigger", &S::checkTrigger)
      .Field("enableFadeImage", &S::enableFadeImage)
      .Field("triggerObjName", &S::triggerObjName)
      .Handler("UpdatePositionAndAnimation", &S::UpdatePositionAndAnimation);
}

void SetAnimationParentAndPosition::OnTriggerEnter(Collider& other) {
  // With checkTrigger off, entries are ignored and only direct calls stage the character. The name
  // test accepts any name that contains the text, so "Guard" matches "Guard_2".
  if (!checkTrigger || other.Owner().Name().find(triggerObjName) == std::string::npos) return;
  if (enableFadeImage) KelvaroGameManager::instance->fadeImage->SetActive(true);
  UpdatePositionAndAnimation();
  ModulesManager::instance->EnableModule(Modules::WEIGHT);
}

void SetAnimationParentAndPosition::UpdatePositionAndAnimation() {
  if (setAnimation) animator->SetBool(animationString, EnableAnimation);
  SceneObject& who = *objectToAnimate;
  Transform& place = *newPosition;
  // The pose is written after the parent is set, so the final place does not depend on what
  // SetParent does with the old one.
  who.SetParent(&place.Owner());
  who.GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
}
