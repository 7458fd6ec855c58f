// The settings store under harsh conditions: planted links, damaged values,
// two runs on one folder, counters at their limit, files that are not files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_runs.h"
#include "platform/settings/settings_store.h"
#include "support/fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Puts the settings store through trouble from outside: odd files planted in its folder, damaged
// JSON, and other runs on the same folder. The usual path is to prepare the folder, start a run,
// change a key, call Step to have it written, and start a fresh run to see what was really stored.
// A save merges: it looks at the file again and lays this run's changes, deletes included, over
// what it finds. The order in which runs start and step is therefore part of what is tested.
TEST(SettingsRobust, ASaveNeverWritesThroughAPlantedLink) {
  std::string dir = testing_support::TempDir("settings");
  std::string victim = testing_support::TempDir("victim") + "/precious.txt";
  std::ofstream(victim) << "keep me";
  // The run must start before the link is planted. A start clears leftover settings.json.tmp
  // entries, so an earlier link would be gone before the save could meet it.
  auto e = StartRun(dir);
  // The names a save might pick, planted after the store has started.
  fs::create_symlink(victim, dir + "/settings.json.tmp." + std::to_string(::getpid()));
  e->Settings().SetInt("Level", 2);
  e->Step(0.01f);
  EXPECT_EQ(ReadAll(victim), "keep me");
  EXPECT_EQ(StartRun(dir)->Settings().GetInt("Level"), 2);
}

TEST(SettingsRobust, StaleTemporaryFilesOfTheStoreAreRemovedAtStart) {
  std::string dir = testing_support::TempDir("settings");
  std::string victim = testing_support::TempDir("victim") + "/precious.txt";
  std::ofstream(victim) << "keep me";
  std::ofstream(dir + "/settings.json.tmp.4242") << "{\"ints\": {";
  std::ofstream(dir + "/settings.json.tmp.Ab12Cd") << "half";
  // Removing this entry must remove the link and not the file it points to, which is why the
  // victim is read again at the end.
  fs::create_symlink(victim, dir + "/settings.json.tmp.77");
  std::ofstream(dir + "/other.json.tmp.1") << "not ours";
  auto e = StartRun(dir);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/settings.json.tmp.4242")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/settings.json.tmp.Ab12Cd")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/settings.json.tmp.77")));
  EXPECT_TRUE(fs::exists(dir + "/other.json.tmp.1"));
  EXPECT_EQ(ReadAll(victim), "keep me");
}

// The dropped and why texts are joined by the test into one full log sentence, so both must match
// the store's wording exactly.
struct BadValueCase {
  const char* name;
  std::string file;
  const char* dropped;  // text naming the dropped key or section
  std::string why;      // and the reason the line gives
};

// Builds nested brackets around an optional core: two levels of [ and ] around {} give [[{}]].
std::string Nested(size_t levels, char open, char close, const std::string& inner = "") {
  return std::string(levels, open) + inner + std::string(levels, close);
}

// Each file carries the good values Level 3 and BloodGroup AB beside its fault, and both must
// survive wherever the fault stands. The depth limit counts the whole document: 126 lists inside a
// section inside the root object make 128 levels, which is still read and then refused as not a
// string, with only its first 40 characters quoted. A key name is shared by all sections, so an
// int Level replaces an earlier string Level.
TEST(SettingsRobust, OneBadValueDropsOnlyThatKey) {
  const BadValueCase cases[] = {
      {"float in ints", R"({"ints": {"UnlockedLevels": 2.5, "Level": 3}, "strings": {"BloodGroup": "AB"}})",
       "key 'UnlockedLevels' in 'ints'", "2.5 is not an integer"},
      {"string in ints", R"({"ints": {"Level": 3, "UnlockedLevels": "three"}, "strings": {"BloodGroup": "AB"}})",
       "key 'UnlockedLevels' in 'ints'", "\"three\" is not an integer"},
      {"too big for int", R"({"ints": {"Level": 3, "UnlockedLevels": 99999999999}, "strings": {"BloodGroup": "AB"}})",
       "key 'UnlockedLevels' in 'ints'", "99999999999 is outside the integer range"},
      {"too big for any signed integer",
       R"({"ints": {"Level": 3, "UnlockedLevels": 18446744073709551615}, "strings": {"BloodGroup": "AB"}})",
       "key 'UnlockedLevels' in 'ints'", "18446744073709551615 is outside the integer range"},
      {"list in ints", R"({"ints": {"Level": 3, "UnlockedLevels": [1, {"a": 2}]}, "strings": {"BloodGroup": "AB"}})",
       "key 'UnlockedLevels' in 'ints'", "[1,{\"a\":2}] is not an integer"},
      {"null float", R"({"ints": {"Level": 3}, "floats": {"Weight": null}, "strings": {"BloodGroup": "AB"}})",
       "key 'Weight' in 'floats'", "null is not a finite float"},
      {"float out of range", R"({"ints": {"Level": 3}, "floats": {"Weight": 1e39}, "strings": {"BloodGroup": "AB"}})",
       "key 'Weight' in 'floats'", "1e39 is not a finite float"},
      {"number in strings", R"({"ints": {"Level": 3}, "strings": {"BloodGroup": "AB", "Name": 4}})",
       "key 'Name' in 'strings'", "4 is not a string"},
      {"unknown section", R"({"ints": {"Level": 3}, "colours": {"x": 1}, "strings": {"BloodGroup": "AB"}})",
       "section 'colours'", "the section is not understood"},
      {"a section that is a list", R"({"ints": {"Level": 3}, "floats": [1.5], "strings": {"BloodGroup": "AB"}})",
       "section 'floats'", "the section is not understood"},
      {"a section that is a number after a deep value",
       R"({"ints": {"Level": 3}, "strings": {"BloodGroup": "AB", "Deep": )" + Nested(200, '[', ']') +
           R"(}, "floats": 5})",
       "section 'floats'", "the section is not understood"},
      // Described from its first characters, never by walking all of it.
      {"deep list",
       R"({"ints": {"Level": 3}, "strings": {"BloodGroup": "AB", "Deep": )" + Nested(50000, '[', ']') + "}}",
       "key 'Deep' in 'strings'", "it is nested deeper than 128 levels"},
      {"deep list before the good keys",
       R"({"strings": {"Deep": )" + Nested(50000, '[', ']') + R"(, "BloodGroup": "AB"}, "ints": {"Level": 3}})",
       "key 'Deep' in 'strings'", "it is nested deeper than 128 levels"},
      {"list at the limit",
       R"({"ints": {"Level": 3}, "strings": {"BloodGroup": "AB", "Deep": )" + Nested(126, '[', ']') + "}}",
       "key 'Deep' in 'strings'", std::string(40, '[') + "... is not a string"},
      {"deep objects in a section",
       R"({"ints": {"Level": 3}, "colours": )" + Nested(20000, '[', ']', "{}") +
           R"(, "strings": {"BloodGroup": "AB"}})",
       "section 'colours'", "it is nested deeper than 128 levels"},
      // A later entry of a key wins; the one it replaces is named.
      {"key given twice", R"({"ints": {"Level": 2, "Level": 3}, "strings": {"BloodGroup": "AB"}})",
       "key 'Level' in 'ints'", "a later entry of the same key replaces it"},
      {"key given in two sections", R"({"strings": {"Level": "two", "BloodGroup": "AB"}, "ints": {"Level": 3}})",
       "key 'Level' in 'strings'", "a later entry of the same key replaces it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    std::ofstream(dir + "/settings.json") << c.file;
    auto e = StartRun(dir);
    EXPECT_EQ(e->Settings().GetInt("Level"), 3);
    EXPECT_EQ(e->Settings().GetString("BloodGroup"), "AB");
    // Counting the short text as well as the full sentence catches a key that is reported twice
    // with different reasons.
    EXPECT_EQ(e->GetLog().Count(c.dropped), 1u);
    EXPECT_EQ(e->GetLog().Count(std::string(c.dropped) + " was dropped because " + c.why), 1u);
    EXPECT_EQ(e->GetLog().Count("was not loaded"), 0u);
    EXPECT_EQ(ReadAll(dir + "/settings.json.corrupt"), c.file);  // a copy kept aside
    // Changing a good key forces a write, and the file that results no longer holds the bad entry.
    e->Settings().SetInt("Level", 4);
    e->Step(0.01f);
    auto next = StartRun(dir);
    EXPECT_EQ(next->Settings().GetInt("Level"), 4);
    EXPECT_EQ(next->Settings().GetString("BloodGroup"), "AB");
    EXPECT_EQ(next->GetLog().LineCount(), 0u);  // the bad key is gone for good
  }
}

TEST(SettingsRobust, AFileDamagedWhileARunHoldsItIsSetAsideByTheNextSave) {
  std::string dir = testing_support::TempDir("settings");
  Log log;
  log.SetEcho(false);
  SettingsStore store(dir + "/settings.json", log);
  store.SetInt("UnlockedLevels", 4);
  ASSERT_TRUE(store.Save());
  // The store has already saved and holds both keys in memory, so the damage can only be noticed
  // when the next save looks at the file again.
  std::ofstream(dir + "/settings.json", std::ios::trunc) << "{\"ints\": ";  // another program's half write
  store.SetInt("Level", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(log.Count("was not loaded because it is not a valid settings file; it was moved to"), 1u);
  EXPECT_EQ(log.Count("This run's settings are written in its place"), 1u);
  EXPECT_EQ(ReadAll(dir + "/settings.json.corrupt"), "{\"ints\": ");
  SettingsStore next(dir + "/settings.json", log);
  // This key was not changed after the first save, yet it survives: with the file unreadable, the
  // save writes all the run holds and not just its latest change.
  EXPECT_EQ(next.GetInt("UnlockedLevels"), 4);
  EXPECT_EQ(next.GetInt("Level"), 2);
}

TEST(SettingsRobust, ANonFiniteFloatIsRefusedAndTheFileStaysGood) {
  std::string dir = testing_support::TempDir("settings");
  {
    auto e = StartRun(dir);
    e->Settings().SetInt("Level", 5);
    // The largest float is just under 2 to the power 128, so 2 to the power 200 becomes infinity.
    // JSON has no way to write infinity or NaN, so such a value has to be stopped at the setter.
    e->Settings().SetFloat("Weight", std::ldexp(1.0f, 200));  // overflows to infinity
    e->Settings().SetFloat("Height", std::nanf(""));
    EXPECT_FALSE(e->Settings().HasKey("Weight"));
    EXPECT_FALSE(e->Settings().HasKey("Height"));
    EXPECT_EQ(e->GetLog().Count("not finite"), 2u);
    e->Step(0.01f);
  }
  auto e = StartRun(dir);
  EXPECT_EQ(e->Settings().GetInt("Level"), 5);
  EXPECT_EQ(e->GetLog().LineCount(), 0u);
}

TEST(SettingsRobust, AKeyOfAnotherKindReadsAsTheReadersDefault) {
  std::string dir = testing_support::TempDir("settings");
  std::ofstream(dir + "/settings.json") << R"({"floats": {"Level": 2.0}, "strings": {"rateus": "x"}})";
  auto e = StartRun(dir);
  // The stored 2.0 is not converted, even though it is a whole number; the caller's default of 1
  // comes back instead.
  EXPECT_EQ(e->Settings().GetInt("Level", 1), 1);
  EXPECT_EQ(e->Settings().GetInt("rateus", 7), 7);
  EXPECT_EQ(e->Settings().GetString("Level", "d"), "d");
}

TEST(SettingsRobust, TwoRunsOnOneFolderKeepEachOthersKeys) {
  std::string dir = testing_support::TempDir("settings");
  auto a = StartRun(dir);
  auto b = StartRun(dir);
  a->Settings().SetInt("UnlockedLevels", 4);
  b->Settings().SetInt("Level", 3);
  a->Step(0.01f);
  // Writing out b's own view would lose UnlockedLevels, because b loaded the folder while it was
  // empty. The save has to take in a's key first, and b can read it afterwards.
  b->Step(0.01f);  // b has not looked at the file since a wrote it
  auto c = StartRun(dir);
  EXPECT_EQ(c->Settings().GetInt("UnlockedLevels"), 4);
  EXPECT_EQ(c->Settings().GetInt("Level"), 3);
  EXPECT_EQ(b->Settings().GetInt("UnlockedLevels"), 4);  // b now sees what a wrote
}

TEST(SettingsRobust, DeletesAndEraseAllOfOneRunAreNotUndoneByAnother) {
  std::string dir = testing_support::TempDir("settings");
  {
    auto seed = StartRun(dir);
    seed->Settings().SetInt("a", 1);
    seed->Settings().SetInt("b", 2);
  }
  auto a = StartRun(dir);
  auto b = StartRun(dir);
  a->Settings().DeleteKey("a");
  b->Settings().SetInt("c", 3);
  a->Step(0.01f);
  // b loaded a = 1 at its start and still holds it, but did not change it. Its save must write
  // only c, or the key that the other run deleted would come back.
  b->Step(0.01f);
  {
    auto c = StartRun(dir);
    EXPECT_FALSE(c->Settings().HasKey("a"));
    EXPECT_EQ(c->Settings().GetInt("b"), 2);
    EXPECT_EQ(c->Settings().GetInt("c"), 3);
  }
  // A run that erases everything erases keys it never saw.
  auto eraser = StartRun(dir);
  auto writer = StartRun(dir);
  writer->Settings().SetInt("late", 9);
  writer->Step(0.01f);
  // The erase has to reach the file and not just the keys this run loaded, as `late` was written
  // after it started. A key set after the erase is kept, so the order of the two calls counts.
  eraser->Settings().DeleteAll();
  eraser->Settings().SetInt("after", 1);
  eraser->Step(0.01f);
  auto c = StartRun(dir);
  EXPECT_FALSE(c->Settings().HasKey("late"));
  EXPECT_FALSE(c->Settings().HasKey("b"));
  EXPECT_EQ(c->Settings().GetInt("after"), 1);
}

TEST(SettingsRobust, CountersSaturateAtTheirLimits) {
  struct Case {
    // INT_MAX - 1 plus 5 does not fit in an int, and signed overflow is undefined in C++, so the
    // sum has to be limited before it is formed. The last row checks that an ordinary 1 + 1 is
    // left alone.
    int start, by, want;
  } cases[] = {{INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 5, INT_MAX}, {INT_MIN, -1, INT_MIN}, {1, 1, 2}};
  for (const auto& c : cases) {
    std::string dir = testing_support::TempDir("settings");
    auto e = StartRun(dir);
    e->Settings().SetInt("Level", c.start);
    e->Settings().AddToInt("Level", c.by);
    EXPECT_EQ(e->Settings().GetInt("Level"), c.want) << c.start << " + " << c.by;
  }
  auto e = StartRun(testing_support::TempDir("settings"));
  // The third argument is the fallback: 1 + 1 gives 2, while counting from zero would give 1.
  e->Settings().AddToInt("Level", 1, 1);  // no key yet: counts from the fallback
  EXPECT_EQ(e->Settings().GetInt("Level"), 2);
}

TEST(SettingsRobust, ASettingsFileThatIsNotARegularFileOrTooLargeIsSetAside) {
  // Each entry would trap a plain open and read in its own way: a FIFO with no writer blocks the
  // reader, a link to itself cannot be resolved, and 400 MiB would be read into memory unless the
  // size is checked first.
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* why;
  } cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"directory", [](const std::string& p) { fs::create_directory(p); }, "is a directory"},
      {"loop of links", [](const std::string& p) { fs::create_symlink(p, p); }, "Too many levels of symbolic links"},
      {"huge",
       [](const std::string& p) {
         std::ofstream(p) << "{}";
         fs::resize_file(p, 400u << 20);  // sparse: no disk used
       },
       "larger than the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    c.make(dir + "/settings.json");
    auto e = StartRun(dir);  // must not hang or read it all
    EXPECT_EQ(e->GetLog().Count(c.why), 1u);
    e->Settings().SetInt("Level", 1);
    e->Step(0.01f);
    // A new regular file must have taken the place of the odd entry, since a second run reads the
    // value back while the first is still alive or has just ended its write.
    EXPECT_EQ(StartRun(dir)->Settings().GetInt("Level"), 1);
    fs::remove_all(dir);
  }
}

}  // namespace
