#include "platform/scenario/monkey.h"

#include <cmath>
#include <cstdio>

#include "platform/input/input.h"
#include "platform/joystick/joystick.h"
#include "platform/runtime/engine.h"
#include "platform/scenario/screen_locator.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

// Fixed step, so game time depends on the frame count and not on the machine's speed.
constexpr float kDt = 1.0f / 60.0f;

// splitmix64: the same numbers from the same seed on every machine and
// standard library (the std distributions are not portable).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // A number in [0, n). n must be above zero, or the modulo divides by zero.
  int Below(int n) { return int(Next() % uint64_t(n)); }
  // Both ends are included: Between(0, 5) is Below(6), giving 0 to 5.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215 / 16777216,
  // so rounding never reaches 1.
  float Unit() { return float(Next() >> 40) / float(1 << 24); }  // [0, 1)
  float Signed() { return Unit() * 2 - 1; }
  // Braces fix the order of the two draws, x before y. Function arguments would leave it to the
  // compiler and break replay from a seed.
  Vec2 OnScreen() { return {Unit() * kScreenWidth, Unit() * kScreenHeight}; }

 private:
  uint64_t state_;
};

class Monkey {
 public:
  Monkey(const MonkeyOptions& o, MonkeyResult& r) : o_(o), r_(r), dice_(o.seed) {}

  void Run() {
    EngineOptions eo;
    eo.assetsDir = o_.assetsDir;
    eo.dataDir = o_.dataDir;
    eo.memorySettings = o_.dataDir.empty();
    eo.platform = o_.platform;
    eo.echoLog = o_.verbose;
    Engine e(eo);
    e_ = &e;
    std::string start = o_.scene;
    if (start.empty() && !e.Scenes().BuildList().empty()) start = e.Scenes().BuildList().front().name;
    if (start.empty()) return Fail("no scene to start with (empty build list)");
    if (!e.Scenes().LoadSceneNow(start)) return Fail("could not load scene '" + start + "'");
    home_ = SceneName();
    CheckFrame();
    long total = long(std::ceil(o_.seconds / kDt));
    while (r_.frames < total && r_.failures.empty()) Act();
    e.Shutdown();
    e_ = nullptr;
  }

 private:
  // Records the seed, frame, scene and current action, which is what it takes to replay the run up
  // to this point.
  void Fail(const std::string& what) {
    char at[96];
    std::snprintf(at, sizeof at, "seed %llu, frame %ld (%.2f s)", static_cast<unsigned long long>(o_.seed), r_.frames,
                  r_.frames * kDt);
    r_.failures.push_back(std::string(at) + ", scene " + SceneName() + ", " + action_ + ": " + what);
  }

  std::string SceneName() const {
    Scene* s = e_ ? e_->Scenes().ActiveScene() : nullptr;
    return s ? s->Name() : "(none)";
  }

  // One frame, then what it left: error lines, a new scene, a long trap.
  bool Frame() {
    // After a failure no more frames run, and the false result tells the calling action to stop.
    if (!r_.failures.empty()) return false;
    e_->Step(kDt);
    ++r_.frames;
    CheckFrame();
    return r_.failures.empty();
  }

  void CheckFrame() {
    const auto& lines = e_->GetLog().Lines();
    for (size_t i = logSeen_; i < lines.size() && r_.failures.empty(); ++i)
      if (lines[i].level == LogLevel::Error) Fail("error logged: " + lines[i].text);
    logSeen_ = lines.size();
    std::string scene = SceneName();
    if (r_.scenes.empty() || r_.scenes.back() != scene) {
      r_.scenes.push_back(scene);
      lastTaken_ = r_.frames;
      if (o_.stay && scene != home_ && r_.failures.empty()) Fail("left " + home_ + ", where it should stay");
    }
    if ((r_.frames - lastTaken_) * kDt > o_.stuckSeconds && r_.failures.empty())
      Fail("the screen took no input for " + std::to_string(int(o_.stuckSeconds)) + " s");
  }

  void Frames(int n) {
    for (int i = 0; i < n && Frame(); ++i) {}
  }

  void Pointer(PointerEventType type, Vec2 at) { e_->GetInput().QueuePointer({type, at}); }

  // Whether the press just delivered reached something that handles it.
  void NotePress() {
    auto* ui = e_->GetSystem<UiSystem>();
    if (!ui) return;
    const PointerEventData& d = ui->Pointer().Data();
    if (d.pressed || d.dragged) lastTaken_ = r_.frames;
    if (o_.verbose && (d.pressed || d.dragged))
      std::printf("monkey: frame %ld: taken by %s\n", r_.frames, (d.pressed ? d.pressed : d.dragged)->Path().c_str());
  }

  // Staying: the object under the point leads out (it or an ancestor is
  // named in `avoid`); the press is not made and a few frames pass.
  bool Avoided(Vec2 at) {
    if (!o_.stay || o_.avoid.empty()) return false;
    auto* ui = e_->GetSystem<UiSystem>();
    Graphic* hit = ui ? ui->Raycast(at) : nullptr;
    for (SceneObject* o = hit ? &hit->Owner() : nullptr; o; o = o->Parent())
      for (const auto& name : o_.avoid)
        if (o->Name() == name) {
          ++r_.avoided;
          lastTaken_ = r_.frames;  // it would have answered: the screen is no trap
          Say(("no press on " + o->Path() + " (it leads out)").c_str());
          Frames(5);
          return true;
        }
    return false;
  }

  void Tap(Vec2 at, int holdFrames) {
    if (Avoided(at)) return;
    Pointer(PointerEventType::Down, at);
    if (!Frame()) return;
    NotePress();
    Frames(holdFrames);
    Pointer(PointerEventType::Up, at);
    Frame();
  }

  void Drag(Vec2 from, Vec2 to, int frames) {
    if (Avoided(from)) return;
    Pointer(PointerEventType::Down, from);
    if (!Frame()) return;
    NotePress();
    for (int i = 1; i <= frames; ++i) {
      Pointer(PointerEventType::Move, from + (to - from) * (float(i) / float(frames)));
      if (!Frame()) return;
    }
    Pointer(PointerEventType::Up, to);
    Frame();
  }

  void Key(const char* key) {
    e_->GetInput().QueueKey(key, true);
    if (!Frame()) return;
    e_->GetInput().QueueKey(key, false);
    Frame();
  }

  // A push of an on-screen stick: a drag from its centre when there is one
  // on screen, else its axes set directly.
  void Stick() {
    std::vector<Joystick*> sticks = e_->FindObjectsOfType<Joystick>();
    std::string h = "Horizontal", v = "Vertical";
    if (!sticks.empty()) {
      Joystick* j = sticks[size_t(dice_.Below(int(sticks.size())))];
      Vec2 centre;
      if (LocateOnScreen(*e_, j->Owner(), centre)) {
        Vec2 to = centre + Vec2{dice_.Signed() * 150, dice_.Signed() * 150};
        return Drag(centre, to, dice_.Between(10, 90));
      }
      // The stick exists but has no point on screen to drag, so its own axis names replace the
      // defaults.
      h = j->horizontalAxis;
      v = j->verticalAxis;
    }
    Input& in = e_->GetInput();
    in.SetAxis(h, dice_.Signed());
    in.SetAxis(v, dice_.Signed());
    Frames(dice_.Between(10, 90));
    // Axes keep the value they were set to, so they are put back to zero and given a frame, or the
    // push would last into later actions.
    in.SetAxis(h, 0);
    in.SetAxis(v, 0);
    Frame();
  }

  // Where things are that take a press or a drag, as a child aims at them.
  std::vector<Vec2> Targets() {
    std::vector<Vec2> out;
    e_->ForEachActiveObject([&](SceneObject& o) {
      for (const auto& c : o.Components())
        if (HandlesPointerEvent(*c, PointerEventKind::PointerDown) ||
            HandlesPointerEvent(*c, PointerEventKind::PointerClick) ||
            HandlesPointerEvent(*c, PointerEventKind::BeginDrag)) {
          Vec2 at;
          if (LocateOnScreen(*e_, o, at)) out.push_back(at);
          // One point per object, however many of its components handle input, so busy objects are
          // not picked more often.
          break;
        }
      return true;
    });
    return out;
  }

  // A tap on, or a drag from, something that takes input (or anywhere,
  // when nothing does).
  void Aimed() {
    std::vector<Vec2> targets = Targets();
    if (targets.empty()) {
      // Screens that read the pointer themselves (the clinic's instruments)
      // have no handlers to aim at; nothing tells whether they took input.
      lastTaken_ = r_.frames;
      Say("nothing to aim at");
      return Frames(dice_.Between(5, 30));
    }
    // The empty case has returned above, so Below is never given 0 here.
    Vec2 at = targets[size_t(dice_.Below(int(targets.size())))];
    char what[96];
    if (dice_.Below(2) == 0) {
      std::snprintf(what, sizeof what, "aimed tap at %.0f,%.0f", at.x, at.y);
      Say(what);
      return Tap(at, dice_.Between(0, 5));
    }
    // Half the aimed drags end on a target, possibly the one they began on, and half end anywhere
    // on screen.
    Vec2 to = dice_.Below(2) == 0 ? targets[size_t(dice_.Below(int(targets.size())))] : dice_.OnScreen();
    std::snprintf(what, sizeof what, "aimed drag %.0f,%.0f to %.0f,%.0f", at.x, at.y, to.x, to.y);
    Say(what);
    Drag(at, to, dice_.Between(8, 40));
  }

  void Act() {
    static const char* const keys[] = {kBackKey, "space", "return", "left", "right", "up", "down", "a", "d", "w", "s"};
    ++r_.actions;
    int roll = dice_.Below(100);
    char what[96];
    if (roll < 35) {
      Aimed();
    } else if (roll < 55) {
      Vec2 at = dice_.OnScreen();
      std::snprintf(what, sizeof what, "tap at %.0f,%.0f", at.x, at.y);
      Say(what);
      Tap(at, dice_.Between(0, 5));
    } else if (roll < 70) {
      Vec2 a = dice_.OnScreen(), b = dice_.OnScreen();
      std::snprintf(what, sizeof what, "drag %.0f,%.0f to %.0f,%.0f", a.x, a.y, b.x, b.y);
      Say(what);
      Drag(a, b, dice_.Between(4, 40));
    } else if (roll < 78) {
      const char* key = keys[dice_.Below(int(sizeof keys / sizeof keys[0]))];
      // The back key leaves most screens; keep it rarer than the others.
      if (key == kBackKey && (o_.stay || dice_.Below(3) != 0)) key = "space";
      std::snprintf(what, sizeof what, "key %s", key);
      Say(what);
      Key(key);
    } else if (roll < 90) {
      Say("stick push");
      Stick();
    } else {
      int n = dice_.Between(5, 120);
      std::snprintf(what, sizeof what, "wait %d frames", n);
      Say(what);
      Frames(n);
    }
  }

  // Call it before the action runs, so that a failure inside it carries the right name. The text
  // is copied, since callers pass a local buffer.
  void Say(const char* what) {
    action_ = what;
    if (o_.verbose) std::printf("monkey: frame %ld: %s\n", r_.frames, what);
  }

  const MonkeyOptions& o_;
  MonkeyResult& r_;
  Dice dice_;
  Engine* e_ = nullptr;
  size_t logSeen_ = 0;
  long lastTaken_ = 0;
  std::string action_ = "start";
  std::string home_;  // the scene it started in
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
  MonkeyResult r;
  Monkey(options, r).Run();
  return r;
}

}  // namespace engine
