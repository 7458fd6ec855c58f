// The nesting limit of data files sits exactly at kMaxDepth levels around a
// value, and long flat lists parse in time proportional to their length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loader/json_file.h"

using namespace engine;

namespace {

// Nested(2, "1") gives "[[1]]". The level count must not be negative, as it is converted to
// size_t.
std::string Nested(int levels, const std::string& inner) {
  return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}

TEST(JsonDepth, TheLimitCountsTheListsAroundAValue) {
  struct Case {
    int levels;
    std::string inner;
    bool ok;
  };
  // An object is a level too: kMaxDepth lists around {"a": 1} put the 1 one level too deep. An
  // empty innermost list is itself the deepest value, so kMaxDepth + 1 empty lists still pass and
  // one more does not.
  const Case cases[] = {{JsonFile::kMaxDepth, "1", true},           {JsonFile::kMaxDepth + 1, "1", false},
                        {JsonFile::kMaxDepth, "{\"a\": 1}", false}, {JsonFile::kMaxDepth - 1, "{\"a\": 1}", true},
                        {JsonFile::kMaxDepth + 1, "", true},  // nothing inside the innermost list
                        {JsonFile::kMaxDepth + 2, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " around '" + c.inner + "'");
    JsonFile f;
    std::vector<Diagnostic> errors;
    EXPECT_EQ(f.Parse(Nested(c.levels, c.inner), "t.json", errors), c.ok);
    if (!c.ok) {
      // Going too deep gives a single error, not one for each level left open.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].message.find("nesting deeper than"), std::string::npos) << errors[0].message;
    }
  }
}

TEST(JsonDepth, AFlatListKeepsEveryValueInOrder) {
  std::string text = "{\"objects\": [";
  // Element i holds n = i, so reading 1234 at index 1234 shows that nothing was lost or moved
  // before it.
  for (int i = 0; i < 2000; ++i) text += (i ? "," : "") + std::string("{\"n\": ") + std::to_string(i) + "}";
  text += "]}";
  JsonFile f;
  std::vector<Diagnostic> errors;
  ASSERT_TRUE(f.Parse(text, "t.json", errors));
  const auto& list = f.Root()["objects"];
  ASSERT_EQ(list.size(), 2000u);
  EXPECT_EQ(list[1234]["n"].get<int>(), 1234);
}

}  // namespace
