// Game systems take their own range of the system order: in the input
// phase they run after the UI has dispatched the frame's pointer events,
// so a game system reads this frame's stick, not the last one's.
#include <gtest/gtest.h>

#include "platform/core/system.h"
#include "platform/input/input.h"
#include "support/fixture.h"

namespace {

// Keeps one axis reading per OnInput call, so a test can check both the value and how often the
// system ran.
struct AxisReader : engine::System {
  explicit AxisReader(engine::Engine& e) : engine_(e) {}
  void OnInput() override { seen.push_back(engine_.GetInput().GetAxis("Horizontal")); }
  engine::Engine& engine_;
  std::vector<float> seen;
};

TEST(SystemOrder, GameSlotsStayInTheGameRange) {
  // Slots outside the range are clamped, not refused: -3 lands on the first order, and 5000 on the
  // same last order that slot 199 already reaches.
  struct Case {
    int slot, order;
  } cases[] = {{0, engine::kOrderGameFirst},
               {5, engine::kOrderGameFirst + 5},
               {-3, engine::kOrderGameFirst},
               {199, engine::kOrderGameLast},
               {5000, engine::kOrderGameLast}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::GameSystemOrder(c.slot), c.order) << c.slot;
    EXPECT_TRUE(engine::IsGameSystemOrder(engine::GameSystemOrder(c.slot)));
  }
  // The engine's own systems must lie outside the game range, or a game slot could share an order
  // with one of them.
  for (int engineOrder :
       {engine::kOrderInput, engine::kOrderUi, engine::kOrderPhysics3D, engine::kOrderAds, engine::kOrderRender})
    EXPECT_FALSE(engine::IsGameSystemOrder(engineOrder)) << engineOrder;
}

struct GameSystemTest : testing_support::EngineTest {
  void SetUp() override {
    // Registered before the base SetUp, so the registry already holds the system when the fixture
    // prepares its engine.
    engine::SystemRegistry::Get().Add<AxisReader>(engine::GameSystemOrder(0));
    EngineTest::SetUp();
  }
};

TEST_F(GameSystemTest, AGameSystemReadsTheStickMovedThisFrame) {
  // A stick centred at (200, 150) with radius 100.
  ASSERT_TRUE(LoadSceneText(R"({"name": "J", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Stick", "position": [-440, -210, 0],
      "components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Joystick"}]}]}]})"));
  auto* reader = E().GetSystem<AxisReader>();
  ASSERT_NE(reader, nullptr);
  // Expected values are the offset from the centre over the radius: (250 - 200) / 100 = 0.5 and
  // (280 - 200) / 100 = 0.8. Release gives 0 although the finger is still at 280.
  struct Step {
    engine::PointerEventType type;
    float x, seen;
  } steps[] = {{engine::PointerEventType::Down, 200, 0},
               {engine::PointerEventType::Move, 250, 0.5f},
               {engine::PointerEventType::Move, 280, 0.8f},
               {engine::PointerEventType::Up, 280, 0}};
  for (const Step& s : steps) {
    E().GetInput().QueuePointer({s.type, {s.x, 150}, 1});
    // Emptied before the frame, so the single entry must come from the frame that dispatches the
    // pointer event queued just above. A reader running too early would show the previous step's
    // value.
    reader->seen.clear();
    Frames(1);
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_NEAR(reader->seen[0], s.seen, 1e-4f) << s.x;
  }
}

}  // namespace
