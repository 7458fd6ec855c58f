// An engine with the animation test assets and probes registered.
#pragma once
#include <string>

#include "platform/anim/anim_probes.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "support/fixture.h"

namespace anim_test {

struct AnimTest : testing_support::EngineTest {
  void SetUp() override {
    // Systems are made when the engine is; the stand-in must be known first.
    engine::SystemRegistry::Get().Add<TweenSlot>(engine::kOrderTween);
    engine::TypeOf<Tint>();
    engine::TypeOf<Receiver>();
    engine::TypeOf<StageListener>();
    engine::TypeOf<HandSetter>();
    engine::TypeOf<Pusher>();
    EngineTest::SetUp();
    Calls().clear();
    TweenSlot::Recording() = false;
  }
  // A fresh engine, for tables of cases.
  void Restart() {
    engine.reset();
    SetUp();
  }
  // `objects` is the scene's object list; the scene loads the test assets.
  bool Load(const std::string& objects) {
    return LoadSceneText(R"({"name": "Anim", "assets": ["../tests/platform/anim/anim_test.assets.json"], "objects": )" +
                         objects + "}");
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Run(int frames) { Frames(frames, 0.1f); }
};

}  // namespace anim_test
