/*
 * Checks two sound components against real scenes built from JSON: one swaps a car's engine clip
 * as the axes move, the other sets up the music, ambience and trigger sound of a gameplay scene.
 * Both fixtures register the game types before loading, since the scene text names those types.
 * The tests then drive axes or call the handler, and read the outcome from the AudioSource: its
 * clip, play count, pitch, or whether it is playing.
 */
#include <gtest/gtest.h>

#include "game/register.h"
#include "menus/generic_audio_controller.h"
#include "menus/sound_handler_gameplay.h"
#include "support/fixture.h"

namespace {

struct EngineSound : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    // A starting pitch of 1.2 with a range of 0.2 gives the band from 1.0 to 1.4 that the pitch
    // checks use.
    ASSERT_TRUE(LoadSceneText(R"({"name": "Drive", "assets": ["audio.assets.json"], "objects": [
      {"name": "Car", "components": [{"type": "AudioSource", "clip": "EngineIdle", "loop": true, "pitch": 1.2},
        {"type": "GenericAudioController", "m_MovementAudio": "/Car#AudioSource",
         "m_EngineIdling": "EngineIdle", "m_EngineDriving": "EngineDriving", "m_PitchRange": 0.2}]}]})"));
    Frames(1);
    source = Find("/Car")->GetComponent<engine::AudioSource>();
  }
  engine::AudioSource* source = nullptr;
};

TEST_F(EngineSound, SwitchesOnlyAtTheChangeBetweenStandingAndMovingEachTimeAtANewPitchInTheBand) {
  struct Step {
    float vertical, horizontal;
    const char* clip;
    bool switched;
  };
  // Values of 0.05 on both axes still count as standing, while 0.2 on one axis counts as moving,
  // whatever its sign. Going from full vertical to horizontal 0.3 stays within moving, so it must
  // not restart the clip.
  const Step steps[] = {{0, 0, "EngineIdle", false},       {0.05f, -0.05f, "EngineIdle", false},
                        {0.5f, 0, "EngineDriving", true},  {1, 0, "EngineDriving", false},
                        {0, 0.3f, "EngineDriving", false}, {0, 0, "EngineIdle", true},
                        {0, -0.2f, "EngineDriving", true}};
  // The play count tells a restart of the same clip from no action at all, which the clip's name
  // alone cannot show. It is read again after each step, so every step is judged by itself.
  uint64_t plays = source->PlayCount();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.clip);
    E().GetInput().SetAxis("Vertical", s.vertical);
    E().GetInput().SetAxis("Horizontal", s.horizontal);
    Frames(1);
    EXPECT_EQ(source->clip->Name(), s.clip);
    EXPECT_EQ(source->PlayCount(), plays + (s.switched ? 1 : 0));
    plays = source->PlayCount();
    if (s.switched) {
      EXPECT_GE(source->pitch, 1.0f - 1e-5f);
      EXPECT_LE(source->pitch, 1.4f + 1e-5f);
    }
  }
}

// Click is neither the idling nor the driving clip, so the controller must leave the source alone
// even at full axis.
TEST_F(EngineSound, ASourceWithAnotherClipIsNeverSwitched) {
  source->clip.Reset(E().Assets().Find<engine::AudioClip>("Click"));
  E().GetInput().SetAxis("Vertical", 1);
  Frames(3);
  EXPECT_EQ(source->clip->Name(), "Click");
}

struct GameplaySound : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
};

// The handler has no music source of its own: its clip must turn up on the manager's source at the
// manager's volume. The effect and looping sources are one object here, so the trigger clip is
// looked for on Efx.
TEST_F(GameplaySound, PutsTheGameplayMusicOnTheManagersSourceAndSwitchesTheAmbience) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Gameplay", "assets": ["audio.assets.json"], "objects": [
    {"name": "Sound", "components": [{"type": "SoundManager", "musicSource": "/Sound/Music#AudioSource",
      "efxSource": "/Sound/Efx#AudioSource", "efxLoopingSource": "/Sound/Efx#AudioSource"}], "children": [
      {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]},
      {"name": "Efx", "components": [{"type": "AudioSource", "playOnAwake": false}]}]},
    {"name": "Wind", "components": [{"type": "AudioSource", "clip": "Whoosh", "loop": true}]},
    {"name": "H", "components": [{"type": "SoundHandlerGameplay", "gameplayBGM": "MusicLoop",
      "triggerSound": "Chime", "environmentAudioSources": ["/Wind#AudioSource"]}]}]})"));
  Frames(1);
  ASSERT_TRUE(SoundHandlerGameplay::instance);
  EXPECT_EQ(SoundHandlerGameplay::instance->Owner().Name(), "H");
  auto* music = Find("/Sound/Music")->GetComponent<engine::AudioSource>();
  EXPECT_EQ(music->clip->Name(), "MusicLoop");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->volume, SoundManager::kMusicVolume);
  auto* wind = Find("/Wind")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(wind->IsPlaying());
  SoundHandlerGameplay::instance->PlayAllEnvironmentSounds(false);
  EXPECT_FALSE(wind->IsPlaying());
  SoundHandlerGameplay::instance->PlayAllEnvironmentSounds(true);
  EXPECT_TRUE(wind->IsPlaying());
  SoundHandlerGameplay::instance->PlayTriggerSound();
  EXPECT_EQ(Find("/Sound/Efx")->GetComponent<engine::AudioSource>()->clip->Name(), "Chime");
}

}  // namespace
