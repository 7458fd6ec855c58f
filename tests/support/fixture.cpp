#include "support/fixture.h"

#include "platform/assets/asset_db.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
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
  // mkdtemp: a name no other run has (under node every run is process 42).
  std::string pattern = (std::filesystem::temp_directory_path() / ("doctor-test-" + tag + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  const std::filesystem::path dir = pattern;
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
