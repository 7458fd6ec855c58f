// Component types are known before the first engine is made; one that
// turns up later is reported, so a type a scene file could not have named
// at load is found at once instead of as a puzzling "unknown type".
#include <gtest/gtest.h>

#include "platform/reflect/builder.h"
#include "support/fixture.h"
#include "support/probe.h"

namespace {

// Deliberately left out of every start-up registration.
class LateArrival : public engine::Component {
  ENGINE_COMPONENT(LateArrival, engine::Component)
};

struct Registration : testing_support::EngineTest {};

TEST_F(Registration, ATypeRegisteredAfterTheFirstEngineIsAnErrorButStillKnown) {
  const char* late = "\"LateArrival\" was registered after the first engine was made";
  EXPECT_TRUE(engine::TypeRegistry::Get().IsClosed());
  struct Step {
    const char* what;
    const engine::TypeInfo& (*registerIt)();
    size_t errors;  // lines about LateArrival so far
  } steps[] = {
      {"a type registered at start-up", &engine::TypeOf<testing_support::Probe>, 0},
      {"a type first seen now", &engine::TypeOf<LateArrival>, 1},
      {"the same type again", &engine::TypeOf<LateArrival>, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const engine::TypeInfo& t = s.registerIt();
    EXPECT_EQ(engine::TypeRegistry::Get().Find(t.name), &t);
    EXPECT_EQ(LogCount(late), s.errors);
  }
  ASSERT_FALSE(E().GetLog().Lines().empty());
  EXPECT_EQ(E().GetLog().Lines().back().level, engine::LogLevel::Error);
  E().GetLog().Clear();  // expected here; the fixture fails any other test that logs it
}

}  // namespace
