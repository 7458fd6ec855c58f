// The gameplay manager: choosing the level, the frozen objective, the
// complete and failed paths with the rate-us offer and the ad countdown,
// unlocking, and the small handlers.
#include <gtest/gtest.h>

#include "foundation/active_scene_manager.h"
#include "levels/objective_setter.h"
#include "levels/slider_and_message_manager.h"
#include "levels_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

using namespace engine;
using namespace levels_test;

namespace {

// Each case loads the scene afresh and then looks for the three level roots. Only the played one
// may remain, and it must be active and registered as the current scene of ActiveSceneManager,
// since other code reaches the running level script through that field.
TEST_F(Gameplay, TheSelectedLevelIsKeptAndTheOtherRootsDestroyed) {
  struct Case {
    int selected;
    std::string manager;
    int played;
  };
  // Level numbers count from 0, so 2 is the last level here. With canTestLevels set, the manager's
  // own levelNumber wins over the menu's choice: selected 0 with levelNumber 1 plays level 1.
  const Case cases[] = {
      {0, "", 0},
      {1, "", 1},
      {2, "", 2},
      {7, "", 2},  // beyond the last level: the last level is played
      {0, R"("canTestLevels": true, "levelNumber": 1)", 1},
  };
  for (const Case& c : cases) {
    SetSelected(c.selected);
    LoadGameplay(c.manager);
    Frames(1);
    SCOPED_TRACE("selected " + std::to_string(c.selected) + " " + c.manager);
    EXPECT_EQ(M().levelNumber, c.played);
    // The comparison with i == c.played checks both directions at once: the played root must exist
    // and each of the other two must be gone.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Find("/Level" + std::to_string(i)) != nullptr, i == c.played) << "level root " << i;
    EXPECT_TRUE(Shown("/Level" + std::to_string(c.played)));
    EXPECT_EQ(ActiveSceneManager::instance->currentScene.Get(),
              At("/Level" + std::to_string(c.played)).GetComponent<CustomSceneManager>());
    EXPECT_EQ(Errors(), 0u);
  }
}

// The singletons are static, so after a second load they have to point at the components of the
// new scene. The pointers taken from the first load are kept only to compare addresses and must
// not be dereferenced after the second load.
TEST_F(Gameplay, AReloadedSceneRegistersItsOwnManagers) {
  LoadGameplay();
  KelvaroGameManager* first = &M();
  SliderAndMessageManager* hud = SliderAndMessageManager::instance.Get();
  ObjectiveSetter* objective = ObjectiveSetter::instance.Get();
  LoadGameplay();
  EXPECT_NE(&M(), first);
  EXPECT_EQ(&M(), At("/Manager").GetComponent<KelvaroGameManager>());
  EXPECT_EQ(SliderAndMessageManager::instance.Get(), At("/Hud").GetComponent<SliderAndMessageManager>());
  EXPECT_NE(SliderAndMessageManager::instance.Get(), hud);
  EXPECT_EQ(ObjectiveSetter::instance.Get(), At("/Hud").GetComponent<ObjectiveSetter>());
  EXPECT_NE(ObjectiveSetter::instance.Get(), objective);
  EXPECT_EQ(ActiveSceneManager::instance.Get(), At("/Scene").GetComponent<ActiveSceneManager>());
  EXPECT_EQ(Errors(), 0u);
}

// With enableObjective the manager opens its own objective panel on loading. The text comes from
// the objectives list by level number, so level 1 shows "walk 1".
TEST_F(Gameplay, TheStartObjectiveHoldsTheGameAlmostStillUntilOk) {
  SetSelected(1);
  LoadGameplay(R"("enableObjective": true)");
  EXPECT_FLOAT_EQ(Scale(), 0.0001f);
  EXPECT_TRUE(Shown("/Canvas/LevelObjective"));
  EXPECT_EQ(TextAt("/Canvas/LevelObjective/Text"), "walk 1");
  // Ten real seconds at scale 0.0001 are about 0.001 game seconds, far short of the three the
  // level script waits before its info message.
  Real(10);
  EXPECT_FALSE(Shown("/Canvas/Message")) << "the level script's 3 s have not passed in game time";
  // The OK handler has to undo both halves of the start state, the slowed clock and the open
  // panel.
  M().ObjectiveOK();
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FALSE(Shown("/Canvas/LevelObjective"));
}

// The path has two waits: half a second between completion and the countdown, then three seconds
// of countdown. RatingCount is unset here, but level 0 is too early for the rating offer, so the
// countdown follows directly.
TEST_F(Gameplay, WithoutTheRateUsOfferThePanelOpensHalfASecondPlusThreeRealSecondsAfterCompletion) {
  LoadGameplay();
  M().LevelComplete();
  EXPECT_TRUE(M().isLevelComplete);
  Real(0.5);
  std::vector<std::string> texts;
  // Collects each new countdown text once, and only while the panel is shown. The final "SHOWING
  // AD NOW" is therefore not in the list and is read from the hidden panel afterwards.
  auto note = [&] {
    std::string t = Shown("/Canvas/AdTimer") ? TextAt("/Canvas/AdTimer/Text") : "";
    if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
  };
  E().GetTime().SetTimeScale(0);  // the countdown runs in real time
  // 175 frames of 1/60 s are about 2.92 s, just short of the three-second countdown. The 0.1 s
  // that follows brings it to about 3.02 s, so the two checks enclose the moment the panel opens.
  for (int i = 0; i < 175 && !Shown("/Canvas/Complete"); ++i) {
    E().Step(1.0f / 60.0f);
    note();
  }
  EXPECT_FALSE(Shown("/Canvas/Complete")) << "not before three seconds";
  Real(0.1);
  EXPECT_TRUE(Shown("/Canvas/Complete"));
  EXPECT_EQ(texts, (std::vector<std::string>{"SHOWING AD IN: 3s", "SHOWING AD IN: 2s", "SHOWING AD IN: 1s"}));
  EXPECT_EQ(TextAt("/Canvas/AdTimer/Text"), "SHOWING AD NOW");
  EXPECT_FALSE(Shown("/Canvas/AdTimer"));
  EXPECT_FALSE(Shown("/Canvas/RateUs"));
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(At("/Canvas/Complete").Require<AudioSource>().PlayCount(), 1u);
  // The fallback -1 would show that nothing was stored. Finishing level 0 stores 2, because the
  // value counts unlocked levels while level numbers start at 0.
  EXPECT_EQ(Pref("UnlockedLevels", -1), 2);
}

// The offer takes the place of the countdown, so exactly one of the two panels is open after
// completion. The third level has number 2, and a RatingCount of 1 is enough to suppress the
// offer.
TEST_F(Gameplay, RateUsIsOfferedFromTheThirdLevelOnWhileTheLinkWasNeverOpened) {
  struct Case {
    int level, ratingCount;
    bool offered;
  };
  for (Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{2, 0, true}, Case{2, 1, false}}) {
    SetSelected(c.level);
    LoadGameplay();
    // Written in each case after loading, because the offer depends on the stored value at
    // completion and the cases share one settings store.
    E().Settings().SetInt("RatingCount", c.ratingCount);
    M().LevelComplete();
    // Slightly more than the half second that passes between completion and the next panel.
    Real(0.6);
    SCOPED_TRACE("level " + std::to_string(c.level) + " rating " + std::to_string(c.ratingCount));
    EXPECT_EQ(Shown("/Canvas/RateUs"), c.offered);
    EXPECT_EQ(Shown("/Canvas/AdTimer"), !c.offered);
  }
}

// Covers the branch where the countdown does not start by itself: it waits behind the rating offer
// until the link is opened.
TEST_F(Gameplay, OpeningTheRatingLinkRemembersItAndStartsTheCountdown) {
  SetSelected(2);
  LoadGameplay();
  M().LevelComplete();
  Real(0.6);
  ASSERT_TRUE(Shown("/Canvas/RateUs"));
  // One call has three effects to check: the count is stored, the link is passed to the
  // application, and the ad countdown begins, with the complete panel following three seconds
  // later.
  M().OpenLink("https://example.org/rate");
  EXPECT_EQ(Pref("RatingCount", 0), 1);
  EXPECT_EQ(E().App().OpenedLinks(), std::vector<std::string>{"https://example.org/rate"});
  EXPECT_TRUE(Shown("/Canvas/AdTimer"));
  Real(3.1);
  EXPECT_TRUE(Shown("/Canvas/Complete"));
  EXPECT_FALSE(Shown("/Canvas/Complete/Next")) << "the last level has no next level";
}

// The stored value may rise but not fall. Finishing level 0 calls for 2 unlocked levels, so a
// stored 1 becomes 2, while a stored 3 stays 3.
TEST_F(Gameplay, CompletingALevelNeverLowersTheStoredProgress) {
  struct Case {
    int selected, stored, after;
    bool nextButton;
  };
  const Case cases[] = {
      {0, 1, 2, true},                    // first level: the second unlocks
      {1, 2, 3, true},  {0, 3, 3, true},  // replaying the first level keeps three unlocked
      {2, 3, 3, false},                   // the last level unlocks nothing and hides Next
      {7, 3, 3, false},                   // a number beyond the last plays the last level
  };
  for (const Case& c : cases) {
    SetSelected(c.selected);
    LoadGameplay();
    E().Settings().SetInt("RatingCount", 1);
    E().Settings().SetInt("UnlockedLevels", c.stored);
    // Opening the panel directly skips the half second, the rating offer and the countdown, so the
    // stored value and the Next button can be checked without advancing time.
    M().ShowLevelCompletePanel();
    SCOPED_TRACE("selected " + std::to_string(c.selected) + " stored " + std::to_string(c.stored));
    EXPECT_EQ(Pref("UnlockedLevels", -1), c.after);
    // ActiveSelf reads the button's own flag, so the result does not depend on whether its parent
    // panel is shown.
    EXPECT_EQ(At("/Canvas/Complete/Next").ActiveSelf(), c.nextButton);
  }
}

// Failure has no half-second wait: the freeze, the panel, its sound and the countdown are all
// there when the call returns. The countdown still ends with time scale 0, which means it runs on
// real time.
TEST_F(Gameplay, AFailedLevelShowsItsPanelAndAsksForTheAdButNeverCompletes) {
  LoadGameplay();
  M().LevelFailed();
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(Shown("/Canvas/Failed"));
  EXPECT_EQ(At("/Canvas/Failed").Require<AudioSource>().PlayCount(), 1u);
  EXPECT_FLOAT_EQ(At("/Canvas/Failed").Require<AudioSource>().volume, 1) << "it was inactive when sounds went quiet";
  EXPECT_TRUE(Shown("/Canvas/AdTimer"));
  Real(3.2);
  EXPECT_FALSE(Shown("/Canvas/AdTimer"));
  EXPECT_EQ(TextAt("/Canvas/AdTimer/Text"), "SHOWING AD NOW");
  EXPECT_FALSE(Shown("/Canvas/Complete"));
  // Here -1 is both the fallback and the expected value, so the check proves that failing wrote no
  // progress at all.
  EXPECT_EQ(Pref("UnlockedLevels", -1), -1);
}

// Silencing sets volumes to 0 and remembers the old ones for sources that outlive the scene. Those
// get their volume back on the next load, whereas sources inside the scene are simply created
// again.
TEST_F(Gameplay, AFailedLevelSilencesEverySoundButTheNextSceneHearsTheLastingOnesAgain) {
  LoadGameplay("", "", R"({"name": "Birds", "components": [{"type": "AudioSource", "clip": "Click", "volume": 0.6}]})");
  SceneObject* music = E().CreateObject("Music");
  AudioSource* lasting = music->AddComponent<AudioSource>();
  lasting->volume = 0.8f;
  // Moves the source out of the scene's lifetime, which makes it the one object here that both
  // loads see.
  E().DontDestroyOnLoad(music);
  Frames(1);
  // The doctor starts inactive in the fixture. It is switched on so that its source is among those
  // being silenced.
  At("/Doctor").SetActive(true);
  M().LevelFailed();
  // If the second call stored the current volume as the original one, the reload would restore 0
  // instead of 0.8.
  M().LevelFailed();  // a second failure must not record the silence
  EXPECT_EQ(At("/Birds").Require<AudioSource>().volume, 0);
  EXPECT_EQ(lasting->volume, 0);
  EXPECT_EQ(At("/Doctor").Require<AudioSource>().volume, 0);
  Real(1);
  EXPECT_EQ(lasting->volume, 0) << "silent while the failed level lasts";
  LoadGameplay();
  EXPECT_FLOAT_EQ(lasting->volume, 0.8f);
  EXPECT_EQ(At("/Doctor").Require<AudioSource>().volume, 1) << "the new scene's own sources are fresh";
}

// The sound manager outlives scene loads, so its sources go through complete, reload, failure and
// reload as the same objects. Each load has to start the music again, and the load after a failure
// has to bring the volumes back.
TEST_F(Gameplay, TheSoundManagersMusicPlaysFromTheStartStopsAtTheEndAndItsEffectsAreHeardAfterAFailure) {
  const std::string sound = R"({"name": "Sound", "components": [{"type": "SoundManager", "musicSource": "/Sound/Music",
      "efxSource": "/Sound/Efx", "efxLoopingSource": "/Sound/Loop"}], "children": [
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "MusicLoop", "loop": true, "playOnAwake": false}]},
      {"name": "Efx", "components": [{"type": "AudioSource", "clip": "Click", "playOnAwake": false}]},
      {"name": "Loop", "components": [{"type": "AudioSource", "clip": "Click", "playOnAwake": false}]}]})";
  LoadGameplay("", "", sound);
  // These references stay usable across the later loads only because the first sound manager's
  // objects persist. The address comparison after the second load confirms it.
  AudioSource& music = At("/Sound/Music").Require<AudioSource>();
  AudioSource& efx = At("/Sound/Efx").Require<AudioSource>();
  EXPECT_TRUE(music.IsPlaying());
  // The scene text gives the music no volume, so the value is read here and compared after the
  // failure instead of being written as a constant.
  float musicVolume = music.volume;
  M().LevelComplete();
  EXPECT_FALSE(music.IsPlaying());
  SetSelected(1);
  LoadGameplay("", "", sound);  // the second sound manager removes itself
  EXPECT_EQ(&At("/Sound/Music").Require<AudioSource>(), &music);
  EXPECT_TRUE(music.IsPlaying());
  M().LevelFailed();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(efx.volume, 0);
  LoadGameplay("", "", sound);
  EXPECT_FLOAT_EQ(efx.volume, 1);
  EXPECT_FLOAT_EQ(music.volume, musicVolume);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Gameplay, PauseFreezesAndStopsTheAmbientSoundsAndResumeThawsWithoutThem) {
  // The object lists its own path as an ambient source, so one object serves as both the handler
  // and the sound it controls.
  LoadGameplay("", "", R"({"name": "Ambience", "components": [
      {"type": "AudioSource", "clip": "Click", "loop": true},
      {"type": "SoundHandlerGameplay", "environmentAudioSources": ["/Ambience"]}]})");
  AudioSource& birds = At("/Ambience").Require<AudioSource>();
  birds.Play();
  M().PauseGame();
  EXPECT_FALSE(birds.IsPlaying());
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  M().ResumeGame();
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(Shown("/Canvas/Pause"));
  // Resuming restores the clock and hides the panel but leaves the ambient sound stopped.
  EXPECT_FALSE(birds.IsPlaying());
}

// The handlers share one order: set the level number, restore the clock, show the loading image,
// and change scene a little later. Pausing first gives them a frozen clock to thaw.
TEST_F(Gameplay, LeavingALevelThawsTheGameShowsTheLoadingImageAndLoadsTheNextScene) {
  struct Case {
    void (KelvaroGameManager::*handler)();
    int selected, selectedAfter;
    std::string scene;
  };
  // Nextlevel raises the number by one up to the last level: 0 becomes 1, 1 becomes 2, and 2 stays
  // 2. Restart and BackToMenu leave it alone.
  const Case cases[] = {
      {&KelvaroGameManager::Nextlevel, 0, 1, "Gameplay"}, {&KelvaroGameManager::Nextlevel, 1, 2, "Gameplay"},
      {&KelvaroGameManager::Nextlevel, 2, 2, "Gameplay"},  // the last level starts again
      {&KelvaroGameManager::Restart, 1, 1, "Gameplay"},   {&KelvaroGameManager::BackToMenu, 1, 1, "MainMenu"},
  };
  for (const Case& c : cases) {
    SetSelected(c.selected);
    LoadGameplay();
    M().PauseGame();
    (M().*c.handler)();
    SCOPED_TRACE("selected " + std::to_string(c.selected) + " to " + c.scene);
    EXPECT_EQ(LevelSelectionManager::selectedLevelNumber, c.selectedAfter);
    EXPECT_EQ(Scale(), 1);
    // This has to be checked before any frame runs, because the next scene replaces the canvas the
    // image belongs to.
    EXPECT_TRUE(Shown("/Canvas/Loading"));
    Frames(2);
    ASSERT_NE(E().Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(E().Scenes().ActiveScene()->Name(), c.scene);
  }
}

// Spawn point n stands at x = n and is turned 90 degrees, so the x coordinate tells which one a
// handler used.
TEST_F(Gameplay, PlayerPlacementAndFurnitureHandlers) {
  SetSelected(1);
  LoadGameplay();
  M().SetPlayerPosition();
  EXPECT_TRUE(Shown("/Doctor"));
  EXPECT_FLOAT_EQ(At("/Doctor").GetTransform().Position().x, 1);
  EXPECT_NEAR(At("/Doctor").GetTransform().EulerAngles().y, 90, 1e-3f);
  M().SetPlayerPositionAt(&At("/Spawn2").GetTransform());
  EXPECT_FLOAT_EQ(At("/Doctor").GetTransform().Position().x, 2);
  // Moves the given object to the current level's spawn point, x = 1, and not to the doctor, who
  // stands at x = 2 by now.
  M().SetPlayerPositionOf(&At("/Chair"));
  EXPECT_FLOAT_EQ(At("/Chair").GetTransform().Position().x, 1);
  struct Case {
    void (KelvaroGameManager::*handler)();
    bool chair, defib;
  };
  // The cases run one after another on the same scene, so each handler must also switch off what
  // the previous one enabled. EnableStature leaves both the chair and the defib off.
  for (Case c :
       {Case{&KelvaroGameManager::EnableChair, true, false}, Case{&KelvaroGameManager::EnableDefib, false, true},
        Case{&KelvaroGameManager::EnableStature, false, false}}) {
    (M().*c.handler)();
    EXPECT_EQ(At("/Chair").ActiveSelf(), c.chair);
    EXPECT_EQ(At("/Defib").ActiveSelf(), c.defib);
  }
  E().GetInput().SetAxis("Horizontal", 1);
  At("/Doctor").Require<AudioSource>().Play();
  // One call clears the input axis, makes the body kinematic and stops the doctor's sound, so each
  // of these is given something to reset; the fixture's body is not kinematic.
  M().ResetInput();
  EXPECT_EQ(E().GetInput().GetAxis("Horizontal"), 0);
  EXPECT_TRUE(At("/Doctor").Require<Rigidbody>().isKinematic);
  EXPECT_FALSE(At("/Doctor").Require<AudioSource>().IsPlaying());
  EXPECT_EQ(Errors(), 0u);
}

// Label has no Rigidbody. The handler must pass over such a child without logging an error and
// still release its siblings.
TEST_F(Gameplay, FallenThingsUnderAParentAreLetGoOfByPhysics) {
  LoadGameplay("", "", R"({"name": "Books", "children": [
      {"name": "A", "components": [{"type": "Rigidbody", "isKinematic": true}]},
      {"name": "B", "components": [{"type": "Rigidbody", "isKinematic": true}]},
      {"name": "Label"}]})");
  M().SetIsKinematicFalseInList(&At("/Books").GetTransform());
  EXPECT_FALSE(At("/Books/A").Require<Rigidbody>().isKinematic);
  EXPECT_FALSE(At("/Books/B").Require<Rigidbody>().isKinematic);
  // The parent itself is passed in here; its child count has to stay at three.
  M().SetParentOfMultipleObjects(&At("/Books").GetTransform());
  EXPECT_EQ(At("/Books").ChildCount(), 3u);
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
