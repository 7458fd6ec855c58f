// Test component types register at start-up, as the game's do: the types
// of a test file or header are listed with TEST_COMPONENT_TYPES(A, B, ...)
// at namespace scope, and the test program's main registers every list
// before the first engine is made (a type registered later is an error).
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

namespace testing_support {

using TypeRegistration = void (*)();
std::vector<TypeRegistration>& TestTypeRegistrations();
inline bool AddTestTypes(TypeRegistration r) {
  TestTypeRegistrations().push_back(r);
  return true;
}
template <class... T>
void RegisterTypes() {
  (::engine::TypeOf<T>(), ...);
}
// Called by main before any test.
void RegisterTestTypes();

}  // namespace testing_support

#define TEST_TYPES_CAT2(a, b) a##b
#define TEST_TYPES_CAT(a, b) TEST_TYPES_CAT2(a, b)
#define TEST_COMPONENT_TYPES(...)                                                     \
  [[maybe_unused]] static const bool TEST_TYPES_CAT(kTestTypesRegistered, __LINE__) = \
      ::testing_support::AddTestTypes(&::testing_support::RegisterTypes<__VA_ARGS__>)
