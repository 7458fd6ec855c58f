// Walking at scale: characters with controllers, each with a follower
// (a navigation agent walking after it), among 500 static colliders; a
// path query across a 100 m x 100 m building; a ray cast among 10,000
// colliders through the query index against a scan of every collider.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/character/character_controller.h"
#include "platform/navigation/navigation_system.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics3d_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

using namespace engine;

namespace {

std::unique_ptr<Engine> MakeEngine() {
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  return std::make_unique<Engine>(o);
}

// The object sits at the box's centre, and the dimensions go on the collider, not on the
// transform's scale.
BoxCollider* Box(Engine& e, Vec3 c, Vec3 size) {
  SceneObject* o = e.CreateObject("Box");
  o->GetTransform().SetPosition(c);
  auto* b = o->AddComponent<BoxCollider>();
  b->size = size;
  return b;
}

// A 100 m square building: a floor, outer walls and interior walls and
// pillars on a grid of rooms (500 colliders in all).
void Building(Engine& e, float side = 100) {
  // One unit thick and centred at -0.5, so its top is at y = 0, where the 3 m walls centred at 1.5
  // begin.
  Box(e, {0, -0.5f, 0}, {side + 1, 1, side + 1});
  int made = 1;
  for (float s : {-1.0f, 1.0f}) {
    Box(e, {0, 1.5f, s * side / 2}, {side, 3, 0.4f});
    Box(e, {s * side / 2, 1.5f, 0}, {0.4f, 3, side});
    made += 2;
  }
  // A fixed seed gives each benchmark the same building. With a side of 100 the centres fall
  // between -48 and 48, inside the outer walls.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-side / 2 + 2, side / 2 - 2);
  while (made < 500) {
    Vec3 c{u(rng), 1.5f, u(rng)};
    // A rejected spot does not raise the count, so the total still reaches 500.
    if (std::fabs(c.x) < 3 && std::fabs(c.z) < 3) continue;  // keep the middle clear
    // The count picks the kind in turn: after the floor and four walls it is 5, a piece long in z,
    // then 6 is a pillar and 7 a piece long in x.
    if (made % 3 == 0) Box(e, c, {0.6f, 3, 0.6f});           // pillar
    else if (made % 3 == 1) Box(e, c, {3, 3, 0.3f});         // wall piece
    else Box(e, c, {0.3f, 3, 3});
    ++made;
  }
}

void WalkingCharacters(benchmark::State& state) {
  const int n = int(state.range(0));
  auto engine = MakeEngine();
  Building(*engine);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(-45, 45), dir(-1, 1);
  std::vector<CharacterController*> walkers;
  std::vector<NavMeshAgent*> followers;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = engine->CreateObject("Walker");
    o->GetTransform().SetPosition({u(rng), 0, u(rng)});
    auto* c = o->AddComponent<CharacterController>();
    // Movement comes from SetMoveInput alone, so runs do not depend on a player's input.
    c->readInput = false;
    c->SetMoveInput(Vec3{dir(rng), 0, dir(rng)}.Normalized());
    walkers.push_back(c);
    SceneObject* f = engine->CreateObject("Follower");
    f->GetTransform().SetPosition(o->GetTransform().Position() + Vec3{1, 0, 0});
    followers.push_back(f->AddComponent<NavMeshAgent>());
  }
  // The first step runs before the timing, so what it has to set up stays out of the figure.
  engine->Step(1 / 60.0f);
  int frame = 0;
  for (auto _ : state) {
    // Followers get a new target every 30 frames, half a second, and walkers a new direction every
    // 120. The inner test is only reached on multiples of 30, which works because 120 is one;
    // frame 0 does both.
    if (frame % 30 == 0)
      for (int i = 0; i < n; ++i) {
        followers[size_t(i)]->SetDestination(walkers[size_t(i)]->GetTransform().Position());
        if (frame % 120 == 0) walkers[size_t(i)]->SetMoveInput(Vec3{dir(rng), 0, dir(rng)}.Normalized());
      }
    engine->Step(1 / 60.0f);
    ++frame;
  }
  state.counters["us_per_frame"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WalkingCharacters)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PathAcrossTheBuilding(benchmark::State& state) {
  auto engine = MakeEngine();
  Building(*engine);
  const NavMesh* mesh = engine->GetSystem<NavigationSystem>()->Mesh();
  // Without a mesh there is nothing to query, and the timed loop must not be entered once the run
  // is marked as skipped.
  if (!mesh) {
    state.SkipWithError("no navigation mesh");
    return;
  }
  std::vector<Vec3> corners;
  size_t found = 0;
  for (auto _ : state) {
    // The ends lie near opposite corners, 3 m in from the outer walls' centre lines, so the path
    // has to cross the whole building.
    found += mesh->FindPath({-47, 0, -47}, {47, 0, 47}, corners);
    benchmark::DoNotOptimize(corners.data());
  }
  state.counters["corners"] = double(corners.size());
  state.counters["polygons"] = mesh->PolygonCount();
  // Checked after the loop to keep the test out of the timing; zero means that no query found a
  // path.
  if (found == 0) state.SkipWithError("no path");
}
BENCHMARK(PathAcrossTheBuilding)->Unit(benchmark::kMicrosecond);

void BuildTheBuildingsMesh(benchmark::State& state) {
  auto engine = MakeEngine();
  Building(*engine);
  // Gathered once outside the loop, so the figure is for building the mesh alone.
  NavGeometry g = GatherNavGeometry(engine->GetSystem<Physics3DSystem>()->AllColliders());
  for (auto _ : state) {
    std::string error;
    auto mesh = NavMesh::Build(g, NavBuildSettings{}, error);
    benchmark::DoNotOptimize(mesh.get());
  }
}
// The count is fixed at three instead of being left to the library, which would repeat until it
// had enough time.
BENCHMARK(BuildTheBuildingsMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same world for both ray cast benchmarks, since the seed is fixed. The collider pointers
// refer to objects made in the engine, which is declared first and so destroyed last.
struct Scattered {
  std::unique_ptr<Engine> engine = MakeEngine();
  std::vector<Collider*> colliders;
  std::vector<Ray> rays;
  Scattered() {
    std::mt19937 rng(3);
    // Heights are scaled by 0.05, so centres lie within 12.5 of y = 0 across a 500 m square. The
    // rays start at y = 0 and run nearly level, which keeps them among the boxes.
    std::uniform_real_distribution<float> u(-250, 250), s(0.3f, 3), d(-1, 1);
    for (int i = 0; i < 10000; ++i)
      colliders.push_back(Box(*engine, {u(rng), u(rng) * 0.05f, u(rng)}, {s(rng), s(rng), s(rng)}));
    for (int i = 0; i < 256; ++i)
      rays.push_back(Ray{{u(rng), 0, u(rng)}, Vec3{d(rng), d(rng) * 0.05f, d(rng)}.Normalized()});
  }
};

void RaycastIndexed(benchmark::State& state) {
  Scattered w;
  RaycastHit hit;
  Physics::Raycast(w.rays[0], 200, hit);  // the index is taken once
  size_t i = 0, hits = 0;
  // The 256 rays are used in rotation, so the figure does not hang on one lucky or costly ray.
  for (auto _ : state) hits += Physics::Raycast(w.rays[i++ % w.rays.size()], 200, hit);
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastIndexed)->Unit(benchmark::kMicrosecond);

void RaycastLinearScan(benchmark::State& state) {
  Scattered w;
  std::vector<Shape3D> shapes;
  // Shapes are worked out once, as nothing moves here, so the loop times only the ray tests.
  for (Collider* c : w.colliders) shapes.push_back(c->WorldShape());
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = w.rays[i++ % w.rays.size()];
    // Starting at infinity lets the first hit win, and a ray that hits nothing leaves it there and
    // adds 0 to hits.
    float best = kInfinity, d;
    Vec3 n;
    for (const Shape3D& s : shapes)
      if (RaycastShape(s, r.origin, r.direction, 200, 0, d, n) && d < best) best = d;
    hits += best < kInfinity;
  }
  // Using the total keeps the compiler from dropping the scan as work without a result.
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastLinearScan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
