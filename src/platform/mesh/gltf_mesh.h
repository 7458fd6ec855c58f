// Meshes made by artists' tools: one mesh of a glTF 2.0 file (.gltf with
// its buffers, or .glb), read with tinygltf. Triangle primitives only;
// positions, and normals and vertex colours where the file has them (flat
// normals otherwise). glTF is right-handed, the engine left-handed: z is
// mirrored and the faces turned back outwards. Images are not read.
//
// A model file is data from outside the game, so it is read as warily as
// a scene: through the one data-file reader (regular files only, capped),
// nested no deeper than a scene, its buffers inside the assets folder and
// within their declared sizes, every offset, stride and count checked
// without wrapping, and the mesh it makes within a corner budget.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/mesh/mesh.h"

namespace engine {

// A glTF or GLB file larger than this is refused before it is read, and so
// is one whose buffers together declare more; the files of one model (the
// glTF files and the buffer files they name) read at most this in all.
constexpr size_t kMaxGltfBytes = size_t(32) << 20;

struct GltfLimits {
  // The files a model names (its buffers) must lie inside this folder;
  // "" : the model file's own folder.
  std::string folder;
  // The mesh may have at most this many corners (and three times as many
  // triangle indices).
  size_t maxVertices = size_t(1) << 18;
  // The bytes this file and the buffer files it names may take together
  // (what is left of its model's kMaxGltfBytes).
  size_t maxBytes = kMaxGltfBytes;
};

// One glTF or GLB file, read and checked once, whose meshes are then made
// one by one (a model whose parts share a file reads it once).
class GltfFile {
 public:
  GltfFile();
  ~GltfFile();
  // Reads the file and its buffers; false and `error` as LoadGltfMesh.
  bool Open(const std::string& path, const GltfLimits& limits, std::string* error);
  // The bytes of the file and its buffer files (0 when not open).
  size_t BytesRead() const;
  // Mesh `meshIndex` of the open file within `maxVertices` corners.
  bool ReadMesh(int meshIndex, size_t maxVertices, Mesh& out, std::string* error) const;

 private:
  struct Parsed;
  std::string path_;
  std::unique_ptr<Parsed> parsed_;
};

// Fills `out` with mesh `meshIndex` of the file (all its triangle
// primitives); false and `error` ("PATH: why", one line) for a missing,
// oversized or broken file, a mesh it does not have, data that does not
// fit its buffers, a buffer outside the folder or a mesh over the budget.
bool LoadGltfMesh(const std::string& path, int meshIndex, Mesh& out, std::string* error, const GltfLimits& limits = {});

}  // namespace engine
