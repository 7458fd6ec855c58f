// Meshes made by artists' tools: one mesh of a glTF 2.0 file (.gltf with
// its buffers, or .glb), read with tinygltf. Triangle primitives only;
// positions, and normals and vertex colours where the file has them (flat
// normals otherwise). glTF is right-handed, the engine left-handed: z is
// mirrored and the faces turned back outwards. Images are not read.
#pragma once
#include <string>

#include "platform/mesh/mesh.h"

namespace engine {

// Files larger than this are refused before they are read.
constexpr size_t kMaxGltfBytes = 32u << 20;

// Fills `out` with mesh `meshIndex` of the file (all its triangle
// primitives); false and `error` for a missing, oversized or broken file,
// a mesh it does not have, or data that does not fit its buffers.
bool LoadGltfMesh(const std::string& path, int meshIndex, Mesh& out, std::string* error);

}  // namespace engine
