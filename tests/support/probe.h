// A component that records its lifecycle calls, for order tests.
#pragma once
#include <string>
#include <vector>
#include "support/test_types.h"

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace testing_support {

// One list shared by every file that includes this header. Nothing here empties it between tests
// except TakeSaid, so a test that checks exact order should start by clearing it.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// What probes were told to `Say` since the last call (and forgets it).
inline std::vector<std::string> TakeSaid() {
  std::vector<std::string> said;
  for (const std::string& c : Calls())
    if (c.find(".Say ") != std::string::npos) said.push_back(c);
  // Drops the lifecycle entries too, not just the Say ones returned, so call order has to be
  // checked before this is called.
  Calls().clear();
  return said;
}

class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe, engine::Component)
 public:
  // ticks and recordUpdates are not registered here, so tests reach them through the C++ object.
  static void Reflect(engine::TypeBuilder<Probe>& b) {
    b.Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("target", &Probe::target)
        .Field("other", &Probe::other)
        .Field("targets", &Probe::targets)
        .Field("onPoke", &Probe::onPoke)
        .Handler("Poke", &Probe::Poke)
        .Handler("SetCount", &Probe::SetCount)
        .Handler("Say", &Probe::Say)
        .Handler("Throw", &Probe::Throw)
        .Timed("Tick", &Probe::Tick)
        .Sequence("Waiter", &Probe::Waiter);
  }
  std::string label = "p";
  int count = 0;
  float speed = 1.5f;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Probe> other;
  std::vector<engine::Ref<engine::SceneObject>> targets;
  engine::Event onPoke;
  int ticks = 0;

  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override { Rec("Update"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
  void Poke() {
    // Recorded before the event is invoked, so this entry comes ahead of anything the listeners
    // record.
    Rec("Poke");
    onPoke.Invoke();
  }
  void SetCount(int c) { count = c; }
  void Say(std::string s) { Rec("Say " + s); }
  void Throw() { (void)target->Name(); }
  void Tick() {
    ++ticks;
    Rec("Tick");
  }
  // Runs in two parts around the wait. A sequence stopped during that second leaves only the begin
  // entry.
  engine::Sequence Waiter() {
    Rec("Waiter begin");
    co_await engine::Wait::Seconds(1);
    Rec("Waiter end");
  }
  bool recordUpdates = false;

 private:
  void Rec(const std::string& what) {
    // Updates would add an entry per frame, so they are left out unless a test asks for them.
    if (what == "Update" && !recordUpdates) return;
    Calls().push_back(label + "." + what);
  }
};

// The macro defines a static in each source file that includes this header, so the same
// registration can be listed and run more than once.
TEST_COMPONENT_TYPES(Probe);

}  // namespace testing_support
