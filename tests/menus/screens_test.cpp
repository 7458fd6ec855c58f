// Splash screens, the main menu's back key, and the appearance screen.
#include <gtest/gtest.h>

#include "ads/ads_plugin.h"
#include "ads/mediation_settings.h"
#include "game/register.h"
#include "menus/main_menu_manager.h"
#include "menus/selection_manager.h"
#include "platform/ads/ads_sandbox.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/fixture.h"

namespace {

// Registering the game types after the engine is up and before a scene loads lets the scene text
// name components such as SplashScreen by type. The Menu and Looks fixtures below inherit this
// step and add their own scenes.
struct Screens : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
  std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(Screens, SplashScreenChangesItsTextEveryThirdOfItsTimeThenLoads) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Splashy", "objects": [
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "S", "components": [{"type": "SplashScreen", "timepassStrings": "/Label#Text",
                                     "nextSceneName": "Nowhere"}]}]})"));
  // With the scale at zero, scaled time stands still, so the texts below come on time only if the
  // splash does not depend on the scale it inherits.
  E().GetTime().SetTimeScale(0);  // left paused by an earlier scene
  struct Step {
    double until;
    const char* text;
  };
  // The texts turn at thirds of 4 s, about 1.33, 2.67 and 4.0 s. The first three checks fall
  // shortly before a turn: 1.30 is reached after 78 steps of 1/60 s, and 3.97 after 239 steps, at
  // about 3.98 s. The last check, past 4 s, can still read the label because loading "Nowhere"
  // fails and leaves this scene in place.
  const Step steps[] = {
      {1.30, "ANALYZING CITY"}, {2.63, "GETTING WORKERS READY"}, {3.97, "STARTING TRUCK"}, {4.2, "CLEANING  STARTS"}};
  double t = 0;
  const float dt = 1.0f / 60;
  Frames(1);
  for (const auto& s : steps) {
    while (t < s.until) {
      Frames(1, dt);
      t += dt;
    }
    EXPECT_EQ(Text("/Label"), s.text) << s.until;
  }
  EXPECT_EQ(LogCount("\"Nowhere\" cannot be loaded"), 1u);  // the load began at 4 s
}

// A third of a zero wait is zero, so a splash that went by elapsed time alone could run through
// all its texts within one frame. Sampling after each frame proves that every text stays up for at
// least one.
TEST_F(Screens, SplashScreenWithNoWaitStillShowsEveryText) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Splashy", "objects": [
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "S", "components": [{"type": "SplashScreen", "timepassStrings": "/Label#Text",
                                     "waitBeforeNextScene": 0, "nextSceneName": "Nowhere"}]}]})"));
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    // Only changes are recorded, so a text that stays for several frames counts once. The order
    // matters too, and a text that came back later would show up as an extra entry.
    if (seen.empty() || seen.back() != Text("/Label")) seen.push_back(Text("/Label"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ANALYZING CITY", "GETTING WORKERS READY", "STARTING TRUCK",
                                            "CLEANING  STARTS"}));
}

// The scale is set to zero before the load, so it is the new scene that has to bring it back to 1.
// The child slider gives the splash a bar to work with, and ten frames leave room for the change
// to the Appearance scene.
TEST_F(Screens, SplashResetsTheTimeScaleAndLoadsItsScene) {
  E().GetTime().SetTimeScale(0);
  ASSERT_TRUE(LoadSceneText(R"({"name": "Splashy", "objects": [
      {"name": "S", "components": [{"type": "Splash", "levelName": "Appearance"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]}]})"));
  Frames(10);
  EXPECT_EQ(E().GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "Appearance");
}

// Main menu ------------------------------------------------------------

struct Menu : Screens {
  MainMenuManager* menu = nullptr;
  // One AudioSource stands in for all three of the manager's sources, which is enough because
  // these tests look at the music alone. The menu pointer is looked up again on each load, since a
  // second load in the same test brings a new manager.
  void Load() {
    ASSERT_TRUE(LoadSceneText(R"({"name": "Menu", "assets": ["audio.assets.json"], "objects": [
      {"name": "Sound", "components": [{"type": "SoundManager", "musicSource": "/Sound#AudioSource",
        "efxSource": "/Sound#AudioSource", "efxLoopingSource": "/Sound#AudioSource"},
        {"type": "AudioSource", "playOnAwake": false}]},
      {"name": "Exit", "active": false},
      {"name": "Main"}, {"name": "Levels", "active": false},
      {"name": "M", "components": [{"type": "MainMenuManager", "mainMenuMusicClip": "MusicLoop",
        "exitDialogue": "/Exit", "mainMenuPanel": "/Main", "LevelSelectionPanel": "/Levels"}]}]})"));
    Frames(1);
    menu = E().FindObjectOfType<MainMenuManager>();
  }
  // Presses the key, runs the given number of frames with it down, then releases it. The 30 frames
  // after the release give calls scheduled during the hold time to fire or be cancelled before a
  // test looks at the result.
  void HoldBack(int frames) {
    E().GetInput().QueueKey(engine::kBackKey, true);
    Frames(frames);
    E().GetInput().QueueKey(engine::kBackKey, false);
    Frames(30);
  }
};

TEST_F(Menu, StartsTheMenuMusicOnTheSoundManagersMusicSource) {
  E().GetTime().SetTimeScale(0);
  Load();
  auto* music = Find("/Sound")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->clip->Name(), "MusicLoop");
  EXPECT_EQ(E().GetTime().TimeScale(), 1.0f);
  menu->Play();
  EXPECT_FALSE(Find("/Main")->ActiveSelf());
  EXPECT_TRUE(Find("/Levels")->ActiveSelf());
}

TEST_F(Menu, HoldingTheBackKeyOnAndroidAsksForTheAdOnceAndNoReArmsIt) {
  E().App().SetPlatform("android");
  Load();
  // Twelve frames with the key down give the menu many chances to ask again. The cleared flag and
  // the absence of pending calls show that the hold counted as one request.
  HoldBack(12);
  EXPECT_TRUE(Find("/Exit")->ActiveSelf());
  EXPECT_FALSE(menu->canShowExitAd);
  EXPECT_FALSE(menu->IsInvoking()) << "the extra calls scheduled while held were cancelled";
  menu->ExitNoButtonClick();
  EXPECT_FALSE(Find("/Exit")->ActiveSelf());
  // After the No button a single frame of the key is enough to bring the dialogue back, so the
  // request was armed again.
  HoldBack(1);
  EXPECT_TRUE(Find("/Exit")->ActiveSelf());
  menu->ExitYesButtonClick();
  EXPECT_TRUE(E().App().QuitRequested());
}

// While the level selection is open, the hold must leave both the exit dialogue and canShowExitAd
// untouched. Otherwise the second hold, made on the main panel, would find the request already
// spent. The panels are swapped by hand here, which keeps the level selection's own button out of
// the test.
TEST_F(Menu, TheBackKeyAsksOnEveryPlatformButIsTheLevelSelectionsOwnOverIt) {
  for (const char* platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    E().App().SetPlatform(platform);
    Load();
    menu->Play();  // the level selection is open: its Back takes the key
    HoldBack(12);
    EXPECT_FALSE(Find("/Exit")->ActiveSelf());
    EXPECT_TRUE(menu->canShowExitAd);
    Find("/Levels")->SetActive(false);  // back on the main panel
    Find("/Main")->SetActive(true);
    HoldBack(12);
    EXPECT_TRUE(Find("/Exit")->ActiveSelf());
  }
}

TEST_F(Menu, ClearPreferencesErasesTheWholeStoreOnStart) {
  // The keys are written before the scene loads because the erasing happens as the menu starts.
  // Two unrelated keys show that more than one entry goes.
  E().Settings().SetInt("UnlockedLevels", 4);
  E().Settings().SetInt("Level", 2);
  ASSERT_TRUE(LoadSceneText(R"({"name": "Menu", "objects": [
      {"name": "Sound", "components": [{"type": "SoundManager", "musicSource": "/Sound#AudioSource"},
        {"type": "AudioSource", "playOnAwake": false}]},
      {"name": "M", "components": [{"type": "MainMenuManager", "clearPreferences": true}]}]})"));
  Frames(1);
  EXPECT_FALSE(E().Settings().HasKey("UnlockedLevels"));
  EXPECT_FALSE(E().Settings().HasKey("Level"));
}

// Appearance -------------------------------------------------------------

struct Looks : Screens {
  SelectionManager* sel = nullptr;
  engine::AdsSandbox* sandbox = nullptr;
  // Builds the appearance scene with three looks, the middle one locked. The extra text is pasted
  // into the SelectionManager's JSON after its last field, so it must begin with a comma. It may
  // repeat a field such as texturesToChange, and the tests count on the later value winning. The
  // four frames at the end outlast the sandbox's two load frames, so a rewarded ad is ready by the
  // time a test asks for it.
  void Load(bool withAds, const std::string& extra = "") {
    sandbox = E().GetSystem<engine::AdsSandbox>();
    sandbox->SetLoadFrames(2);
    ASSERT_TRUE(LoadSceneText(std::string(R"({"name": "Looks", "assets": ["menus.assets.json"], "objects": [)") +
                              (withAds ? R"({"name": "Ads", "components": [{"type": "AdsPlugin"}]},)" : "") +
                              R"({"name": "Next"}, {"name": "Watch"}, {"name": "Lock"},
      {"name": "NoVideo", "active": false},
      {"name": "S", "components": [{"type": "SelectionManager", "materialToChange": "DoctorCoat",
        "texturesToChange": ["CoatWhite", "CoatSky", "CoatCandy"], "unlockedCharacters": [1, 0, 1],
        "nextButton": "/Next", "watchVideoButton": "/Watch", "lockedCanvas": "/Lock",
        "noVideoPanel": "/NoVideo")" +
                              extra + "}]}]}"));
    if (withAds) AdsPlugin::Instance()->initiliazePlugin(false);
    Frames(4);
    sel = E().FindObjectOfType<SelectionManager>();
  }
  // Reads the lock from the watch button and also checks that the lock canvas agrees and the next
  // button is its opposite. A half-updated screen therefore fails in any test that calls this.
  bool Locked() {
    bool locked = Find("/Watch")->ActiveSelf();
    EXPECT_EQ(locked, Find("/Lock")->ActiveSelf());
    EXPECT_EQ(locked, !Find("/Next")->ActiveSelf());
    return locked;
  }
  // Reads the material asset itself rather than the screen's index, so it shows what was really
  // applied.
  std::string Coat() { return E().Assets().Find<engine::Material>("DoctorCoat")->mainTexture->Name(); }
};

TEST_F(Looks, LeftAndRightGoRoundTheLooksAndPutEachOnTheMaterial) {
  Load(false);
  struct Case {
    const char* button;
    int index;
    const char* coat;
    bool locked;
  };
  // The cases run in sequence and each starts where the last one ended. From index 0, Left wraps
  // to 2, and Right from 2 wraps back to 0. "Up" is no known button and must leave index 1 as it
  // was.
  const Case cases[] = {{"Left", 2, "CoatCandy", false},  {"Right", 0, "CoatWhite", false},
                        {"Right", 1, "CoatSky", true},    {"Up", 1, "CoatSky", true},
                        {"Right", 2, "CoatCandy", false}, {"Right", 0, "CoatWhite", false}};
  EXPECT_FALSE(Locked());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    sel->ButtonPressed(c.button);
    EXPECT_EQ(sel->currentTextureIndex, c.index);
    EXPECT_EQ(Coat(), c.coat);
    EXPECT_EQ(Locked(), c.locked);
  }
}

TEST_F(Looks, WatchVideoUnlocksAtOnceWithoutWaitingForTheVideo) {
  Load(true);
  sel->ButtonPressed("Right");
  ASSERT_TRUE(Locked());
  sel->WatchVideo();
  EXPECT_FALSE(Locked());
  // The ad is still on screen here and was never closed, so the unlock cannot have come from a
  // finished video.
  ASSERT_TRUE(sandbox->ShowingFullScreenAd().has_value());
  EXPECT_EQ(sandbox->ShowingFullScreenAd()->adUnitId, MediationSettings::rewardedAdUnitId);
  EXPECT_EQ(sel->unlockedCharacters, (std::vector<int>{1, 1, 1}));
}

TEST_F(Looks, WithNoVideoTheNoVideoPanelShowsAndTheLookStaysLocked) {
  // Without an AdsPlugin in the scene there is no video to show, which leads to the panel instead
  // of the unlock.
  Load(false);
  sel->ButtonPressed("Right");
  sel->WatchVideo();
  EXPECT_TRUE(Find("/NoVideo")->ActiveSelf());
  EXPECT_TRUE(Locked());
}

TEST_F(Looks, WatchingAVideoForALookWithoutAnUnlockEntryUnlocksIt) {
  Load(true, R"(, "texturesToChange": ["CoatWhite", "CoatSky", "CoatCandy", "CoatHearts"])");
  sel->unlockedCharacters = {1};  // the scene data's list ends early
  // Left from 0 wraps to index 3, while the unlock list holds one entry. Watching must grow the
  // list to at least four entries before it sets the last one.
  sel->ButtonPressed("Left");
  ASSERT_TRUE(Locked());
  sel->WatchVideo();
  EXPECT_FALSE(Locked());
  EXPECT_EQ(sel->unlockedCharacters.at(3), 1);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Looks, LeavingWithoutChoosingPutsTheWornLookBack) {
  Load(false);
  sel->ButtonPressed("Right");  // CoatSky, locked
  ASSERT_EQ(Coat(), "CoatSky");
  Find("/S")->SetActive(false);  // Back: the screen goes
  EXPECT_EQ(Coat(), "CoatWhite");
  // A chosen look is the one put back.
  Find("/S")->SetActive(true);
  // Left reaches CoatCandy only from index 0, so the screen must be back on the worn look by now.
  // From CoatSky at index 1 it would land on CoatWhite.
  sel->ButtonPressed("Left");  // CoatCandy, unlocked
  sel->ChooseLook();
  sel->ButtonPressed("Left");
  sel->ButtonPressed("Left");  // CoatWhite
  Find("/S")->SetActive(false);
  EXPECT_EQ(Coat(), "CoatCandy");
  EXPECT_EQ(E().Settings().GetString(SelectionManager::kChosenLookKey), "CoatCandy");
}

TEST_F(Looks, AVideoRewardAndTheChosenLookOutliveTheScreen) {
  Load(true);
  sel->ButtonPressed("Right");  // CoatSky, locked
  sel->WatchVideo();
  sandbox->CloseFullScreenAd(true);
  sel->ChooseLook();
  // Only the look earned by a video is stored, and by name. The two looks that the scene data
  // unlocks are not in the list.
  EXPECT_EQ(E().Settings().GetString(SelectionManager::kUnlockedLooksKey), "CoatSky");
  // A locked look cannot be chosen.
  Load(
      true,
      R"(, "texturesToChange": ["CoatWhite", "CoatSky", "CoatCandy", "CoatHearts"], "unlockedCharacters": [1, 0, 1, 0])");
  // The second scene lists CoatSky as locked, so its unlocked state and its place as the opening
  // look can only come from the settings. From index 1, two steps left pass 0 and wrap to 3.
  EXPECT_EQ(sel->currentTextureIndex, 1);  // opens on the worn look
  EXPECT_EQ(Coat(), "CoatSky");
  EXPECT_FALSE(Locked());
  sel->ButtonPressed("Left");
  sel->ButtonPressed("Left");  // CoatHearts, locked
  sel->ChooseLook();
  EXPECT_EQ(E().Settings().GetString(SelectionManager::kChosenLookKey), "CoatSky");
}

// Index 3 lies past the three unlock entries, so reading it must give locked rather than an
// exception in the log.
TEST_F(Looks, ALookWithoutAnUnlockEntryCountsAsLocked) {
  Load(false, R"(, "texturesToChange": ["CoatWhite", "CoatSky", "CoatCandy", "CoatHearts"])");
  sel->ButtonPressed("Left");
  EXPECT_EQ(sel->currentTextureIndex, 3);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(LogCount("out_of_range"), 0u);
}

}  // namespace
