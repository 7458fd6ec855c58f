// One fixed step of the physics-lite worlds with N moving colliders at a
// constant density (the area grows with N), so a near-linear broad phase
// costs about 10x from 500 to 5,000 colliders and a quadratic one 100x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d_system.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/sphere_collider.h"
#include "platform/runtime/engine.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
// 100 steps of 0.02 s are 2 s, so at up to 2 units/s a body's own velocity carries it at most
// about 4 units along an axis before it is turned back.
constexpr int kReverseEvery = 100;  // velocities flip so the crowd stays put

std::unique_ptr<Engine> MakeEngine() {
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  return std::make_unique<Engine>(o);
}

// Builds a fresh crowd from a fixed seed on each call, so every run at the same n starts from the
// same layout, then times the 2D system's step alone, without a whole engine frame.
void Step2D(benchmark::State& state) {
  const int n = int(state.range(0));
  auto engine = MakeEngine();
  std::mt19937 rng(7);
  // For n = 500 the side is about 67 and for 5000 about 212; side * side / n stays 9, so the
  // number of neighbours per collider does not grow with n.
  const float side = std::sqrt(float(n)) * 3;  // one collider per 9 square units
  std::uniform_real_distribution<float> pos(0, side), vel(-2, 2);
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = engine->CreateObject("Body");
    o->GetTransform().SetPosition({pos(rng), pos(rng), 0});
    auto* b = o->AddComponent<Rigidbody2D>();
    b->gravityScale = 0;
    b->velocity = {vel(rng), vel(rng)};
    bodies.push_back(b);
    // Odd bodies get circles and even ones boxes, both one unit across, so box-box, circle-circle
    // and mixed pairs all occur at a similar size.
    if (i % 2) o->AddComponent<CircleCollider2D>()->radius = 0.5f;
    else o->AddComponent<BoxCollider2D>()->size = {1, 1};
  }
  auto* world = engine->GetSystem<Physics2DSystem>();
  int k = 0;
  for (auto _ : state) {
    world->OnFixedStep(kStep);
    if (++k % kReverseEvery == 0) {
      // The flip visits all n bodies, so the clock stops for it; otherwise every hundredth step
      // would add that loop to the measured time.
      state.PauseTiming();
      for (Rigidbody2D* b : bodies) b->velocity = b->velocity * -1.0f;
      state.ResumeTiming();
    }
  }
  // Read once after the loop, so it describes the last step and can differ between runs with other
  // iteration counts.
  state.counters["pairs"] = double(world->ContactCount());
}

void Step3D(benchmark::State& state) {
  const int n = int(state.range(0));
  auto engine = MakeEngine();
  std::mt19937 rng(11);
  // 2.5 cubed is 15.6 cubic units per collider: the side is about 19.8 for n = 500 and 42.7 for
  // 5000.
  const float side = std::cbrt(float(n)) * 2.5f;  // one collider per ~16 cubic units
  std::uniform_real_distribution<float> pos(0, side), vel(-2, 2);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = engine->CreateObject("Body");
    o->GetTransform().SetPosition({pos(rng), pos(rng), pos(rng)});
    auto* b = o->AddComponent<Rigidbody>();
    // With gravity on, the bodies would gather downward speed and the density would no longer
    // hold.
    b->useGravity = false;
    b->velocity = {vel(rng), vel(rng), vel(rng)};
    bodies.push_back(b);
    switch (i % 3) {
      case 0: o->AddComponent<BoxCollider>(); break;
      case 1: o->AddComponent<SphereCollider>(); break;
      default: o->AddComponent<CapsuleCollider>()->height = 1.5f; break;
    }
  }
  auto* world = engine->GetSystem<Physics3DSystem>();
  int k = 0;
  for (auto _ : state) {
    world->OnFixedStep(kStep);
    if (++k % kReverseEvery == 0) {
      state.PauseTiming();
      for (Rigidbody* b : bodies) b->velocity = b->velocity * -1.0f;
      state.ResumeTiming();
    }
  }
  state.counters["pairs"] = double(world->ContactCount());
}

}  // namespace

BENCHMARK(Step2D)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step3D)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
