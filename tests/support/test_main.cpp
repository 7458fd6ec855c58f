/*
 * Starts the test program: main registers the game's types and then the listed test types, before
 * any test can make an engine.
 */
#include <gtest/gtest.h>

#include "game/register.h"
#include "support/test_types.h"

namespace testing_support {

std::vector<TypeRegistration>& TestTypeRegistrations() {
  // Built on first use, so static initialisers in other source files can add to it in any order.
  static std::vector<TypeRegistration> list;
  return list;
}

void RegisterTestTypes() {
  for (TypeRegistration r : TestTypeRegistrations()) r();
}

}  // namespace testing_support

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  game::RegisterGameTypes();
  testing_support::RegisterTestTypes();
  return RUN_ALL_TESTS();
}
