// Scenes for the relays: a probe at /Log whose `Say` records what each
// event call passes, and the relays' test assets.
#pragma once
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/probe.h"

namespace relays_test {

using Lines = std::vector<std::string>;

struct Relays : testing_support::EngineTest {
  void SetUp() override {
    engine::TypeOf<testing_support::Probe>();
    EngineTest::SetUp();
    testing_support::Calls().clear();
  }
  // `objects`: comma-separated JSON objects after the probe.
  void Load(const std::string& objects) {
    ASSERT_TRUE(LoadSceneText(R"({"name": "Relays", "assets": ["../tests/scripting/relays_test.assets.json"],
        "objects": [{"name": "Log", "components": [{"type": "Probe", "label": "log"}]}, )" +
                              objects + "]}"))
        << E().GetLog().Lines().back().text;
  }
  // What the probe was told to say since the last call.
  static Lines Take() { return testing_support::TakeSaid(); }
};

// An event that makes the probe say `word`.
inline std::string Says(const std::string& word) {
  return R"([{"target": "/Log#Probe", "method": "Say", "arg": ")" + word + R"("}])";
}

}  // namespace relays_test
