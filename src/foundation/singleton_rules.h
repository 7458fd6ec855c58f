// How a component becomes the one registered instance of its class.
//
// Each class keeps a static Ref to its instance. A Ref reads empty once
// its component is destroyed, and a component whose destruction is
// already queued for the end of this frame counts as absent too: that is
// what lets a reloaded scene register fresh managers while the ones of
// the scene being torn down are still on their way out.
#pragma once
#include "platform/reflect/reference.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace singleton {

// True when `instance` names a live component that is not being destroyed.
template <class T>
bool IsRegistered(const engine::Ref<T>& instance) {
  T* t = instance.Get();
  return t && !t->IsDestroyPending() && !t->Owner().IsDestroyPending();
}

// Registers if absent: a second live component stays alive, unregistered.
template <class T>
void RegisterIfAbsent(engine::Ref<T>& instance, T* self) {
  if (!IsRegistered(instance)) instance.Reset(self);
}

// Keeps the first and destroys the newcomer's whole scene object. Returns
// whether `self` is (or just became) the registered instance.
template <class T>
bool KeepFirstDestroyNewcomer(engine::Ref<T>& instance, T* self) {
  if (!IsRegistered(instance)) {
    instance.Reset(self);
    return true;
  }
  if (instance.Get() == self) return true;
  self->GetEngine().Destroy(&self->Owner());
  return false;
}

// As above, and the newcomer's object is marked to survive scene loads in
// both cases (a doomed object goes with its destruction regardless).
template <class T>
bool KeepFirstDestroyNewcomerPersist(engine::Ref<T>& instance, T* self) {
  bool kept = KeepFirstDestroyNewcomer(instance, self);
  self->GetEngine().DontDestroyOnLoad(&self->Owner());
  return kept;
}

// Keeps the first and destroys only the new component (its object stays);
// otherwise registers and marks its object to survive scene loads.
template <class T>
bool KeepFirstDestroyComponentPersist(engine::Ref<T>& instance, T* self) {
  if (IsRegistered(instance) && instance.Get() != self) {
    self->GetEngine().Destroy(self);
    return false;
  }
  instance.Reset(self);
  self->GetEngine().DontDestroyOnLoad(&self->Owner());
  return true;
}

// Registers when started, replacing any earlier registration.
template <class T>
void RegisterAlways(engine::Ref<T>& instance, T* self) {
  instance.Reset(self);
}

}  // namespace singleton
