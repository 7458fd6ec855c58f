// Component lookup on an object of six components (a transform, a collider,
// a body, an image, a button and a game script), the way per-frame code and
// the UI pass ask: GetComponent<T> for the last one, for a base class
// (Graphic), and for one that is not there. "Engine" is GetComponent;
// "Cast" is the same loop with dynamic_cast, the floor it replaces.
//   build/default/bench/bench_lookup_bench
// The ratio to read: Engine/K over Cast/K (K: 0 last, 1 base, 2 absent).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/modules.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

using namespace engine;

namespace {

class Script : public Component {
  ENGINE_COMPONENT(Script, Component)
};

constexpr int kObjects = 1000;

struct World {
  std::unique_ptr<Engine> engine;
  std::vector<SceneObject*> objects;
  World() {
    RegisterPlatformModules();
    TypeOf<Script>();
    EngineOptions o;
    o.memorySettings = true;
    o.echoLog = false;
    engine = std::make_unique<Engine>(o);
    for (int i = 0; i < kObjects; ++i) {
      SceneObject* obj = engine->CreateObject("o" + std::to_string(i));
      obj->AddComponent<BoxCollider>();
      obj->AddComponent<Rigidbody>();
      obj->AddComponent<Image>();
      obj->AddComponent<Button>();
      obj->AddComponent<Script>();
      objects.push_back(obj);
    }
    engine->Step(1.0f / 60);
  }
};

template <class T>
T* CastLookup(const SceneObject& o) {
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <bool kEngine>
void Lookup(benchmark::State& state) {
  World w;
  const int kind = int(state.range(0));
  for (auto _ : state) {
    size_t n = 0;
    for (SceneObject* o : w.objects) {
      if (kind == 0) n += (kEngine ? o->GetComponent<Script>() : CastLookup<Script>(*o)) != nullptr;
      else if (kind == 1) n += (kEngine ? o->GetComponent<Graphic>() : CastLookup<Graphic>(*o)) != nullptr;
      else n += (kEngine ? o->GetComponent<Slider>() : CastLookup<Slider>(*o)) != nullptr;
    }
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void Engine_(benchmark::State& s) { Lookup<true>(s); }
void Cast(benchmark::State& s) { Lookup<false>(s); }

}  // namespace

BENCHMARK(Engine_)->Name("Engine")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cast)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
