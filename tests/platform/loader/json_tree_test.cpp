// Scene and asset files are read by the fast reader into a flat tree; the
// data-file reader stays the reference. For every text both must agree:
// the same errors (message, line, column) for a bad one, the same value,
// key order and duplicate-key reading for a good one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/loader/json_file.h"
#include "platform/loader/json_tree_file.h"

using namespace engine;

namespace {

std::string Nested(int levels, const std::string& inner) {
  return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}

std::string ManyKeys(int n, const std::string& extra) {
  std::string s = "{";
  for (int i = 0; i < n; ++i) s += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
  return s + extra + "}";
}

std::string Describe(const std::vector<Diagnostic>& errors) {
  std::string s;
  for (const Diagnostic& d : errors) s += FormatDiagnostic(d) + "\n";
  return s;
}

TEST(JsonTree, ReadsEveryTextAsTheDataFileReaderDoes) {
  const int kMax = JsonFile::kMaxDepth;
  const std::string texts[] = {
      R"({"name": "T", "objects": [{"name": "A", "position": [1, 2.5, -3], "active": false, "tag": null}]})",
      R"({"b": 1, "a": 2, "b": 3})",                           // a key twice: first place, last value
      ManyKeys(20, R"("k3": "again", "z": [])"),               // the same past the short-object scan
      R"({"o": {"x": 1, "x": {"y": 2}}, "l": [{}, [], ""]})",  // nested, empty containers
      "\xEF\xBB\xBF{\"bom\": true}",                           // a byte-order mark
      "[12345678901234567890123, -9223372036854775809, 18446744073709551615, -0, 1e-400, 1E5]",
      R"(["\u00e9\ud83d\ude00", "a\u0000b", "\/\"\\\n"])",  // escapes and an inner NUL
      Nested(kMax, "1"),
      Nested(kMax + 1, "1"),
      Nested(kMax, R"({"a": 1})"),
      Nested(kMax - 1, R"({"a": 1})"),
      Nested(kMax + 1, ""),
      Nested(kMax + 2, ""),
      Nested(2000, ""),
      "{\"name\": \"T\",\n \"objects\": [}",  // syntax errors, with their line and column
      std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11),
      "",
      "   ",
      "[1,]",
      "[1] x",
      "{\"a\" 1}",
      "tru",
      "\"\\ud800\"",
      "\"\xff\"",
      "\"a\tb\"",
      "1e400",
      "[-]",
      "0123",
      "1 2",
      "\"a\" \"b\"",
      "{} {}",
      "[1 2]",
      R"({"a": 1 "b": 2})",
      "nul",
      "[nul]",
      "[true false]",
      R"({"a"})",
      "7",
      "\"s\"",
      "null",
      "false",
      R"([1, [2, {"x": [3]}]])",
      R"([{"a": 1},])",
      R"({"a": 1,})",
      "[",
      "{",
      "]",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    JsonFile reference;
    JsonTreeFile fast;
    std::vector<Diagnostic> referenceErrors, fastErrors;
    const bool ok = reference.Parse(text, "t.json", referenceErrors);
    ASSERT_EQ(fast.Parse(text, "t.json", fastErrors), ok);
    EXPECT_EQ(Describe(fastErrors), Describe(referenceErrors));
    if (ok) {
      EXPECT_EQ(fast.Tree().ToJson(0).dump(), reference.Root().dump());
    }
  }
}

TEST(JsonTree, ViewsReadTheTreeAsTheyReadTheLibrarysValues) {
  const std::string text = R"({"i": 3, "f": 1.5, "whole": 2.0, "s": "x", "t": true, "n": null,
                                "v": [1, 2, 3], "o": {"k": "v", "k2": 2}})";
  JsonTreeFile fast;
  std::vector<Diagnostic> errors;
  ASSERT_TRUE(fast.Parse(text, "t.json", errors));
  const Json lib = Json::parse(text);
  const JsonView a = fast.Root(), b(lib);
  ASSERT_EQ(a.Keys(), b.Keys());
  for (size_t i = 0; i < a.Size(); ++i) {
    JsonView x = a.ValueAt(i), y = b.ValueAt(i);
    SCOPED_TRACE(std::string(a.KeyAt(i)));
    EXPECT_EQ(a.KeyAt(i), b.KeyAt(i));
    EXPECT_STREQ(x.KindName(), y.KindName());
    EXPECT_EQ(x.IsInteger(), y.IsInteger());
    EXPECT_EQ(x.Size(), y.Size());
    EXPECT_EQ(x.Dump(), y.Dump());
    if (x.IsNumber()) {
      EXPECT_EQ(x.AsNumber(), y.AsNumber());
    }
    if (x.IsInteger()) {
      EXPECT_EQ(x.AsInteger(), y.AsInteger());
    }
  }
  JsonView found = a;
  EXPECT_TRUE(a.Find("o", found));
  EXPECT_EQ(found.Get("k2").AsInteger(), 2);
  EXPECT_EQ(a.Get("v").At(2).AsInteger(), 3);
  EXPECT_FALSE(a.Find("missing", found));
  EXPECT_FALSE(a.Get("v").Has("k"));  // an array has no keys
}

}  // namespace
