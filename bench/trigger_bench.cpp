// Moving trigger boxes: one fixed step of the 3D world against a bare floor
// written here that does the same work on plain arrays: move, gather boxes,
// bucket them into a hashed uniform grid, test pairs, sort them and diff
// them against the last step, calling a listener per enter and exit.
// Density is constant (one unit box per 1.3 cubic units, about three
// overlapping pairs per box, most of them staying), so both sides should
// cost about 10x per 10x boxes.
//   build/default/bench/bench_trigger_bench
// The ratio to read: EngineTriggers/N over BareTriggerFloor/N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kReverseEvery = 100;  // velocities flip so the crowd stays put

// Index i in both vectors is the same box, and both benchmarks copy their start state from here.
struct Layout {
  std::vector<Vec3> pos, vel;
};
// The seed is fixed, so EngineTriggers and BareTriggerFloor start from identical boxes at the same
// n. The side grows with the cube root of n to hold density steady: n = 1000 gives a side of 11
// and a volume of 1331, or 1.331 per box.
Layout MakeLayout(int n) {
  std::mt19937 rng(11);
  const float side = std::cbrt(float(n)) * 1.1f;
  std::uniform_real_distribution<float> p(0, side), v(-2, 2);
  Layout l;
  for (int i = 0; i < n; ++i) {
    // Braces evaluate their items left to right, which fixes the order of the three draws; a plain
    // function call would not.
    l.pos.push_back({p(rng), p(rng), p(rng)});
    l.vel.push_back({v(rng), v(rng), v(rng)});
  }
  return l;
}

// Hears enter and exit only, like most game triggers.
class Counting : public Component, public ContactListener {
  ENGINE_COMPONENT(Counting, Component)
 public:
  static void Reflect(TypeBuilder<Counting>&) {}
  void OnTriggerEnter(Collider&) override { ++entered; }
  void OnTriggerExit(Collider&) override { ++exited; }
  int entered = 0, exited = 0;
};

void EngineTriggers(benchmark::State& state) {
  const int n = int(state.range(0));
  TypeOf<Counting>();  // types register before the first engine is made
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  Engine engine(o);
  Layout l = MakeLayout(n);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < n; ++i) {
    SceneObject* obj = engine.CreateObject("Box");
    obj->GetTransform().SetPosition(l.pos[size_t(i)]);
    auto* b = obj->AddComponent<Rigidbody>();
    // The floor has no forces, so gravity is off here too and the velocity set below is what moves
    // the box.
    b->useGravity = false;
    b->angularDrag = 0;
    b->velocity = l.vel[size_t(i)];
    bodies.push_back(b);
    obj->AddComponent<BoxCollider>()->isTrigger = true;
    obj->AddComponent<Counting>();
  }
  auto* world = engine.GetSystem<Physics3DSystem>();
  // One step before timing, as in BareTriggerFloor, so the overlaps present at the start are not
  // met for the first time in the timed loop.
  world->OnFixedStep(kStep);
  int k = 0;
  for (auto _ : state) {
    world->OnFixedStep(kStep);
    // 100 steps of 0.02 s are 2 s, so at up to 2 units/s a box drifts about 4 units along an axis
    // before it turns back.
    if (++k % kReverseEvery == 0) {
      state.PauseTiming();
      for (Rigidbody* b : bodies) b->velocity = b->velocity * -1.0f;
      state.ResumeTiming();
    }
  }
  state.counters["pairs"] = double(world->ContactCount());
}

// The floor.
struct BareListener {
  // Listeners are called through a virtual base so the floor pays for dispatch, as a
  // ContactListener call does.
  virtual ~BareListener() = default;
  virtual void Enter(uint32_t other) = 0;
  virtual void Exit(uint32_t other) = 0;
};
struct BareCounting : BareListener {
  void Enter(uint32_t) override { ++entered; }
  void Exit(uint32_t) override { ++exited; }
  int entered = 0, exited = 0;
};

// Boxes are known by their index into pos, vel and listeners, so all three must have the same
// length before Step runs. The working vectors are members so that their memory is reused from
// step to step.
struct BareWorld {
  std::vector<Vec3> pos, vel;
  std::vector<Bounds> boxes;
  std::vector<std::unique_ptr<BareListener>> listeners;
  // One entry for each grid cell a box touches. The bucket is kept so that the sorting pass need
  // not hash again.
  struct Cell {
    int32_t x, y, z;
    uint32_t box, bucket;
  };
  std::vector<Cell> cells, sorted;
  std::vector<uint32_t> cursor;
  std::vector<uint64_t> pairs, previous;

  // The cast rounds towards zero, so a negative fraction needs one less: -0.5 casts to 0, is below
  // it and gives -1, while 2.5 stays 2. The value must fit in 32 bits.
  static int32_t Floor(float v) {
    int32_t i = int32_t(v);
    return i - (v < float(i));
  }
  // Going through uint32_t stops a negative coordinate from filling the upper 32 bits with ones.
  // Different cells can still share a hash, so Step compares coordinates as well.
  static uint32_t Hash(int32_t x, int32_t y, int32_t z) {
    uint64_t h =
        (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) << 21) ^ uint64_t(uint32_t(z));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return uint32_t(h);
  }

  void Step(float dt) {
    const size_t n = pos.size();
    boxes.resize(n);
    for (size_t i = 0; i < n; ++i) {
      pos[i] += vel[i] * dt;
      boxes[i] = {pos[i] - Vec3{0.5f, 0.5f, 0.5f}, pos[i] + Vec3{0.5f, 0.5f, 0.5f}};
    }
    const float inv = 1.0f / 2.0f;  // cells twice the box size
    cells.clear();
    for (uint32_t i = 0; i < n; ++i) {
      Vec3 lo = boxes[i].min * inv, hi = boxes[i].max * inv;
      // A unit box in cells of 2 covers one or two cells per axis, so it adds one to eight
      // entries. From x = 1.5 to 2.5 the scaled ends are 0.75 and 1.25, which gives cells 0 and 1.
      for (int32_t x = Floor(lo.x); x <= Floor(hi.x); ++x)
        for (int32_t y = Floor(lo.y); y <= Floor(hi.y); ++y)
          for (int32_t z = Floor(lo.z); z <= Floor(hi.z); ++z) cells.push_back({x, y, z, i, 0});
    }
    // A power of two lets the mask below replace a division; 20 entries get 32 buckets.
    size_t buckets = 16;
    while (buckets < cells.size()) buckets *= 2;
    cursor.assign(buckets, 0);
    for (Cell& c : cells) ++cursor[c.bucket = Hash(c.x, c.y, c.z) & uint32_t(buckets - 1)];
    uint32_t start = 0;
    // Turns counts into start offsets: 2, 0, 3 becomes 0, 2, 2.
    for (uint32_t& c : cursor) {
      uint32_t k = c;
      c = start;
      start += k;
    }
    sorted.resize(cells.size());
    // Each placement moves its bucket's cursor on by one, so a bucket's entries end up side by
    // side, which the pair scan relies on.
    for (const Cell& c : cells) sorted[cursor[c.bucket]++] = c;
    pairs.clear();
    for (size_t p = 0; p < sorted.size(); ++p) {
      const Cell& c = sorted[p];
      for (size_t q = p + 1; q < sorted.size() && sorted[q].bucket == c.bucket; ++q) {
        const Cell& d = sorted[q];
        // Sharing a bucket does not mean sharing a cell.
        if (d.x != c.x || d.y != c.y || d.z != c.z) continue;
        const Bounds &a = boxes[c.box], &b = boxes[d.box];
        if (!a.Intersects(b)) continue;
        // Two boxes can meet in several cells, so the pair counts only in the cell that holds the
        // low corner of their overlap. With an overlap from x = 1.8 to 2.3 both boxes are in cells
        // 0 and 1, and only cell 0 reports it. Without this the pair would be listed twice and
        // break the comparison with the last step.
        if (Floor(std::max(a.min.x, b.min.x) * inv) != c.x || Floor(std::max(a.min.y, b.min.y) * inv) != c.y ||
            Floor(std::max(a.min.z, b.min.z) * inv) != c.z)
          continue;
        // The smaller index goes in the upper half, so a pair has one key whichever box came
        // first.
        uint32_t lo = std::min(c.box, d.box), hi = std::max(c.box, d.box);
        pairs.push_back(uint64_t(lo) << 32 | hi);
      }
    }
    std::sort(pairs.begin(), pairs.end());
    size_t i = 0, j = 0;
    // Walks two sorted lists together. A key only in pairs is an enter, one only in previous is an
    // exit, and one in both has stayed and calls nobody. With pairs 1, 4 and previous 1, 3, key 1
    // stays, 3 exits and 4 enters.
    while (i < pairs.size() || j < previous.size()) {
      if (j >= previous.size() || (i < pairs.size() && pairs[i] < previous[j])) {
        uint32_t a = uint32_t(pairs[i] >> 32), b = uint32_t(pairs[i]);
        listeners[a]->Enter(b);
        listeners[b]->Enter(a);
        ++i;
      } else if (i >= pairs.size() || previous[j] < pairs[i]) {
        uint32_t a = uint32_t(previous[j] >> 32), b = uint32_t(previous[j]);
        listeners[a]->Exit(b);
        listeners[b]->Exit(a);
        ++j;
      } else {
        ++i, ++j;
      }
    }
    // This step's pairs become the ones to compare with next time, and the old buffer is cleared
    // and refilled by the next step.
    previous.swap(pairs);
  }
};

void BareTriggerFloor(benchmark::State& state) {
  const int n = int(state.range(0));
  Layout l = MakeLayout(n);
  BareWorld w;
  w.pos = l.pos;
  w.vel = l.vel;
  // Step calls listeners by box index without a check, so each box needs one before the first
  // step.
  for (int i = 0; i < n; ++i) w.listeners.push_back(std::make_unique<BareCounting>());
  w.Step(kStep);
  int k = 0;
  for (auto _ : state) {
    w.Step(kStep);
    if (++k % kReverseEvery == 0) {
      state.PauseTiming();
      for (Vec3& v : w.vel) v = v * -1.0f;
      state.ResumeTiming();
    }
  }
  // After the swap in Step, the latest pairs are in previous.
  state.counters["pairs"] = double(w.previous.size());
}

}  // namespace

BENCHMARK(EngineTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareTriggerFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
