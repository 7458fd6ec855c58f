// The one guard around component callbacks: an exception becomes a single
// error line (exception, component type, callback, object path) and the
// caller goes on with the next callback.
#pragma once
#include <string_view>

namespace engine {

class Object;

// Call from inside a catch block.
void ReportCallbackError(const Object* who, std::string_view callback);

template <class F>
bool Guarded(const Object* who, std::string_view callback, F&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    ReportCallbackError(who, callback);
    return false;
  }
}

}  // namespace engine
