// Frame time of the front end's software renderer at 1280 x 720: a busy
// synthetic screen (300 images, 40 rich-text labels over a small 3D world),
// and the busiest clinic screen when the build has it.
#include <benchmark/benchmark.h>

#ifdef DOCTOR_HAVE_SDL
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "drawn_frame.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"

namespace {

// Positions, sizes and styles come from index arithmetic rather than a random source, so the scene
// text is identical on every run and timings stay comparable.
std::string SyntheticScene() {
  const char* sprites[] = {"RoundedButton", "Circle", "RoundedPanel", "Ellipse", "Arrow", "WhiteRect", "Triangle"};
  const char* colors[] = {"#ff6b6b", "#ffd93d", "#6bcb77", "#4d96ff", "#ffffff", "#c77dff"};
  std::string children;
  // Puts a comma before every entry but the first, which keeps the children array valid JSON.
  auto add = [&](const std::string& o) { children += (children.empty() ? "" : ",") + o; };
  for (int i = 0; i < 300; ++i) {
    // Multiplying before the modulo scatters neighbours: x falls in -620..619 and y in -340..339.
    // For i = 13, 1261 % 1240 - 620 gives x = -599 and 689 % 680 - 340 gives y = -331.
    float x = float((i * 97) % 1240) - 620, y = float((i * 53) % 680) - 340;
    float w = 40 + float(i % 5) * 30, h = 40 + float(i % 4) * 25;
    // Every ninth image is a 60% radial fill, so partly filled shapes are drawn beside whole ones.
    std::string fill = i % 9 == 0 ? R"(, "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0.6)" : "";
    add(R"({"name": "I)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
        R"(, 0], "components": [{"type": "RectTransform", "size": [)" + std::to_string(w) + ", " + std::to_string(h) +
        R"(]}, {"type": "Image", "sprite": ")" + sprites[i % 7] + R"(", "color": ")" + colors[i % 6] + "\"" + fill +
        "}]}");
  }
  for (int i = 0; i < 40; ++i) {
    float x = float((i * 211) % 1000) - 500, y = float((i * 67) % 640) - 320;
    // Font sizes cycle through 18, 24, 30 and 36, and the colour tag splits each label into
    // differently coloured runs.
    add(R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
        R"(, 0], "components": [{"type": "RectTransform", "size": [300, 60]}, {"type": "Text", "fontSize": )" +
        std::to_string(18 + i % 4 * 6) +
        R"(, "alignment": "middleCenter", "text": "Brush the <color=#ff0000>teeth</color> well, doctor!"}]})");
  }
  std::string world;
  // Twelve meshes in a grid of four columns (x = -3, -1, 1, 3) and three rows (y = 0, 1, 2). Each
  // entry starts with a comma because it follows the floor in the objects array.
  for (int i = 0; i < 12; ++i)
    world += R"(, {"name": "M)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 4 * 2 - 3) + ", " +
             std::to_string(i / 4) + R"(, 6], "components": [{"type": "MeshRenderer", "mesh": ")" +
             (i % 3 == 0   ? "sphere"
              : i % 3 == 1 ? "box"
                           : "capsule") +
             "\"}]}";
  return R"({"name": "Busy", "assets": ["ui.assets.json"], "objects": [
    {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
    {"name": "Floor", "position": [0, -1, 5], "components": [{"type": "MeshRenderer", "mesh": "plane"}]})" +
         world + R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}]}";
}

// Holds what a drawn scene needs. The frame renderer and the text textures depend on the screen's
// renderer, so the order of teardown matters.
struct Setup {
  sdlfront::TextRenderer text;
  std::unique_ptr<engine::Engine> engine;
  sdlfront::Offscreen screen{1280, 720};
  std::unique_ptr<sdlfront::FrameRenderer> frame;
  // On failure it returns before creating the frame renderer, so it may be called again with
  // another scene; the engine is then replaced by a new one.
  bool Load(const std::string& sceneOrFile) {
    engine = bench::NewEngine();
    sdlfront::InstallTextLayout(*engine, text);
    if (!engine->Scenes().LoadSceneNow(sceneOrFile)) return false;
    engine->Advance(0.5);
    frame = std::make_unique<sdlfront::FrameRenderer>(screen.Renderer(), text);
    return true;
  }
  // Runs before the members are destroyed, so the text textures are released while the screen and
  // its renderer still exist. Left to member order, the text, declared first, would go last, after
  // the screen.
  ~Setup() {
    frame.reset();
    engine.reset();
    text.ReleaseTextures();
  }
};

// Needs a Setup whose Load returned true, since the frame is null otherwise. The engine is not
// stepped here, so the loop times drawing the same moment again and again, without game logic.
void Run(benchmark::State& state, Setup& s) {
  const auto box = sdlfront::Letterbox::Fit(1280, 720);
  for (auto _ : state) {
    s.frame->Render(*s.engine, box);
    s.screen.Finish();
  }
  state.counters["triangles"] = double(s.frame->Stats().worldTriangles);
  state.counters["graphics"] = double(s.frame->Stats().uiGraphics);
  state.counters["glyphs"] = double(s.frame->Stats().glyphs);
  // A rate counter is divided by the elapsed time: 25 iterations in 0.5 s show as 50.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SyntheticBusyScreen(benchmark::State& state) {
  std::string file = (std::filesystem::temp_directory_path() / "doctor-render-bench.json").string();
  // The temporary stream closes at the end of this statement, so the file is completely written
  // before Load reads it.
  std::ofstream(file) << SyntheticScene();
  Setup s;
  if (!s.Load(file)) {
    state.SkipWithError("the synthetic scene did not load");
    return;
  }
  Run(state, s);
}
BENCHMARK(BM_SyntheticBusyScreen)->Unit(benchmark::kMillisecond);

// The clinic's treatment scene, when the build list has it.
void BM_ClinicScreen(benchmark::State& state) {
  Setup s;
  const char* names[] = {"Hospital", "Home", "LevelSelection"};
  bool loaded = false;
  // Takes the first scene in the list that loads; testing loaded first keeps a later name from
  // replacing it.
  for (const char* n : names)
    if (!loaded && s.Load(n)) loaded = true;
  if (!loaded) {
    state.SkipWithError("no clinic scene in the build list yet");
    return;
  }
  Run(state, s);
}
BENCHMARK(BM_ClinicScreen)->Unit(benchmark::kMillisecond);

}  // namespace

#else
// Registered in place of the real benchmarks, so the program still builds and reports why nothing
// was measured.
void BM_NoFrontEnd(benchmark::State& state) { state.SkipWithError("built without SDL2"); }
BENCHMARK(BM_NoFrontEnd);
#endif

BENCHMARK_MAIN();
