// Remembered world values: whatever changes (a local value anywhere above,
// a re-parenting, an instantiated copy), a query gives exactly what a fresh
// walk up the hierarchy computes.
#include <gtest/gtest.h>

#include <random>

#include "platform/scene/transform.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// The world pose from the local values alone, walking up every time.
Pose Walk(const Transform& t) {
  const Transform* p = t.Parent();
  if (!p) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  Pose pw = Walk(*p);
  return {pw.position + pw.rotation * Vec3::Scale(t.LocalPosition(), pw.scale),
          (pw.rotation * t.LocalRotation()).Normalized(), Vec3::Scale(pw.scale, t.LocalScale())};
}

void ExpectSame(const Transform& t) {
  Pose w = Walk(t);
  Vec3 p = t.Position(), s = t.LossyScale();
  Quat r = t.Rotation();
  EXPECT_EQ(p.x, w.position.x);
  EXPECT_EQ(p.y, w.position.y);
  EXPECT_EQ(p.z, w.position.z);
  EXPECT_EQ(r.x, w.rotation.x);
  EXPECT_EQ(r.y, w.rotation.y);
  EXPECT_EQ(r.z, w.rotation.z);
  EXPECT_EQ(r.w, w.rotation.w);
  EXPECT_EQ(s.x, w.scale.x);
  EXPECT_EQ(s.y, w.scale.y);
  EXPECT_EQ(s.z, w.scale.z);
}

struct TransformCache : testing_support::EngineTest {};

TEST_F(TransformCache, EveryKindOfChangeReachesTheWholeSubtree) {
  // A chain of five with a side branch, queried between random changes so
  // the remembered values are in use when the next change comes.
  std::vector<SceneObject*> objs;
  objs.push_back(E().CreateObject("A"));
  for (int i = 1; i < 5; ++i) objs.push_back(E().CreateObject("N" + std::to_string(i), objs.back()));
  objs.push_back(E().CreateObject("Side", objs[1]));
  objs.push_back(E().CreateObject("Loose"));
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> v(-3, 3);
  std::uniform_int_distribution<size_t> pick(0, objs.size() - 1);
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    Transform& t = objs[pick(rng)]->GetTransform();
    switch (step % 9) {
      case 0: t.SetLocalPosition({v(rng), v(rng), v(rng)}); break;
      case 1: t.SetLocalEulerAngles({v(rng) * 30, v(rng) * 30, v(rng) * 30}); break;
      case 2: t.SetLocalScale({1 + v(rng) / 4, 1 + v(rng) / 4, 1 + v(rng) / 4}); break;
      case 3: t.SetPosition({v(rng), v(rng), v(rng)}); break;
      case 4: t.SetRotation(Quat::Euler(v(rng) * 30, v(rng) * 30, 0)); break;
      case 5: t.Rotate({0, v(rng) * 10, 0}); break;
      case 6: t.LookAt({v(rng), v(rng), v(rng)}); break;
      case 7: {
        SceneObject* to = objs[pick(rng)];
        t.Owner().SetParent(to == &t.Owner() || t.Owner().IsAncestorOf(to) ? nullptr : to, step % 2 == 0);
        break;
      }
      default: t.SetLocalRotation(Quat::Euler(0, 0, v(rng) * 30)); break;
    }
    for (SceneObject* o : objs) ExpectSame(o->GetTransform());
  }
}

TEST_F(TransformCache, CopiesStartFromTheirNewParent) {
  SceneObject* a = E().CreateObject("A");
  E().CreateObject("Child", a)->GetTransform().SetLocalPosition({1, 0, 0});
  a->GetTransform().SetLocalScale({2, 2, 2});
  ExpectSame(a->Child(0)->GetTransform());
  SceneObject* holder = E().CreateObject("Holder");
  holder->GetTransform().SetLocalPosition({0, 10, 0});
  SceneObject* copy = E().Instantiate(*a, holder);
  ExpectSame(copy->GetTransform());
  ExpectSame(copy->Child(0)->GetTransform());
  holder->GetTransform().SetLocalEulerAngles({0, 90, 0});
  ExpectSame(copy->Child(0)->GetTransform());
}

}  // namespace
