// Transforms (world pose, re-parenting, Euler angles) and input state.
#include <gtest/gtest.h>

#include "platform/scene/transform.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// Compares each component by itself, with an absolute tolerance.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Checks both the rotation and the angles, since different angles can describe the same turn. The
// x values stay below 90, where y and z can still be told apart, and all angles lie from 0 up to
// 360.
TEST(Rotation, EulerAnglesComeBackAsTheyWentIn) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {10, 20, 30}, {80, 200, 350}, {0, 0, 359}};
  for (Vec3 e : cases) {
    // The sum serves as a label; it differs for all seven cases.
    SCOPED_TRACE(e.x + e.y + e.z);
    Quat q = Quat::Euler(e);
    ExpectNear(Quat::Euler(q.EulerAngles()) * Vec3{1, 2, 3}, q * Vec3{1, 2, 3});
    ExpectNear(q.EulerAngles(), e, 0.01f);
  }
  // z first, then x, then y: a 90 degree turn about y takes +z to +x.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
}

struct Transforms : testing_support::EngineTest {};

TEST_F(Transforms, ChildrenFollowTheirParentsPositionRotationAndScale) {
  SceneObject* parent = E().CreateObject("P");
  SceneObject* child = E().CreateObject("C", parent);
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // Scale, then rotate, then move: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and ends at
  // (10, 2, 0).
  ExpectNear(child->GetTransform().Position(), {10, 2, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  child->GetTransform().SetPosition({0, 0, 0});
  // The same steps undone: (-10, 0, 0) from the parent, turned back to (0, 10, 0), halved to (0,
  // 5, 0).
  ExpectNear(child->GetTransform().LocalPosition(), {0, 5, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessToldNotTo) {
  SceneObject* a = E().CreateObject("A");
  a->GetTransform().SetLocalPosition({5, 5, 0});
  a->GetTransform().SetLocalEulerAngles({0, 0, 30});
  a->GetTransform().SetLocalScale({3, 3, 3});
  SceneObject* o = E().CreateObject("O");
  o->GetTransform().SetPosition({1, 2, 3});
  Quat before = o->GetTransform().Rotation();
  o->SetParent(a);
  ExpectNear(o->GetTransform().Position(), {1, 2, 3});
  EXPECT_LT(Quat::Angle(o->GetTransform().Rotation(), before), 0.01f);
  // The world scale stays 1 under a parent scaled by 3, so the local scale has become a third.
  ExpectNear(o->GetTransform().LossyScale(), {1, 1, 1});
  o->SetParent(nullptr, false);  // local values kept instead
  ExpectNear(o->GetTransform().Position(), o->GetTransform().LocalPosition());
  EXPECT_EQ(a->ChildCount(), 0u);
}

// The refused call leaves the hierarchy as it was: a stays a root and b stays its child.
TEST_F(Transforms, AnObjectCannotBecomeItsOwnAncestor) {
  SceneObject* a = E().CreateObject("A");
  SceneObject* b = E().CreateObject("B", a);
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(LogCount("would be its own ancestor"), 1u);
}

// The object's own active flag is not touched; only its state in the hierarchy follows the new
// parent, so moving it out is enough to bring it back.
TEST_F(Transforms, MovingUnderAnInactiveParentDeactivatesAndBackReactivates) {
  SceneObject* off = E().CreateObject("Off");
  off->SetActive(false);
  SceneObject* o = E().CreateObject("O");
  o->SetParent(off);
  EXPECT_FALSE(o->ActiveInHierarchy());
  o->SetParent(nullptr);
  EXPECT_TRUE(o->ActiveInHierarchy());
}

// Queued keys take effect in the next frame. Names match whatever their case, as "Right" and
// "right" show, and "escape" is also read as kBackKey.
TEST_F(Transforms, KeysAndArrowsReachKeyStatesAndAxes) {
  Input& in = E().GetInput();
  in.QueueKey("Right", true);
  in.QueueKey("escape", true);
  Frames(1);
  EXPECT_TRUE(in.GetKeyDown("right"));
  EXPECT_TRUE(in.GetKey(kBackKey));
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
  in.QueueKey("escape", false);
  Frames(1);
  // The down state lasts for the frame of the press only, while GetKey stays true as long as the
  // key is held.
  EXPECT_FALSE(in.GetKeyDown("right"));
  EXPECT_TRUE(in.GetKey("right"));
  EXPECT_TRUE(in.GetKeyUp("escape"));
  // "Right" is still held here. Since its state does not change, the next frame must not write 1
  // over this value.
  in.SetAxis("Horizontal", 0);  // code sets the axes too; keys only on change
  Frames(1);
  EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(in.GetAxis("Unknown"), 0.0f);
}

}  // namespace
