/*
 * Reads, checks and evaluates animation clips. Reflection fills in the raw fields, then OnLoaded
 * sorts keys and events by time, resolves each curve's text names into a target, type, field and
 * float index, and settles the length. Evaluate relies on that sorting. Event arguments have their
 * own reader and writer, which keep the kind of value found in the data.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

namespace engine {

void FieldTraits<ClipEventArg>::Read(JsonView v, ClipEventArg& out, ReadContext& ctx) {
  // Cleared first, so null or a rejected value leaves an argument of kind None.
  out = {};
  if (v.IsNull()) return;
  if (v.IsInteger()) {
    long long i = v.AsInteger();
    if (i < INT32_MIN || i > INT32_MAX) {
      ctx.Error("expected a 32-bit integer, got " + std::to_string(i));
      return;
    }
    out.kind = ArgKind::Int;
    out.i = int(i);
    // An integer fills both numbers, so it can also be read as a float; a fractional number fills
    // `f` alone.
    out.f = float(i);
  } else if (v.IsNumber()) {
    out.kind = ArgKind::Float;
    out.f = float(v.AsNumber());
  } else if (v.IsString()) {
    out.kind = ArgKind::String;
    out.s = v.AsString();
  } else {
    ctx.Error(std::string("expected ") + TypeName() + ", got " + v.KindName());
  }
}

std::string FieldTraits<ClipEventArg>::Write(const ClipEventArg& a) {
  switch (a.kind) {
    case ArgKind::Int: return FieldTraits<int>::Write(a.i);
    case ArgKind::Float: return FieldTraits<float>::Write(a.f);
    case ArgKind::String: return JsonQuote(a.s);
    default: return "null";
  }
}

void ClipCurve::Reflect(StructBuilder<ClipCurve>& b) {
  b.Field("path", &ClipCurve::path)
      .Field("component", &ClipCurve::component)
      .Field("property", &ClipCurve::property)
      .Field("keys", &ClipCurve::keys);
}

float ClipCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;
  // Finds the first key past `time`. The two returns above guarantee that it exists and has a key
  // before it. Where two inner keys share a time, `lo` is the later of them, which makes a clean
  // step in the value.
  auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vec2& k) { return t < k.x; });
  auto lo = hi - 1;
  float span = hi->x - lo->x;
  if (span <= 0) return hi->y;
  // With keys (0, 0) and (2, 10), time 0.5 is a quarter of the span and gives 2.5.
  return Lerp(lo->y, hi->y, (time - lo->x) / span);
}

void ClipEvent::Reflect(StructBuilder<ClipEvent>& b) {
  b.Field("time", &ClipEvent::time).Field("function", &ClipEvent::function).Field("arg", &ClipEvent::arg);
}

void AnimationClip::Reflect(AssetBuilder<AnimationClip>& b) {
  b.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

namespace {

// "x"/"r" -> 0 ... "w"/"a" -> 3; -1 for anything else.
int ComponentIndex(std::string_view s) {
  static const char* kNames[4][2] = {{"x", "r"}, {"y", "g"}, {"z", "b"}, {"w", "a"}};
  for (int i = 0; i < 4; ++i)
    if (s == kNames[i][0] || s == kNames[i][1]) return i;
  return -1;
}

}  // namespace

bool AnimationClip::ResolveCurve(ClipCurve& c, std::string& error) {
  if (c.property == "active") {
    // Active state belongs to the object and not to a component, so the type stays null.
    if (!c.component.empty() && c.component != "SceneObject") {
      error = "\"active\" is the object's own state; leave \"component\" empty";
      return false;
    }
    c.target = CurveTarget::Active;
    c.type = nullptr;
    return true;
  }
  c.type = TypeRegistry::Get().Find(c.component);
  if (!c.type) {
    error = "unknown component type '" + c.component + "'";
    return false;
  }
  // Splits the property at its last dot: "color.a" gives base "color" and index 3, while
  // "fillAmount" keeps index -1, meaning no part was named.
  std::string base = c.property;
  int index = -1;
  if (size_t dot = c.property.rfind('.'); dot != std::string::npos) {
    base = c.property.substr(0, dot);
    index = ComponentIndex(std::string_view(c.property).substr(dot + 1));
    if (index < 0) {
      error = "property '" + c.property + "' must end in .x, .y, .z, .w or .r, .g, .b, .a";
      return false;
    }
  }
  if (c.type->IsA(TypeOf<Transform>())) {
    static const std::pair<const char*, CurveTarget> kTransform[] = {{"localPosition", CurveTarget::TransformPosition},
                                                                     {"localEulerAngles", CurveTarget::TransformEuler},
                                                                     {"localScale", CurveTarget::TransformScale}};
    for (const auto& [name, target] : kTransform)
      if (base == name) {
        // Refuses a missing part as well as .w, since these vectors have three numbers.
        if (index < 0 || index > 2) {
          error = "property '" + c.property + "' needs .x, .y or .z";
          return false;
        }
        c.target = target;
        c.index = index;
        return true;
      }
  }
  // Other properties of a transform also get here and are looked up as ordinary fields.
  c.field = c.type->FindField(base);
  if (!c.field) {
    error = c.component + " has no field '" + base + "'";
    return false;
  }
  if (c.field->floats == 0) {
    error = "field '" + base + "' of " + c.component + " is not made of numbers";
    return false;
  }
  // Without a suffix it would be unclear which number to write, unless the field has just one.
  if (index < 0 && c.field->floats != 1) {
    error = "field '" + base + "' has " + std::to_string(c.field->floats) + " numbers; name one, as '" + base + ".x'";
    return false;
  }
  // For example, ".w" is index 3, which a field of three numbers does not have.
  if (index >= c.field->floats) {
    error = "field '" + base + "' has no '" + c.property.substr(base.size() + 1) + "'";
    return false;
  }
  c.target = CurveTarget::Field;
  // A single number may be named with or without ".x"; both give index 0.
  c.index = index < 0 ? 0 : index;
  return true;
}

void AnimationClip::OnLoaded(ReadContext& ctx) {
  if (length < 0) ctx.Error("\"length\" must not be negative");
  float last = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    ClipCurve& c = curves[i];
    ReadContext::Scope s(ctx, "curve " + std::to_string(i) + " (" + c.property + ")");
    if (c.keys.empty()) ctx.Error("a curve needs at least one key [time, value]");
    // Stable, so keys at the same time keep their data order and a step goes from the first
    // written value to the second.
    std::stable_sort(c.keys.begin(), c.keys.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    if (!c.keys.empty()) last = std::max(last, c.keys.back().x);
    std::string error;
    if (!ResolveCurve(c, error)) ctx.Error(error);
  }
  for (size_t i = 0; i < events.size(); ++i) {
    ReadContext::Scope s(ctx, "event " + std::to_string(i));
    if (events[i].function.empty()) ctx.Error("an event needs \"function\": the name of a handler");
    if (events[i].time < 0) ctx.Error("an event's time must not be negative");
    last = std::max(last, events[i].time);
  }
  // Events at the same time likewise keep the order they have in the data.
  std::stable_sort(events.begin(), events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  // With the last key at 1.5 and the last event at 2, an unset length becomes 2. This has to
  // follow both loops, which gather `last`.
  if (length == 0) length = last;
  // Can fail only for a length given in the data, as a derived one already covers the latest
  // event.
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].time > length) {
      ReadContext::Scope s(ctx, "event '" + events[i].function + "'");
      ctx.Error("the event's time is past the clip's length");
    }
}

}  // namespace engine
