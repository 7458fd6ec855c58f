// Notices that a treatment step is done, by what the child can see, and
// raises `onStepDone` once for each: a container of targets that had some
// and has none left (`emptied`: the plaque spots, the cavities, a tray of
// brackets), a container that had none and got one (`filled`: the tray
// that takes the pulled tooth), or an object that was shown and has gone
// (`ended`: the brushing step, the injection, the tweezers with the new
// tooth). The scene data binds the stars, the cheer and the patient's beam
// to it. It only watches: the steps' own detectors decide and time the
// steps.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class StepCheer : public engine::Component {
  ENGINE_COMPONENT(StepCheer, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<StepCheer>& b);

  std::vector<engine::Ref<engine::SceneObject>> emptied;
  std::vector<engine::Ref<engine::SceneObject>> filled;
  std::vector<engine::Ref<engine::SceneObject>> ended;
  engine::Event onStepDone;

  void Update() override;
  int Cheers() const { return cheers_; }

 private:
  // Per watched object: 0 waiting to be seen in its first state, 1 seen,
  // 2 cheered.
  std::vector<int> emptiedState_, filledState_, endedState_;
  int cheers_ = 0;
};
