#include "drawn_frame.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/register.h"

#ifdef DOCTOR_HAVE_SDL
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#include "sdl/gl_world.h"
#endif

namespace bench {

std::unique_ptr<engine::Engine> NewEngine() {
  game::RegisterGameTypes();
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  return std::make_unique<engine::Engine>(o);
}

#ifdef DOCTOR_HAVE_SDL
namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// CPU time of the whole process (llvmpipe's raster threads too).
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

void TimeDrawnFrames(benchmark::State& state, sdlfront::OffscreenKind kind, const EngineMaker& make,
                     const FrameStep& step) {
  setenv("LP_NUM_THREADS", "2", 0);
  sdlfront::TextRenderer text;
  sdlfront::Offscreen screen(1280, 720, kind);
  if (!screen.Ok()) {
    state.SkipWithError(("no offscreen frame: " + screen.Why()).c_str());
    return;
  }
  auto e = make(text);
  if (!e) return;
  auto frame = std::make_unique<sdlfront::FrameRenderer>(screen.Renderer(), text);
  const auto box = sdlfront::Letterbox::Fit(1280, 720);
  // The floor, timed between the frames: what any frame costs with
  // nothing in it, the target cleared, the empty world cleared and copied
  // over it full screen, read back.
  std::unique_ptr<sdlfront::GlWorld> empty =
      frame->DrawsWithGl() ? sdlfront::GlWorld::Create(screen.Renderer()) : nullptr;
  const std::vector<sdlfront::GlCameraPass> clearOnly(1);
  std::vector<double> frameMs, floorMs, draws, bytes;
  double frameCpu = 0, floorCpu = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    if (step) step(*e);
    frame->Render(*e, box);
    screen.Finish();
    frameMs.push_back(MsSince(start));
    const double cpu1 = ProcessCpuMs();
    frameCpu += cpu1 - cpu0;
    draws.push_back(double(frame->Stats().worldDraws));
    bytes.push_back(double(frame->Stats().worldUploadBytes));
    if (empty) {
      state.PauseTiming();
      const auto floorStart = std::chrono::steady_clock::now();
      SDL_SetRenderDrawColor(screen.Renderer(), 0, 0, 0, 255);
      SDL_RenderClear(screen.Renderer());
      empty->Draw(clearOnly, {}, {}, box);
      screen.Finish();
      floorMs.push_back(MsSince(floorStart));
      floorCpu += ProcessCpuMs() - cpu1;
      state.ResumeTiming();
    }
  }
  state.counters["graphics"] = double(frame->Stats().uiGraphics);
  state.counters["triangles"] = double(frame->Stats().worldTriangles);
  state.counters["gl"] = frame->DrawsWithGl() ? 1 : 0;
  // Medians over the frames, so the first frame's uploads do not count.
  state.counters["frame_ms"] = Median(frameMs);
  state.counters["draws"] = Median(draws);
  state.counters["upload_bytes"] = Median(bytes);
  // What the machine's load barely moves: the CPU the whole process
  // spends (all threads) per frame, and per empty frame.
  state.counters["cpu_ms"] = frameCpu / double(std::max<size_t>(1, frameMs.size()));
  if (empty) {
    state.counters["floor_cpu_ms"] = floorCpu / double(std::max<size_t>(1, floorMs.size()));
    state.counters["floor_ms"] = Median(floorMs);
    state.counters["ratio"] = Median(frameMs) / std::max(1e-9, Median(floorMs));
  }
  empty.reset();
  frame.reset();
  e.reset();
  text.ReleaseTextures();
}
#endif

}  // namespace bench
