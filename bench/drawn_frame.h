// What the benchmarks share: an engine set up the same way for every one,
// and the timing of frames drawn at 1280 x 720 into an offscreen screen and
// read back, as a screenshot would be.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/runtime/engine.h"

#ifdef DOCTOR_HAVE_SDL
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#endif

namespace bench {

// A fresh engine with the game's types: settings kept in memory, the log
// not echoed, the repository's assets.
std::unique_ptr<engine::Engine> NewEngine();

#ifdef DOCTOR_HAVE_SDL
// Builds the engine to draw once the screen and text exist (it may install
// the text layout); null when it has already skipped the benchmark.
using EngineMaker = std::function<std::unique_ptr<engine::Engine>(sdlfront::TextRenderer&)>;
using FrameStep = std::function<void(engine::Engine&)>;

// Times drawn frames (Mesa's llvmpipe with two threads unless LP_NUM_THREADS
// is set): each frame runs `step` (when given), draws and reads back. The
// engine goes before the text's textures are released.
// Counters, medians over the frames: frame_ms; with GL also floor_ms
// (an empty frame: clear, the empty world copied over the screen, read
// back; timed between the frames, outside the benchmark's time), ratio
// (frame_ms / floor_ms), draws (GL draw calls of the world) and
// upload_bytes (sent to the GPU per frame).
void TimeDrawnFrames(benchmark::State& state, sdlfront::OffscreenKind kind, const EngineMaker& make,
                     const FrameStep& step);
#endif

}  // namespace bench
