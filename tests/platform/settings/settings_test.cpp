// The settings store: values survive runs, writes are atomic, a broken file
// is moved aside and play goes on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/runtime/engine.h"
#include "platform/settings/settings_runs.h"
#include "support/fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Lists the folder so that tests can compare it exactly. The lock file is left out because it may
// stay behind after a save, and the names are sorted because directory_iterator gives no fixed
// order.
std::vector<std::string> Files(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != "settings.json.lock") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The inner block ends the first engine before the second starts, so the later reads come from the
// file and not from shared memory.
TEST(Settings, ValuesWrittenInOneRunAreReadInTheNext) {
  std::string dir = testing_support::TempDir("settings");
  {
    auto e = StartRun(dir);
    e->Settings().SetInt("Level", 3);
    e->Settings().SetFloat("Volume", 0.1f);
    e->Settings().SetString("BloodGroup", "AB");
    EXPECT_EQ(e->Settings().GetInt("Level"), 3);  // at once, before any save
    e->Step(1.0f / 60);
  }
  auto e = StartRun(dir);
  EXPECT_EQ(e->Settings().GetInt("Level"), 3);
  // 0.1 has no exact binary form, so the saved text needs enough digits to give back the very same
  // float; a rounded decimal would fail this equality.
  EXPECT_EQ(e->Settings().GetFloat("Volume"), 0.1f);  // exactly, not approximately
  EXPECT_EQ(e->Settings().GetString("BloodGroup"), "AB");
  EXPECT_EQ(e->Settings().GetInt("Missing", 75), 75);
  EXPECT_EQ(e->Settings().GetInt("Volume", -1), -1);  // stored as a float
}

// b changes nothing itself, so it can learn of the new value only by looking at the file again.
// The half second of Advance gives it time for that look.
TEST(Settings, TwoEnginesOverOneFolderSeeEachOthersValues) {
  std::string dir = testing_support::TempDir("settings");
  auto a = StartRun(dir);
  auto b = StartRun(dir);
  b->Step(1.0f / 60);
  a->Settings().SetInt("UnlockedLevels", 4);
  a->Step(1.0f / 60);
  b->Advance(0.5);  // a run looks at the file twice a second
  EXPECT_EQ(b->Settings().GetInt("UnlockedLevels"), 4);
}

TEST(Settings, EraseAllAndDeleteKeyPersist) {
  std::string dir = testing_support::TempDir("settings");
  {
    auto e = StartRun(dir);
    e->Settings().SetInt("a", 1);
    e->Settings().SetInt("b", 2);
    // Saves "a" first, so that the delete has to remove a key already in the file and not just
    // cancel a pending write.
    e->Step(0.01f);
    e->Settings().DeleteKey("a");
    EXPECT_FALSE(e->Settings().HasKey("a"));
    e->Step(0.01f);
  }
  {
    auto e = StartRun(dir);
    EXPECT_FALSE(e->Settings().HasKey("a"));
    EXPECT_EQ(e->Settings().GetInt("b"), 2);
    // No Step follows: the erase has to be saved when the engine ends with this block.
    e->Settings().DeleteAll();
  }
  auto e = StartRun(dir);
  EXPECT_FALSE(e->Settings().HasKey("b"));
}

// The three texts break in different ways: JSON cut off midway, bytes that are no JSON, and valid
// JSON whose top level is an array and not an object.
TEST(Settings, ACorruptFileIsReportedOnceMovedAsideAndPlayGoesOn) {
  for (const std::string& bad :
       {std::string("{\"ints\": {\"Level\": "), std::string("\x01\x02garbage"), std::string("[1, 2]")}) {
    std::string dir = testing_support::TempDir("settings");
    std::ofstream(dir + "/settings.json") << bad;
    auto e = StartRun(dir);
    EXPECT_EQ(e->GetLog().Count("was not loaded"), 1u);
    // With no stored key and no fallback given, GetInt returns 0.
    EXPECT_EQ(e->Settings().GetInt("Level"), 0);
    std::ifstream aside(dir + "/settings.json.corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, bad);  // not overwritten
    e->Settings().SetInt("Level", 1);
    e->Step(0.01f);
    // Still one line after a save, so replacing the file does not report the old damage again.
    EXPECT_EQ(e->GetLog().Count("was not loaded"), 1u);
    EXPECT_EQ(Files(dir), (std::vector<std::string>{"settings.json", "settings.json.corrupt"}));
  }
}

// Twenty rounds of set and step would let leftovers pile up if a save failed to rename or remove
// its temporary file. The last key, k19, shows that the file left at the end is the newest.
TEST(Settings, AWriteLeavesOneCompleteFileAndNoTemporaryFile) {
  std::string dir = testing_support::TempDir("settings");
  auto e = StartRun(dir);
  for (int i = 0; i < 20; ++i) {
    e->Settings().SetInt("k" + std::to_string(i), i);
    e->Step(0.01f);
  }
  EXPECT_EQ(Files(dir), (std::vector<std::string>{"settings.json"}));
  auto again = StartRun(dir);
  EXPECT_EQ(again->Settings().GetInt("k19"), 19);
  EXPECT_EQ(again->GetLog().Count("was not loaded"), 0u);
}

TEST(Settings, AnUnwritableFolderIsReportedOnceAndValuesStayReadable) {
  // Permission bits do not stop root, so the write below would succeed and there would be nothing
  // to report.
  if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  std::string dir = testing_support::TempDir("settings");
  // Read and execute without write: the folder can be listed and entered, but no file can be
  // created in it.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  auto e = StartRun(dir);
  e->Settings().SetInt("Level", 2);
  e->Step(0.01f);
  // The second step gives the store another chance to fail, while the count below must stay at
  // one.
  e->Step(0.01f);
  EXPECT_EQ(e->GetLog().Count("could not be written"), 1u);
  EXPECT_EQ(e->GetLog().Count("(Permission denied)"), 1u);  // the failing call's reason
  EXPECT_EQ(e->Settings().GetInt("Level"), 2);
  // Gives the rights back so that the folder can be removed later. The checks above use EXPECT,
  // which does not return early, so a failed one still lets this line run.
  fs::permissions(dir, fs::perms::owner_all);
}

}  // namespace
