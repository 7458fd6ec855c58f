// Data files that are not what they claim: a FIFO, a device, a runaway
// size, an asset name that climbs out of the assets folder. Each is refused
// with the reason, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/asset_db.h"
#include "platform/loader/json_file.h"
#include "support/fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives a readable text for an empty list, since front() on an empty vector is undefined. The
// searches for an expected message then fail with "(no error)" in the output.
std::string FirstError(const std::vector<Diagnostic>& errors) {
  return errors.empty() ? std::string("(no error)") : FormatDiagnostic(errors.front());
}

// Opening a FIFO for reading blocks until a writer comes, and /dev/zero never ends, so a loader
// that opened these paths before checking their type could hang this test instead of failing it.
TEST(DataFiles, OnlyRegularFilesWithinTheirCapAreRead) {
  std::string dir = testing_support::TempDir("datafiles");
  ASSERT_EQ(::mkfifo((dir + "/fifo.json").c_str(), 0600), 0);
  std::ofstream(dir + "/huge.json") << "{}";
  // One byte over the cap is the smallest size that must be refused. The temporary stream above
  // has already closed the file, so no late flush interferes with the resize.
  fs::resize_file(dir + "/huge.json", kMaxSceneBytes + 1);  // sparse
  std::ofstream(dir + "/fine.json") << "{\"a\": 1}";
  struct Case {
    std::string path, want;
  } cases[] = {
      {dir + "/fifo.json", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {dir, "is a directory"},
      {dir + "/huge.json", "larger than the limit of 64 MiB"},
      {dir + "/missing.json", "does not exist"},
  };
  for (const auto& c : cases) {
    // A new JsonFile and a new error list for each path make sure the first error belongs to this
    // case.
    JsonFile f;
    std::vector<Diagnostic> errors;
    EXPECT_FALSE(f.Load(c.path, errors)) << c.path;
    EXPECT_NE(FirstError(errors).find(c.want), std::string::npos) << FirstError(errors);
  }
  // The counterpart to the refusals: an ordinary small file in the same folder still loads.
  JsonFile f;
  std::vector<Diagnostic> errors;
  EXPECT_TRUE(f.Load(dir + "/fine.json", errors));
  fs::remove_all(dir);
}

TEST(DataFiles, AssetFilesStayInsideTheAssetsFolder) {
  std::string dir = testing_support::TempDir("datafiles");
  fs::create_directories(dir + "/assets/sub");
  std::ofstream(dir + "/assets/sub/ok.json") << "{\"assets\": []}";
  // A valid asset file that really exists, so its refusal below can come from its location alone.
  std::ofstream(dir + "/outside.json") << "{\"assets\": []}";
  AssetDb db(dir + "/assets");
  // With sub present, "sub/../../outside.json" goes down one level and up two, and so names the
  // same file as "../outside.json".
  for (std::string bad : {"../../../../dev/zero", "../outside.json", "sub/../../outside.json", "/dev/zero"}) {
    std::vector<Diagnostic> errors;
    EXPECT_FALSE(db.LoadFile(bad, errors)) << bad;
    EXPECT_NE(FirstError(errors).find("outside the assets folder"), std::string::npos) << FirstError(errors);
  }
  std::vector<Diagnostic> errors;
  EXPECT_TRUE(db.LoadFile("sub/ok.json", errors)) << FirstError(errors);
  // A dot segment in the name is accepted. The file lists no assets, so loading it a second time
  // cannot clash over a name.
  EXPECT_TRUE(db.LoadFile("sub/./ok.json", errors)) << FirstError(errors);
}

TEST(DataFiles, LinksInTheAssetsFolderThatLeadOutOfItAreNotFollowed) {
  std::string dir = testing_support::TempDir("datafiles");
  fs::create_directories(dir + "/assets/sub");
  fs::create_directories(dir + "/elsewhere");
  std::ofstream(dir + "/assets/sub/ok.json") << "{\"assets\": []}";
  std::ofstream(dir + "/elsewhere/secret.json") << "{\"assets\": []}";
  fs::create_symlink(dir + "/elsewhere/secret.json", dir + "/assets/link.json");
  // Here the link is a folder in the middle of the path: "linked/secret.json" has no ".." in it,
  // and its last part is a regular file.
  fs::create_symlink(dir + "/elsewhere", dir + "/assets/linked");
  // A relative link target counts from the folder that holds the link, so this leads to
  // assets/sub/ok.json.
  fs::create_symlink("sub/ok.json", dir + "/assets/inside.json");  // stays in: fine
  AssetDb db(dir + "/assets");
  struct Case {
    const char* file;
    bool read;
  } cases[] = {{"link.json", false}, {"linked/secret.json", false}, {"inside.json", true}, {"sub/ok.json", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<Diagnostic> errors;
    EXPECT_EQ(db.LoadFile(c.file, errors), c.read);
    if (c.read) continue;
    const std::string e = FirstError(errors);
    // Both refused names end at the same real file, so one expected text serves the direct link
    // and the linked folder.
    EXPECT_NE(e.find(std::string("\"") + c.file + "\" is a link to " + dir + "/elsewhere/secret.json"),
              std::string::npos)
        << e;
    EXPECT_NE(e.find("outside the assets folder; it is not read"), std::string::npos) << e;
  }
}

TEST(DataFiles, AnAssetNameIsTakenOncePerKindAcrossFiles) {
  std::string dir = testing_support::TempDir("datafiles");
  // Two assets may share a name when their kinds differ, so this file loads and adds two entries.
  std::ofstream(dir + "/a.json") << R"({"assets": [{"kind": "material", "name": "Coat"},
      {"kind": "sprite", "name": "Coat", "shape": "circle"}]})";
  std::ofstream(dir + "/twice.json") << R"({"assets": [{"kind": "material", "name": "Hat"},
      {"kind": "material", "name": "Hat"}]})";
  std::ofstream(dir + "/again.json") << R"({"assets": [{"kind": "material", "name": "Coat"}]})";
  AssetDb db(dir);
  std::vector<Diagnostic> errors;
  // This file has to load first: again.json is refused just because the material Coat is already
  // in the database.
  EXPECT_TRUE(db.LoadFile("a.json", errors)) << FirstError(errors);
  for (const char* bad : {"twice.json", "again.json"}) {
    errors.clear();
    EXPECT_FALSE(db.LoadFile(bad, errors)) << bad;
    EXPECT_NE(FirstError(errors).find("a material asset named"), std::string::npos) << FirstError(errors);
  }
  // The first Hat in twice.json is valid by itself, yet it must not stay behind when the second
  // one fails the file.
  EXPECT_EQ(db.All().size(), 2u) << "nothing of a file with errors is added";
  // Asking for the base type matches the material and the sprite alike, so the order in a.json
  // decides.
  EXPECT_EQ(db.Find<Asset>("Coat")->Kind(), "material") << "the first one named wins";
}

}  // namespace
