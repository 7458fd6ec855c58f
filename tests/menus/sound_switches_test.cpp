// The main menu's sound switches: a tap mutes its bus at once, the choice
// is kept in the settings file, and the next run starts muted.
#include <gtest/gtest.h>

#include "menus/sound_manager.h"
#include "menus/sound_settings.h"
#include "platform/audio/audio_system.h"
#include "platform/scenario/scenario.h"
#include "support/fixture.h"

using namespace engine;

namespace {

const std::string kRow = "/Canvas/MainMenuPanel/SoundSwitches/";

float Gain(Engine& e, AudioBus bus) { return e.GetSystem<AudioSystem>()->LatestMix()->busGain[size_t(BusIndex(bus))]; }

struct Switches : ::testing::Test {
  std::string data = testing_support::TempDir("switches");
  // One run of the game on the settings folder; the runner (and its
  // engine, which writes the settings file) goes at the end of `check`.
  template <class Check>
  void Run(const std::string& script, Check check) {
    ScenarioOptions o;
    o.assetsDir = testing_support::SourceDir() + "/assets";
    o.dataDir = data;
    ScenarioRunner runner(o);
    ScenarioResult r = runner.RunText(script, "switches.scn");
    for (const auto& f : r.failures) ADD_FAILURE() << f;
    ASSERT_NE(runner.LastEngine(), nullptr);
    check(*runner.LastEngine());
  }
};

TEST_F(Switches, EachSwitchMutesItsOwnBusAtOnce) {
  struct Case {
    const char* button;
    const char* key;
    AudioBus bus;
  } cases[] = {{"Music", "MusicMuted", AudioBus::Music},
               {"Sound", "SoundMuted", AudioBus::Sound},
               {"Speech", "SpeechMuted", AudioBus::Speech}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    data = testing_support::TempDir("switch");
    Run("load MainMenu\nframes 2\nexpect pref int " + std::string(c.key) + " (absent)\nexpect active " + kRow +
            c.button + "/Off false\nclick " + kRow + c.button + "\nexpect pref int " + c.key + " 1\nexpect active " +
            kRow + c.button + "/Off true\n",
        [&](Engine& e) {
          for (AudioBus bus : {AudioBus::Sound, AudioBus::Music, AudioBus::Speech})
            EXPECT_FLOAT_EQ(Gain(e, bus), bus == c.bus ? 0.0f : 1.0f) << BusIndex(bus);
        });
  }
}

TEST_F(Switches, MusicOffSilencesTheMusicAtOnceAndAfterARestart) {
  Run("load MainMenu\nframes 2\nclick " + kRow + "Music\n", [](Engine& e) {
    EXPECT_FLOAT_EQ(Gain(e, AudioBus::Music), 0.0f);
    AudioSource& music = *SoundManager::instance->musicSource;
    EXPECT_TRUE(music.IsPlaying()) << "muted, not stopped: it comes back where it is";
    EXPECT_FLOAT_EQ(music.volume, SoundManager::kMusicVolume) << "the music's own volume is left alone";
    EXPECT_EQ(music.bus, AudioBus::Music);
  });
  // The next run reads the switch from the settings file before its first sound.
  Run("load MainMenu\nframes 1\nexpect pref int MusicMuted 1\nexpect active " + kRow + "Music/Off true\n",
      [](Engine& e) {
        EXPECT_FLOAT_EQ(Gain(e, AudioBus::Music), 0.0f);
        EXPECT_FLOAT_EQ(Gain(e, AudioBus::Sound), 1.0f);
      });
  // And a tap brings the music back.
  Run("load MainMenu\nframes 1\nclick " + kRow + "Music\nexpect pref int MusicMuted 0\n",
      [](Engine& e) { EXPECT_FLOAT_EQ(Gain(e, AudioBus::Music), 1.0f); });
}

TEST_F(Switches, AFreshInstallPlaysEverythingAndLeavesTheOldSwitchesAlone) {
  Run("load MainMenu\nframes 2\nexpect pref int IsMusicOn (absent)\nexpect pref int IsSoundOn (absent)\n",
      [](Engine& e) {
        for (AudioBus bus : {AudioBus::Sound, AudioBus::Music, AudioBus::Speech})
          EXPECT_FLOAT_EQ(Gain(e, bus), 1.0f) << BusIndex(bus);
      });
}

}  // namespace
