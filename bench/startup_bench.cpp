// Start-up time and memory of the game, with the GL driver's share told
// apart. Each measurement is a fresh process (peak memory only rises), run
// five times; the report gives medians.
//   build/default/bench/bench_startup_bench [--runs N]
// What it runs:
//   shot        doctor shot --scene Home --after 0.1 (GL): wall time, peak RSS
//   shot-sw     the same drawn in software (DOCTOR_RENDER=software): no GL at all
//   empty-gl    this program opening the same offscreen GL frame and drawing
//               one empty frame: the GL driver's own start-up and memory
//   phases      this program doing what shot does, timed step by step (with
//               GL, "world programs" and much of "first draw" are the
//               driver compiling shaders; DOCTOR_RENDER=software shows ours)
//   play        doctor play --scene Hospital on the offscreen video driver,
//               RSS after 3 s of play (then SIGTERM, which SDL turns into quit)
//   play-sw     the same drawn in software
//   empty-win   this program opening the game's window the same way and
//               presenting empty frames: the driver's share of play
// "Ours" is shot minus empty-gl (time) and play minus empty-win (memory).
#if defined(DOCTOR_HAVE_SDL) && defined(DOCTOR_EXE)
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/register.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#include "sdl/letterbox.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// VmRSS or VmHWM of a process in KiB, 0 when unreadable.
long StatusKiB(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(in, line))
    if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return 0;
}

struct Sample {
  double ms = 0;
  long peakKiB = 0;  // VmHWM: the most it held
  long rssKiB = 0;   // VmRSS when sampled (long runs) or peak (short ones)
  bool ok = false;
};

// Runs argv with extra environment; with `holdSeconds` > 0 samples its
// memory after that long and stops it with SIGTERM.
Sample Run(const std::vector<std::string>& args, const std::vector<std::string>& env, double holdSeconds) {
  Sample s;
  const auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) return s;
  if (holdSeconds > 0) {
    const auto until = start + std::chrono::duration<double>(holdSeconds);
    while (Clock::now() < until) usleep(20000);
    s.rssKiB = StatusKiB(pid, "VmRSS");
    s.peakKiB = StatusKiB(pid, "VmHWM");
    kill(pid, SIGTERM);
  }
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  s.ms = Ms(start, Clock::now());
  if (holdSeconds <= 0) s.peakKiB = s.rssKiB = ru.ru_maxrss;
  s.ok = holdSeconds > 0 ? s.rssKiB > 0 : (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Row {
  std::string name;
  double ms = 0, peakMiB = 0, rssMiB = 0;
  bool ok = true;
};

Row Measure(const std::string& name, int runs, const std::vector<std::string>& args,
            const std::vector<std::string>& env, double hold) {
  std::vector<double> ms, peak, rss;
  Row r{name};
  for (int i = 0; i < runs; ++i) {
    Sample s = Run(args, env, hold);
    r.ok = r.ok && s.ok;
    ms.push_back(s.ms);
    peak.push_back(double(s.peakKiB) / 1024);
    rss.push_back(double(s.rssKiB) / 1024);
  }
  r.ms = Median(ms);
  r.peakMiB = Median(peak);
  r.rssMiB = Median(rss);
  std::printf("%-10s %8.1f ms  peak %7.1f MiB  rss %7.1f MiB%s\n", name.c_str(), r.ms, r.peakMiB, r.rssMiB,
              r.ok ? "" : "  (failed)");
  std::fflush(stdout);
  return r;
}

std::string Self() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// Child: one empty frame on the offscreen GL path, as shot opens it.
int EmptyGl() {
  sdlfront::Offscreen off(1280, 720, sdlfront::OffscreenKind::Gl);
  if (!off.Ok()) return 2;
  SDL_SetRenderDrawColor(off.Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(off.Renderer());
  off.Finish();
  return 0;
}

// Child: the game's window with empty frames until SIGTERM.
int EmptyWindow() {
  sdlfront::GameWindow w = sdlfront::OpenGameWindow("bench");
  if (!w.window) return 2;
  for (bool running = true; running;) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderPresent(w.renderer);
    SDL_Delay(16);
  }
  sdlfront::CloseGameWindow(w);
  return 0;
}

// Child: shot's steps, each timed (printed to stdout).
int Phases(const std::string& scene, int frames) {
  const auto t0 = Clock::now();
  std::vector<std::pair<const char*, Clock::time_point>> marks;
  std::vector<long> rss;
  auto mark = [&](const char* what) {
    marks.emplace_back(what, Clock::now());
    rss.push_back(StatusKiB(getpid(), "VmRSS"));
  };
  game::RegisterGameTypes();
  sdlfront::TextRenderer text;
  mark("fonts");
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  engine::Engine e(o);
  sdlfront::InstallTextLayout(e, text);
  mark("engine");
  if (!e.Scenes().LoadSceneNow(scene)) return 1;
  mark("load");
  for (int i = 0; i < 6; ++i) e.Step(1.0f / 60);
  mark("6 frames");
  sdlfront::Offscreen off(1280, 720);
  mark(off.UsesGl() ? "GL frame" : "software frame");
  {
    sdlfront::FrameRenderer frame(off.Renderer(), text);
    mark("world programs");
    frame.Render(e, sdlfront::Letterbox::Fit(1280, 720));
    off.Finish();
    mark("first draw");
    frame.Render(e, sdlfront::Letterbox::Fit(1280, 720));
    off.Finish();
    mark("second draw");
    for (int i = 0; i < frames; ++i) {
      e.Step(1.0f / 60);
      frame.Render(e, sdlfront::Letterbox::Fit(1280, 720));
      off.Finish();
    }
    if (frames > 0) mark("played");
  }
  off.SavePng("/tmp/doctor-startup-bench.png");
  mark("png");
  text.ReleaseTextures();
  auto last = t0;
  for (size_t i = 0; i < marks.size(); ++i) {
    std::printf("  %-15s %7.1f ms  rss %6.1f MiB\n", marks[i].first, Ms(last, marks[i].second), double(rss[i]) / 1024);
    last = marks[i].second;
  }
  std::printf("  %-15s %7.1f ms  (peak %ld MiB)\n", "in all", Ms(t0, last), StatusKiB(getpid(), "VmHWM") / 1024);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--empty-gl") return EmptyGl();
  if (mode == "--empty-window") return EmptyWindow();
  if (mode == "--phases") return Phases(argc > 2 ? argv[2] : "Home", argc > 3 ? std::atoi(argv[3]) : 0);
  int runs = 5;
  if (mode == "--runs" && argc > 2) runs = std::max(1, std::atoi(argv[2]));

  const std::string doctor = DOCTOR_EXE;
  const std::string self = Self();
  const std::string png = "/tmp/doctor-startup-bench-shot.png";
  const std::vector<std::string> shot = {doctor, "shot", "--scene", "Home", "--after", "0.1", png};
  const std::vector<std::string> play = {doctor, "play", "--scene", "Hospital"};
  const std::vector<std::string> headless = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
  std::vector<std::string> headlessSw = headless;
  headlessSw.push_back("DOCTOR_RENDER=software");

  std::printf("median of %d runs each\n", runs);
  Row s = Measure("shot", runs, shot, {}, 0);
  Row sw = Measure("shot-sw", runs, shot, {"DOCTOR_RENDER=software"}, 0);
  Row gl = Measure("empty-gl", runs, {self, "--empty-gl"}, {}, 0);
  Row p = Measure("play", std::min(runs, 3), play, headless, 3);
  Row psw = Measure("play-sw", std::min(runs, 3), play, headlessSw, 3);
  Row win = Measure("empty-win", std::min(runs, 3), {self, "--empty-window"}, headless, 3);
  std::printf("shot: %.1f ms in all, %.1f ms of it the GL driver's start-up (empty-gl), %.1f ms ours\n", s.ms, gl.ms,
              s.ms - gl.ms);
  std::printf("shot memory: peak %.1f MiB, %.1f MiB of it the GL driver's (empty-gl), %.1f MiB ours\n", s.peakMiB,
              gl.peakMiB, s.peakMiB - gl.peakMiB);
  std::printf(
      "play of the clinic: %.1f MiB resident, %.1f MiB of it the window and GL driver's (empty-win), "
      "%.1f MiB ours (software drawing: %.1f MiB)\n",
      p.rssMiB, win.rssMiB, p.rssMiB - win.rssMiB, psw.rssMiB);
  std::printf("phases of shot, in this process:\n");
  std::fflush(stdout);
  return Phases("Home", 0);
}
#else
#include <cstdio>
int main() {
  std::puts("built without SDL2: nothing to measure");
  return 0;
}
#endif
