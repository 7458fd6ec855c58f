#include <gtest/gtest.h>

#include "game/register.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  game::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
