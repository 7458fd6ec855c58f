#include "platform/core/guard.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

void ReportCallbackError(const Object* who, std::string_view callback) {
  std::string kind, what;
  try {
    throw;
  } catch (const MissingReference& e) {
    kind = "MissingReference";
    what = e.what();
  } catch (const std::out_of_range& e) {
    kind = "IndexOutOfRange";
    what = e.what();
  } catch (const std::exception& e) {
    kind = Demangle(typeid(e).name());
    what = e.what();
  } catch (...) {
    kind = "unknown exception";
  }
  std::string type = "SceneObject", path = "?";
  if (const auto* c = dynamic_cast<const Component*>(who)) {
    type = c->GetType().name;
    path = c->Owner().Path();
  } else if (const auto* o = dynamic_cast<const SceneObject*>(who)) {
    path = o->Path();
  } else if (who) {
    type = "object";
    path = who->DebugPath();
  }
  // Broken scene data can throw the same error every frame: report it once,
  // then as a count once a second (by the real clock, so time scale 0 still
  // reports).
  Engine* e = Engine::Current();
  double now = e ? e->GetTime().RealTimeSinceStart() : std::nan("");
  Log::RepeatedError(
      kind + " in " + type + "." + std::string(callback) + " on " + path + (what.empty() ? "" : ": " + what), now);
}

}  // namespace engine
