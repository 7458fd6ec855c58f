// One run of a scenario script against one engine: the commands, the
// expectations, and the failures they report.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/loader/path_resolver.h"
#include "platform/reflect/type_info.h"
#include "platform/scenario/scenario.h"
#include "platform/scenario/script.h"

namespace engine {

class Component;
class SceneObject;

// Frames a `move` takes to glide there.
inline constexpr int kMoveFrames = 8;
// The most frames one command may run (`frames N`, `wait SECONDS` at the
// current `dt`): about 28 minutes at 60 frames a second. A script asking for
// more is a slip (`wait 1e300`), refused rather than left to run for ever.
inline constexpr int kMaxCommandFrames = 100000;
// The most play one script may hold: an hour of game time, a frame counting
// at least 1/60 s (so a tiny `dt` buys no more frames than 60 a second,
// 216 000 in all, a few seconds of work). The ordinary scripts hold a
// minute or two. A script holding more is refused before it runs.
inline constexpr double kMaxScriptSeconds = 3600;
inline constexpr double kShortestCountedFrame = 1.0 / 60.0;
// How far from the screen's origin an X,Y point may be, in reference pixels.
inline constexpr double kMaxPointerOffset = 100000;

class Session {
 public:
  Session(Engine& e, ScenarioDriver& driver, std::string file, std::string baseDir, std::string shotsDir,
          ScenarioResult& r)
      : e_(e), driver_(driver), file_(std::move(file)), baseDir_(std::move(baseDir)), shotsDir_(std::move(shotsDir)),
        r_(r) {
    logStart_ = e_.GetLog().Mark();  // counts stay exact however long the run
  }

  void Run(const std::vector<ScriptLine>& lines);
  // At most this many frames in all (0: no limit); the run stops with a
  // failure when a command would go past it.
  void SetFrameBudget(long frames) { framesLeft_ = frames > 0 ? frames : -1; }

 private:
  using Words = std::vector<std::string>;

  // False (and a failure at the line that goes past it) when the script
  // holds more play than kMaxScriptSeconds.
  bool WithinTimeBudget(const std::vector<ScriptLine>& lines);
  void Fail(const std::string& message);
  void Expect(bool ok, const std::string& what, const std::string& expected, const std::string& actual);
  bool Need(const Words& w, size_t n, const char* usage);
  // The word is one of `choices` ("true|false"); otherwise a usage failure.
  bool OneOf(const std::string& word, const std::string& choices, const char* usage);

  void Step(int frames = 1);
  // One frame of dt, unless the frame budget is spent.
  bool Frame();
  // Frames of dt until `seconds` of real time have passed.
  void Advance(double seconds);

  std::string Resolve(const std::string& p) const;

  SceneObject* FindObject(const std::string& path);

  // "/A/B#Type.member" -> object, component type, member.
  bool SplitMember(const std::string& s, SceneObject*& obj, Component*& comp, std::string& member);

  bool ScreenPoint(const std::string& target, Vec2& out);

  void Pointer(PointerEventType type, Vec2 at);

  void Glide(Vec2 to);

  void Dispatch(const Words& w);

  void Load(const Words& w);

  void Prefs(const Words& w);

  void FramesCmd(const Words& w);

  void Dt(const Words& w);

  void WaitCmd(const Words& w);

  void Press(const Words& w);

  void Move(const Words& w);

  void Drag(const Words& w);

  void Release(const Words& w);

  void Click(const Words& w);

  void Axis(const Words& w);

  // Fingers with ids (touch_commands.cpp): down, move (a glide) and up.
  void Touch(const Words& w);
  void TouchDown(int id, const Words& w);
  void TouchMove(int id, const Words& w);
  void TouchUp(int id, const Words& w);
  void TouchEvent(int id, PointerEventType type, Vec2 at);
  // `expect axis NAME VALUE`: what the stick (or keys) made of an axis.
  void ExpectAxis(const Words& w);

  void Key(const Words& w);

  bool ArgFor(const HandlerInfo& h, const Words& w, size_t i, HandlerArg& a);

  std::vector<const RootList*> RootLists();

  void Call(const Words& w);

  const FieldInfo* Field(const std::string& member, Component*& comp);

  void Set(const Words& w);

  void Print(const Words& w);

  // Pictures only when asked for (--shots DIR), and only from a window run:
  // headless runs draw nothing.
  void Shot(const Words& w);

  void Platform(const Words& w);

  void Errors(const Words& w);

  size_t LogCountSinceStart(const std::string& needle) const;

  void ExpectCmd(const Words& w);
  void ExpectActive(const Words& w);
  void ExpectText(const Words& w);
  void ExpectField(const Words& w);
  void ExpectChildCount(const Words& w);
  void ExpectPref(const Words& w);
  void ExpectLog(const Words& w);
  void ExpectLogCount(const Words& w);
  void ExpectScene(const Words& w);
  void ExpectTimescale(const Words& w);
  void ExpectLink(const Words& w);
  // sight_expectations.cpp: `expect seen PATH true|false` (nothing opaque
  // between the main camera and the object) and `expect apart PATH PATH
  // METRES` (two objects at least that far apart across the ground).
  void ExpectSeen(const Words& w);
  void ExpectApart(const Words& w);

  Engine& e_;
  ScenarioDriver& driver_;
  std::string file_, baseDir_, shotsDir_;
  ScenarioResult& r_;
  int line_ = 0;
  float dt_ = 1.0f / 60.0f;
  Vec2 pointer_{kScreenWidth / 2, kScreenHeight / 2};
  bool held_ = false;
  std::map<int, Vec2> touches_;  // fingers down, by id, where they are
  bool errorsAllowed_ = false;
  size_t logStart_ = 0;
  long framesLeft_ = -1;  // -1: no budget
  bool stopped_ = false;  // the budget ran out
};

}  // namespace engine
