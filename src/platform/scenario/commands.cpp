// Scenario commands that act: scenes, settings, time, pointer, keys, calls
// and fields.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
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

// Loads a scene by name or from a file, runs a frame, then decides success from the log and from
// whether a scene is active.
void Session::Load(const Words& w) {
  if (!Need(w, 2, "load NAME|FILE.json")) return;
  std::string target = w[1];
  // Only a word ending in .json with something before it is resolved as a file path; "menu" or a
  // bare ".json" goes on unchanged as a scene name.
  if (target.size() > 5 && target.compare(target.size() - 5, 5, ".json") == 0) target = Resolve(target);
  // Taken before the load, so a failure line left by an earlier load is not blamed on this one.
  size_t errorsBefore = e_.GetLog().Count("was not loaded");
  e_.Scenes().LoadScene(target);
  Step();
  if (e_.GetLog().Count("was not loaded") > errorsBefore || !e_.Scenes().ActiveScene())
    Fail("load " + w[1] + " failed (see the log lines above)");
}

// A number that does not parse matches no later branch, since those test for another kind word,
// and so ends in the same usage failure as an unknown kind.
void Session::Prefs(const Words& w) {
  if (!Need(w, 4, "prefs int|float|string KEY VALUE")) return;
  double d;
  int i;
  if (w[1] == "int" && ParseInt(w[3], i)) e_.Settings().SetInt(w[2], i);
  else if (w[1] == "float" && ParseFloat(w[3], d)) e_.Settings().SetFloat(w[2], float(d));
  else if (w[1] == "string") e_.Settings().SetString(w[2], w[3]);
  else Fail("usage: prefs int|float|string KEY VALUE (a number for int and float)");
}

// A count of 0 is accepted, and so is exactly kMaxCommandFrames; anything above is refused before
// a frame runs.
void Session::FramesCmd(const Words& w) {
  int n;
  if (!Need(w, 2, "frames N")) return;
  if (!ParseInt(w[1], n) || n < 0) return Fail("frames takes a count");
  if (n > kMaxCommandFrames) return Fail("frames " + w[1] + " is more than " + std::to_string(kMaxCommandFrames));
  Step(n);
}

void Session::Dt(const Words& w) {
  double d;
  if (!Need(w, 2, "dt SECONDS")) return;
  // 1e-46 is above zero as a double but zero as a frame time.
  if (!ParseFloat(w[1], d) || d <= 0 || d > 1 || float(d) <= 0) return Fail("dt takes seconds in (0, 1]");
  // The checks above keep this step above zero even after narrowing to float; WaitCmd divides by
  // it.
  dt_ = float(d);
}

void Session::WaitCmd(const Words& w) {
  double d;
  if (!Need(w, 2, "wait SECONDS")) return;
  if (!ParseFloat(w[1], d) || d < 0) return Fail("wait takes seconds");
  // The limit is on frames, not seconds: a wait of 10 at dt 0.5 counts as 20 frames. It is tested
  // before Advance, so a refused wait moves no time.
  if (d / dt_ > kMaxCommandFrames)
    return Fail("wait " + w[1] + " at dt " + Json(dt_).dump() + " is more than " + std::to_string(kMaxCommandFrames) +
                " frames");
  Advance(d);
}

// Leaves the pointer down: held_ stays true until a release or a click clears it.
void Session::Press(const Words& w) {
  Vec2 p;
  if (!Need(w, 2, "press PATH|X,Y") || !ScreenPoint(w[1], p)) return;
  Pointer(PointerEventType::Down, p);
  held_ = true;
}

void Session::Move(const Words& w) {
  Vec2 p;
  if (!Need(w, 2, "move PATH|X,Y") || !ScreenPoint(w[1], p)) return;
  Glide(p);
}

// Presses at the first point and glides to the second without letting go, so the script must
// follow with a release to drop.
void Session::Drag(const Words& w) {
  Vec2 a, b;
  if (!Need(w, 4, "drag PATH to PATH|X,Y") || !OneOf(w[2], "to", "drag PATH to PATH|X,Y")) return;
  // Both ends are located before the press, so a drag whose target cannot be found does not leave
  // the pointer held.
  if (!ScreenPoint(w[1], a) || !ScreenPoint(w[3], b)) return;
  Pointer(PointerEventType::Down, a);
  held_ = true;
  Glide(b);
}

// Lifts the pointer at its stored position and takes no point of its own. Without a press, move
// has no button to end, so a release then is a script error.
void Session::Release(const Words& w) {
  if (!Need(w, 1, "release")) return;
  if (!held_) return Fail("release without a press");
  Pointer(PointerEventType::Up, pointer_);
  held_ = false;
}

// A full press and release at one point. It also clears held_, so a release straight after a click
// fails.
void Session::Click(const Words& w) {
  Vec2 p;
  if (!Need(w, 2, "click PATH|X,Y") || !ScreenPoint(w[1], p)) return;
  Pointer(PointerEventType::Down, p);
  Pointer(PointerEventType::Up, p);
  held_ = false;
}

// Sets the value and runs no frame, unlike Key; the script has to step before the game can react.
void Session::Axis(const Words& w) {
  double d;
  if (!Need(w, 3, "axis NAME VALUE")) return;
  if (!ParseFloat(w[2], d)) return Fail("axis takes a number");
  e_.GetInput().SetAxis(w[1], float(d));
}

void Session::Key(const Words& w) {
  if (!Need(w, 3, "key down|up NAME") || !OneOf(w[1], "down|up", "key down|up NAME")) return;
  driver_.Key(e_, w[2], w[1] == "down");
  Step();
}

// Invokes a reflected handler on a component, or on the scene object itself when the path names no
// component. The argument is optional, hence the size test in place of Need.
void Session::Call(const Words& w) {
  if (w.size() < 2) return Fail("usage: call PATH#Type.Method [ARG]");
  SceneObject* obj;
  Component* comp;
  std::string method;
  if (!SplitMember(w[1], obj, comp, method)) return;
  // A null comp means the object itself is the target, and its handlers come from the shared table
  // where RegisterCoreModule puts SetActive.
  const TypeInfo& type = comp ? comp->GetType() : TypeRegistry::Get().SceneObjectMethods();
  const HandlerInfo* h = type.FindHandler(method);
  if (!h) return Fail("no handler " + method + " on " + type.name);
  HandlerArg a;
  if (!ArgFor(*h, w, 2, a)) return;
  // The cast is needed because Component* and SceneObject* have no common type for the conditional
  // to yield.
  Object* target = comp ? static_cast<engine::Object*>(comp) : obj;
  // Goes through Guard under the handler's name, the same route the lifecycle callbacks such as
  // Awake and OnEnable take.
  e_.Guard(target, h->name, [&] { h->call(*target, a); });
}

// Writes a field through its reflected reader: the word becomes JSON, and the resolver lets the
// reader look up paths among the scene roots and assets.
void Session::Set(const Words& w) {
  if (!Need(w, 3, "set PATH#Type.field VALUE")) return;
  Component* comp;
  const FieldInfo* f = Field(w[1], comp);
  if (!f) return;
  Json value = ValueJson(w[2]);
  PathResolver resolver(RootLists(), &e_.Assets());
  ReadContext ctx(&resolver);
  f->read(comp, JsonView(value), ctx);
  // Must come before the errors are read, so that those raised by the deferred work are reported
  // too.
  ctx.RunDeferred();
  for (const auto& d : ctx.Errors()) Fail("set " + w[1] + ": " + d.message);
}

void Session::Print(const Words& w) {
  if (!Need(w, 2, "print PATH#Type.field")) return;
  Component* comp;
  if (const FieldInfo* f = Field(w[1], comp))
    std::printf("%s:%d: %s = %s\n", file_.c_str(), line_, w[1].c_str(), f->write(comp).c_str());
}

// A plain file name, so a picture always lands inside the shots folder
// (no `..`, no absolute path, no subfolder, no hidden file).
static bool PlainShotName(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.size() > 100) return false;
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// The name is checked before the folder, so a bad name fails the script even in a run that saves
// no pictures.
void Session::Shot(const Words& w) {
  if (!Need(w, 2, "shot NAME")) return;
  if (!PlainShotName(w[1]))
    return Fail("shot names are plain file names (letters, digits, '_', '-', '.'), got '" + w[1] + "'");
  // With no shots folder the command is a quiet no-op, not a failure.
  if (shotsDir_.empty()) return;
  std::string path = (fs::path(shotsDir_) / (w[1] + ".png")).string();
  if (driver_.Screenshot(e_, path)) std::printf("saved %s\n", path.c_str());
}

void Session::Platform(const Words& w) {
  if (!Need(w, 2, "platform android|desktop") || !OneOf(w[1], "android|desktop", "platform android|desktop")) return;
  e_.App().SetPlatform(w[1]);
}

// One way only: the sole word accepted is "allowed", so a script cannot turn the flag back off
// with this command.
void Session::Errors(const Words& w) {
  if (!Need(w, 2, "errors allowed") || !OneOf(w[1], "allowed", "errors allowed")) return;
  errorsAllowed_ = true;
}

}  // namespace engine
