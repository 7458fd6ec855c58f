#include "clinic/step_cheer.h"

void StepCheer::Reflect(engine::TypeBuilder<StepCheer>& b) {
  b.Field("emptied", &StepCheer::emptied)
      .Field("filled", &StepCheer::filled)
      .Field("ended", &StepCheer::ended)
      .Field("onStepDone", &StepCheer::onStepDone);
}

namespace {

// Moves each watched object along 0 (not yet seen as `before`) -> 1 (seen)
// -> 2 (seen as `after`: done); returns how many finished this frame.
// An object destroyed before it was done is dropped silently.
template <class Before, class After>
int Advance(const std::vector<engine::Ref<engine::SceneObject>>& objects, std::vector<int>& state, Before before,
            After after) {
  state.resize(objects.size(), 0);
  int done = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    const engine::SceneObject* o = objects[i].Get();
    if (!o || state[i] == 2) continue;
    if (state[i] == 0 && before(*o)) state[i] = 1;
    if (state[i] == 1 && after(*o)) {
      state[i] = 2;
      ++done;
    }
  }
  return done;
}

}  // namespace

void StepCheer::Update() {
  auto active = [](const engine::SceneObject& o) { return o.ActiveInHierarchy(); };
  int done = Advance(
      emptied, emptiedState_, [&](const engine::SceneObject& o) { return active(o) && o.ChildCount() > 0; },
      [&](const engine::SceneObject& o) { return o.ChildCount() == 0; });
  done += Advance(
      filled, filledState_, [&](const engine::SceneObject& o) { return active(o) && o.ChildCount() == 0; },
      [&](const engine::SceneObject& o) { return o.ChildCount() > 0; });
  done += Advance(ended, endedState_, active, [&](const engine::SceneObject& o) { return !active(o); });
  for (int i = 0; i < done; ++i) {
    ++cheers_;
    onStepDone.Invoke();
  }
}
