// The school world as the levels use it (tools/school_world.py writes the
// scene): a child walking after the doctor finds its way through the
// doorways to every room and never walks into a wall or the furniture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "levels/set_animation_parent_and_position.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/character/character_controller.h"
#include "platform/character/follow_camera.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "scripting/custom_animator_ik.h"
#include "scripting/follow_target.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct SchoolWorld : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    std::ifstream in(testing_support::SourceDir() + "/tests/scenarios/school_walk.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(LoadSceneText(text.str()));
    Frames(1);
  }
  Vec3 Pos(const std::string& path) { return At(path).GetTransform().Position(); }
  // Something solid at the height of a child's tummy.
  bool InsideSomething(Vec3 feet) {
    for (Collider* c : Physics::OverlapSphere(feet + Vec3{0, 0.6f, 0}, 0.05f))
      if (!c->isTrigger) return true;
    return false;
  }
  // A person (solid, held by a kinematic body) within `radius` of a body
  // standing there.
  bool BesidePerson(Vec3 feet, float radius) {
    for (Collider* c : Physics::OverlapSphere(feet + Vec3{0, 0.9f, 0}, radius))
      if (!c->isTrigger && c->AttachedRigidbody() && &c->Owner() != Find("/Doctor")) return true;
    return false;
  }
};

using SchoolAssets = testing_support::EngineTest;

TEST_F(SchoolAssets, LoadAlongsideEveryOtherAssetFile) {
  // The levels' scene loads the school's models with the other model and
  // sound files: no two of them may name an asset alike.
  std::string list;
  for (const auto& f : std::filesystem::directory_iterator(testing_support::SourceDir() + "/assets")) {
    std::string name = f.path().filename().string();
    const std::string tail = ".assets.json";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      list += (list.empty() ? "\"" : ", \"") + name + "\"";
  }
  ASSERT_NE(list.find("school.assets.json"), std::string::npos);
  EXPECT_TRUE(LoadSceneText(R"({"name": "All", "assets": [)" + list + R"(], "objects": [{"name": "A"}]})"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(SchoolWorld, AFollowerComesAlongToEveryRoomThroughTheDoors) {
  struct Stop {
    const char* where;
    Vec3 doctor;
    float seconds;
  };
  // From the gate: the sick bay, the classroom, the playground, the gate.
  const Stop stops[] = {{"sick bay", {8, 0, 8}, 20},
                        {"classroom", {-8, 0, 6}, 20},
                        {"playground", {8, 0, -6}, 20},
                        {"gate", {0, 0, -12}, 15}};
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.where);
    At("/Doctor").GetTransform().SetPosition(s.doctor + Vec3{0, 0.01f, 0});
    bool walked = false;
    for (int i = 0; i < int(s.seconds * 60); ++i) {
      Frames(1);
      Vec3 p = Pos("/Follower");
      ASSERT_FALSE(InsideSomething(p)) << "frame " << i << " at " << p.x << ", " << p.z;
      walked |= At("/Follower").Require<Animator>().CurrentStateName() == "Walk";
    }
    Vec3 d = Pos("/Follower") - Pos("/Doctor");
    d.y = 0;
    EXPECT_LT(d.Length(), 2.0f) << "the follower is at " << Pos("/Follower").x << ", " << Pos("/Follower").z;
    EXPECT_TRUE(walked) << "its legs walked";
    EXPECT_EQ(At("/Follower").Require<Animator>().CurrentStateName(), "Idle") << "and it stands once there";
  }
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(SchoolWorld, AFollowerStagedOnTheBedLiesOnItWithItsHeadOnThePillow) {
  // The follower comes along to the sick bay; staging switches its walking
  // off and lays it on the bed's spot with "Lie" on, as a level does.
  At("/Doctor").GetTransform().SetPosition({8, 0.01f, 8});
  Frames(60 * 20);
  SceneObject& child = At("/Follower");
  child.Require<FollowTarget>().SetEnabled(false);
  child.Require<NavMeshAgent>().SetEnabled(false);
  auto* stage = At("/Spots").AddComponent<SetAnimationParentAndPosition>();
  stage->objectToAnimate = &child;
  stage->newPosition = &At("/Spots/OnBed").GetTransform();
  stage->animator = &child.Require<Animator>();
  stage->animationString = "Lie";
  stage->EnableAnimation = true;
  stage->UpdatePositionAndAnimation();
  Frames(60 * 3);
  EXPECT_EQ(child.Require<Animator>().CurrentStateName(), "Lie");
  Vec3 feet = child.GetTransform().Position();
  EXPECT_NEAR(feet.x, 10, 1e-3f) << "still on the bed's spot";
  EXPECT_NEAR(feet.z, 10, 1e-3f);
  Vec3 head = At("/Spots/OnBed/Follower/Root/Body/Head").GetTransform().Position();
  Vec3 hip = At("/Spots/OnBed/Follower/Root/Body/HipLeft").GetTransform().Position();
  // The mattress: x 9.5 to 10.5, z 8.95 to 11.05, its top 0.64 high; the
  // pillow at the head board's end (z about 10.75).
  EXPECT_GT(head.y, 0.64f);
  EXPECT_LT(head.y, 1.0f) << "lying, not standing";
  EXPECT_NEAR(head.z, 10.75f, 0.3f) << "on the pillow";
  EXPECT_NEAR(head.x, 10, 0.2f);
  EXPECT_GT(hip.z, 8.95f) << "the legs stay on the bed";
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(SchoolWorld, TheCameraSeesTheDoctorAnywhereInsideTheSchool) {
  // Every metre of the corridor, the classroom and the sick bay where the
  // doctor can stand: with the camera in its place, nothing solid lies
  // between it and the doctor's chest.
  auto& cam = At("/Camera").Require<FollowCamera>();
  SceneObject& doctor = At("/Doctor");
  int places = 0;
  for (float x = -13.5f; x <= 13.5f; x += 1) {
    for (float z = -3.5f; z <= 12.5f; z += 1) {
      Vec3 feet{x, 0.01f, z};
      if (InsideSomething(feet) || InsideSomething(feet + Vec3{0, 0.6f, 0})) continue;  // a wall, a desk
      if (BesidePerson(feet, 0.32f)) continue;  // the doctor cannot stand inside a person
      bool indoors = std::fabs(x) < 2 || z > 1;
      if (!indoors) continue;
      ++places;
      doctor.GetTransform().SetPosition(feet);
      cam.Snap();
      Vec3 eye = cam.GetTransform().Position();
      Vec3 chest = feet + Vec3{0, 1.0f, 0};
      Vec3 to = chest - eye;
      RaycastHit hit;
      bool blocked = Physics::Raycast(Ray{eye, to.Normalized()}, to.Length(), hit) &&
                     &hit.collider->Owner() != &doctor && !hit.collider->isTrigger;
      EXPECT_FALSE(blocked) << "at " << x << ", " << z << " hidden by " << hit.collider->Owner().Name();
    }
  }
  EXPECT_GT(places, 250);
}

TEST_F(SchoolWorld, TheDoctorWalksWithFootstepsAndItsLegsAndStandsIdleWhenItStops) {
  auto& walker = At("/Doctor").Require<CharacterController>();
  auto& animator = At("/Doctor").Require<Animator>();
  walker.SetMoveInput({0, 0, 1});
  Frames(30);
  EXPECT_EQ(animator.CurrentStateName(), "Walk");
  Frames(90);
  EXPECT_GE(walker.Footsteps(), 4) << "a step every 0.75 m";
  EXPECT_TRUE(At("/Doctor").Require<AudioSource>().IsPlaying());
  walker.SetMoveInput({0, 0, 0});
  Frames(60);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(SchoolWorld, StagingFlagsPoseACharacterAndTakeItBackToIdle) {
  // What staging zones and the emergency do with a character's flags: each
  // holds its pose while on (the defibrillator push plays once for a short
  // pulse), and the character stands idle again once it is off.
  struct Case {
    const char* flag;
    float onFor;  // seconds the flag stays on
    const char* during;
  };
  const Case cases[] = {{"Sit", 3, "Sit"},
                        {"Lie", 3, "Lie"},
                        {"Fall", 3, "Fallen"},
                        {"Happy", 0.5f, "Happy"},
                        {"canDefib", 0.1f, "Defib"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Animator& a = At("/Nurse").Require<Animator>();
    ASSERT_EQ(a.CurrentStateName(), "Idle");
    a.SetBool(c.flag, true);
    Frames(int(c.onFor * 60));
    EXPECT_EQ(a.CurrentStateName(), c.during);
    a.SetBool(c.flag, false);
    Frames(6);
    if (std::string(c.flag) == "canDefib") {
      EXPECT_EQ(a.CurrentStateName(), "Defib") << "the push plays to its end";
    }
    Frames(120);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
  }
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(SchoolWorld, ACharactersHandsReachForGoalsThroughItsArmParts) {
  // The nurse faces south (-z); goals in front of her at chest height,
  // within reach of each shoulder, are where her hands end up.
  SceneObject& nurse = At("/Nurse");
  Vec3 at = nurse.GetTransform().Position();
  SceneObject* left = E().CreateObject("LeftGoal");
  SceneObject* right = E().CreateObject("RightGoal");
  left->GetTransform().SetPosition(at + Vec3{0.35f, 1.15f, -0.35f});
  right->GetTransform().SetPosition(at + Vec3{-0.35f, 1.15f, -0.35f});
  auto* ik = nurse.AddComponent<CustomAnimatorIK>();
  ik->leftHandPosition = &left->GetTransform();
  ik->rightHandPosition = &right->GetTransform();
  ik->lE = true;
  Frames(3);
  Vec3 l = At("/Nurse/Root/Body/ShoulderLeft/ElbowLeft/HandLeft").GetTransform().Position();
  Vec3 r = At("/Nurse/Root/Body/ShoulderRight/ElbowRight/HandRight").GetTransform().Position();
  EXPECT_LT((l - left->GetTransform().Position()).Length(), 0.03f) << l.x << ", " << l.y << ", " << l.z;
  EXPECT_LT((r - right->GetTransform().Position()).Length(), 0.03f) << r.x << ", " << r.y << ", " << r.z;
  EXPECT_EQ(Errors(), 0u) << LastError();
}

}  // namespace
