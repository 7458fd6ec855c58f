#ifdef __EMSCRIPTEN__
#include "sdl/web_play.h"

#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/scenario/screen_locator.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "sdl/audio_output.h"
#include "sdl/frame_renderer.h"
#include "sdl/input_mapper.h"
#include "sdl/letterbox.h"
#include "sdl/text_renderer.h"
#include "sdl/typing.h"

// The page's side (web/pre.js): the console, and the settings folder kept
// in the browser's IndexedDB.
EM_JS(void, doctor_console, (int error, const char* text),
      { (error ? console.error : console.log)(UTF8ToString(text)); });
EM_JS(void, doctor_sync_settings, (), {
  if (Module.doctorSyncSettings) Module.doctorSyncSettings();
});
EM_JS(void, doctor_page_ready, (), {
  if (Module.doctorReady) Module.doctorReady();
});
EM_JS(void, doctor_page_failed, (const char* text), {
  if (Module.doctorFailed) Module.doctorFailed(UTF8ToString(text));
});

namespace sdlfront {

namespace {

constexpr double kMaxFrameSeconds = 0.1;

struct Page {
  PageOptions options;
  GameWindow window;
  TextRenderer text;  // outlives the engine, whose UI keeps its layout
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<FrameRenderer> frame;
  AudioOutput audio;
  InputMapper mapper;
  double last = 0;
  size_t logSeen = 0;
  bool typing = false;
  bool firstFrame = true;
  // The settings file as last synced: each save replaces it (a new inode).
  ino_t settingsInode = 0;
  off_t settingsSize = -1;
  std::string settingsPath;
  // Where the frames' time goes (doctor_frame_times): engine steps and drawing.
  double stepMs = 0, drawMs = 0;
  long timedFrames = 0;
  int backFrames = 0;  // the browser's back action: frames the back key stays down
};

Page* gPage = nullptr;

// The engine's new log lines to the console: errors always, info lines
// when the page asked for them.
void EchoLog(Page& p) {
  const engine::Log& log = p.engine->GetLog();
  for (const engine::LogLine& line : log.Lines()) {
    if (line.seq < p.logSeen) continue;
    if (line.level == engine::LogLevel::Error || p.options.verbose)
      doctor_console(line.level == engine::LogLevel::Error, line.text.c_str());
  }
  p.logSeen = log.LineCount();
}

// After a frame that wrote the settings file, the folder goes to IndexedDB.
void SyncSettingsIfWritten(Page& p) {
  struct stat st {};
  if (::stat(p.settingsPath.c_str(), &st) != 0) return;
  if (st.st_ino == p.settingsInode && st.st_size == p.settingsSize) return;
  p.settingsInode = st.st_ino;
  p.settingsSize = st.st_size;
  doctor_sync_settings();
}

void Frame(void*) {
  Page& p = *gPage;
  engine::Engine& e = *p.engine;
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(p.window.window, &ww, &wh);
  SDL_GetRendererOutputSize(p.window.renderer, &ow, &oh);
  const Letterbox box = Letterbox::Fit(ow, oh);
  p.mapper.SetWindow(ww, wh, box);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    TypeInto(e, ev);
    p.mapper.Handle(ev, e.GetInput());
  }
  if (p.backFrames > 0 && --p.backFrames == 0) e.GetInput().QueueKey(engine::kBackKey, false);
  const bool focus = FocusedField(e) != nullptr;
  if (focus != p.typing) {
    p.typing = focus;
    if (p.typing) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
  const double stepStart = emscripten_get_now();
  const double now = stepStart / 1000.0;
  const double dt = p.firstFrame ? 1.0 / 60.0 : std::min(now - p.last, kMaxFrameSeconds);
  p.last = now;
  e.Step(float(dt));
  if (e.App().QuitRequested()) {
    // A page cannot close itself: the exit question's Yes goes back to the menu.
    e.App().KeepRunning();
    e.Scenes().LoadScene(p.options.menuScene);
  }
  const double drawStart = emscripten_get_now();
  p.frame->Render(e, box);
  SDL_RenderPresent(p.window.renderer);
  p.stepMs += drawStart - stepStart;
  p.drawMs += emscripten_get_now() - drawStart;
  ++p.timedFrames;
  EchoLog(p);
  SyncSettingsIfWritten(p);
  if (p.firstFrame) {
    p.firstFrame = false;
    doctor_page_ready();
  }
}

}  // namespace

int PlayInPage(const PageOptions& o) {
  auto page = std::make_unique<Page>();
  Page& p = *page;
  p.options = o;
  p.window = OpenGameWindow("play");
  // The page is built for WebGL 2 only: without it the loading screen says
  // so instead of waiting on (the desktop's software picture does not fit
  // a page's canvas).
  if (!p.window.window || !(SDL_GetWindowFlags(p.window.window) & SDL_WINDOW_OPENGL)) {
    doctor_page_failed("This browser gives the game no WebGL 2");
    return 2;
  }
  engine::EngineOptions eo = o.run.engine;
  eo.echoLog = false;  // EchoLog writes them to the console
  p.engine = std::make_unique<engine::Engine>(eo);
  engine::Engine& e = *p.engine;
  e.App().SetLinkOpener(engine::SystemLinkOpener());
  InstallTextLayout(e, p.text);
  if (!p.text.HasFont()) e.GetLog().Write(engine::LogLevel::Error, "No label font found; labels are not drawn");
  const std::string start = StartScene(e, o.run.scene);
  if (start.empty() || !e.Scenes().LoadSceneNow(start)) {
    EchoLog(p);
    doctor_console(1, ("doctor: could not load the first scene '" + start + "'").c_str());
    return 1;
  }
  std::string why;
  if (!p.audio.Open(e.GetSystem<engine::AudioSystem>(), &why))
    e.GetLog().Info("No audio device, playing silently: " + why);
  p.frame = std::make_unique<FrameRenderer>(p.window.renderer, p.text);
  p.mapper.SetPressFilter([&p](engine::Vec2 at) { return p.frame->HandleOverlayPress(*p.engine, at); });
  p.settingsPath = eo.dataDir + "/settings.json";
  struct stat st {};
  if (::stat(p.settingsPath.c_str(), &st) == 0) {
    p.settingsInode = st.st_ino;
    p.settingsSize = st.st_size;
  }
  gPage = page.release();  // lives as long as the page
  EchoLog(*gPage);
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
  return 0;
}

void PressBack() {
  Page* p = gPage;
  if (!p || p->backFrames > 0) return;
  // Held for half a second, as a phone's back key is pressed (the menu
  // reads it as held, not as one frame's press).
  p->engine->GetInput().QueueKey(engine::kBackKey, true);
  p->backFrames = 30;
}

}  // namespace sdlfront

// What the page's tests (tests/web/) read back: where an object is, in the
// canvas's CSS pixels, so their taps are real touches at the right place.
namespace {

engine::SceneObject* FindLoaded(const char* path) {
  if (!sdlfront::gPage || !path) return nullptr;
  for (engine::Scene* s : sdlfront::gPage->engine->LoadedScenes())
    if (engine::SceneObject* o = s->FindByPath(path)) return o;
  return nullptr;
}

char gAnswer[256];

}  // namespace

extern "C" {

// "x,y" in CSS pixels of the canvas for the object's centre, "" if not on screen.
EMSCRIPTEN_KEEPALIVE const char* doctor_locate(const char* path) {
  gAnswer[0] = 0;
  engine::SceneObject* o = FindLoaded(path);
  engine::Vec2 at;
  if (!o || !engine::LocateOnScreen(*sdlfront::gPage->engine, *o, at)) return gAnswer;
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(sdlfront::gPage->window.window, &ww, &wh);
  SDL_GetRendererOutputSize(sdlfront::gPage->window.renderer, &ow, &oh);
  const engine::Vec2 px = sdlfront::Letterbox::Fit(ow, oh).ToTarget(at);
  std::snprintf(gAnswer, sizeof gAnswer, "%.1f,%.1f", px.x * ww / std::max(ow, 1), px.y * wh / std::max(oh, 1));
  return gAnswer;
}

// "x,y,z", the object's world position, "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* doctor_position(const char* path) {
  gAnswer[0] = 0;
  if (engine::SceneObject* o = FindLoaded(path)) {
    const engine::Vec3 p = o->GetTransform().Position();
    std::snprintf(gAnswer, sizeof gAnswer, "%.3f,%.3f,%.3f", p.x, p.y, p.z);
  }
  return gAnswer;
}

// "frames,step ms,draw ms" since the last call: the engine's steps and the
// drawing calls (WebGL's own work may finish later, in the browser).
EMSCRIPTEN_KEEPALIVE const char* doctor_frame_times() {
  gAnswer[0] = 0;
  if (sdlfront::Page* p = sdlfront::gPage) {
    std::snprintf(gAnswer, sizeof gAnswer, "%ld,%.3f,%.3f", p->timedFrames, p->stepMs, p->drawMs);
    p->timedFrames = 0;
    p->stepMs = p->drawMs = 0;
  }
  return gAnswer;
}

// "1" when the object is active in the scene, "0" when not, "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* doctor_active(const char* path) {
  gAnswer[0] = 0;
  if (engine::SceneObject* o = FindLoaded(path)) std::snprintf(gAnswer, sizeof gAnswer, "%d", o->ActiveInHierarchy());
  return gAnswer;
}

// The active scene's name.
EMSCRIPTEN_KEEPALIVE const char* doctor_scene() {
  gAnswer[0] = 0;
  if (sdlfront::gPage)
    if (engine::Scene* s = sdlfront::gPage->engine->Scenes().ActiveScene())
      std::snprintf(gAnswer, sizeof gAnswer, "%s", s->Name().c_str());
  return gAnswer;
}
}
#endif
