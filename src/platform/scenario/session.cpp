// The scenario session: running lines, reporting failures, finding objects
// and driving the pointer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_db.h"
#include "platform/loader/path_resolver.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scenario/screen_locator.h"
#include "platform/scenario/session.h"
#include "platform/scenario/values.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The frames a line runs when it is carried out (an upper bound: a line
// that fails runs fewer); a valid `dt` changes `dt` for the lines after it.
// Lines the run refuses (`frames -1`, `wait 1e300`) count nothing here.
long FramesOf(const std::vector<std::string>& w, float& dt) {
  const std::string& c = w[0];
  double d = 0;
  int n = 0;
  if (c == "frames" && w.size() == 2 && ParseInt(w[1], n) && n >= 0 && n <= kMaxCommandFrames) return n;
  // At the starting dt, `wait 0.5` gives 0.5 / (1/60), rounded up to 30 frames. The quotient is
  // checked before the cast, so a huge wait never reaches the conversion to long.
  if (c == "wait" && w.size() == 2 && ParseFloat(w[1], d) && d >= 0 && d / dt <= kMaxCommandFrames)
    return long(std::ceil(d / dt));
  // The float is tested as well as the double: 1e-50 is above zero as a double but becomes 0 as a
  // float, and a later `wait` divides by dt.
  if (c == "dt" && w.size() == 2 && ParseFloat(w[1], d) && d > 0 && d <= 1 && float(d) > 0) dt = float(d);
  if (c == "load" || c == "press" || c == "release" || c == "key") return 1;
  if (c == "click") return 2;
  if (c == "move") return kMoveFrames;
  if (c == "drag") return 1 + kMoveFrames;
  if (c == "touch" && w.size() > 1) return w[1] == "move" ? kMoveFrames : 1;
  return 0;
}

}  // namespace

// A dry run over the whole script. It follows `dt` changes in a local copy, so dt_ still has its
// starting value when the real run begins.
bool Session::WithinTimeBudget(const std::vector<ScriptLine>& lines) {
  float dt = dt_;
  double seconds = 0;
  for (const auto& l : lines) {
    // Malformed lines run no frames; Run reports them when it reaches them.
    if (!l.error.empty() || l.words.empty()) continue;
    // With `dt 0.001`, `frames 60000` counts as 60000 / 60 = 1000 s, not 60 s.
    seconds += double(FramesOf(l.words, dt)) * std::max(double(dt), kShortestCountedFrame);
    // 216 000 frames at the default dt add up to about 3600.0002 s, which the extra millisecond
    // lets through.
    if (seconds > kMaxScriptSeconds + 1e-3) {  // a float dt of 1/60 is a hair above it
      line_ = l.number;
      Fail("the script holds more than an hour of play (" + std::to_string(int(kMaxScriptSeconds)) +
           " s, a frame counting at least 1/60 s) by this line; nothing was run");
      return false;
    }
  }
  return true;
}

// Failures do not end the run: a bad line is recorded and the next one is tried. Only a spent
// frame budget stops it early, and a script over the time budget never starts.
void Session::Run(const std::vector<ScriptLine>& lines) {
  if (lines.empty()) {
    line_ = 1;
    Fail("the script has no commands");
  }
  if (!WithinTimeBudget(lines)) return;
  for (const auto& l : lines) {
    line_ = l.number;
    if (!l.error.empty()) {
      Fail(l.error);
      continue;
    }
    // Counted before the dispatch, so an unknown or failing command is included, while a malformed
    // line is not.
    ++r_.commands;
    Dispatch(l.words);
    if (stopped_) break;
  }
  // Read once, after the last command, so the flag's final value decides for errors logged at any
  // point of the run.
  if (!errorsAllowed_) {
    size_t shown = 0;
    for (const auto& l : e_.GetLog().Lines())
      if (l.seq >= logStart_ && l.level == LogLevel::Error) {
        // A logged error belongs to no script line; 0 makes Fail leave the number out.
        line_ = 0;
        Fail("error logged: " + l.text);
        ++shown;
      }
    // Errors older than the log's recent lines are still counted.
    if (size_t all = e_.GetLog().ErrorCount(logStart_); all > shown) {
      line_ = 0;
      // With 12 errors since the start and 10 of them still among the log's lines, this reports
      // the other 2.
      Fail(std::to_string(all - shown) + " earlier error line(s) logged");
    }
  }
}

// Only records, as "file:12: message", or "file: message" when line_ is 0. The caller must return
// by itself, and line_ must be set beforehand.
void Session::Fail(const std::string& message) {
  r_.failures.push_back(file_ + (line_ ? ":" + std::to_string(line_) : "") + ": " + message);
}

void Session::Expect(bool ok, const std::string& what, const std::string& expected, const std::string& actual) {
  ++r_.expectations;
  if (!ok) Fail(what + ": expected " + expected + ", got " + actual);
}

// `n` includes the command word, so "expect seen PATH true|false" needs 4.
bool Session::Need(const Words& w, size_t n, const char* usage) {
  if (w.size() == n) return true;
  Fail(std::string("usage: ") + usage);
  return false;
}

// Compares the word with each stretch between bars. For "true|false" these are characters 0-3 and
// 5-9; start then becomes 11, past the length of 10, and the loop ends.
bool Session::OneOf(const std::string& word, const std::string& choices, const char* usage) {
  size_t start = 0;
  while (start <= choices.size()) {
    size_t bar = choices.find('|', start);
    if (bar == std::string::npos) bar = choices.size();
    if (choices.compare(start, bar - start, word) == 0 && bar - start == word.size()) return true;
    start = bar + 1;
  }
  Fail("'" + word + "' is not " + choices + " (usage: " + usage + ")");
  return false;
}

// Step and Advance both run their frames through here, which is what makes the budget hold for
// them. With a budget of 2, two calls run a frame and the third fails.
bool Session::Frame() {
  // Tested first, so the budget failure is recorded once however many more frames the command asks
  // for.
  if (stopped_) return false;
  if (framesLeft_ == 0) {
    stopped_ = true;
    Fail("the script ran out of its frame budget");
    return false;
  }
  // The -1 of an unlimited run is left alone, so it never counts down to the 0 that means spent.
  if (framesLeft_ > 0) --framesLeft_;
  driver_.Frame(e_, dt_);
  return true;
}

// The condition runs the frame, so the loop ends at the first one refused.
void Session::Step(int frames) {
  for (int i = 0; i < frames && Frame(); ++i) {}
}

void Session::Advance(double seconds) {
  // The nanosecond taken off keeps a rounding remainder from costing one more frame.
  double target = e_.GetTime().RealTimeSinceStart() + seconds - 1e-9;
  // Bounded even if real time stopped moving (WaitCmd refuses longer waits).
  for (int n = 0; n <= kMaxCommandFrames && e_.GetTime().RealTimeSinceStart() < target && Frame(); ++n) {}
}

std::string Session::Resolve(const std::string& p) const {
  if (p.empty() || p[0] == '/') return p;
  return (fs::path(baseDir_) / p).string();
}

// Null means the failure is already recorded, so callers just return.
SceneObject* Session::FindObject(const std::string& path) {
  SceneObject* o = e_.FindByPath(path);
  if (!o) Fail("no object at " + path);
  return o;
}

// Splits at the first '#' and the last '.', so the path may hold dots: "/A/v1.2#Text.text" gives
// "/A/v1.2", "Text" and "text". "/A/v1.2#Text" is refused, its last dot being before the '#'.
bool Session::SplitMember(const std::string& s, SceneObject*& obj, Component*& comp, std::string& member) {
  size_t hash = s.find('#');
  size_t dot = s.rfind('.');
  if (hash == std::string::npos || dot == std::string::npos || dot < hash) {
    Fail("expected PATH#Type.member, got " + s);
    return false;
  }
  std::string path = s.substr(0, hash), type = s.substr(hash + 1, dot - hash - 1);
  member = s.substr(dot + 1);
  obj = FindObject(path);
  if (!obj) return false;
  // True with a null comp means the member is the object's own; callers must check for it before
  // using comp.
  comp = nullptr;
  if (type == "SceneObject") return true;
  const TypeInfo* t = TypeRegistry::Get().Find(type);
  if (!t) {
    Fail("unknown component type " + type);
    return false;
  }
  comp = obj->GetComponentOfType(*t);
  if (!comp) Fail("no " + type + " on " + path);
  return comp != nullptr;
}

// Takes "640,360" or an object path. A leading '/' makes it a path even if it holds a comma, and a
// pair that does not parse is looked up as a path too, failing there.
bool Session::ScreenPoint(const std::string& target, Vec2& out) {
  size_t comma = target.find(',');
  if (!target.empty() && target[0] != '/' && comma != std::string::npos) {
    double x, y;
    if (ParseFloat(target.substr(0, comma), x) && ParseFloat(target.substr(comma + 1), y)) {
      // Off the screen is allowed (a drag may leave it), but not so far that
      // the point stops being a number as a float (1e39 is infinite).
      if (std::fabs(x) > kMaxPointerOffset || std::fabs(y) > kMaxPointerOffset) {
        Fail("the point " + target + " is too far off the screen");
        return false;
      }
      out = {float(x), float(y)};
      return true;
    }
  }
  SceneObject* o = FindObject(target);
  if (!o) return false;
  if (!LocateOnScreen(e_, *o, out)) {
    Fail(target + " is not on screen");
    return false;
  }
  return true;
}

void Session::Pointer(PointerEventType type, Vec2 at) {
  driver_.Pointer(e_, {type, at});
  // Remembered as the starting point of the next Glide.
  pointer_ = at;
  Step();
}

// Sends kMoveFrames moves, one frame each. From x 100 to 180 they land on 110, 120 and so on, the
// last exactly on the target.
void Session::Glide(Vec2 to) {
  // Copied because Pointer overwrites pointer_ at every step.
  Vec2 from = pointer_;
  for (int i = 1; i <= kMoveFrames; ++i) {
    float t = float(i) / kMoveFrames;
    Pointer(PointerEventType::Move, from + (to - from) * t);
  }
}

// A command added here that runs frames also needs its count in FramesOf, or the time budget takes
// it as 0.
void Session::Dispatch(const Words& w) {
  static const std::map<std::string, void (Session::*)(const Words&)> commands = {
      {"load", &Session::Load},   {"prefs", &Session::Prefs},       {"frames", &Session::FramesCmd},
      {"dt", &Session::Dt},       {"wait", &Session::WaitCmd},      {"press", &Session::Press},
      {"move", &Session::Move},   {"drag", &Session::Drag},         {"release", &Session::Release},
      {"click", &Session::Click}, {"axis", &Session::Axis},         {"key", &Session::Key},
      {"call", &Session::Call},   {"set", &Session::Set},           {"expect", &Session::ExpectCmd},
      {"print", &Session::Print}, {"platform", &Session::Platform}, {"errors", &Session::Errors},
      {"shot", &Session::Shot},   {"touch", &Session::Touch},
  };
  auto it = commands.find(w[0]);
  if (it == commands.end()) return Fail("unknown command '" + w[0] + "'");
  (this->*it->second)(w);
}

// `i` is where the argument stands in the line: with i = 2, a handler with an argument needs
// exactly 3 words, one without at most 2. Inside the switch, `break` leads to the shared failure
// at the end.
bool Session::ArgFor(const HandlerInfo& h, const Words& w, size_t i, HandlerArg& a) {
  a.kind = h.arg;
  if (h.arg == ArgKind::None) {
    if (w.size() > i) Fail(h.name + " takes no argument");
    return w.size() <= i;
  }
  if (w.size() != i + 1) {
    Fail(h.name + " takes " + ArgKindName(h.arg));
    return false;
  }
  const std::string& s = w[i];
  double d;
  switch (h.arg) {
    case ArgKind::Bool:
      if (s != "true" && s != "false") break;
      a.b = s == "true";
      return true;
    case ArgKind::Int:
      if (!ParseInt(s, a.i)) break;
      return true;
    case ArgKind::Float:
      if (!ParseFloat(s, d)) break;
      a.f = float(d);
      return true;
    case ArgKind::String: a.s = s; return true;
    case ArgKind::Object: {
      PathResolver r(RootLists(), &e_.Assets());
      std::string error;
      Object* o = r.Resolve(s, h.objectParam, error);
      if (!o) {
        // The resolver's own message tells more than the shared one, so this case returns by
        // itself.
        Fail(error);
        return false;
      }
      a.object.Reset(o);
      return true;
    }
    default: break;
  }
  Fail(h.name + " takes " + ArgKindName(h.arg) + ", got " + s);
  return false;
}

// The pointers lead into the loaded scenes, so build the list anew for each use; a frame may
// switch scenes.
std::vector<const RootList*> Session::RootLists() {
  std::vector<const RootList*> out;
  for (Scene* s : e_.LoadedScenes()) out.push_back(&s->Roots());
  return out;
}

const FieldInfo* Session::Field(const std::string& member, Component*& comp) {
  SceneObject* obj;
  std::string field;
  if (!SplitMember(member, obj, comp, field)) return nullptr;
  // `PATH#SceneObject.member` passes SplitMember without a component, and there is no component
  // type to search.
  if (!comp) {
    Fail("fields belong to components: " + member);
    return nullptr;
  }
  // Searched on the component's actual type, not on the type name written in the script.
  const FieldInfo* f = comp->GetType().FindField(field);
  if (!f) Fail("no field " + field + " on " + comp->GetType().name);
  return f;
}

size_t Session::LogCountSinceStart(const std::string& needle) const { return e_.GetLog().Count(needle, logStart_); }

}  // namespace engine
