#include "platform/scenario/scenario.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/asset_db.h"
#include "platform/core/engine.h"
#include "platform/loader/path_resolver.h"
#include "platform/reflect/type_info.h"
#include "platform/scenario/screen_locator.h"
#include "platform/scenario/script.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kMoveFrames = 8;  // frames a `move` takes to glide there

std::string FreshDataDir() {
  static std::atomic<int> n{0};
  auto dir = fs::temp_directory_path() /
             ("doctor-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

bool ParseFloat(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
  double d;
  if (!ParseFloat(s, d) || std::floor(d) != d || std::fabs(d) > 2147483647.0) return false;
  out = int(d);
  return true;
}

// Structural equality with a small tolerance for numbers.
bool JsonNear(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonNear(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

Json ValueJson(const std::string& text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return Json(text);  // a bare word is a string
  return j;
}

}  // namespace

void ScenarioDriver::Pointer(Engine& e, const PointerEvent& event) { e.GetInput().QueuePointer(event); }
void ScenarioDriver::Key(Engine& e, const std::string& key, bool down) { e.GetInput().QueueKey(key, down); }
void ScenarioDriver::Frame(Engine& e, float dt) { e.Step(dt); }
bool ScenarioDriver::Screenshot(Engine&, const std::string&) { return false; }

class Session {
 public:
  Session(Engine& e, ScenarioDriver& driver, std::string file, std::string baseDir, std::string shotsDir,
          ScenarioResult& r)
      : e_(e), driver_(driver), file_(std::move(file)), baseDir_(std::move(baseDir)), shotsDir_(std::move(shotsDir)),
        r_(r) {
    logStart_ = e_.GetLog().LineCount();
  }

  void Run(const std::vector<ScriptLine>& lines) {
    for (const auto& l : lines) {
      line_ = l.number;
      if (!l.error.empty()) {
        Fail(l.error);
        continue;
      }
      ++r_.commands;
      Dispatch(l.words);
    }
    if (!errorsAllowed_) {
      const auto& lines = e_.GetLog().Lines();
      for (size_t i = logStart_; i < lines.size(); ++i)
        if (lines[i].level == LogLevel::Error) {
          line_ = 0;
          Fail("error logged: " + lines[i].text);
        }
    }
  }

 private:
  using Words = std::vector<std::string>;

  void Fail(const std::string& message) {
    r_.failures.push_back(file_ + (line_ ? ":" + std::to_string(line_) : "") + ": " + message);
  }
  void Expect(bool ok, const std::string& what, const std::string& expected, const std::string& actual) {
    ++r_.expectations;
    if (!ok) Fail(what + ": expected " + expected + ", got " + actual);
  }
  bool Need(const Words& w, size_t n, const char* usage) {
    if (w.size() == n) return true;
    Fail(std::string("usage: ") + usage);
    return false;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) driver_.Frame(e_, dt_);
  }
  // Frames of dt until `seconds` of real time have passed.
  void Advance(double seconds) {
    double target = e_.GetTime().RealTimeSinceStart() + seconds - 1e-9;
    while (e_.GetTime().RealTimeSinceStart() < target) driver_.Frame(e_, dt_);
  }

  std::string Resolve(const std::string& p) const {
    if (p.empty() || p[0] == '/') return p;
    return (fs::path(baseDir_) / p).string();
  }

  SceneObject* FindObject(const std::string& path) {
    SceneObject* o = e_.FindByPath(path);
    if (!o) Fail("no object at " + path);
    return o;
  }

  // "/A/B#Type.member" -> object, component type, member.
  bool SplitMember(const std::string& s, SceneObject*& obj, Component*& comp, std::string& member) {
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

  bool ScreenPoint(const std::string& target, Vec2& out) {
    size_t comma = target.find(',');
    if (!target.empty() && target[0] != '/' && comma != std::string::npos) {
      double x, y;
      if (ParseFloat(target.substr(0, comma), x) && ParseFloat(target.substr(comma + 1), y)) {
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

  void Pointer(PointerEventType type, Vec2 at) {
    driver_.Pointer(e_, {type, at});
    pointer_ = at;
    Step();
  }

  void Glide(Vec2 to) {
    Vec2 from = pointer_;
    for (int i = 1; i <= kMoveFrames; ++i) {
      float t = float(i) / kMoveFrames;
      Pointer(PointerEventType::Move, from + (to - from) * t);
    }
  }

  void Dispatch(const Words& w) {
    static const std::map<std::string, void (Session::*)(const Words&)> commands = {
        {"load", &Session::Load},         {"prefs", &Session::Prefs},     {"frames", &Session::FramesCmd},
        {"dt", &Session::Dt},             {"wait", &Session::WaitCmd},    {"press", &Session::Press},
        {"move", &Session::Move},         {"drag", &Session::Drag},       {"release", &Session::Release},
        {"click", &Session::Click},       {"axis", &Session::Axis},       {"key", &Session::Key},
        {"call", &Session::Call},         {"set", &Session::Set},         {"expect", &Session::ExpectCmd},
        {"print", &Session::Print},       {"platform", &Session::Platform}, {"errors", &Session::Errors},
        {"shot", &Session::Shot},
    };
    auto it = commands.find(w[0]);
    if (it == commands.end()) return Fail("unknown command '" + w[0] + "'");
    (this->*it->second)(w);
  }

  void Load(const Words& w) {
    if (!Need(w, 2, "load NAME|FILE.json")) return;
    std::string target = w[1];
    if (target.size() > 5 && target.compare(target.size() - 5, 5, ".json") == 0) target = Resolve(target);
    size_t errorsBefore = e_.GetLog().Count("was not loaded");
    e_.Scenes().LoadScene(target);
    Step();
    if (e_.GetLog().Count("was not loaded") > errorsBefore || !e_.Scenes().ActiveScene())
      Fail("load " + w[1] + " failed (see the log lines above)");
  }

  void Prefs(const Words& w) {
    if (!Need(w, 4, "prefs int|float|string KEY VALUE")) return;
    double d;
    int i;
    if (w[1] == "int" && ParseInt(w[3], i)) e_.Settings().SetInt(w[2], i);
    else if (w[1] == "float" && ParseFloat(w[3], d)) e_.Settings().SetFloat(w[2], float(d));
    else if (w[1] == "string") e_.Settings().SetString(w[2], w[3]);
    else Fail("usage: prefs int|float|string KEY VALUE (a number for int and float)");
  }

  void FramesCmd(const Words& w) {
    int n;
    if (!Need(w, 2, "frames N")) return;
    if (!ParseInt(w[1], n) || n < 0) return Fail("frames takes a count");
    Step(n);
  }

  void Dt(const Words& w) {
    double d;
    if (!Need(w, 2, "dt SECONDS")) return;
    if (!ParseFloat(w[1], d) || d <= 0 || d > 1) return Fail("dt takes seconds in (0, 1]");
    dt_ = float(d);
  }

  void WaitCmd(const Words& w) {
    double d;
    if (!Need(w, 2, "wait SECONDS")) return;
    if (!ParseFloat(w[1], d) || d < 0) return Fail("wait takes seconds");
    Advance(d);
  }

  void Press(const Words& w) {
    Vec2 p;
    if (!Need(w, 2, "press PATH|X,Y") || !ScreenPoint(w[1], p)) return;
    Pointer(PointerEventType::Down, p);
    held_ = true;
  }

  void Move(const Words& w) {
    Vec2 p;
    if (!Need(w, 2, "move PATH|X,Y") || !ScreenPoint(w[1], p)) return;
    Glide(p);
  }

  void Drag(const Words& w) {
    Vec2 a, b;
    if (!Need(w, 4, "drag PATH to PATH|X,Y") || w[2] != "to") return;
    if (!ScreenPoint(w[1], a) || !ScreenPoint(w[3], b)) return;
    Pointer(PointerEventType::Down, a);
    held_ = true;
    Glide(b);
  }

  void Release(const Words& w) {
    if (!Need(w, 1, "release")) return;
    if (!held_) return Fail("release without a press");
    Pointer(PointerEventType::Up, pointer_);
    held_ = false;
  }

  void Click(const Words& w) {
    Vec2 p;
    if (!Need(w, 2, "click PATH|X,Y") || !ScreenPoint(w[1], p)) return;
    Pointer(PointerEventType::Down, p);
    Pointer(PointerEventType::Up, p);
    held_ = false;
  }

  void Axis(const Words& w) {
    double d;
    if (!Need(w, 3, "axis NAME VALUE")) return;
    if (!ParseFloat(w[2], d)) return Fail("axis takes a number");
    e_.GetInput().SetAxis(w[1], float(d));
  }

  void Key(const Words& w) {
    if (!Need(w, 3, "key down|up NAME") || (w[1] != "down" && w[1] != "up")) return;
    driver_.Key(e_, w[2], w[1] == "down");
    Step();
  }

  bool ArgFor(const HandlerInfo& h, const Words& w, size_t i, HandlerArg& a) {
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

  std::vector<const RootList*> RootLists() {
    std::vector<const RootList*> out;
    for (Scene* s : e_.LoadedScenes()) out.push_back(&s->Roots());
    return out;
  }

  void Call(const Words& w) {
    if (w.size() < 2) return Fail("usage: call PATH#Type.Method [ARG]");
    SceneObject* obj;
    Component* comp;
    std::string method;
    if (!SplitMember(w[1], obj, comp, method)) return;
    const TypeInfo& type = comp ? comp->GetType() : TypeRegistry::Get().SceneObjectMethods();
    const HandlerInfo* h = type.FindHandler(method);
    if (!h) return Fail("no handler " + method + " on " + type.name);
    HandlerArg a;
    if (!ArgFor(*h, w, 2, a)) return;
    Object* target = comp ? static_cast<engine::Object*>(comp) : obj;
    e_.Guard(target, h->name, [&] { h->call(*target, a); });
  }

  const FieldInfo* Field(const std::string& member, Component*& comp) {
    SceneObject* obj;
    std::string field;
    if (!SplitMember(member, obj, comp, field)) return nullptr;
    if (!comp) {
      Fail("fields belong to components: " + member);
      return nullptr;
    }
    const FieldInfo* f = comp->GetType().FindField(field);
    if (!f) Fail("no field " + field + " on " + comp->GetType().name);
    return f;
  }

  void Set(const Words& w) {
    if (!Need(w, 3, "set PATH#Type.field VALUE")) return;
    Component* comp;
    const FieldInfo* f = Field(w[1], comp);
    if (!f) return;
    Json value = ValueJson(w[2]);
    PathResolver resolver(RootLists(), &e_.Assets());
    ReadContext ctx(&resolver);
    f->read(comp, JsonView(value), ctx);
    ctx.RunDeferred();
    for (const auto& d : ctx.Errors()) Fail("set " + w[1] + ": " + d.message);
  }

  void Print(const Words& w) {
    if (!Need(w, 2, "print PATH#Type.field")) return;
    Component* comp;
    if (const FieldInfo* f = Field(w[1], comp))
      std::printf("%s:%d: %s = %s\n", file_.c_str(), line_, w[1].c_str(), f->write(comp).c_str());
  }

  // Pictures only when asked for (--shots DIR), and only from a window run:
  // headless runs draw nothing.
  void Shot(const Words& w) {
    if (!Need(w, 2, "shot NAME")) return;
    if (shotsDir_.empty()) return;
    std::string path = (fs::path(shotsDir_) / (w[1] + ".png")).string();
    if (driver_.Screenshot(e_, path)) std::printf("saved %s\n", path.c_str());
  }

  void Platform(const Words& w) {
    if (!Need(w, 2, "platform android|desktop") || (w[1] != "android" && w[1] != "desktop")) return;
    e_.App().SetPlatform(w[1]);
  }

  void Errors(const Words& w) {
    if (!Need(w, 2, "errors allowed") || w[1] != "allowed") return;
    errorsAllowed_ = true;
  }

  size_t LogCountSinceStart(const std::string& needle) const { return e_.GetLog().Count(needle, logStart_); }

  void ExpectCmd(const Words& w) {
    if (w.size() < 2) return Fail("usage: expect WHAT ...");
    const std::string& what = w[1];
    if (what == "active" || what == "exists") {
      if (!Need(w, 4, "expect active|exists PATH true|false")) return;
      bool want = w[3] == "true";
      SceneObject* o = e_.FindByPath(w[2]);
      if (what == "exists") return Expect((o != nullptr) == want, "exists " + w[2], w[3], o ? "true" : "false");
      if (!o) return Fail("no object at " + w[2]);
      return Expect(o->ActiveInHierarchy() == want, "active " + w[2], w[3], o->ActiveInHierarchy() ? "true" : "false");
    }
    if (what == "text") {
      if (!Need(w, 4, "expect text PATH \"TEXT\"")) return;
      SceneObject* o = FindObject(w[2]);
      if (!o) return;
      for (const auto& c : o->Components())
        if (const FieldInfo* f = c->GetType().FindField("text")) {
          Json j = Json::parse(f->write(c.get()), nullptr, false);
          std::string actual = j.is_string() ? j.get<std::string>() : f->write(c.get());
          return Expect(actual == w[3], "text of " + w[2], "\"" + w[3] + "\"", "\"" + actual + "\"");
        }
      return Fail("no text on " + w[2]);
    }
    if (what == "field") {
      if (!Need(w, 4, "expect field PATH#Type.field VALUE")) return;
      Component* comp;
      const FieldInfo* f = Field(w[2], comp);
      if (!f) return;
      std::string actual = f->write(comp);
      Json a = Json::parse(actual, nullptr, false);
      return Expect(JsonNear(a, ValueJson(w[3])), w[2], w[3], actual);
    }
    if (what == "childcount") {
      int n;
      if (!Need(w, 4, "expect childcount PATH N") || !ParseInt(w[3], n)) return;
      SceneObject* o = FindObject(w[2]);
      if (o) Expect(int(o->ChildCount()) == n, "children of " + w[2], w[3], std::to_string(o->ChildCount()));
      return;
    }
    if (what == "pref") {
      if (!Need(w, 5, "expect pref int|float|string KEY VALUE")) return;
      SettingsStore& s = e_.Settings();
      std::string actual = !s.HasKey(w[3]) ? "(absent)"
                           : w[2] == "int"   ? std::to_string(s.GetInt(w[3], INT32_MIN))
                           : w[2] == "float" ? Json(s.GetFloat(w[3])).dump()
                                             : s.GetString(w[3], "\x01");
      bool ok;
      if (w[2] == "float") {
        double d;
        ok = s.HasKey(w[3]) && ParseFloat(w[4], d) && std::fabs(s.GetFloat(w[3]) - d) < 1e-5;
      } else {
        ok = actual == w[4];
      }
      return Expect(ok, "pref " + w[3], w[4], actual);
    }
    if (what == "log" || what == "nolog") {
      if (!Need(w, 3, "expect log|nolog \"SUBSTRING\"")) return;
      size_t n = LogCountSinceStart(w[2]);
      return Expect(what == "log" ? n > 0 : n == 0, what + " \"" + w[2] + "\"",
                    what == "log" ? "at least one line" : "no line", std::to_string(n) + " lines");
    }
    if (what == "logcount") {
      int n;
      if (!Need(w, 4, "expect logcount \"SUBSTRING\" N") || !ParseInt(w[3], n)) return;
      size_t got = LogCountSinceStart(w[2]);
      return Expect(int(got) == n, "logcount \"" + w[2] + "\"", w[3], std::to_string(got));
    }
    if (what == "scene") {
      if (!Need(w, 3, "expect scene NAME")) return;
      Scene* s = e_.Scenes().ActiveScene();
      std::string actual = s ? s->Name() : "(none)";
      return Expect(actual == w[2], "scene", w[2], actual);
    }
    if (what == "timescale") {
      double d;
      if (!Need(w, 3, "expect timescale VALUE") || !ParseFloat(w[2], d)) return;
      float actual = e_.GetTime().TimeScale();
      return Expect(std::fabs(actual - d) < 1e-6, "time scale", w[2], Json(actual).dump());
    }
    if (what == "link") {
      if (!Need(w, 3, "expect link URL")) return;
      const auto& links = e_.App().OpenedLinks();
      bool found = std::find(links.begin(), links.end(), w[2]) != links.end();
      return Expect(found, "opened link", w[2], std::to_string(links.size()) + " links opened");
    }
    Fail("unknown expectation '" + what + "'");
  }

  Engine& e_;
  ScenarioDriver& driver_;
  std::string file_, baseDir_, shotsDir_;
  ScenarioResult& r_;
  int line_ = 0;
  float dt_ = 1.0f / 60.0f;
  Vec2 pointer_{kScreenWidth / 2, kScreenHeight / 2};
  bool held_ = false;
  bool errorsAllowed_ = false;
  size_t logStart_ = 0;
};

ScenarioRunner::ScenarioRunner(ScenarioOptions options) : options_(std::move(options)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioResult ScenarioRunner::RunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScenarioResult r;
    r.file = path;
    r.failures.push_back(path + ": cannot open the file");
    return r;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return RunText(ss.str(), path, fs::path(path).parent_path().string());
}

ScenarioResult ScenarioRunner::RunText(const std::string& text, const std::string& name, const std::string& baseDir) {
  ScenarioResult r;
  r.file = name;
  engine_.reset();
  EngineOptions o;
  o.assetsDir = options_.assetsDir;
  o.dataDir = options_.dataDir.empty() ? FreshDataDir() : options_.dataDir;
  o.platform = options_.platform;
  o.echoLog = options_.verbose;
  o.logFile = options_.logFile;
  engine_ = std::make_unique<Engine>(o);
  ScenarioDriver headless;
  ScenarioDriver& driver = options_.driver ? *options_.driver : headless;
  driver.Begin(*engine_);
  Session s(*engine_, driver, name, baseDir.empty() ? "." : baseDir, options_.shotsDir, r);
  s.Run(ParseScript(text));
  driver.End(*engine_);
  engine_->Shutdown();
  if (options_.dataDir.empty()) {
    std::error_code ec;
    fs::remove_all(fs::path(engine_->Settings().Path()).parent_path(), ec);
  }
  return r;
}

}  // namespace engine
