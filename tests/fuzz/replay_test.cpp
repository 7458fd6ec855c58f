// Every input that once broke a loader (saved under tests/fuzz/regressions/
// by the fuzz runs) goes through it again in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace {

namespace fs = std::filesystem;

// Pairs a folder of saved inputs with the function they are fed to; a wrong folder name yields an
// empty list, which fails the test.
struct Target {
  const char* folder;
  void (*feed)(const uint8_t*, size_t);
};

std::vector<fs::path> Inputs(const char* folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(fuzzing::SourceDir() + "/tests/fuzz/regressions/" + folder, ec))
    if (e.is_regular_file() && e.path().filename() != "README.md") out.push_back(e.path());
  // Directory order is unspecified; sorting replays the files in the same order on each run.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FuzzRegressions, EverySavedInputLoadsWithoutCrashing) {
  const Target targets[] = {
      {"scene", fuzzing::LoadSceneText},      {"assets", fuzzing::LoadAssetText},
      {"scenario", fuzzing::RunScenarioText}, {"settings", fuzzing::LoadSettingsText},
      {"gltf", fuzzing::LoadGltfBytes},
  };
  for (const auto& t : targets) {
    auto inputs = Inputs(t.folder);
    EXPECT_FALSE(inputs.empty()) << "no saved inputs for " << t.folder;
    for (const auto& p : inputs) {
      SCOPED_TRACE(p.string());
      // Binary mode keeps line endings and other bytes exactly as saved.
      std::ifstream in(p, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      t.feed(bytes.data(), bytes.size());
    }
  }
}

}  // namespace
