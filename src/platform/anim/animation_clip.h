// Asset kind "animationClip": scalar curves on properties of an object and
// its descendants, plus named events at clip times.
#pragma once
#include <string>
#include <vector>

#include "platform/assets/asset_db.h"
#include "platform/core/math.h"
#include "platform/reflect/field_traits.h"

namespace engine {

// The optional argument of a clip event: absent, an integer, a number or a
// string, as written in the data.
struct ClipEventArg {
  ArgKind kind = ArgKind::None;
  int i = 0;
  float f = 0;
  std::string s;
};

template <>
struct FieldTraits<ClipEventArg> {
  static std::string TypeName() { return "an integer, a number or a string"; }
  static void Read(JsonView v, ClipEventArg& out, ReadContext& ctx);
  static std::string Write(const ClipEventArg& a);
  static void Remap(ClipEventArg&, const RemapFn&) {}
};

// What a curve writes, found when the clip loads.
enum class CurveTarget { TransformPosition, TransformEuler, TransformScale, Field, Active };

struct ClipCurve {
  static constexpr const char* kStructName = "curve";
  static void Reflect(StructBuilder<ClipCurve>& b);

  std::string path;        // descendant of the animated object, "" for itself
  std::string component;   // registered component type name
  std::string property;    // "localPosition.y", "color.a", "fillAmount", "active"
  std::vector<Vec2> keys;  // (time, value), sorted by time on load

  // Resolved on load.
  CurveTarget target = CurveTarget::Field;
  const TypeInfo* type = nullptr;    // null for "active"
  const FieldInfo* field = nullptr;  // for CurveTarget::Field
  int index = 0;                     // which float of the property

  // Linear between keys, clamped to the first and last value outside.
  float Evaluate(float time) const;
};

struct ClipEvent {
  static constexpr const char* kStructName = "clip event";
  static void Reflect(StructBuilder<ClipEvent>& b);

  float time = 0;
  std::string function;
  ClipEventArg arg;
};

class AnimationClip : public Asset {
  ENGINE_ASSET(AnimationClip, "animationClip")
 public:
  static void Reflect(AssetBuilder<AnimationClip>& b);
  void OnLoaded(ReadContext& ctx) override;

  // Seconds; 0 in the data means "the time of the last key or event".
  float length = 0;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time on load

  // Checks and resolves one curve's component and property; false (with
  // `error` set) when they name nothing a clip can write.
  static bool ResolveCurve(ClipCurve& c, std::string& error);
};

}  // namespace engine
