/*
 * Gives each test its own engine, plus temporary folders and scenes written as text. SetUp must
 * run before LoadSceneText, which writes the JSON into a new TempDir folder and passes the file's
 * path to the engine's scene manager. Every folder made is recorded in one list shared by the
 * whole program, whose destructor deletes them at normal exit.
 */
#include "support/fixture.h"

#include "platform/assets/asset_db.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace testing_support {

std::string SourceDir() { return DOCTOR_SOURCE_DIR; }

namespace {
// Every folder TempDir made, removed when the test program exits, so runs
// of the suite do not pile up folders in the temporary directory.
struct MadeFolders {
  std::mutex mutex;
  std::vector<std::filesystem::path> dirs;
  ~MadeFolders() {
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the destructor, which
    // would end the program.
    for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
  }
};
MadeFolders& Made() {
  static MadeFolders made;
  return made;
}
}  // namespace

std::string TempDir(const std::string& tag) {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("doctor-test-" + std::to_string(::getpid()) + "-" + tag + "-" + std::to_string(n++));
  // A process id can be reused, so a folder left by an earlier run may already have this name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  MadeFolders& made = Made();
  std::lock_guard<std::mutex> lock(made.mutex);
  made.dirs.push_back(dir);
  return dir.string();
}

void EngineTest::SetUp() {
  engine::EngineOptions o;
  o.memorySettings = true;
  o.assetsDir = (std::filesystem::path(SourceDir()) / "assets").string();
  o.echoLog = false;
  engine = std::make_unique<engine::Engine>(o);
  engine->Assets().AllowFolder((std::filesystem::path(SourceDir()) / "tests").string());
}

bool EngineTest::LoadSceneText(const std::string& json) {
  std::string dir = TempDir("scene");
  std::string path = dir + "/scene.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path) << json;
  return engine->Scenes().LoadSceneNow(path);
}

}  // namespace testing_support
