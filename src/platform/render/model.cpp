/*
 * Turns a model's list of parts into meshes, within fixed budgets. OnLoaded runs Build, which
 * checks the whole list first, then generates one mesh per part and last the coarser copies of the
 * round ones. Parts read from glTF files get an empty mesh there, which LoadFiles replaces, so it
 * has to run after Build. The lists of parts, meshes and coarser copies share one index; a failed
 * Build leaves the last two empty.
 */
#include "platform/render/model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/mesh/gltf_mesh.h"
#include "platform/mesh/lathe.h"
#include "platform/mesh/mesh_shapes.h"
#include "platform/reflect/builder.h"

namespace engine {

void ModelPart::Reflect(StructBuilder<ModelPart>& b) {
  b.Field("name", &ModelPart::name)
      .Field("parent", &ModelPart::parent)
      .Field("shape", &ModelPart::shape)
      .Field("size", &ModelPart::size)
      .Field("radius", &ModelPart::radius)
      .Field("segments", &ModelPart::segments)
      .Field("profile", &ModelPart::profile)
      .Field("file", &ModelPart::file)
      .Field("meshIndex", &ModelPart::meshIndex)
      .Field("position", &ModelPart::position)
      .Field("rotation", &ModelPart::rotation)
      .Field("scale", &ModelPart::scale)
      .Field("material", &ModelPart::material);
}

void Model::Reflect(AssetBuilder<Model>& b) { b.Field("parts", &Model::parts).Field("materials", &Model::materials); }

Mesh BuildPartMesh(const ModelPart& p) {
  // Sizes of zero or below become 1e-4, so no part is flat or inside out and the division by s.x
  // below is defined.
  const Vec3 s{std::max(p.size.x, 1e-4f), std::max(p.size.y, 1e-4f), std::max(p.size.z, 1e-4f)};
  const int seg = std::clamp(p.segments, 3, 128);
  // The generators used with this take one radius, from size.x, so their meshes are as deep as
  // they are wide. Scaling z by s.z / s.x corrects that: size.x 2 and size.z 1 halve the depth.
  auto deep = [&](Mesh m) {
    m.Transform({}, Quat::Identity(), {1, 1, s.z / s.x});
    return m;
  };
  switch (p.shape) {
    case PartShape::Box: return meshgen::Box(s);
    case PartShape::RoundedBox: return meshgen::RoundedBox(s, p.radius, std::max(1, seg / 4));
    case PartShape::Sphere: {
      // A ball 1 across, so scaling by s makes it fill the size on each axis. 16 segments give 12
      // steps from pole to pole and 16 around.
      Mesh m = meshgen::Sphere(0.5f, std::max(3, seg * 3 / 4), seg);
      m.Transform({}, Quat::Identity(), s);
      return m;
    }
    // The height is at least the width, or the two round ends would not fit: a size of 1 x 0.5
    // gives a capsule 1 high.
    case PartShape::Capsule: return deep(meshgen::Capsule(s.x / 2, std::max(s.x, s.y), std::max(2, seg / 3), seg));
    case PartShape::Cylinder: return deep(meshgen::Cylinder(s.x / 2, s.y, seg));
    case PartShape::Cone: return deep(meshgen::Cone(s.x / 2, s.y, seg));
    case PartShape::Plane:
      // Clamped from the part's own number, not from seg, since a plane may have 1 or 2 divisions.
      // size.y plays no part.
      return meshgen::Plane({s.x, s.z}, std::clamp(p.segments, 1, 64), std::clamp(p.segments, 1, 64));
    case PartShape::Lathe: {
      Mesh m = meshgen::Lathe(p.profile, seg);
      m.Transform({}, Quat::Identity(), s);
      return m;
    }
    case PartShape::Extrude: {
      Mesh m = meshgen::Extrude(p.profile, 1);
      m.Transform({}, Quat::Identity(), s);
      return m;
    }
    case PartShape::Mesh: return {};  // read from its file by Model::LoadFiles
  }
  return {};
}

namespace {

// Half the angle one step of a round part's surface turns through at
// `segments` (as BuildPartMesh counts them), and the radius of its
// roundness: a chord of that half-angle lies r (1 - cos) inside the arc.
// 0 for parts without coarser copies.
float HalfStep(const ModelPart& p, int segments) {
  const int seg = std::clamp(segments, 3, 128);
  switch (p.shape) {
    // A rounded edge turns a quarter circle in seg / 4 steps: 16 segments make 4 steps, so half of
    // one is pi / 16. These counts must stay equal to those in BuildPartMesh, or the errors of the
    // coarser copies come out wrong.
    case PartShape::RoundedBox: return kPi / (4.0f * float(std::max(1, seg / 4)));
    // The larger of the half steps around and from pole to pole, since the coarser direction sets
    // the error.
    case PartShape::Sphere: return std::max(kPi / float(seg), kPi / (2.0f * float(std::max(3, seg * 3 / 4))));
    case PartShape::Capsule: return std::max(kPi / float(seg), kPi / (4.0f * float(std::max(2, seg / 3))));
    case PartShape::Cylinder:
    case PartShape::Cone:
    case PartShape::Lathe: return kPi / float(seg);
    default: return 0;
  }
}

float Roundness(const ModelPart& p, const Mesh& full) {
  if (p.shape == PartShape::RoundedBox)
    return std::clamp(p.radius, 0.0f, std::min({p.size.x, p.size.y, p.size.z}) * 0.5f);
  // The farthest corner from the centre stands in for the radius. It can be more than the true
  // one, which only makes the error estimate larger: a cylinder 1 across and 1 high gives about
  // 0.71, not 0.5.
  const Vec3 c = full.GetBounds().Center();
  float r = 0;
  for (const MeshVertex& v : full.vertices) r = std::max(r, (v.position - c).Length());
  return r;
}

}  // namespace

std::vector<CoarserMesh> BuildCoarserMeshes(const ModelPart& p, const Mesh& full) {
  std::vector<CoarserMesh> out;
  const float fullStep = HalfStep(p, p.segments);
  if (fullStep <= 0) return out;
  const float r = Roundness(p, full);
  size_t triangles = full.TriangleCount();
  for (int divide : {2, 4}) {
    ModelPart q = p;
    q.segments = p.segments / divide;
    const float step = HalfStep(q, q.segments);
    // The clamp to 3..128 can make the division change nothing: 512 segments count as 128, and so
    // do a half and a quarter of them.
    if (step <= fullStep) continue;
    Mesh m = BuildPartMesh(q);
    // Compared with the last copy kept, so triangles fall from copy to copy. With 6 segments both
    // divisions end at 3, and the second is dropped.
    if (m.TriangleCount() >= triangles) continue;
    triangles = m.TriangleCount();
    // For a ball 1 across with 16 segments, half of them give 0.5 * (cos(pi/16) - cos(pi/8)),
    // about 0.028, and a quarter about 0.137.
    out.push_back({std::move(m), r * (std::cos(fullStep) - std::cos(step))});
  }
  return out;
}

namespace {

bool SafeFile(const std::string& file) {
  if (file.empty() || file[0] == '/' || file.find('\\') != std::string::npos) return false;
  // Compared by whole pieces, so "a..b.glb" passes and "x/../y.glb" does not. Backslashes are
  // refused above because not every platform splits a path at them.
  for (const auto& piece : std::filesystem::path(file))
    if (piece == "..") return false;
  auto ends = [&](const char* ext) {
    const size_t n = std::strlen(ext);
    return file.size() > n && file.compare(file.size() - n, n, ext) == 0;
  };
  return ends(".gltf") || ends(".glb");
}

}  // namespace

bool Model::LoadFiles(const std::string& assetsDir, std::string* error) {
  if (filesLoaded_) return true;
  filesLoaded_ = true;
  size_t corners = 0, bytes = 0;  // made so far (generated parts too) and read from files
  for (const Mesh& m : meshes_) corners += m.vertices.size();
  std::map<std::string, GltfFile> files;  // each read once, however many parts use it
  // After a failed Build there are no meshes, so nothing is read.
  for (size_t i = 0; i < parts.size() && i < meshes_.size(); ++i) {
    const ModelPart& p = parts[i];
    if (p.shape != PartShape::Mesh) continue;
    auto fail = [&](const std::string& why) {
      if (error) *error = "model '" + Name() + "', part '" + PartName(i) + "': " + why;
      return false;
    };
    if (!SafeFile(p.file)) return fail(p.file);
    const std::string path = (assetsDir.empty() ? "" : assetsDir + "/") + p.file;
    std::string why;
    auto [file, added] = files.try_emplace(path);
    if (added) {
      GltfLimits limits;
      limits.folder = assetsDir;
      // The byte budget is for the whole model: each file may take only what the files before it
      // left.
      limits.maxBytes = kMaxGltfBytes - bytes;
      if (!file->second.Open(path, limits, &why)) return fail(why);
      bytes += file->second.BytesRead();
    }
    Mesh m;
    // The inner min keeps the unsigned subtraction from wrapping. With 1,000,000 corners made,
    // 48,576 are left, less than the limit for one part.
    const size_t left = std::min(kMaxPartVertices, kMaxModelVertices - std::min(corners, kMaxModelVertices));
    if (!file->second.ReadMesh(p.meshIndex, left, m, &why)) return fail(why);
    m.Transform({}, Quat::Identity(), p.size);
    corners += m.vertices.size();
    meshes_[i] = std::move(m);
  }
  return true;
}

// Build compares these names too, so an unnamed second part clashes with one named "Part 2", and a
// child may give "Part 1" as its parent.
std::string Model::PartName(size_t part) const {
  if (part >= parts.size()) return "";
  return parts[part].name.empty() ? "Part " + std::to_string(part + 1) : parts[part].name;
}

bool Model::Build(std::string* error) {
  meshes_.clear();
  coarser_.clear();
  std::unordered_map<std::string, size_t> depth;  // part name: parts from the root down to it
  std::string problem;
  if (parts.size() > kMaxModelParts)
    problem = "the model has " + std::to_string(parts.size()) + " parts, more than the " +
              std::to_string(kMaxModelParts) + " a model may have";
  for (size_t i = 0; i < parts.size() && problem.empty(); ++i) {
    const ModelPart& p = parts[i];
    const std::string name = PartName(i);
    // Looked up before the part itself is added, so a parent has to come earlier in the list and
    // no cycle can form.
    auto parent = p.parent.empty() ? depth.end() : depth.find(p.parent);
    const bool known = parent != depth.end();  // before the emplace below may move the table
    const size_t levels = known ? parent->second + 1 : 1;
    const size_t points = p.shape == PartShape::Lathe ? kMaxLatheProfile : kMaxExtrudeOutline;
    // The name is added whatever the later checks find. The test for a part that is its own parent
    // comes before the one for an unknown parent, which would also match it with a less exact
    // message.
    if (!depth.emplace(name, levels).second) problem = "two parts are named '" + name + "'";
    else if (p.parent == name) problem = "part '" + name + "' is its own parent";
    else if (!p.parent.empty() && !known)
      problem = "part '" + name + "' has parent '" + p.parent + "', which is not a part listed before it";
    else if (levels > kMaxPartDepth)
      problem = "part '" + name + "' is nested deeper than " + std::to_string(kMaxPartDepth) + " parts";
    else if ((p.shape == PartShape::Lathe || p.shape == PartShape::Extrude) &&
             p.profile.size() < (p.shape == PartShape::Lathe ? 2u : 3u))
      problem =
          "part '" + name + "' needs a profile of at least " + (p.shape == PartShape::Lathe ? "2" : "3") + " points";
    else if ((p.shape == PartShape::Lathe || p.shape == PartShape::Extrude) && p.profile.size() > points)
      problem = "part '" + name + "' has a profile of " + std::to_string(p.profile.size()) + " points, more than " +
                std::to_string(points);
    else if (p.shape == PartShape::Mesh && !SafeFile(p.file))
      problem = "part '" + name + "' needs a .gltf or .glb \"file\" inside the assets folder, without \"..\"";
    else if (p.material < 0 || (!materials.empty() && size_t(p.material) >= materials.size()))
      problem = "part '" + name + "' uses material slot " + std::to_string(p.material) + ", the model has " +
                std::to_string(materials.size());
  }
  // Each part's shape is bounded by its fields (segments, profile points);
  // the corners of all of them together by the model's budget.
  size_t corners = 0;
  meshes_.reserve(problem.empty() ? parts.size() : 0);
  // Corners are counted after each mesh, so building stops at the first part that goes over. Parts
  // read from files count 0 here; LoadFiles counts them.
  for (size_t i = 0; i < parts.size() && problem.empty(); ++i) {
    meshes_.push_back(BuildPartMesh(parts[i]));
    const size_t n = meshes_.back().vertices.size();
    if (n > kMaxPartVertices)
      problem = "part '" + PartName(i) + "' has " + std::to_string(n) + " corners, more than the " +
                std::to_string(kMaxPartVertices) + " a part may have";
    else if ((corners += n) > kMaxModelVertices)
      problem = "the model's parts have more than " + std::to_string(kMaxModelVertices) + " corners in all (part '" +
                PartName(i) + "' goes over)";
  }
  if (!problem.empty()) {
    meshes_.clear();
    if (error) *error = problem;
    return false;
  }
  // Coarser copies have fewer corners than their part: the budget above
  // bounds them too (at most 1.3 times the parts' corners).
  coarser_.reserve(parts.size());
  // Flat and read parts get an empty list, which keeps the index equal to the part's.
  for (size_t i = 0; i < parts.size(); ++i) coarser_.push_back(BuildCoarserMeshes(parts[i], meshes_[i]));
  return true;
}

void Model::OnLoaded(ReadContext& ctx) {
  std::string error;
  try {
    if (!Build(&error)) ctx.Error(error);
  } catch (const std::exception& e) {  // out of memory after all: this model, not the game
    // The exception may come halfway, with more meshes than lists of copies, so both are emptied.
    meshes_.clear();
    coarser_.clear();
    ctx.Error(std::string("the model's parts cannot be built (") + e.what() + ")");
  }
}

// Null for a slot outside the list. Build accepts any slot from 0 up when the model has no
// materials, so callers must expect null from a built model too.
Material* Model::SlotMaterial(int slot) const {
  if (slot < 0 || size_t(slot) >= materials.size()) return nullptr;
  return materials[size_t(slot)].Get();
}

// Full meshes only, without the coarser copies; parts read from files add nothing until LoadFiles
// has run.
size_t Model::TriangleCount() const {
  size_t n = 0;
  for (const Mesh& m : meshes_) n += m.TriangleCount();
  return n;
}

}  // namespace engine
