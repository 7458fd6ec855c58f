/*
 * Converts one mesh of a glTF file into the engine's Mesh. LoadGltfMesh parses the file with
 * tinygltf, then handles the mesh's triangle primitives one by one: ReadFloats and ReadIndices
 * unpack the accessors into plain arrays, the corners are mirrored into the engine's left-handed
 * space, and the part is appended to the result. A primitive without normals is rebuilt with flat
 * ones. The tinygltf implementation is compiled into this source file, so no other one in the
 * program may define TINYGLTF_IMPLEMENTATION.
 */
#include "platform/mesh/gltf_mesh.h"

#include <cstring>
#include <filesystem>

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

namespace engine {

namespace {

// The accessor's elements as floats (`width` per element), checked against
// its buffer; false when it does not fit.
bool ReadFloats(const tinygltf::Model& m, int index, int width, std::vector<float>& out, std::string& error) {
  // The comma expression stores the message and then returns false; the later checks use the same
  // form.
  if (index < 0 || size_t(index) >= m.accessors.size()) return error = "an accessor index is out of range", false;
  const tinygltf::Accessor& a = m.accessors[size_t(index)];
  // No conversion is done: integer components, normalized or not, are refused, and so is an
  // element with a different number of components.
  if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(uint32_t(a.type)) != width)
    return error = "expected " + std::to_string(width) + " floats per element", false;
  if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
    return error = "an accessor without a buffer view", false;
  const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
  if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) return error = "a buffer index is out of range", false;
  const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
  const size_t elem = size_t(width) * sizeof(float);
  // A stride of zero in glTF means tightly packed elements, so the element size is used.
  const size_t stride = v.byteStride ? v.byteStride : elem;
  const size_t start = v.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at stride
  // 16 from offset 0 end at 2 * 16 + 12 = 44. The test for a count above zero comes first because
  // count - 1 would wrap on an empty accessor.
  if (a.count > 0 && (stride < elem || start + (a.count - 1) * stride + elem > data.size() ||
                      a.byteOffset + (a.count - 1) * stride + elem > v.byteLength))
    return error = "an accessor reaches past its buffer", false;
  out.resize(a.count * size_t(width));
  // Copied bytewise because the offset need not be aligned for a float. The output is packed,
  // whatever the stride in the file.
  for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * size_t(width)], &data[start + i * stride], elem);
  return true;
}

// Follows the same accessor, view and buffer chain as ReadFloats, but widens 1, 2 or 4 byte
// indices to uint32_t. A size of 0 marks a component type that cannot be an index.
bool ReadIndices(const tinygltf::Model& m, int index, std::vector<uint32_t>& out, std::string& error) {
  if (index < 0 || size_t(index) >= m.accessors.size()) return error = "an index accessor is out of range", false;
  const tinygltf::Accessor& a = m.accessors[size_t(index)];
  size_t size = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                            : 0;
  if (!size || a.type != TINYGLTF_TYPE_SCALAR) return error = "indices must be unsigned scalars", false;
  if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
    return error = "indices without a buffer view", false;
  const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
  if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) return error = "a buffer index is out of range", false;
  const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
  const size_t stride = v.byteStride ? v.byteStride : size;
  const size_t start = v.byteOffset + a.byteOffset;
  if (a.count > 0 && (stride < size || start + (a.count - 1) * stride + size > data.size()))
    return error = "indices reach past their buffer", false;
  out.resize(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = &data[start + i * stride];
    uint32_t value = 0;
    // glTF data is little-endian, so the two bytes 0x34 0x12 become 0x1234.
    if (size == 1) value = p[0];
    else if (size == 2) value = uint32_t(p[0]) | uint32_t(p[1]) << 8;
    else std::memcpy(&value, p, 4);
    out[i] = value;
  }
  return true;
}

}  // namespace

// The result is built in a local Mesh and moved to out as the last step, so a failed load leaves
// out as it was. A null errorOut just drops the message.
bool LoadGltfMesh(const std::string& path, int meshIndex, Mesh& out, std::string* errorOut) {
  std::string error;
  auto fail = [&](const std::string& why) {
    if (errorOut) *errorOut = path + ": " + why;
    return false;
  };
  std::error_code ec;
  // Checked before parsing, so an oversized file is refused without being read into memory.
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) return fail("cannot be read");
  if (bytes > kMaxGltfBytes) return fail("is larger than " + std::to_string(kMaxGltfBytes >> 20) + " MB");
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string warn;
  // The match is case-sensitive and needs at least one character before the extension; any other
  // name goes to the JSON text loader.
  const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
  const bool ok = binary ? reader.LoadBinaryFromFile(&model, &error, &warn, path)
                         : reader.LoadASCIIFromFile(&model, &error, &warn, path);
  if (!ok) return fail(error.empty() ? "is not a glTF 2.0 file" : error);
  if (meshIndex < 0 || size_t(meshIndex) >= model.meshes.size())
    return fail("has no mesh " + std::to_string(meshIndex) + " (it has " + std::to_string(model.meshes.size()) + ")");
  Mesh mesh;
  for (const tinygltf::Primitive& p : model.meshes[size_t(meshIndex)].primitives) {
    // Points, lines, strips and fans are skipped without an error; a mesh made only of those fails
    // at the triangle count check below.
    if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;
    auto pos = p.attributes.find("POSITION");
    if (pos == p.attributes.end()) return fail("a primitive has no POSITION");
    std::vector<float> positions, normals, colors;
    std::vector<uint32_t> indices;
    if (!ReadFloats(model, pos->second, 3, positions, error)) return fail(error);
    const size_t count = positions.size() / 3;
    if (auto n = p.attributes.find("NORMAL"); n != p.attributes.end()) {
      if (!ReadFloats(model, n->second, 3, normals, error)) return fail(error);
      if (normals.size() != positions.size()) return fail("NORMAL and POSITION differ in count");
    }
    if (auto c = p.attributes.find("COLOR_0"); c != p.attributes.end()) {
      // Colours may have three or four components; three are widened to four below, so the later
      // code can step by 4.
      const int width = model.accessors.at(size_t(c->second)).type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
      if (!ReadFloats(model, c->second, width, colors, error)) return fail(error);
      if (colors.size() != count * size_t(width)) return fail("COLOR_0 and POSITION differ in count");
      // Adds an alpha of 1 to each RGB colour. The insertions so far have already moved colour i
      // to i * 4, so its alpha goes at i * 4 + 3: position 3 for the first, 7 for the second. With
      // four components the loop does not run.
      for (size_t i = 0; width == 3 && i < count; ++i) colors.insert(colors.begin() + std::ptrdiff_t(i * 4 + 3), 1.0f);
    }
    if (p.indices >= 0) {
      if (!ReadIndices(model, p.indices, indices, error)) return fail(error);
    } else {
      // Without indices the corners are used in stored order, three to a triangle.
      for (uint32_t i = 0; i < uint32_t(count); ++i) indices.push_back(i);
    }
    // Must come before the triangles are built, since the flat pass uses these values to index
    // part.vertices directly.
    for (uint32_t i : indices)
      if (i >= count) return fail("an index points past the corners");
    // Mirrored z: left-handed like the engine.
    Mesh part;
    for (size_t i = 0; i < count; ++i) {
      // Normals are mirrored along with the positions. When the file has none, a default vector
      // holds the place until the flat pass replaces it.
      Vec3 n = normals.empty() ? Vec3{} : Vec3{normals[i * 3], normals[i * 3 + 1], -normals[i * 3 + 2]}.Normalized();
      part.Add({positions[i * 3], positions[i * 3 + 1], -positions[i * 3 + 2]}, n);
      if (!colors.empty())
        part.vertices.back().color = {colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3]};
    }
    part.hasColors = !colors.empty();
    // Mirroring one axis reverses the winding, so the last two corners are swapped to restore it:
    // 0, 1, 2 becomes 0, 2, 1. One or two leftover indices at the end are dropped.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) part.Triangle(indices[t], indices[t + 2], indices[t + 1]);
    // Corners shared between triangles cannot hold a different normal for each, so they are
    // duplicated: a quad with 4 corners and 6 indices ends up with 6 corners.
    if (normals.empty()) {  // flat: every triangle its own corners
      Mesh flat;
      for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        const MeshVertex &a = part.vertices[part.indices[t]], &b = part.vertices[part.indices[t + 1]],
                         &c = part.vertices[part.indices[t + 2]];
        // Taken from the mirrored positions in the swapped order; the two reversals cancel, so the
        // normal keeps the side the file's winding gave it.
        Vec3 n = Vec3::Cross(b.position - a.position, c.position - a.position).Normalized();
        uint32_t i = flat.Add(a.position, n), j = flat.Add(b.position, n), k = flat.Add(c.position, n);
        flat.vertices[i].color = a.color;
        flat.vertices[j].color = b.color;
        flat.vertices[k].color = c.color;
        flat.Triangle(i, j, k);
      }
      flat.hasColors = part.hasColors;
      // The references a, b and c point into part, so it can be replaced only after the loop.
      part = std::move(flat);
    }
    mesh.Append(part);
  }
  if (mesh.TriangleCount() == 0) return fail("mesh " + std::to_string(meshIndex) + " has no triangles");
  out = std::move(mesh);
  return true;
}

}  // namespace engine
