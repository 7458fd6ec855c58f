/*
 * Runs the game either live in an SDL window or headless into a single PNG. Both ways build an
 * engine, install the font-based text layout, load the starting scene, step the engine and draw
 * through a FrameRenderer. The windowed loop feeds SDL events to typing and input before stepping
 * with measured time, while the shot steps a fixed 1/60 s. Lifetimes matter: the text renderer
 * must outlast the engine that uses it, and its textures are released while the SDL renderer still
 * exists.
 */
#include "sdl/frontend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/audio/audio_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "sdl/audio_output.h"
#include "sdl/frame_renderer.h"
#include "sdl/gl_context.h"
#include "sdl/input_mapper.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#include "sdl/ttf_text_layout.h"
#include "sdl/typing.h"

namespace sdlfront {

namespace {

// Upper limit on the time one windowed frame may advance the game. After a 2 s stall the game
// moves on by 0.1 s instead of taking one huge step.
constexpr double kMaxFrameSeconds = 0.1;

// Resolves the scene name through StartScene and loads it at once. On failure it prints one line
// naming `who` and returns false, leaving the exit code to the caller.
bool LoadStart(engine::Engine& e, const std::string& asked, const char* who) {
  std::string scene = StartScene(e, asked);
  if (scene.empty()) {
    std::fprintf(stderr, "doctor %s: no scene to start with (empty build list)\n", who);
    return false;
  }
  if (!e.Scenes().LoadSceneNow(scene)) {
    std::fprintf(stderr, "doctor %s: could not load scene '%s'\n", who, scene.c_str());
    return false;
  }
  return true;
}

// The last frame shown, for checking a windowed run from outside.
void SaveWindowPng(SDL_Renderer* r, const char* path) {
  int w = 0, h = 0;
  // The size is taken in output pixels, which can exceed the window size on a high-DPI display.
  SDL_GetRendererOutputSize(r, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0) IMG_SavePNG(s, path);
  SDL_FreeSurface(s);
}

// Falls back to 60 when the mode can't be read or SDL reports 0, its value for an unknown rate, so
// the caller can divide by the result.
int RefreshRate(SDL_Window* w) {
  SDL_DisplayMode m;
  if (SDL_GetWindowDisplayMode(w, &m) == 0 && m.refresh_rate > 0) return m.refresh_rate;
  return 60;
}

}  // namespace

std::string StartScene(engine::Engine& e, const std::string& asked) {
  if (!asked.empty()) return asked;
  const auto& list = e.Scenes().BuildList();
  if (list.empty()) return "";
  // The list need not be sorted: with indices 2, 0, 1 the entry numbered 0 wins, not the first
  // one.
  return std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.index < b.index; })
      ->name;
}

void InstallTextLayout(engine::Engine& e, TextRenderer& text) {
  if (!text.HasFont()) return;
  if (auto* ui = e.GetSystem<engine::UiSystem>()) ui->SetTextLayout(std::make_unique<TtfTextLayout>(text));
}

// Tries an OpenGL window first, then a plain one with the software renderer. Each failure path
// after SDL_Init undoes it with SDL_Quit and leaves both pointers null, so callers need to test
// just `window`.
GameWindow OpenGameWindow(const char* who) {
  GameWindow w;
  const char* forced = SDL_getenv("DOCTOR_RENDER");
  const bool software = forced && SDL_strcmp(forced, "software") == 0;
  if (!software) PreferEgl();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "doctor %s: no display to open a window on (%s)\n", who, SDL_GetError());
    return w;
  }
  // Drivers that show nothing count as no display unless asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as not asked for.
  if (driver && (!asked || !*asked) &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "evdev") == 0)) {
    std::fprintf(stderr, "doctor %s: no display to open a window on (only the %s video driver)\n", who, driver);
    SDL_Quit();
    return w;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  std::string noGl;
  if (!software) {
    // Comes before the window is created because SDL applies GL attributes at creation.
    RequestGlContext();
    w.window = SDL_CreateWindow("Doctor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                flags | SDL_WINDOW_OPENGL);
    if (w.window) w.renderer = CreateGlRenderer(w.window, &noGl, true);
    else noGl = SDL_GetError();
    // This window carries the OpenGL flag, so it is dropped and the fallback below makes one
    // without it.
    if (!w.renderer && w.window) {
      SDL_DestroyWindow(w.window);
      w.window = nullptr;
    }
  }
  if (!w.renderer) {
    // The documented fallback: SDL's own renderer and the sorted software world.
    if (!noGl.empty()) std::fprintf(stderr, "doctor %s: no OpenGL ES 3, drawing in software (%s)\n", who, noGl.c_str());
    w.window = SDL_CreateWindow("Doctor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    if (!w.window) {
      std::fprintf(stderr, "doctor %s: no display to open a window on (%s)\n", who, SDL_GetError());
      SDL_Quit();
      return w;
    }
    // Where GL failed (or software was asked for) nothing of GL is tried
    // again: a broken driver can end the process from inside it. SDL's
    // software renderer draws into the window's own surface, which SDL
    // would otherwise show through a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w.renderer) {
    std::fprintf(stderr, "doctor %s: no renderer for the window (%s)\n", who, SDL_GetError());
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
    SDL_Quit();
  }
  return w;
}

// The renderer goes before the window it draws to. Resetting `w` makes a second call do nothing,
// and a window that failed to open does not trigger another SDL_Quit.
void CloseGameWindow(GameWindow& w) {
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  if (w.window || w.renderer) SDL_Quit();
  w = GameWindow{};
}

// The mapper needs both sizes: on a display with double pixel density a 1280x720 window has a
// 2560x1440 output, and the box is fitted to the latter.
Letterbox FitWindow(const GameWindow& w, InputMapper& mapper) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
  const Letterbox box = Letterbox::Fit(ow, oh);
  mapper.SetWindow(ww, wh, box);
  return box;
}

// Returns 0 after a normal run, 1 when the scene does not load and 2 when no window opens.
int PlayInWindow(const RunOptions& o) {
  GameWindow gw = OpenGameWindow("play");
  if (!gw.window) return 2;
  SDL_Window* window = gw.window;
  SDL_Renderer* renderer = gw.renderer;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // Declared outside the block so it survives it. The block ends before CloseGameWindow, so the
  // engine, text and frame renderer are destroyed while SDL is still up.
  int status = 0;
  {
    TextRenderer text;  // outlives the engine, whose UI keeps its layout
    engine::Engine e(o.engine);
    e.App().SetLinkOpener(engine::SystemLinkOpener());
    InstallTextLayout(e, text);
    if (!text.HasFont())
      std::fprintf(stderr, "doctor play: no label font (Andika or DejaVu Sans) found; labels are not drawn\n");
    if (!LoadStart(e, o.scene, "play")) {
      status = 1;
    } else {
      AudioOutput audio;
      std::string why;
      if (!audio.Open(e.GetSystem<engine::AudioSystem>(), &why))
        e.GetLog().Info("No audio device, playing silently: " + why);
      FrameRenderer frame(renderer, text);
      InputMapper mapper;
      mapper.SetPressFilter([&](engine::Vec2 p) { return frame.HandleOverlayPress(e, p); });
      const double framePeriod = 1.0 / RefreshRate(window);
      using Clock = std::chrono::steady_clock;
      auto last = Clock::now();
      const auto started = last;
      uint64_t frames = 0;
      bool typing = false;
      for (bool running = true; running;) {
        // Refitted every frame, so a resize takes effect without a resize event being handled, and
        // input and drawing share the same box.
        const Letterbox box = FitWindow(gw, mapper);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
          // The loop is not left at once: this frame is still stepped and drawn.
          if (ev.type == SDL_QUIT) running = false;
          TypeInto(e, ev);
          mapper.Handle(ev, e.GetInput());
        }
        bool focus = FocusedField(e) != nullptr;
        // SDL is told about a change of focus, not about every focused frame.
        if (focus != typing) {
          typing = focus;
          if (typing) SDL_StartTextInput();
          else SDL_StopTextInput();
        }
        auto now = Clock::now();
        double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
        last = now;
        e.Step(float(dt));
        if (e.App().QuitRequested()) running = false;
        frame.Render(e, box);
        SDL_RenderPresent(renderer);
        ++frames;
        // A renderer that claims vsync but returns at once (SDL's offscreen
        // driver, some compositors) would spin hundreds of frames a second
        // and let the driver queue them up (over a GiB in a software-drawn
        // window): pace those frames too.
        double spent = std::chrono::duration<double>(Clock::now() - now).count();
        // At 60 Hz the period is 16.7 ms. Without vsync a 10 ms frame waits 6 ms, the fraction
        // being cut off. With vsync the same frame passes the 8.3 ms threshold and is left alone,
        // while a 3 ms frame waits 13 ms.
        if (spent < framePeriod * (vsync ? 0.5 : 1.0)) SDL_Delay(Uint32((framePeriod - spent) * 1000));
      }
      if (const char* png = SDL_getenv("DOCTOR_PLAY_SCREENSHOT"); png && *png) SaveWindowPng(renderer, png);
      if (o.verbose) {
        double secs = std::chrono::duration<double>(Clock::now() - started).count();
        std::fprintf(stderr, "doctor play: %llu frames in %.1f s, %.1f frames per second\n",
                     static_cast<unsigned long long>(frames), secs, secs > 0 ? double(frames) / secs : 0.0);
      }
      // The audio callback reads the engine's audio system from another thread, so the device
      // stops before the engine shuts down.
      audio.Close();
    }
    e.Shutdown();
    text.ReleaseTextures();
  }
  CloseGameWindow(gw);
  return status;
}

// Returns 1 when the scene does not load or the PNG can't be written, and 2 when there is no
// renderer.
int RenderShot(const RunOptions& o, double seconds, const std::string& pngPath) {
  TextRenderer text;
  engine::EngineOptions eo = o.engine;
  // A screenshot leaves the player's settings alone unless told where to keep them.
  if (eo.dataDir.empty()) eo.memorySettings = true;
  engine::Engine e(eo);
  InstallTextLayout(e, text);
  if (!text.HasFont())
    std::fprintf(stderr, "doctor shot: no label font (Andika or DejaVu Sans) found; labels are not drawn\n");
  if (!LoadStart(e, o.scene, "shot")) return 1;
  const float dt = 1.0f / 60.0f;
  // Rounded to the nearest frame: 2.5 s gives 150, 0.01 s gives 1, and 0.005 s gives 0, which
  // draws the scene as loaded.
  const long frames = std::lround(seconds * 60.0);
  for (long i = 0; i < frames; ++i) e.Step(dt);
  Offscreen off(1280, 720);
  if (!off.Ok()) {
    std::fprintf(stderr, "doctor shot: no renderer (%s)\n", SDL_GetError());
    return 2;
  }
  if (!off.UsesGl() && !off.Why().empty())
    std::fprintf(stderr, "doctor shot: no OpenGL ES 3, drawing in software (%s)\n", off.Why().c_str());
  FrameRenderer frame(off.Renderer(), text);
  frame.Render(e, Letterbox::Fit(1280, 720));
  off.Finish();
  // `off` was declared after `text` and is destroyed first, so the textures are released here
  // while their renderer is alive.
  text.ReleaseTextures();
  std::string error;
  if (!off.SavePng(pngPath, &error)) {
    std::fprintf(stderr, "doctor shot: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
    return 1;
  }
  // StartScene is asked again because `o.scene` may be empty, and the line should name the scene
  // that was loaded.
  std::printf("%s: scene %s after %.2f s (%ld frames)\n", pngPath.c_str(), StartScene(e, o.scene).c_str(), seconds,
              frames);
  return 0;
}

}  // namespace sdlfront
