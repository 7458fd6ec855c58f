// The per-frame pass of the engine against a bare C++ loop doing the same
// work: every object bobs, y = base + amp * sin(speed * t). Both sides use
// two classes behind one virtual call, so the compiler cannot devirtualise
// either, both read the time from the same place, and both take the
// engine's Sin, as the game's behaviours do (the C library's sinf would
// measure the desktop's C library against the browser build's). "Writes" variants
// store the result in the object's Transform (engine) or in a separately
// allocated position (bare); the others keep it in the object itself.
//   build/default/bench/bench_frame_bench
// The ratio to read: Engine*/N over Bare*/N at the same N and variant.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/modules.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

namespace {

float gTime = 0;  // both sides read the frame time from here

// Two behaviours, each in a variant that writes its Transform and one
// that does not (distinct names: the type registry keys by name).
#define BENCH_BEHAVIOUR(Name, Write, Base, Sign, Phase)                \
  class Name : public Component {                                      \
    ENGINE_COMPONENT(Name, Component)                                  \
   public:                                                             \
    static void Reflect(TypeBuilder<Name>&) {}                         \
    void Update() override {                                           \
      y = base Sign amp * Sin(speed * gTime + (Phase));                \
      if constexpr (Write) GetTransform().SetLocalPosition({x, y, 0}); \
    }                                                                  \
    float base = (Base), amp = 0.5f, speed = 2, x = 0, y = 0;          \
  };
BENCH_BEHAVIOUR(Bob, false, 1, +, 0)
BENCH_BEHAVIOUR(Sway, false, 2, -, 1)
BENCH_BEHAVIOUR(BobW, true, 1, +, 0)
BENCH_BEHAVIOUR(SwayW, true, 2, -, 1)

template <bool kWrite>
struct EngineTypes {
  using A = Bob;
  using B = Sway;
};
template <>
struct EngineTypes<true> {
  using A = BobW;
  using B = SwayW;
};

// The bare floor: the same two behaviours and the same position.
struct BarePosition {
  Vec3 p;
};
struct BareBase {
  virtual ~BareBase() = default;
  virtual void Update() = 0;
};
template <bool kWrite>
struct BareBob : BareBase {
  void Update() override {
    y = base + amp * Sin(speed * gTime + 0);
    if constexpr (kWrite) pos->p = {x, y, 0};
  }
  float base = 1, amp = 0.5f, speed = 2, x = 0, y = 0;
  BarePosition* pos = nullptr;
};
template <bool kWrite>
struct BareSway : BareBase {
  void Update() override {
    y = base - amp * Sin(speed * gTime + 1);
    if constexpr (kWrite) pos->p = {x, y, 0};
  }
  float base = 2, amp = 0.5f, speed = 2, x = 0, y = 0;
  BarePosition* pos = nullptr;
};

template <bool kWrite>
void EnginePass(benchmark::State& state) {
  RegisterPlatformModules();
  using A = typename EngineTypes<kWrite>::A;
  using B = typename EngineTypes<kWrite>::B;
  // Types register before the first engine is made.
  TypeOf<Bob>();
  TypeOf<Sway>();
  TypeOf<BobW>();
  TypeOf<SwayW>();
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  Engine e(o);
  const int n = int(state.range(0));
  for (int i = 0; i < n; ++i) {
    SceneObject* obj = e.CreateObject("o" + std::to_string(i));
    if (i % 2) obj->AddComponent<A>()->x = float(i);
    else obj->AddComponent<B>()->x = float(i);
  }
  e.Step(1.0f / 60);  // starts them
  for (auto _ : state) {
    gTime += 1.0f / 60;
    e.PhaseUpdate();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <bool kWrite>
void BarePass(benchmark::State& state) {
  const int n = int(state.range(0));
  std::vector<std::unique_ptr<BareBase>> items;
  std::vector<std::unique_ptr<BarePosition>> positions;
  for (int i = 0; i < n; ++i) {
    positions.push_back(std::make_unique<BarePosition>());
    if (i % 2) {
      auto b = std::make_unique<BareBob<kWrite>>();
      b->x = float(i);
      b->pos = positions.back().get();
      items.push_back(std::move(b));
    } else {
      auto b = std::make_unique<BareSway<kWrite>>();
      b->x = float(i);
      b->pos = positions.back().get();
      items.push_back(std::move(b));
    }
  }
  for (auto _ : state) {
    gTime += 1.0f / 60;
    for (auto& p : items) p->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void EngineNoWrites(benchmark::State& s) { EnginePass<false>(s); }
void BareNoWrites(benchmark::State& s) { BarePass<false>(s); }
void EngineWrites(benchmark::State& s) { EnginePass<true>(s); }
void BareWrites(benchmark::State& s) { BarePass<true>(s); }

}  // namespace

BENCHMARK(EngineNoWrites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareNoWrites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineWrites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWrites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
