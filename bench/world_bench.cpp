// Frame time at 1280 x 720 of a 3D scene of about 20,000 triangles
// (overlapping boxes standing on a floor): the sorted software path
// against OpenGL ES on Mesa's llvmpipe with two threads (LP_NUM_THREADS=2
// unless set), measured in one run. Each frame is read back, as a
// screenshot would be.
#include <benchmark/benchmark.h>

#ifdef DOCTOR_HAVE_SDL
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "drawn_frame.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"

namespace {

// 1,666 boxes of 12 triangles, overlapping in a grid in front of the camera.
std::string BoxesScene() {
  std::string objects;
  for (int i = 0; i < 1666; ++i) {
    const int col = i % 49, row = i / 49;
    const float x = float(col) * 0.45f - 11, z = 4 + float(row) * 0.7f, y = float((i * 37) % 11) * 0.1f - 0.5f;
    objects += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) + ", " + std::to_string(z) + R"(], "rotation": [0, )" + std::to_string((i * 29) % 90) +
               R"(, 0], "components": [{"type": "MeshRenderer", "mesh": "box"}]})";
  }
  return R"({"name": "Boxes", "objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 4, -2], "rotation": [25, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
    {"name": "Floor", "position": [0, -0.5, 15], "scale": [3, 1, 3], "components": [{"type": "MeshRenderer", "mesh": "plane"}]})" +
         objects + "]}";
}

void Frames(benchmark::State& state, sdlfront::OffscreenKind kind) {
  const std::string file = (std::filesystem::temp_directory_path() / "doctor-world-bench.json").string();
  std::ofstream(file) << BoxesScene();
  bench::TimeDrawnFrames(
      state, kind,
      [&](sdlfront::TextRenderer&) -> std::unique_ptr<engine::Engine> {
        auto e = bench::NewEngine();
        if (!e->Scenes().LoadSceneNow(file)) {
          state.SkipWithError("the boxes scene did not load");
          return nullptr;
        }
        e->Advance(0.1);
        return e;
      },
      nullptr);
}

void BM_Boxes20kSoftwareSorted(benchmark::State& state) { Frames(state, sdlfront::OffscreenKind::Software); }
void BM_Boxes20kOpenGlEs(benchmark::State& state) { Frames(state, sdlfront::OffscreenKind::Gl); }
BENCHMARK(BM_Boxes20kSoftwareSorted)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Boxes20kOpenGlEs)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

#else
void BM_NoFrontEnd(benchmark::State& state) { state.SkipWithError("built without SDL2"); }
BENCHMARK(BM_NoFrontEnd);
#endif

BENCHMARK_MAIN();
