// A headless engine for tests: settings in memory (or a given folder), the
// repository's assets, log lines captured and not echoed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"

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
  // The object at `path`; throws (failing the test) when there is none.
  engine::SceneObject& At(const std::string& path) {
    engine::SceneObject* o = Find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  std::string TextAt(const std::string& path) { return At(path).Require<engine::Text>().text; }
  // Error lines written since the engine started, and the last of them.
  size_t Errors() {
    size_t n = 0;
    for (const auto& l : E().GetLog().Lines()) n += l.level == engine::LogLevel::Error;
    return n;
  }
  std::string LastError() {
    for (auto it = E().GetLog().Lines().rbegin(); it != E().GetLog().Lines().rend(); ++it)
      if (it->level == engine::LogLevel::Error) return it->text;
    return "";
  }
};

}  // namespace testing_support
