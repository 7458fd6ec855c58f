// The grid finds exactly the overlapping pairs a test of every pair finds,
// each once, for crowds of small boxes, boxes that only touch, boxes far
// larger than the cells and a box that is not a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/broad_phase.h"

using namespace engine;

namespace {

std::vector<BroadPhase::Pair> EveryPair(const std::vector<Bounds>& boxes) {
  std::vector<BroadPhase::Pair> out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].Intersects(boxes[j])) out.emplace_back(i, j);
  return out;
}

std::vector<Bounds> Crowd(int n, float side, float size, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> p(-side, side), s(0.2f * size, size);
  std::vector<Bounds> out;
  for (int i = 0; i < n; ++i) {
    Vec3 c{p(rng), p(rng) * 0.2f, p(rng)};
    Vec3 h{s(rng), s(rng), s(rng)};
    out.push_back({c - h, c + h});
  }
  return out;
}

TEST(BroadPhase, FindsWhatATestOfEveryPairFindsEachOnce) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Bounds> touching;  // a row of unit boxes sharing faces, and one sharing only a corner
  for (int i = 0; i < 6; ++i) touching.push_back({{float(i), 0, 0}, {float(i + 1), 1, 1}});
  touching.push_back({{6, 1, 1}, {7, 2, 2}});
  std::vector<Bounds> withLarge = Crowd(300, 20, 1, 3);
  withLarge.push_back({{-100, -1, -100}, {100, 0, 100}});  // a floor under everything
  withLarge.push_back({{nan, 0, 0}, {1, 1, 1}});           // not a number: touches nothing
  struct Case {
    const char* name;
    std::vector<Bounds> boxes;
  } cases[] = {
      {"dense crowd", Crowd(2000, 15, 0.6f, 1)},
      {"sparse crowd", Crowd(500, 60, 0.6f, 2)},
      {"touching faces and corners", touching},
      {"large, endless and broken boxes", withLarge},
      {"one box", Crowd(1, 1, 1, 4)},
  };
  BroadPhase grid;
  std::vector<BroadPhase::Pair> found;
  for (const Case& c : cases) {
    grid.FindPairs(c.boxes, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, EveryPair(c.boxes)) << c.name;
    // Twice: the grid keeps its buffers between steps.
    grid.FindPairs(c.boxes, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, EveryPair(c.boxes)) << c.name << ", second step";
  }
}

}  // namespace
