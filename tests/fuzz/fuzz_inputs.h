// What each fuzz target feeds one input to: the scene loader, the asset
// loader, the scenario runner, the settings store and the glTF model
// reader. The libFuzzer programs (fuzzers/) and the replay test share
// them, so a saved crasher replays in every build.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// The repository's folder (assets/, tests/scenarios/).
std::string SourceDir();

void LoadSceneText(const uint8_t* data, size_t size);
void LoadAssetText(const uint8_t* data, size_t size);
void RunScenarioText(const uint8_t* data, size_t size);
// The input as a settings file: a start, a change and a save, then a second
// start, which must find a clean file holding the change (it aborts when
// not, so the fuzzer reports it).
void LoadSettingsText(const uint8_t* data, size_t size);

// A .glb file when it starts as one ("glTF"), else a .gltf file; the
// buffers it names may lie beside it.
void LoadGltfBytes(const uint8_t* data, size_t size);

}  // namespace fuzzing
