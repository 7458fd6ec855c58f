/*
 * Writes faulty clip and controller descriptions to an asset file and checks that loading refuses
 * each one with a message that names the cause. Every case goes the same way: wrap the asset in an
 * "assets" list, load it into a new database, then search the reported diagnostics for the
 * expected words. The database has to stay empty after the refusal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/anim/anim_fixture.h"
#include "platform/assets/asset_db.h"

using namespace engine;
using anim_test::AnimTest;

namespace {

TEST_F(AnimTest, BadClipsAndControllersAreRejectedWithTheReason) {
  struct Case {
    const char* asset;
    const char* message;
  };
  // Each row pairs one asset with a piece of the message it must cause. Some sit right at a limit:
  // two thresholds of 1 are refused since equal values do not rise, and an int parameter is
  // refused for a blend although it is a number. An event at 2 s fails only because the clip
  // states a length of 1 s.
  const Case cases[] = {
      {R"({"kind": "animationClip", "name": "X", "curves": [{"component": "Nope", "property": "a", "keys": [[0, 1]]}]})",
       "unknown component type 'Nope'"},
      {R"({"kind": "animationClip", "name": "X", "curves": [{"component": "StageListener", "property": "state", "keys": [[0, 1]]}]})",
       "field 'state' of StageListener is not made of numbers"},
      {R"({"kind": "animationClip", "name": "X", "curves": [{"component": "Tint", "property": "color", "keys": [[0, 1]]}]})",
       "name one, as 'color.x'"},
      {R"({"kind": "animationClip", "name": "X", "curves": [{"component": "Transform", "property": "localScale.w", "keys": [[0, 1]]}]})",
       "needs .x, .y or .z"},
      {R"({"kind": "animationClip", "name": "X", "curves": [{"component": "Tint", "property": "fillAmount", "keys": []}]})",
       "at least one key"},
      {R"({"kind": "animationClip", "name": "X", "length": 1, "events": [{"time": 2, "function": "F"}]})",
       "past the clip's length"},
      {R"({"kind": "animatorController", "name": "X", "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "Nowhere", "hasExitTime": true}]})",
       "no state named 'Nowhere'"},
      {R"({"kind": "animatorController", "name": "X", "parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "greater"}]}]})",
       "does not fit its type"},
      {R"({"kind": "animatorController", "name": "X", "states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A"}]})",
       "needs conditions or"},
      {R"({"kind": "animatorController", "name": "X", "states": [{"name": "A", "clip": "Missing"}]})",
       "no animationClip asset named 'Missing'"},
      {R"({"kind": "animatorController", "name": "X", "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "hasExitTime": true, "duration": -1}]})",
       "\"duration\" must not be negative"},
      {R"({"kind": "animatorController", "name": "X", "states": [{"name": "A", "blendParameter": "v",
          "blendMotions": [{"threshold": 0}]}]})",
       "no parameter named 'v' for \"blendParameter\""},
      {R"({"kind": "animatorController", "name": "X", "parameters": [{"name": "v", "type": "int"}],
          "states": [{"name": "A", "blendParameter": "v", "blendMotions": []}]})",
       "\"blendParameter\" needs \"blendMotions\""},
      {R"({"kind": "animatorController", "name": "X", "parameters": [{"name": "v", "type": "int"}],
          "states": [{"name": "A", "blendParameter": "v", "blendMotions": [{"threshold": 0}]}]})",
       "must be a float parameter"},
      {R"({"kind": "animatorController", "name": "X", "parameters": [{"name": "v", "type": "float"}],
          "states": [{"name": "A", "blendParameter": "v", "blendMotions": [{"threshold": 1}, {"threshold": 1}]}]})",
       "thresholds must rise"},
  };
  std::string dir = testing_support::TempDir("anim-assets");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The same file is used for all cases; opening it for writing drops the text of the case
    // before.
    std::string path = dir + "/bad.assets.json";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before LoadFile reads it. A named stream would still be open then and might hold back
    // part of the text.
    std::ofstream(path) << R"({"assets": [)" << c.asset << "]}";
    // A new database per case keeps the check for emptiness below about this asset alone.
    AssetDb db("");
    std::vector<Diagnostic> errors;
    EXPECT_FALSE(db.LoadFile(path, errors));
    std::string all;
    // The messages are joined so that the expected words may stand in any of them, and a failing
    // case prints the whole list.
    for (const auto& d : errors) all += FormatDiagnostic(d) + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
    // Reporting an error is not enough: the faulty asset must not be left in the database, where
    // it could be found by name.
    EXPECT_TRUE(db.All().empty());
  }
}

}  // namespace
