// The shark's key-driven states, the camera's underwater look, swimmers in
// a water volume and the swimming sound.
#include <gtest/gtest.h>

#include "marine/swimmer.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// A scene is assembled from JSON text with both asset lists loaded, so a test supplies only its
// own objects.
struct Sea : testing_support::EngineTest {
  // `objects` is pasted into the JSON array, so several objects must be separated by commas. One
  // frame runs afterwards, so components have started when the test goes on. A failed load ends
  // only this function, not the calling test, because ASSERT_TRUE just returns from the function
  // it stands in.
  void Load(const std::string& objects) {
    ASSERT_TRUE(
        LoadSceneText(R"({"name": "Sea", "assets": ["audio.assets.json", "../tests/marine/marine_test.assets.json"],
      "objects": [)" + objects +
                      "]}"));
    Frames(1, 0.02f);
  }
  // Counts the error lines logged so far, so a test that ends with zero here also covers errors
  // from loading the scene.
  size_t Errors() {
    size_t n = 0;
    for (const auto& l : E().GetLog().Lines()) n += l.level == LogLevel::Error;
    return n;
  }
  RenderSettings& Look() { return *RenderSettings::Of(E()); }
};

struct Shark : Sea {
  void SetUp() override {
    Sea::SetUp();
    Load(R"({"name": "Shark", "components": [{"type": "Animator", "controller": "Shark"}, {"type": "Hammerhead"}]})");
  }
  Animator& A() { return Find("/Shark")->Require<Animator>(); }
  // Takes `frames` + 1 frames: the key is down for `frames` of them, and one more runs so that the
  // release is taken in. Tests that count frames must include that last one.
  void Hold(const std::string& key, int frames) {
    E().GetInput().QueueKey(key, true);
    Frames(frames, 0.02f);
    E().GetInput().QueueKey(key, false);
    Frames(1, 0.02f);
  }
};

TEST_F(Shark, EachKeySetsItsStateParameters) {
  struct Case {
    std::string key;
    std::vector<std::string> on, off;
  };
  const Case cases[] = {
      {"1", {"idle"}, {"swim"}},
      {"2", {"swim"}, {"idle", "turnright", "turnleft", "swimfast"}},
      {"3", {"turnright"}, {"swim", "swimfast"}},
      {"4", {"turnleft"}, {"swim", "swimfast"}},
      {"5", {"swimfast"}, {"swim", "turnright", "turnleft"}},
      {"6", {"attack"}, {"swim", "swimfast"}},
      {"7", {"die"}, {"swim", "idle"}},
  };
  for (const Case& c : cases) {
    // Each parameter starts at the opposite of what is expected, so a pass proves that the key
    // wrote it and not that it happened to be right already.
    for (const auto& p : c.on) A().SetBool(p, false);
    for (const auto& p : c.off) A().SetBool(p, true);
    Hold(c.key, 1);
    for (const auto& p : c.on) EXPECT_TRUE(A().GetBool(p)) << c.key << " " << p;
    for (const auto& p : c.off) EXPECT_FALSE(A().GetBool(p)) << c.key << " " << p;
    E().Advance(3, 0.02f);  // let its sequences finish
  }
  EXPECT_EQ(Errors(), 0u);
}

// Holding the key starts one delayed swim-back per held frame, not one per press, so ten held
// frames must undo the turn ten times.
TEST_F(Shark, HoldingATurnStartsASwimBackForEveryFrame) {
  Hold("3", 10);  // ten frames of 0.02 s with the key held
  EXPECT_TRUE(A().GetBool("turnright"));
  // Each frame, turn right again and see whether a swim-back undid it.
  std::vector<int> undone;
  // Hold used frames 1 to 10 with the key down and frame 11 for the release, so counting goes on
  // at 12. Swim-backs are due from about frame 71 to frame 80, and stopping at 100 leaves room to
  // catch a surplus one.
  for (int frame = 12; frame <= 100; ++frame) {
    A().SetBool("turnright", true);
    Frames(1, 0.02f);
    if (!A().GetBool("turnright")) undone.push_back(frame);
  }
  ASSERT_EQ(undone.size(), 10u) << "one swim-back per held frame";
  EXPECT_EQ(undone.back() - undone.front(), 9) << "in ten consecutive frames";
  // 1.4 s at 0.02 s a frame is 70 frames, so the first undo is due at frame 71. One frame either
  // way is allowed for rounding of the summed time.
  EXPECT_NEAR(undone.front(), 1 + 1.4 / 0.02, 1) << "1.4 s after the first held frame";
  EXPECT_TRUE(A().GetBool("swim"));
}

// Hold takes two frames, so the checks fall about 2.04 s and 2.24 s after the key went down. The
// change from `die` to `idle2` must lie between them.
TEST_F(Shark, DyingLiesStillAfterItsMove) {
  Hold("7", 1);
  E().Advance(2.0, 0.02f);
  EXPECT_TRUE(A().GetBool("die"));
  E().Advance(0.2, 0.02f);
  EXPECT_FALSE(A().GetBool("die"));
  EXPECT_TRUE(A().GetBool("idle2"));
  EXPECT_FALSE(A().GetBool("idle"));
}

// The scene sets no water level, so this pins the component's own value of 7: a camera at exactly
// 7 is above water and one at 6.999 is below.
TEST_F(Sea, TheCameraIsUnderWaterOnlyStrictlyBelowItsLevel) {
  Load(R"({"name": "Cam", "position": [0, 20, 0], "components": [{"type": "Camera"}, {"type": "Underwater"}]},
          {"name": "Look", "components": [{"type": "SceneRenderSettings", "fog": true, "fogDensity": 0.02,
            "fogColor": [1, 1, 1, 1]}]})");
  struct Case {
    float y;
    bool under;
  };
  // The last height comes after two underwater ones, so it also checks that fog density and colour
  // return to the scene's values once the camera rises again.
  for (Case c : {Case{7, false}, Case{6.999f, true}, Case{-3, true}, Case{7.5f, false}}) {
    Find("/Cam")->GetTransform().SetPosition({0, c.y, 0});
    Frames(1, 0.02f);
    EXPECT_TRUE(Look().fog) << c.y;
    EXPECT_FLOAT_EQ(Look().fogDensity, c.under ? 1.5f : 0.02f) << c.y;
    EXPECT_FLOAT_EQ(Look().fogColor.a, c.under ? 0.6f : 1) << c.y;
    EXPECT_FLOAT_EQ(Look().fogColor.r, c.under ? 0 : 1) << c.y;
  }
  Look().fog = false;  // changed after the camera appeared
  Frames(1, 0.02f);
  EXPECT_TRUE(Look().fog) << "the scene's look at start-up comes back while above water";
  EXPECT_EQ(Errors(), 0u);
}

// Stone is the control: the same body and collider as Fish but without a Swimmer. They stand 3
// apart with radius 0.5, so they do not touch.
struct Water : Sea {
  // A water volume from y = -10 to 0; a swimmer of mass 1 high above it.
  void SetUp() override {
    Sea::SetUp();
    Load(R"({"name": "Pool", "position": [0, -5, 0], "components": [
              {"type": "BoxCollider", "size": [20, 10, 20], "isTrigger": true}, {"type": "Liquid"}]},
            {"name": "Fish", "position": [0, 50, 0], "components": [{"type": "Rigidbody"},
              {"type": "SphereCollider", "radius": 0.5}, {"type": "Swimmer", "Buoyancy": 1}]},
            {"name": "Stone", "position": [3, 50, 0], "components": [{"type": "Rigidbody"},
              {"type": "SphereCollider", "radius": 0.5}]})");
  }
  Rigidbody& Rb(const std::string& name) { return Find("/" + name)->Require<Rigidbody>(); }
  Swimmer& Fish() { return Find("/Fish")->Require<Swimmer>(); }
};

TEST_F(Water, ASwimmerOutsideWaterFallsFreelyAndFloatsFromTheStepAfterEntering) {
  EXPECT_FALSE(Fish().IsInWater);
  float before = Rb("Fish").velocity.y;
  E().Step(0.02f);
  EXPECT_NEAR(Rb("Fish").velocity.y - before, -9.81f * 0.02f, 1e-4f) << "no force outside water";
  // Into the water, at rest.
  for (const char* n : {"Fish", "Stone"}) {
    // Fish goes to x = 0 and Stone to x = 3, both well inside the pool, which reaches from -10 to
    // 10. The velocity is cleared as well, because moving the transform does not take away the
    // speed gained in the fall.
    Find(std::string("/") + n)->GetTransform().SetPosition({n[0] == 'F' ? 0.0f : 3.0f, -5, 0});
    Rb(n).velocity = {};
  }
  E().Step(0.02f);  // the step that finds it in the water: it still falls
  EXPECT_TRUE(Fish().IsInWater);
  EXPECT_NEAR(Rb("Fish").velocity.y, -9.81f * 0.02f, 1e-4f);
  float v = Rb("Fish").velocity.y;
  // In ten steps gravity adds 10 * 0.02 * 9.81 = 1.96 to Stone's downward speed, well past the
  // margin of 1 checked below, while Fish must keep the speed of its single falling step.
  for (int i = 0; i < 10; ++i) E().Step(0.02f);
  EXPECT_NEAR(Rb("Fish").velocity.y, v, 1e-4f) << "buoyancy 1 cancels the weight of mass 1";
  EXPECT_LT(Rb("Stone").velocity.y, v - 1) << "a body without a swimmer sinks on";
  Find("/Fish")->GetTransform().SetPosition({0, 50, 0});
  E().Step(0.02f);
  EXPECT_FALSE(Fish().IsInWater) << "leaving the water";
}

// The sound is switched by enabling and disabling the source. An axis value of 0.01 already
// counts, so there is no dead zone, and negative values count like positive ones.
TEST_F(Sea, TheSwimmingSoundPlaysExactlyWhileEitherAxisMoves) {
  Load(R"({"name": "Player", "components": [{"type": "AudioSource", "clip": "Click", "loop": true},
            {"type": "PlayerSwimmingAudio", "swimmingAudioSource": "/Player#AudioSource"}]})");
  struct Case {
    float h, v;
    bool on;
  };
  for (Case c :
       {Case{0, 0, false}, Case{0.01f, 0, true}, Case{0, -1, true}, Case{0.5f, 0.5f, true}, Case{0, 0, false}}) {
    E().GetInput().SetAxis("Horizontal", c.h);
    E().GetInput().SetAxis("Vertical", c.v);
    Frames(1);
    EXPECT_EQ(Find("/Player")->Require<AudioSource>().Enabled(), c.on) << c.h << ", " << c.v;
  }
}

}  // namespace
