// A headless engine for tests: settings in memory (or a given folder), the
// repository's assets, log lines captured and not echoed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace testing_support {

std::string SourceDir();
std::string TempDir(const std::string& tag);  // a fresh, empty folder

struct EngineTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine;
  void SetUp() override;
  // A component type registered after the first engine was made fails the
  // test: list test types with TEST_COMPONENT_TYPES (support/test_types.h).
  void TearDown() override {
    if (engine) {
      EXPECT_EQ(LogCount(kLateRegistration), 0u) << "a component type was registered too late";
    }
    engine.reset();
  }
  static constexpr const char* kLateRegistration = "was registered after the first engine was made";
  engine::Engine& E() { return *engine; }
  // Loads a scene given as JSON text (written to a temporary file).
  bool LoadSceneText(const std::string& json);
  engine::SceneObject* Find(const std::string& path) { return engine->FindByPath(path); }
  size_t LogCount(const std::string& needle) { return engine->GetLog().Count(needle); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->Step(dt);
  }
};

}  // namespace testing_support
