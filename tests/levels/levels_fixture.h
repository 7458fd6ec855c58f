// A small "Gameplay" scene: the gameplay manager with its panels, the HUD
// (objective setter, message box, progress slider), three level roots with
// their scripts and spawn points, a persistent music source, and a probe at
// /Log whose `Say` records what each event call passes.
#pragma once
#include <string>
#include <vector>

#include "levels/kelvaro_game_manager.h"
#include "menus/level_selection_manager.h"
#include "support/fixture.h"
#include "support/probe.h"

namespace levels_test {

using Lines = std::vector<std::string>;

// Builds an event list with a single call, for instance Says("go") calls Say with "go" on the
// probe, which the tests read back as "log.Say go". The word is inserted as it is, so it must not
// contain quotes or backslashes.
inline std::string Says(const std::string& word) {
  return R"([{"target": "/Log#Probe", "method": "Say", "arg": ")" + word + R"("}])";
}

// Builds the JSON of one canvas element. RectTransform is always put first, and `components` and
// `children` are comma-separated JSON objects without a leading comma; an empty string leaves them
// out.
inline std::string Ui(const std::string& name, const std::string& components = "", bool active = true,
                      const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": "RectTransform"})" + (components.empty() ? "" : ", " + components) + "]" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// The number is static and survives scene loads, so tests set it before LoadGameplay, where the
// manager picks its level.
inline void SetSelected(int level) { LevelSelectionManager::selectedLevelNumber = level; }

// Base of the level tests: it builds the scene from text and gives short access to the manager,
// the clock, the settings and the recorded calls. Each test starts with level 0 selected and no
// recorded calls.
struct Gameplay : testing_support::EngineTest {
  void SetUp() override {
    // The scene text names Probe only by a string, so the type is touched here before any scene is
    // loaded.
    engine::TypeOf<testing_support::Probe>();
    EngineTest::SetUp();
    // The record of calls is shared between tests, so what an earlier test left behind is dropped.
    testing_support::Calls().clear();
    SetSelected(0);
  }
  void TearDown() override {
    // Resets the static number so that tests outside this fixture do not inherit the level chosen
    // here.
    SetSelected(0);
    EngineTest::TearDown();
  }

  // `manager`: extra fields of the gameplay manager (JSON members after a
  // comma); `level`: extra fields of every level script; `objects`: more
  // root objects. The scene is loaded and one frame run.
  void LoadGameplay(const std::string& manager = "", const std::string& level = "", const std::string& objects = "") {
    std::string levels, spawns;
    // Builds three inactive level roots, leaving it to the manager to switch on the chosen one.
    // Texts and events carry the level number, and spawn point n stands at x = n, so a test can
    // tell which level or place was used.
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i);
      levels += std::string(i ? ", " : "") + R"({"name": "Level)" + n +
                R"(", "active": false, "components": [{"type": "CustomSceneManager",
                  "infoMessageText": "info )" +
                n + R"(", "levelObjectiveText": "goal )" + n + R"(", "levelCompleteNotificationText": "well done )" +
                n + R"(",
                  "eventOnLevelStart": )" +
                Says("start" + n) + R"(, "eventOnLevelComplete": )" + Says("complete" + n) +
                (level.empty() ? "" : ", " + level) + "}]}";
      spawns += std::string(i ? ", " : "") + R"({"name": "Spawn)" + n + R"(", "position": [)" + n + R"(, 0, 5],
                "rotation": [0, 90, 0]})";
    }
    // All panels start inactive except the slider. The sounds of the complete and failed panels do
    // not play on awake, so a play count of 1 comes from the panel being opened by the manager.
    std::string hud =
        Ui("Objective", "", false, Ui("Text", R"({"type": "Text"})")) + ", " +
        Ui("LevelObjective", "", false, Ui("Text", R"({"type": "Text"})")) + ", " + Ui("Pause", "", false) + ", " +
        Ui("Complete", R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false})", false, Ui("Next")) + ", " +
        Ui("Failed", R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false})", false) + ", " +
        Ui("RateUs", "", false) + ", " + Ui("Fade", "", false) + ", " + Ui("Loading", "", false) + ", " +
        Ui("AdTimer", "", false, Ui("Text", R"({"type": "Text"})")) + ", " +
        Ui("Message", "", false, Ui("Text", R"({"type": "Text"})")) + ", " +
        Ui("Slider", R"({"type": "Slider", "maxValue": 1})") + ", " + Ui("Guidance", R"({"type": "Image"})", false);
    // The assertion returns from this function on failure, so the function has to stay void. The
    // last log line is added to the message because it is the likeliest to hold the load error. In
    // the scene, totalLevels is 2 for three roots: it equals the highest level number, not the
    // count.
    ASSERT_TRUE(LoadSceneText(
        R"({"name": "Gameplay", "assets": ["audio.assets.json", "../tests/levels/levels_test.assets.json"],
      "objects": [
        {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
        {"name": "Scene", "components": [{"type": "ActiveSceneManager"}]},
        {"name": "Manager", "components": [{"type": "KelvaroGameManager",
          "objectivePanel": "/Canvas/LevelObjective", "pausePanel": "/Canvas/Pause",
          "levelCompletePanel": "/Canvas/Complete", "rateUsPanel": "/Canvas/RateUs",
          "levelCompleteNextButton": "/Canvas/Complete/Next", "levelFailedPanel": "/Canvas/Failed",
          "fadeImage": "/Canvas/Fade", "loadingImage": "/Canvas/Loading", "adTimerPanel": "/Canvas/AdTimer",
          "adTimerText": "/Canvas/AdTimer/Text", "levelObjective": "/Canvas/LevelObjective",
          "objectiveText": "/Canvas/LevelObjective/Text", "guidanceImageGameplay": "/Canvas/Guidance",
          "Scenes": ["/Level0", "/Level1", "/Level2"], "spawnPoints": ["/Spawn0", "/Spawn1", "/Spawn2"],
          "totalLevels": 2, "objectives": ["walk 0", "walk 1", "walk 2"], "player": "/Doctor",
          "chair": "/Chair", "defib": "/Defib")" +
        (manager.empty() ? "" : ", " + manager) + R"(}]},
        {"name": "Hud", "components": [{"type": "ObjectiveSetter", "objectivePanel": "/Canvas/Objective",
            "objectiveText": "/Canvas/Objective/Text"},
          {"type": "SliderAndMessageManager", "sliderFillRate": 0.5, "fillSlider": "/Canvas/Slider",
            "message": "/Canvas/Message", "messageText": "/Canvas/Message/Text"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
        hud + R"(]},
        {"name": "Doctor", "active": false, "components": [{"type": "Rigidbody", "useGravity": false},
            {"type": "AudioSource", "clip": "Click", "loop": true}]},
        {"name": "Chair"}, {"name": "Defib"},
        )" +
        levels + ", " + spawns + (objects.empty() ? "" : ", " + objects) + "]}"))
        << E().GetLog().Lines().back().text;
    // Tests see the scene after its first frame, so a little game time has already passed when
    // they begin to measure. Their time checks leave a margin for it.
    Frames(1);
  }
  // Reads the static instance anew on each call, so it follows a reload. It must not be used
  // before LoadGameplay.
  KelvaroGameManager& M() { return *KelvaroGameManager::instance; }
  // Hands over the recorded calls and empties the record, so a second Take returns only what was
  // said since the first.
  static Lines Take() { return testing_support::TakeSaid(); }
  float Scale() { return E().GetTime().TimeScale(); }
  // A fallback that is never stored, such as -1, lets a test tell a missing key from a written
  // one.
  int Pref(const std::string& key, int fallback) { return E().Settings().GetInt(key, fallback); }
  // Advances `seconds` of real time in steps of `dt`.
  void Real(double seconds, float dt = 1.0f / 60.0f) { E().Advance(seconds, dt); }
};

}  // namespace levels_test
