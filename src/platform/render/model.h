// Asset kind "model": a thing built of parts, each a generated mesh with a
// local transform, a material slot and a name. A ModelRenderer turns the
// parts into child objects named after them, so animation clips move
// them by path ("Body/ArmLeft") like any other object, and characters
// move without skinning.
#pragma once
#include <string>
#include <vector>

#include "platform/assets/asset_db.h"
#include "platform/loader/json_file.h"
#include "platform/mesh/mesh.h"
#include "platform/render/material.h"

namespace engine {

// What one model may make, so a small asset file cannot fill the memory
// or the time of a phone. Far above the shipped models (at most 31 parts,
// nested 5 deep, profiles of 10 points, 9,000 corners in all: see
// bench/model_bench.cpp); a model over a budget is refused with one line.
inline constexpr size_t kMaxModelParts = 4096;
inline constexpr size_t kMaxPartDepth = JsonFile::kMaxDepth;  // as deep as a scene file nests
inline constexpr size_t kMaxLatheProfile = 1024;              // lathe profile points
inline constexpr size_t kMaxExtrudeOutline = 256;             // extrude outline points (ear clipping)
inline constexpr size_t kMaxPartVertices = size_t(1) << 18;   // 262,144 corners, 12 MB
inline constexpr size_t kMaxModelVertices = size_t(1) << 20;  // 1,048,576 corners in all, 48 MB

// Every shape fills `size` (its box in the part's own space): round
// shapes are as wide as size.x and as deep as size.z; capsules keep round
// ends, cones stand on their base.
// `mesh` is a mesh of a glTF 2.0 file, used at its own size times `size`.
enum class PartShape { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Plane, Lathe, Extrude, Mesh };

struct ModelPart {
  static constexpr const char* kStructName = "model part";
  static void Reflect(StructBuilder<ModelPart>& b);

  std::string name;    // "" : "Part N"; clips find the part by it
  std::string parent;  // a part listed earlier; "" : the model's root
  PartShape shape = PartShape::Box;
  Vec3 size{1, 1, 1};
  float radius = 0.1f;  // rounded box: how round its edges are
  int segments = 16;    // round shapes: steps around; plane: divisions
  // Lathe: (radius, y) from the bottom up, in 0..1 of the size; extrude:
  // the outline in x, y, also in 0..1 of the size.
  std::vector<Vec2> profile;
  // `mesh`: a .gltf or .glb file in the assets folder (no "..") and which
  // of its meshes.
  std::string file;
  int meshIndex = 0;
  Vec3 position;
  Vec3 rotation;  // Euler degrees
  Vec3 scale{1, 1, 1};
  int material = 0;  // slot in the model's materials
};

// A coarser copy of a part's mesh, for when the part is drawn small: its
// outline lies at most `error` (in the part's own units) from the full
// mesh's, so a drawer can take it where that is under a fraction of a
// pixel.
struct CoarserMesh {
  Mesh mesh;
  float error = 0;
};

class Model : public Asset {
  ENGINE_ASSET(Model, "model")
 public:
  static void Reflect(AssetBuilder<Model>& b);
  void OnLoaded(ReadContext& ctx) override;

  std::vector<ModelPart> parts;
  std::vector<Ref<Material>> materials;

  // Builds the parts' meshes; false (and `error`) for a part that names a
  // later or unknown parent, repeats a name, has no shape to build, or
  // goes over a budget above (parts, depth, profile points, corners).
  bool Build(std::string* error = nullptr);
  // Reads the glTF meshes of `mesh` parts from the assets folder, once,
  // within what is left of the corner budgets (see gltf_mesh.h for how
  // the files are read); false (and `error`, naming the model, the part
  // and the file) when one cannot be read. `doctor check` calls it too.
  bool LoadFiles(const std::string& assetsDir, std::string* error = nullptr);
  const Mesh* PartMesh(size_t part) const { return part < meshes_.size() ? &meshes_[part] : nullptr; }
  // The coarser copies of a round part's mesh (fewer segments), coarsest
  // last; empty for flat and read parts.
  const std::vector<CoarserMesh>* PartCoarser(size_t part) const {
    return part < coarser_.size() ? &coarser_[part] : nullptr;
  }
  // "Part N" for unnamed parts.
  std::string PartName(size_t part) const;
  Material* SlotMaterial(int slot) const;
  size_t TriangleCount() const;

 private:
  std::vector<Mesh> meshes_;
  std::vector<std::vector<CoarserMesh>> coarser_;  // by part
  bool filesLoaded_ = false;
};

// The mesh of one part's shape, filling `size`.
Mesh BuildPartMesh(const ModelPart& p);
// Coarser copies of a round part's mesh `full` (built from `p`) with half
// and a quarter of its segments, those that have fewer triangles.
std::vector<CoarserMesh> BuildCoarserMeshes(const ModelPart& p, const Mesh& full);

}  // namespace engine
