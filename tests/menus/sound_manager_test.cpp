/*
 * Runs the sound manager in real scenes and checks which of two managers survives, when music
 * starts over, and what the one-shot and looping sources do. Each test loads a scene whose manager
 * points at three child audio sources, lets frames pass, then calls the shared instance and reads
 * the sources back. The play count carries much of the proof, because a source that restarted and
 * one that simply went on both report that they are playing.
 */
#include <gtest/gtest.h>

#include "game/register.h"
#include "menus/sound_manager.h"
#include "support/fixture.h"

namespace {

struct Sound : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
  // The effect sources do not play on awake, so their play counts start at zero. The music source
  // already holds a looping clip.
  bool SceneWithManager(const std::string& name) {
    return LoadSceneText(R"({"name": ")" + name + R"(", "assets": ["audio.assets.json"], "objects": [
      {"name": "Sound", "components": [{"type": "SoundManager",
        "musicSource": "/Sound/Music#AudioSource", "efxSource": "/Sound/Efx#AudioSource",
        "efxLoopingSource": "/Sound/Loop#AudioSource"}], "children": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "MusicLoop", "loop": true}]},
        {"name": "Efx", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Loop", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]}]}]})");
  }
  engine::AudioClip* Clip(const char* name) { return E().Assets().Find<engine::AudioClip>(name); }
};

TEST_F(Sound, ALaterManagerGoesAndTheFirstKeepsItsMusicPlayingAtTheMenuVolume) {
  ASSERT_TRUE(SceneWithManager("A"));
  Frames(2);
  SoundManager* first = SoundManager::instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->musicSource->volume, SoundManager::kMusicVolume);
  ASSERT_TRUE(first->musicSource->IsPlaying());
  uint64_t plays = first->musicSource->PlayCount();
  ASSERT_TRUE(SceneWithManager("B"));
  Frames(2);
  // The same pointer after loading scene B means that the first manager outlived its own scene and
  // the newcomer gave way.
  EXPECT_EQ(SoundManager::instance.Get(), first);
  EXPECT_EQ(E().FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_TRUE(first->musicSource->IsPlaying());
  EXPECT_EQ(first->musicSource->PlayCount(), plays) << "the music was not restarted";
}

// The start-up screens begin the menu's tune; the main menu asks for the
// same tune and it goes on, while another tune, or the same one after it
// stopped, starts from the beginning.
TEST_F(Sound, PlayMusicKeepsTheSameTuneGoingAndStartsAnyOther) {
  struct Case {
    const char* first;
    bool stopBetween;
    const char* second;
    bool restarted;
  };
  const Case cases[] = {
      {"MusicLoop", false, "MusicLoop", false},
      {"MusicLoop", true, "MusicLoop", true},
      {"MusicLoop", false, "Chime", true},
  };
  for (const Case& c : cases) {
    // The first manager survives scene loads, so without a new engine the next case would inherit
    // its music and play count.
    engine.reset();
    SetUp();
    ASSERT_TRUE(SceneWithManager("A"));
    Frames(1);
    SoundManager& s = *SoundManager::instance;
    s.PlayMusic(Clip(c.first));
    Frames(30);
    if (c.stopBetween) s.musicSource->Stop();
    // Taken after the optional stop, so any change in the count comes from the second PlayMusic
    // alone.
    const uint64_t plays = s.musicSource->PlayCount();
    s.PlayMusic(Clip(c.second));
    EXPECT_EQ(s.musicSource->clip->Name(), c.second);
    EXPECT_TRUE(s.musicSource->IsPlaying());
    EXPECT_EQ(s.musicSource->PlayCount() != plays, c.restarted) << c.first << " then " << c.second;
  }
}

TEST_F(Sound, PlaySingleRestartsTheOneShotSourceWithTheNewClip) {
  ASSERT_TRUE(SceneWithManager("A"));
  Frames(1);
  SoundManager& s = *SoundManager::instance;
  s.PlaySingle(Clip("Chime"));
  Frames(3);
  s.PlaySingle(Clip("Click"));
  EXPECT_EQ(s.efxSource->clip->Name(), "Click");
  EXPECT_TRUE(s.efxSource->IsPlaying());
  // Chime counts one and Click two, so the second call started the source anew although the first
  // clip had been given only three frames.
  EXPECT_EQ(s.efxSource->PlayCount(), 2u);
}

TEST_F(Sound, TheLoopingEffectStopsAndLosesItsClip) {
  ASSERT_TRUE(SceneWithManager("A"));
  Frames(1);
  SoundManager& s = *SoundManager::instance;
  s.PlayButtonLoop(Clip("Click"));
  EXPECT_TRUE(s.efxLoopingSource->IsPlaying());
  s.StopContinuousClick();
  EXPECT_FALSE(s.efxLoopingSource->IsPlaying());
  // Stopping must also clear the clip, so the source keeps no leftover sound.
  EXPECT_FALSE(s.efxLoopingSource->clip);
}

}  // namespace
