// The settings file as stored: its layout, how big it may grow, what is set
// aside when it is damaged (and how often), and what a save replaces when
// the file or its lock is a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/loader/data_file.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_runs.h"
#include "support/fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Starts runs on a temporary settings folder, changes or damages what lies there, and reads the
// folder back. Data follows one path: setters change the run's store, a Step or the end of the run
// writes settings.json, and the next StartRun loads it. The log is evidence as much as the file: a
// healthy start leaves no line, while a refusal or repair must be reported once. Copies set aside
// are counted by name prefix, so a second copy under a longer name would be noticed too.
size_t CopiesAside(const std::string& dir) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("settings.json.corrupt", 0) == 0) ++n;
  return n;
}

TEST(SettingsFile, KeepsItsLayout) {
  std::string dir = testing_support::TempDir("settings");
  {
    auto e = StartRun(dir);
    e->Settings().SetInt("UnlockedLevels", -4);
    e->Settings().SetInt("Level", 3);
    e->Settings().SetFloat("Volume", 0.1f);
    e->Settings().SetString("Name", "Tab\there \"q\" \x01 \xff caf\xc3\xa9");
  }
  // Keys come out sorted, not in the order they were set, and 0.1f is written with the digits of
  // its double value so that it reads back as exactly the same float.
  EXPECT_EQ(ReadAll(dir + "/settings.json"),
            "{\n"
            "  \"ints\": {\n"
            "    \"Level\": 3,\n"
            "    \"UnlockedLevels\": -4\n"
            "  },\n"
            "  \"floats\": {\n"
            "    \"Volume\": 0.10000000149011612\n"
            "  },\n"
            "  \"strings\": {\n"
            "    \"Name\": \"Tab\\there \\\"q\\\" \\u0001 \xef\xbf\xbd caf\xc3\xa9\"\n"
            "  }\n"
            "}\n");
  auto e = StartRun(dir);
  EXPECT_EQ(e->Settings().GetFloat("Volume"), 0.1f);
  {
    auto erase = StartRun(dir);
    erase->Settings().DeleteAll();
  }
  EXPECT_EQ(ReadAll(dir + "/settings.json"), "{\n  \"ints\": {},\n  \"floats\": {},\n  \"strings\": {}\n}\n");
}

// A file our writer never makes, but a hand edit might: both sections count.
TEST(SettingsFile, ASectionGivenTwiceIsMerged) {
  // A parser that keeps only the last of two equal names would lose UnlockedLevels here. The merge
  // is also silent: no log line and no copy set aside.
  std::string dir = testing_support::TempDir("settings");
  std::ofstream(dir + "/settings.json") << R"({"ints": {"UnlockedLevels": 4}, "strings": {"BloodGroup": "AB"},
                                              "ints": {"Level": 2}})";
  auto e = StartRun(dir);
  EXPECT_EQ(e->Settings().GetInt("UnlockedLevels"), 4);
  EXPECT_EQ(e->Settings().GetInt("Level"), 2);
  EXPECT_EQ(e->Settings().GetString("BloodGroup"), "AB");
  EXPECT_EQ(e->GetLog().LineCount(), 0u);
  EXPECT_EQ(CopiesAside(dir), 0u);
}

TEST(SettingsFile, TheSameBadFileIsSetAsideOnce) {
  struct Case {
    const char* name;
    const char* file;
    const char* line;  // what each start that meets the file says
  } cases[] = {
      {"one bad key", R"({"ints": {"UnlockedLevels": 4, "Level": "two"}})", "key 'Level' in 'ints' was dropped"},
      {"not settings", R"([{"ints": {"UnlockedLevels": 4}}])", "was not loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    std::ofstream(dir + "/settings.json") << c.file;
    EXPECT_EQ(StartRun(dir)->GetLog().Count(c.line), 1u);
    // The start above has already dealt with the damage, so these starts must find nothing to
    // report. If the bad file stayed in place, each of them would log it again.
    for (int start = 0; start < 10; ++start) {  // runs that change nothing
      auto e = StartRun(dir);
      EXPECT_EQ(e->GetLog().LineCount(), 0u);
      e->Step(0.01f);
    }
    EXPECT_EQ(CopiesAside(dir), 1u);
    EXPECT_EQ(ReadAll(dir + "/settings.json.corrupt"), c.file);
    // The same file met again (restored from a backup, say) keeps its copy.
    std::ofstream(dir + "/settings.json", std::ios::trunc) << c.file;
    auto e = StartRun(dir);
    EXPECT_EQ(e->GetLog().Count(c.line), 1u);
    EXPECT_EQ(e->GetLog().Count("settings.json.corrupt"), 1u);  // the line names the copy
    // The count stays at one because the copy already there has the same content, so repeated
    // restores cannot fill the folder.
    EXPECT_EQ(CopiesAside(dir), 1u);
  }
}

TEST(SettingsFile, AValueThatWouldOverfillTheFileIsRefusedWhenSet) {
  const std::string big(2u << 20, 'x');
  // The size that matters is that of the written file, not of the value in memory. In the last
  // case a fifth of the limit in \x01 bytes grows sixfold when escaped, to 6/5 of the limit.
  struct Case {
    const char* name;
    std::function<void(SettingsStore&)> set;
  } cases[] = {
      {"a long string", [&](SettingsStore& s) { s.SetString("Story", big); }},
      {"a long string over a short one", [&](SettingsStore& s) { s.SetString("BloodGroup", big); }},
      {"a long key", [&](SettingsStore& s) { s.SetInt(big, 1); }},
      {"text that grows when escaped",
       [](SettingsStore& s) { s.SetString("Story", std::string(kMaxSettingsBytes / 5, '\x01')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    {
      auto e = StartRun(dir);
      e->Settings().SetInt("UnlockedLevels", 4);
      e->Settings().SetString("BloodGroup", "AB");
      e->Step(0.01f);
      std::string before = ReadAll(dir + "/settings.json");
      c.set(e->Settings());
      EXPECT_EQ(e->GetLog().Count("would grow past its limit of 1 MiB"), 1u);
      EXPECT_EQ(e->GetLog().LineCount(), 1u);
      // A refused change must leave no trace: nothing waits to be saved, and a key that had a
      // value keeps it.
      EXPECT_FALSE(e->Settings().Dirty());
      EXPECT_FALSE(e->Settings().HasKey("Story"));
      EXPECT_EQ(e->Settings().GetString("BloodGroup"), "AB");
      e->Step(0.01f);
      EXPECT_EQ(ReadAll(dir + "/settings.json"), before);
    }
    auto next = StartRun(dir);
    EXPECT_EQ(next->GetLog().LineCount(), 0u);
    EXPECT_EQ(next->Settings().GetInt("UnlockedLevels"), 4);
  }
}

TEST(SettingsFile, KeysThatAddUpPastTheCapAreRefusedAndTheFileStillLoads) {
  std::string dir = testing_support::TempDir("settings");
  int stored = 0;
  {
    auto e = StartRun(dir);
    e->Settings().SetInt("UnlockedLevels", 4);
    const std::string filler(100, 'a');
    // An entry takes about 120 bytes with its key, quotes and indent, so the 1 MiB limit is met
    // after some 8700 rounds. The 20000 only keeps the loop from running on if no refusal comes.
    for (int i = 0; i < 20000 && e->GetLog().LineCount() == 0; ++i) {
      e->Settings().SetString("note" + std::to_string(i), filler);
      // Counts accepted entries only, so the last one stored is note(stored - 1) and note(stored)
      // is the one refused.
      if (e->GetLog().LineCount() == 0) stored = i + 1;
    }
    EXPECT_EQ(e->GetLog().Count("would grow past its limit"), 1u);
    e->Settings().AddToInt("UnlockedLevels", 1);  // a small change still fits
    EXPECT_EQ(e->Settings().GetInt("UnlockedLevels"), 5);
    e->Step(0.01f);
  }
  // Full to within one key, and never past what the next start reads.
  size_t size = fs::file_size(dir + "/settings.json");
  EXPECT_LE(size, kMaxSettingsBytes);
  // The gap must be smaller than 200 bytes, a little more than one entry, which shows that the
  // store does not refuse early.
  EXPECT_GT(size, kMaxSettingsBytes - 200);
  auto next = StartRun(dir);
  EXPECT_EQ(next->GetLog().LineCount(), 0u);
  EXPECT_EQ(next->Settings().GetInt("UnlockedLevels"), 5);
  EXPECT_TRUE(next->Settings().HasKey("note" + std::to_string(stored - 1)));
  // A delete makes room again.
  next->Settings().DeleteKey("note0");
  // This is the key refused before; the roughly 120 bytes freed by note0 are more than its short
  // value needs.
  next->Settings().SetString("note" + std::to_string(stored), "short");
  EXPECT_EQ(next->GetLog().LineCount(), 0u);
}

TEST(SettingsFile, WhateverSitsAtTheLockNameIsReplacedNotFollowed) {
  struct Case {
    const char* name;
    void (*plant)(const std::string& lock, const std::string& victim);
  } cases[] = {
      {"dangling link",
       [](const std::string& lock, const std::string& victim) { fs::create_symlink(victim + ".gone", lock); }},
      {"link to another file",
       [](const std::string& lock, const std::string& victim) { fs::create_symlink(victim, lock); }},
      {"fifo", [](const std::string& lock, const std::string&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    std::string victim = testing_support::TempDir("victim") + "/precious.txt";
    std::ofstream(victim) << "keep me";
    c.plant(dir + "/settings.json.lock", victim);
    {
      auto e = StartRun(dir);
      e->Settings().SetInt("UnlockedLevels", 4);
      // The save goes through the lock name, so a lock opened by following a link would reach the
      // victim, and one opened as a FIFO could block.
      e->Step(0.01f);
      EXPECT_EQ(e->GetLog().Count("could not be written"), 0u);
      EXPECT_EQ(e->GetLog().Count("was not a plain file and was replaced"), 1u);
    }
    EXPECT_EQ(ReadAll(victim), "keep me");
    // symlink_status looks at the entry itself; plain status would follow a link and accept one
    // that leads to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/settings.json.lock")));
    auto next = StartRun(dir);
    EXPECT_EQ(next->Settings().GetInt("UnlockedLevels"), 4);
    EXPECT_EQ(next->GetLog().LineCount(), 0u);
  }
}

// A settings file that is a link (to a synced folder, say) stays a link: a
// save replaces the file it names, atomically, in that file's folder.
TEST(SettingsFile, ALinkedSettingsFileIsWrittenThrough) {
  struct Case {
    const char* name;
    bool targetExists;
    void (*link)(const std::string& path, const std::string& target);
  } cases[] = {
      {"absolute link", true, [](const std::string& p, const std::string& t) { fs::create_symlink(t, p); }},
      {"relative link", true,
       [](const std::string& p, const std::string& t) {
         // A relative link is resolved from the folder that holds it, not from the working
         // directory, so the path is worked out from there.
         fs::create_symlink(fs::relative(t, fs::path(p).parent_path()), p);
       }},
      {"chain of links", true,
       [](const std::string& p, const std::string& t) {
         fs::create_symlink(t, p + ".middle");
         fs::create_symlink(p + ".middle", p);
       }},
      {"link to a file not made yet", false,
       [](const std::string& p, const std::string& t) { fs::create_symlink(t, p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = testing_support::TempDir("settings");
    std::string elsewhere = testing_support::TempDir("synced");
    std::string target = elsewhere + "/settings.json";
    if (c.targetExists) std::ofstream(target) << R"({"ints": {"UnlockedLevels": 4}})";
    c.link(dir + "/settings.json", target);
    {
      auto e = StartRun(dir);
      // A link whose target does not exist yet reads as an empty store, so the key gives 0, and
      // the log stays empty too.
      EXPECT_EQ(e->Settings().GetInt("UnlockedLevels"), c.targetExists ? 4 : 0);
      e->Settings().SetInt("Level", 2);
      e->Step(0.01f);
      EXPECT_EQ(e->GetLog().LineCount(), 0u);
    }
    // Renaming a new file onto this path would have replaced the link, and the folder it leads to
    // would have stopped getting updates.
    EXPECT_TRUE(fs::is_symlink(dir + "/settings.json"));
    EXPECT_NE(ReadAll(target).find("\"Level\": 2"), std::string::npos);
    auto next = StartRun(dir);
    EXPECT_EQ(next->Settings().GetInt("Level"), 2);
    EXPECT_EQ(next->Settings().GetInt("UnlockedLevels"), c.targetExists ? 4 : 0);
    std::vector<std::string> left;
    for (const auto& f : fs::directory_iterator(elsewhere)) left.push_back(f.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.json"});  // no temporary file left beside it
  }
}

}  // namespace
