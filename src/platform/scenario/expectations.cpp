// Scenario expectations.
#include <algorithm>
#include <climits>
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

// Dispatches on the word after `expect`. The handler gets the whole word list, so its own
// arguments start at w[2], and the two handlers registered under two names read w[1] again to tell
// which was asked. A new expectation needs an entry here with the same signature.
void Session::ExpectCmd(const Words& w) {
  static const std::map<std::string, void (Session::*)(const Words&)> expectations = {
      {"active", &Session::ExpectActive},
      {"exists", &Session::ExpectActive},
      {"text", &Session::ExpectText},
      {"field", &Session::ExpectField},
      {"childcount", &Session::ExpectChildCount},
      {"pref", &Session::ExpectPref},
      {"log", &Session::ExpectLog},
      {"nolog", &Session::ExpectLog},
      {"logcount", &Session::ExpectLogCount},
      {"scene", &Session::ExpectScene},
      {"timescale", &Session::ExpectTimescale},
      {"link", &Session::ExpectLink},
      {"axis", &Session::ExpectAxis},
      {"seen", &Session::ExpectSeen},
      {"apart", &Session::ExpectApart},
  };
  // Must come before the lookup, which reads w[1]: a bare `expect` has one word.
  if (w.size() < 2) return Fail("usage: expect WHAT ...");
  auto it = expectations.find(w[1]);
  if (it == expectations.end()) return Fail("unknown expectation '" + w[1] + "'");
  (this->*it->second)(w);
}

void Session::ExpectActive(const Words& w) {
  if (!Need(w, 4, "expect active|exists PATH true|false") ||
      !OneOf(w[3], "true|false", "expect active|exists PATH true|false"))
    return;
  bool want = w[3] == "true";
  SceneObject* o = e_.FindByPath(w[2]);
  // A missing object is a valid answer for `exists`, so `expect exists A/B false` passes when the
  // lookup gives null. For `active` it is a failure even when false is wanted, because there is no
  // state to compare.
  if (w[1] == "exists") return Expect((o != nullptr) == want, "exists " + w[2], w[3], o ? "true" : "false");
  if (!o) return Fail("no object at " + w[2]);
  Expect(o->ActiveInHierarchy() == want, "active " + w[2], w[3], o->ActiveInHierarchy() ? "true" : "false");
}

void Session::ExpectText(const Words& w) {
  if (!Need(w, 4, "expect text PATH \"TEXT\"")) return;
  SceneObject* o = FindObject(w[2]);
  if (!o) return;
  // The first component whose type has a `text` field decides the result; later ones are not
  // looked at.
  for (const auto& c : o->Components())
    if (const FieldInfo* f = c->GetType().FindField("text")) {
      // Fields are written as JSON, so a string arrives quoted and is unwrapped here: "Hi" with
      // its quotes compares as plain Hi. Parsing with exceptions off lets a non-string or
      // unparsable value fall back to its raw written form.
      Json j = Json::parse(f->write(c.get()), nullptr, false);
      std::string actual = j.is_string() ? j.get<std::string>() : f->write(c.get());
      return Expect(actual == w[3], "text of " + w[2], "\"" + w[3] + "\"", "\"" + actual + "\"");
    }
  Fail("no text on " + w[2]);
}

void Session::ExpectField(const Words& w) {
  const char* usage = "expect field PATH#Type.field VALUE [within TOLERANCE]";
  // Negative means no `within` was given. A given tolerance must be 0 or more, so the two cases
  // can't be confused.
  double tolerance = -1;
  // Accepts exactly 4 words, or 6 with `within` fifth. Writing the range check as !(x >= 0) also
  // turns away NaN, which x < 0 would let through.
  if (w.size() != 4 && (w.size() != 6 || w[4] != "within" || !ParseFloat(w[5], tolerance) || !(tolerance >= 0)))
    return Fail(std::string("usage: ") + usage + " (a tolerance of 0 or more)");
  Component* comp;
  const FieldInfo* f = Field(w[2], comp);
  if (!f) return;
  std::string actual = f->write(comp);
  const Json got = Json::parse(actual, nullptr, false), want = ValueJson(w[3]);
  if (tolerance >= 0) return Expect(JsonWithin(got, want, tolerance), w[2], w[3] + " within " + w[5], actual);
  Expect(JsonNear(got, want), w[2], w[3], actual);
}

void Session::ExpectChildCount(const Words& w) {
  int n;
  if (!Need(w, 4, "expect childcount PATH N")) return;
  if (!ParseInt(w[3], n) || n < 0) return Fail("expect childcount takes a count, got " + w[3]);
  if (SceneObject* o = FindObject(w[2]))
    Expect(int(o->ChildCount()) == n, "children of " + w[2], w[3], std::to_string(o->ChildCount()));
}

// Int and string values are compared as text, so a stored 7 does not match `007`. A missing key
// reads as `(absent)`, which those two kinds can therefore match as an expected value; a float
// can't, since it requires the key.
void Session::ExpectPref(const Words& w) {
  if (!Need(w, 5, "expect pref int|float|string KEY VALUE") ||
      !OneOf(w[2], "int|float|string", "expect pref int|float|string KEY VALUE"))
    return;
  SettingsStore& s = e_.Settings();
  const std::string& key = w[3];
  std::string actual = !s.HasKey(key)    ? "(absent)"
                       : w[2] == "int"   ? std::to_string(s.GetInt(key, INT32_MIN))
                       : w[2] == "float" ? Json(s.GetFloat(key)).dump()
                                         : s.GetString(key, "\x01");
  double d;
  // Floats need a margin: a stored 0.1f widens to about 0.1000000015, which would fail a text
  // comparison with `0.1`. The order of the && matters too, as d has no value until ParseFloat
  // succeeds.
  bool ok =
      w[2] == "float" ? s.HasKey(key) && ParseFloat(w[4], d) && std::fabs(s.GetFloat(key) - d) < 1e-5 : actual == w[4];
  Expect(ok, "pref " + key, w[4], actual);
}

void Session::ExpectLog(const Words& w) {
  if (!Need(w, 3, "expect log|nolog \"SUBSTRING\"")) return;
  size_t n = LogCountSinceStart(w[2]);
  bool some = w[1] == "log";
  Expect(some ? n > 0 : n == 0, w[1] + " \"" + w[2] + "\"", some ? "at least one line" : "no line",
         std::to_string(n) + " lines");
}

void Session::ExpectLogCount(const Words& w) {
  int n;
  if (!Need(w, 4, "expect logcount \"SUBSTRING\" N")) return;
  if (!ParseInt(w[3], n) || n < 0) return Fail("expect logcount takes a count, got " + w[3]);
  size_t got = LogCountSinceStart(w[2]);
  // The count must match exactly, so N = 0 asks the same as `nolog`.
  Expect(int(got) == n, "logcount \"" + w[2] + "\"", w[3], std::to_string(got));
}

void Session::ExpectScene(const Words& w) {
  if (!Need(w, 3, "expect scene NAME")) return;
  Scene* s = e_.Scenes().ActiveScene();
  // With no active scene the placeholder is compared like a name, so the check fails normally
  // instead of following a null pointer.
  std::string actual = s ? s->Name() : "(none)";
  Expect(actual == w[2], "scene", w[2], actual);
}

void Session::ExpectTimescale(const Words& w) {
  double d;
  if (!Need(w, 3, "expect timescale VALUE")) return;
  if (!ParseFloat(w[2], d)) return Fail("expect timescale takes a number, got " + w[2]);
  float actual = e_.GetTime().TimeScale();
  Expect(std::fabs(actual - d) < 1e-6, "time scale", w[2], Json(actual).dump());
}

void Session::ExpectLink(const Words& w) {
  if (!Need(w, 3, "expect link URL")) return;
  const auto& links = e_.App().OpenedLinks();
  // Matches a whole link, not a substring, anywhere in the list; order and repeats don't matter.
  bool found = std::find(links.begin(), links.end(), w[2]) != links.end();
  Expect(found, "opened link", w[2], std::to_string(links.size()) + " links opened");
}

}  // namespace engine
