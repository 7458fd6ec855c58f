// The parental gate: only the grown-up's answer runs the held action, once;
// Back, a wrong key, and a child's random taps run nothing.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/register.h"
#include "menus/parental_gate.h"
#include "menus/parental_gate_panel.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"
#include "support/fixture.h"
#include "support/test_types.h"

namespace {

// Stands for the action behind the gate (a link, quitting, a consent answer).
class HeldAction : public engine::Component {
  ENGINE_COMPONENT(HeldAction, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<HeldAction>& b) { b.Handler("Run", &HeldAction::Run); }
  int runs = 0;
  void Run() { ++runs; }
};

}  // namespace

TEST_COMPONENT_TYPES(HeldAction);

namespace {

struct Gate : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    ASSERT_TRUE(LoadSceneText(R"({"name": "Gated", "objects": [
        {"name": "Action", "components": [{"type": "HeldAction"}]},
        {"name": "Rate", "components": [{"type": "ParentalGate", "panel": "/Panel#ParentalGatePanel",
                                          "onPass": [{"target": "/Action#HeldAction", "method": "Run"}]}]},
        {"name": "Panel", "active": false, "components": [
            {"type": "ParentalGatePanel", "question": "/Panel/Question#Text", "seed": 7}],
         "children": [{"name": "Question", "components": [{"type": "Text"}]}]}]})"));
    Frames(1);
  }
  ParentalGate& G() { return *Find("/Rate")->GetComponent<ParentalGate>(); }
  ParentalGatePanel& P() { return *Find("/Panel")->GetComponent<ParentalGatePanel>(); }
  int Runs() { return Find("/Action")->GetComponent<HeldAction>()->runs; }
  bool PanelShown() { return Find("/Panel")->ActiveSelf(); }
};

TEST_F(Gate, TheAnswerRunsTheHeldActionOnceAndClosesThePanel) {
  G().Ask();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Runs(), 0);
  std::vector<int> answer = P().Answer();
  ASSERT_EQ(answer.size(), 5u);
  std::string spoken = "For grown-ups: type ";
  for (size_t i = 0; i < answer.size(); ++i) spoken += (i ? ", " : "") + ParentalGatePanel::Word(answer[i]);
  EXPECT_EQ(Find("/Panel/Question")->GetComponent<engine::Text>()->text, spoken);
  for (int d : answer) P().Press(d);
  EXPECT_EQ(Runs(), 1);
  EXPECT_FALSE(PanelShown());
  for (int d : answer) P().Press(d);  // keys of a closed panel do nothing
  EXPECT_EQ(Runs(), 1);
}

TEST_F(Gate, BackOrAWrongKeyClosesThePanelAndRunsNothing) {
  struct Case {
    const char* what;
    int typedRight;  // digits typed right before the ending key
    bool cancel;     // Back instead of a wrong key
  };
  const Case cases[] = {{"Back at once", 0, true},
                        {"Back after four digits", 4, true},
                        {"wrong first digit", 0, false},
                        {"wrong last digit", 4, false}};
  for (const Case& c : cases) {
    G().Ask();
    std::vector<int> answer = P().Answer();
    for (int i = 0; i < c.typedRight; ++i) P().Press(answer[i]);
    if (c.cancel) P().Cancel();
    else P().Press((answer[c.typedRight] + 1) % 10);
    EXPECT_FALSE(PanelShown()) << c.what;
    EXPECT_FALSE(P().IsOpen()) << c.what;
    // The rest of the answer, typed after the panel closed, passes nothing.
    for (size_t i = c.typedRight; i < answer.size(); ++i) P().Press(answer[i]);
    EXPECT_EQ(Runs(), 0) << c.what;
  }
}

TEST_F(Gate, EveryOpeningPosesANewTask) {
  std::set<std::vector<int>> tasks;
  for (int i = 0; i < 20; ++i) {
    G().Ask();
    tasks.insert(P().Answer());
    P().Cancel();
  }
  EXPECT_GT(tasks.size(), 15u);
}

// A child who cannot read taps any of the eleven keys (ten digits and Back)
// at random. A try passes only if five taps in a row hit the five digits,
// probability (1/11)^5 = 6.2e-6, so a thousand tries pass with probability
// 0.6%: the fixed seed below passes none. (A gate of four digits would
// let about one in fifteen such runs through.)
TEST_F(Gate, RandomTapsDoNotPassInAThousandTries) {
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> key(0, 10);  // 10 is Back
  for (int tries = 0; tries < 1000; ++tries) {
    G().Ask();
    while (P().IsOpen()) {
      int k = key(rng);
      if (k == 10) P().Cancel();
      else P().Press(k);
    }
  }
  EXPECT_EQ(Runs(), 0);
}

TEST_F(Gate, AGateWithoutAPanelSaysSoAndRunsNothing) {
  G().panel = nullptr;
  G().Ask();
  EXPECT_EQ(LogCount("ParentalGate on 'Rate': no panel set"), 1u);
  EXPECT_EQ(Runs(), 0);
}

}  // namespace
