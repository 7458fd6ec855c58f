// The patient's feelings, shown on the face around the mouth: calm, a wince
// while an instrument that hurts is in the mouth (the drill, the syringe,
// the pliers) or while the injection is going in, and a beam for a while
// after a step is done (`Beam()`, bound to the step cheer); a hurt shows at
// once, over a beam that is still running. Exactly one of
// `calm`, `wince` and `beam` (groups of eyes, brows and cheeks) is shown.
// It only looks: it changes no instrument, target or step.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class PatientFace : public engine::Component {
  ENGINE_COMPONENT(PatientFace, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PatientFace>& b);

  engine::Ref<engine::SceneObject> calm;
  engine::Ref<engine::SceneObject> wince;
  engine::Ref<engine::SceneObject> beam;
  // The mouth: an instrument of `hurtingTools` hurts while its rectangle
  // overlaps this one (at rest in its holder it is outside it).
  engine::Ref<engine::SceneObject> mouthArea;
  std::vector<engine::Ref<engine::SceneObject>> hurtingTools;
  std::vector<engine::Ref<engine::SceneObject>> hurtingWhileActive;
  float beamSeconds = 2;  // scaled time

  enum class Mood { Calm, Wince, Beam };

  void OnEnable() override;
  void Update() override;

  void Beam();
  Mood Current() const { return mood_; }
  // True while something hurts (whatever the face shows).
  bool Hurting() const;

 private:
  void Show(Mood m);
  Mood mood_ = Mood::Calm;
  float beamLeft_ = 0;
};
