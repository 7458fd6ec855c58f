// Base of a component class that is reached through a lazy accessor:
// Instance finds the live component of type T in the loaded scenes, or
// makes one on a new object that survives scene loads.
//
//   class SliderAndMessageManager : public PersistantSingleton<SliderAndMessageManager> {
//     ENGINE_COMPONENT(SliderAndMessageManager, engine::Component)
//     ...
//   };
//
// The base is not a registered component type of its own: a derived class
// names engine::Component as its reflection base. A derived OnDestroy must
// call PersistantSingleton<T>::OnDestroy().
//
// Everything runs on the main thread, yet Instance holds a per-type mutex
// for the whole lookup so that the lazy creation can never run twice even
// if a later caller were on another thread.
#pragma once
#include <mutex>
#include <string>

#include "foundation/singleton_rules.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

template <class T>
class PersistantSingleton : public engine::Component {
 public:
  static T* Instance();

  void OnDestroy() override { applicationIsQuitting = true; }

  static inline bool applicationIsQuitting = false;

 protected:
  static inline engine::Ref<T> _instance;
  static inline std::mutex _lock;
};

template <class T>
T* PersistantSingleton<T>::Instance() {
  std::lock_guard<std::mutex> hold(_lock);
  if (singleton::IsRegistered(_instance)) return _instance.Get();
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  const std::string typeName(T::kTypeName);
  _instance.Reset(e->FindObjectOfType<T>());
  if (e->FindObjectsOfType<T>().size() > 1) {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
        "scene might fix it.");
    return _instance.Get();
  }
  if (!_instance) {
    engine::SceneObject* holder = e->CreateObject("(singleton) " + typeName);
    _instance.Reset(holder->AddComponent<T>());
    e->DontDestroyOnLoad(holder);
    engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + holder->Path() +
                      "' was created with DontDestroyOnLoad.");
  } else {
    engine::Log::Info("[Singleton] Using instance already created: " + _instance->Owner().Name());
  }
  return _instance.Get();
}
