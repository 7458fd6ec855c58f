/*
 * Reads triangle meshes out of glTF and GLB files through tinygltf, within limits on size and
 * folder. Opening a file runs Parse, which checks the document first and notes in a FileRules
 * which buffer files it declares; tinygltf then reaches the disk only through callbacks that
 * consult those rules. The parsed model is kept, so several meshes can be built from one opening.
 * BuildMesh joins the primitives of a mesh, and each accessor's range is checked by Locate before
 * its elements are copied. Helpers return false with a reason in `error`, and Guarded puts the
 * path in front of it.
 */
#include "platform/mesh/gltf_mesh.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/loader/data_file.h"
#include "platform/loader/folder_bounds.h"
#include "platform/loader/json_file.h"

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Both return false when the result would wrap. `out` then holds the wrapped value, so it may be
// used only after the return value has been tested.
bool Add(size_t a, size_t b, size_t& out) { return !__builtin_add_overflow(a, b, &out); }
bool Mul(size_t a, size_t b, size_t& out) { return !__builtin_mul_overflow(a, b, &out); }

// Folds "." and ".." by text alone, without following links: "/a/../b" becomes "/b". If no
// absolute path can be made, the path is used as given.
fs::path Normal(const std::string& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return (ec ? fs::path(p) : a).lexically_normal();
}

// By name, and once links are followed (a buffer that is a link out of the
// folder is outside it).
bool Inside(const fs::path& p, const fs::path& root) {
  // Whole path parts are compared, not characters, so "/assets2/x" is not taken to be inside
  // "/assets".
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  const bool named = r == root.end() || (std::next(r) == root.end() && r->empty());  // "dir/" ends in an empty part
  return named && ResolvesInside(p.string(), root.string());
}

// What tinygltf may open, handed to it as its file callbacks: files under
// the model's own folder (never tinygltf's second try, the working
// folder), inside the assets folder, read by the game's data-file reader
// up to the size the model declared for them.
struct FileRules {
  std::string base;                        // the model file's folder, absolute
  fs::path root;                           // the assets folder, absolute
  std::map<std::string, size_t> declared;  // normal path: the largest byteLength naming it
  size_t left = 0;                         // bytes the model's files may still take
  std::string refused;                     // why a file was not opened, the first time
};

// The added '/' keeps a sibling folder out: with the base "/m/a", "/m/ab/x" does not match. The
// base itself must not end in '/', which Parse sees to.
bool Named(const std::string& path, const FileRules& r) {
  return path.compare(0, r.base.size() + 1, r.base + "/") == 0;
}

bool FileExists(const std::string& path, void* user) {
  auto& r = *static_cast<FileRules*>(user);
  if (!Named(path, r)) return false;  // the working folder: never looked in
  const fs::path p = Normal(path);
  // A zero byte would end the name early for stat, which would then look at a different path from
  // the one checked here.
  if (path.find('\0') != std::string::npos || !Inside(p, r.root)) {
    // Only the first reason is kept; Parse reports it in place of tinygltf's own message. Cutting
    // off the base is possible because Named has already matched it.
    if (r.refused.empty()) r.refused = "names " + path.substr(r.base.size() + 1) + ", outside the assets folder";
    return false;
  }
  struct stat st;  // existence only: opening is the reader's, which refuses a FIFO
  return ::stat(p.c_str(), &st) == 0;
}

bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
  auto& r = *static_cast<FileRules*>(user);
  const fs::path p = Normal(path);
  if (!Named(path, r) || !Inside(p, r.root)) return false;
  // The keys were made with Normal in CheckDocument, so the path has to be normalised the same way
  // to be found. A file the document did not declare gets a cap of 0 bytes.
  auto it = r.declared.find(p.string());
  const size_t cap = it == r.declared.end() ? 0 : it->second;
  std::string text;
  // The declared size is weighed against what is left before the file is opened: a buffer
  // declaring 12 MB is refused when 10 MB remain, even if the file is smaller.
  DataFileResult read =
      cap > r.left ? DataFileResult{DataFileStatus::TooLarge, "it would take the model's files over " +
                                                                  std::to_string(kMaxGltfBytes >> 20) + " MB in all"}
                   : ReadDataFile(p.string(), cap, text);
  if (!read.ok()) {
    const std::string why = "its buffer " + path.substr(r.base.size() + 1) + " cannot be used: " + read.why;
    if (r.refused.empty()) r.refused = why;
    if (err) *err += why;
    return false;
  }
  // Charges the bytes really read, not the declared size. This relies on ReadDataFile returning no
  // more than `cap`, which is at most `left`; otherwise the subtraction would wrap.
  r.left -= text.size();
  out->assign(text.begin(), text.end());
  return true;
}

// Returns the path unchanged, so nothing like "~" or a variable in a file name is expanded.
std::string ExpandFilePath(const std::string& path, void*) { return path; }

bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err += "model files are never written";
  return false;
}

// Images are not read; the geometry of a textured model still is.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

using J = nlohmann::ordered_json;

// A key that is missing, negative, fractional or not a number counts as 0.
size_t Unsigned(const J& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_number_unsigned() ? it->get<size_t>() : 0;
}

// What tinygltf would take on trust while it reads the file: the buffers'
// total size and where they lie, and the images it hands a pointer into a
// buffer. The document has passed the scene reader's nesting limit.
bool CheckDocument(const J& doc, FileRules& rules, std::string& error) {
  // The comma form stores the reason and returns false in one statement; the functions below use
  // it throughout.
  if (!doc.is_object()) return error = "is not a glTF document (expected an object)", false;
  std::vector<size_t> lengths;
  size_t total = 0;
  if (auto b = doc.find("buffers"); b != doc.end() && b->is_array())
    for (size_t i = 0; i < b->size(); ++i) {
      const J& buffer = (*b)[i];
      const size_t length = buffer.is_object() ? Unsigned(buffer, "byteLength") : 0;
      // Entries that are not objects get a length of 0 as well, so that lengths[i] keeps matching
      // buffer i when the images are checked.
      lengths.push_back(length);
      if (!buffer.is_object()) continue;
      // Tested after each buffer, so the running total can neither wrap nor go over the limit
      // unnoticed.
      if (!Add(total, length, total) || total > kMaxGltfBytes)
        return error = "its buffers declare more than " + std::to_string(kMaxGltfBytes >> 20) + " MB", false;
      auto uri = buffer.find("uri");
      // A data URI carries its bytes in the document, so there is no file to check, but its
      // declared length has already been added to the total.
      if (uri == buffer.end() || !uri->is_string() || tinygltf::IsDataURI(uri->get<std::string>())) continue;
      // The checks work on the decoded name, so "%2E%2E/x" is judged as "../x".
      const std::string name = tinygltf::dlib::urldecode(uri->get<std::string>());
      const fs::path p = Normal(rules.base + "/" + name);
      if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
          name.find('\0') != std::string::npos || !Inside(p, rules.root))
        return error = "buffer " + std::to_string(i) + " names \"" + uri->get<std::string>() +
                       "\", which is not a file inside the assets folder",
               false;
      // Several buffers may name one file; the largest length becomes its cap, so 100 and 300 give
      // 300.
      size_t& cap = rules.declared[p.string()];
      cap = std::max(cap, length);
    }
  auto views = doc.find("bufferViews");
  if (auto im = doc.find("images"); im != doc.end() && im->is_array())
    for (const J& image : *im) {
      // An image that is not an object, or has no buffer view, ends up at end() and is skipped.
      auto index = image.is_object() ? image.find("bufferView") : image.end();
      if (index == image.end()) continue;
      bool fits = index->is_number_unsigned() && views != doc.end() && views->is_array() &&
                  index->get<size_t>() < views->size() && (*views)[index->get<size_t>()].is_object();
      if (fits) {
        const J& view = (*views)[index->get<size_t>()];
        auto buffer = view.find("buffer");
        size_t end = 0;
        // The range is held against the buffer's declared length, as no buffer has been loaded
        // yet: an offset of 100 and a length of 50 need a buffer of at least 150 bytes.
        fits = buffer != view.end() && buffer->is_number_unsigned() && buffer->get<size_t>() < lengths.size() &&
               Add(Unsigned(view, "byteOffset"), Unsigned(view, "byteLength"), end) &&
               end <= lengths[buffer->get<size_t>()];
      }
      if (!fits) return error = "an image's buffer view reaches past its buffer", false;
    }
  return true;
}

// A GLB file's JSON chunk, when its chunks lie inside the file.
bool GlbJson(const std::string& bytes, std::string& json, std::string& error) {
  // Copying the four bytes works at any alignment. The lambda does no bounds check, so each caller
  // must first know that at + 4 lies within the file.
  auto word = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return size_t(v);  // little-endian hosts only, as tinygltf
  };
  // The 20 bytes cover the file header and the head of the first chunk, which makes the reads at
  // 4, 8, 12 and 16 valid.
  if (bytes.size() < 20 || bytes.compare(0, 4, "glTF") != 0) return error = "is not a GLB file", false;
  if (word(4) != 2) return error = "is a GLB file of version " + std::to_string(word(4)) + ", not 2", false;
  const size_t length = word(8), json_length = word(12);
  // The length in the header must equal the real size, so a cut-off file and one with extra bytes
  // at the end are both refused.
  if (length != bytes.size() || word(16) != 0x4E4F534A || json_length == 0 || 20 + json_length > length)
    return error = "is a GLB file whose chunks do not fit the file", false;
  // The binary chunk is optional and looked at only if bytes remain. With 100 bytes of JSON its
  // length is read at 120 and its data starts at 128; the test for room for its 8-byte head must
  // come before that read.
  if (20 + json_length < length &&
      (20 + json_length + 8 > length || 20 + json_length + 8 + word(20 + json_length) > length))
    return error = "is a GLB file whose binary chunk does not fit the file", false;
  json = bytes.substr(20, json_length);
  return true;
}

// Where an accessor's elements lie: `count` of `elem` bytes, `stride`
// apart from `first`, all inside its buffer view and the view inside its
// buffer (every sum and product checked, none may wrap).
struct Elements {
  // Stays null when the accessor has no elements, so it may be read only for indices below
  // `count`.
  const unsigned char* first = nullptr;
  size_t count = 0, stride = 0;
};

// Finds where an accessor's elements start and how far apart they are, refusing any range that
// leaves the view or the buffer. ReadFloats and ReadIndices copy without further checks because of
// this.
bool Locate(const tinygltf::Model& m, const tinygltf::Accessor& a, size_t elem, Elements& out, std::string& error) {
  if (a.sparse.isSparse) return error = "sparse accessors are not read", false;
  if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
    return error = "an accessor without a buffer view", false;
  const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
  if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) return error = "a buffer index is out of range", false;
  const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
  size_t viewEnd = 0, last = 0;
  if (!Add(v.byteOffset, v.byteLength, viewEnd) || viewEnd > data.size())
    return error = "buffer view " + std::to_string(a.bufferView) + " reaches past its buffer", false;
  // A stride of 0 means the elements are packed one after another.
  out.stride = v.byteStride ? v.byteStride : elem;
  if (out.stride < elem) return error = "a buffer view's stride is shorter than its elements", false;
  out.count = a.count;
  // Must come before the next test, where count - 1 would wrap for an empty accessor.
  if (a.count == 0) return true;
  // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at a
  // stride of 16 take 2 * 16 + 12 = 44 bytes, plus the accessor's offset.
  if (!Mul(a.count - 1, out.stride, last) || !Add(last, elem, last) || !Add(last, a.byteOffset, last) ||
      last > v.byteLength)
    return error = "an accessor reaches past its buffer view", false;
  out.first = data.data() + v.byteOffset + a.byteOffset;
  return true;
}

// Null for a negative index as well as for one past the end.
const tinygltf::Accessor* Find(const tinygltf::Model& m, int index) {
  return index >= 0 && size_t(index) < m.accessors.size() ? &m.accessors[size_t(index)] : nullptr;
}

// The accessor's elements as floats (`width` per element).
bool ReadFloats(const tinygltf::Model& m, int index, int width, size_t most, std::vector<float>& out,
                std::string& error) {
  const tinygltf::Accessor* a = Find(m, index);
  if (!a) return error = "an accessor index is out of range", false;
  // Only 32-bit floats are taken; colours stored as integers are refused, not converted.
  if (a->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(uint32_t(a->type)) != width)
    return error = "expected " + std::to_string(width) + " floats per element", false;
  // Checked before `out` is resized, so a huge declared count is turned down without allocating
  // memory for it.
  if (a->count > most)
    return error =
               "an accessor of " + std::to_string(a->count) + " corners is over the budget of " + std::to_string(most),
           false;
  const size_t elem = size_t(width) * sizeof(float);
  Elements e;
  if (!Locate(m, *a, elem, e, error)) return false;
  out.resize(e.count * size_t(width));
  // Element by element, because a stride longer than the element leaves other data in between.
  for (size_t i = 0; i < e.count; ++i) std::memcpy(&out[i * size_t(width)], e.first + i * e.stride, elem);
  return true;
}

bool ReadIndices(const tinygltf::Model& m, int index, size_t most, std::vector<uint32_t>& out, std::string& error) {
  const tinygltf::Accessor* a = Find(m, index);
  if (!a) return error = "an index accessor is out of range", false;
  // A size of 0 marks a component type that cannot be an index, such as a signed one, and is
  // refused below.
  const size_t size = a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                      : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                      : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                                   : 0;
  if (!size || a->type != TINYGLTF_TYPE_SCALAR) return error = "indices must be unsigned scalars", false;
  if (a->count > most)
    return error = "an index accessor of " + std::to_string(a->count) + " indices is over the budget of " +
                   std::to_string(most),
           false;
  Elements e;
  if (!Locate(m, *a, size, e, error)) return false;
  out.resize(e.count);
  for (size_t i = 0; i < e.count; ++i) {
    const unsigned char* p = e.first + i * e.stride;
    uint32_t value = 0;
    // Widens every index to 32 bits. Two-byte values are put together low byte first, so the bytes
    // 0x34 0x12 give 0x1234.
    if (size == 1) value = p[0];
    else if (size == 2) value = uint32_t(p[0]) | uint32_t(p[1]) << 8;
    else std::memcpy(&value, p, 4);
    out[i] = value;
  }
  return true;
}

// tinygltf's messages end lines with '\n'; a log line is one line.
std::string OneLine(std::string s) {
  // Line breaks become spaces first, so a trailing newline is trimmed off along with the trailing
  // spaces.
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Turns one primitive into a mesh of at most `budget` corners. Positions are required; without
// normals the triangles are made flat, without colours the mesh is marked as having none, and
// without indices the corners are used in order.
bool ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& p, size_t budget, Mesh& part,
                   std::string& error) {
  auto pos = p.attributes.find("POSITION");
  if (pos == p.attributes.end()) return error = "a primitive has no POSITION", false;
  std::vector<float> positions, normals, colors;
  std::vector<uint32_t> indices;
  if (!ReadFloats(model, pos->second, 3, budget, positions, error)) return false;
  const size_t count = positions.size() / 3;
  if (auto n = p.attributes.find("NORMAL"); n != p.attributes.end()) {
    if (!ReadFloats(model, n->second, 3, budget, normals, error)) return false;
    if (normals.size() != positions.size()) return error = "NORMAL and POSITION differ in count", false;
  }
  if (auto c = p.attributes.find("COLOR_0"); c != p.attributes.end()) {
    const tinygltf::Accessor* a = Find(model, c->second);
    // An index with no accessor behind it falls to width 4 here, and ReadFloats then reports it.
    const int width = a && a->type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
    if (!ReadFloats(model, c->second, width, budget, colors, error)) return false;
    if (colors.size() != count * size_t(width)) return error = "COLOR_0 and POSITION differ in count", false;
    if (width == 3) {  // opaque: a fourth component of 1
      std::vector<float> rgba(count * 4, 1.0f);
      for (size_t i = 0; i < count; ++i) std::copy_n(&colors[i * 3], 3, &rgba[i * 4]);
      colors = std::move(rgba);
    }
  }
  // Flat normals give every index a corner of its own.
  const size_t mostIndices = normals.empty() ? budget : budget * 3;
  if (p.indices >= 0) {
    if (!ReadIndices(model, p.indices, mostIndices, indices, error)) return false;
  } else {
    if (count > mostIndices)
      return error = "a primitive of " + std::to_string(count) + " corners is over the budget", false;
    indices.resize(count);
    for (size_t i = 0; i < count; ++i) indices[i] = uint32_t(i);
  }
  // This one pass makes the later lookups in part.vertices valid, as they use the indices
  // unchecked.
  for (uint32_t i : indices)
    if (i >= count) return error = "an index points past the corners", false;
  // Mirrored z: left-handed like the engine.
  part.vertices.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The normal's z is negated like the position's, or the lighting would not match the mirrored
    // shape. The zero normal used when there are none is replaced in the flat pass below.
    Vec3 n = normals.empty() ? Vec3{} : Vec3{normals[i * 3], normals[i * 3 + 1], -normals[i * 3 + 2]}.Normalized();
    part.Add({positions[i * 3], positions[i * 3 + 1], -positions[i * 3 + 2]}, n);
    if (!colors.empty())
      part.vertices.back().color = {colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3]};
  }
  part.hasColors = !colors.empty();
  // Mirroring z reverses the winding, so the last two corners are swapped to restore it: 0, 1, 2
  // becomes 0, 2, 1. One or two indices left over at the end are ignored, so 7 indices give 2
  // triangles.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) part.Triangle(indices[t], indices[t + 2], indices[t + 1]);
  if (normals.empty()) {  // flat: every triangle its own corners
    Mesh flat;
    // A square of 4 corners and 6 indices comes out with 6 corners, three for each triangle, so
    // that neighbours do not share a normal. The cross product uses the order already swapped
    // above.
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
      const MeshVertex &a = part.vertices[part.indices[t]], &b = part.vertices[part.indices[t + 1]],
                       &c = part.vertices[part.indices[t + 2]];
      Vec3 n = Vec3::Cross(b.position - a.position, c.position - a.position).Normalized();
      uint32_t i = flat.Add(a.position, n), j = flat.Add(b.position, n), k = flat.Add(c.position, n);
      flat.vertices[i].color = a.color;
      flat.vertices[j].color = b.color;
      flat.vertices[k].color = c.color;
      flat.Triangle(i, j, k);
    }
    flat.hasColors = part.hasColors;
    part = std::move(flat);
  }
  if (part.vertices.size() > budget) return error = "its corners are over the budget", false;
  return true;
}

// tinygltf's model, kept between the meshes read from it.
struct ParsedFile {
  tinygltf::Model model;
  // Size of the model file plus that of the buffer files read for it.
  size_t bytes = 0;
};

// The order matters: the link check comes before the read, and the chunk, nesting and document
// checks come before tinygltf sees the bytes.
bool Parse(const std::string& path, const GltfLimits& limits, ParsedFile& file, std::string& error) {
  std::string target;
  // With no folder given this check is skipped, and the model's own folder serves as the root
  // further down.
  if (!limits.folder.empty() && !ResolvesInside(path, limits.folder, &target))
    return error = "is a link to " + target + ", outside the assets folder; it is not read", false;
  std::string bytes;
  DataFileResult read = ReadDataFile(path, limits.maxBytes, bytes);
  // A limit below kMaxGltfBytes is taken to be what remains of a total shared with other files,
  // hence the different message.
  if (!read.ok())
    return error = "cannot be read: " +
                   (read.status == DataFileStatus::TooLarge && limits.maxBytes < kMaxGltfBytes
                        ? "it would take the model's files over " + std::to_string(kMaxGltfBytes >> 20) + " MB in all"
                        : read.why),
           false;
  // Decided by the suffix alone, in lower case; any other name is read as JSON text.
  const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
  std::string json;
  if (binary && !GlbJson(bytes, json, error)) return false;
  FileRules rules;
  // Trailing slashes are removed because Named adds one of its own when it compares.
  rules.base = Normal(fs::path(path).parent_path().string()).string();
  while (rules.base.size() > 1 && rules.base.back() == '/') rules.base.pop_back();
  rules.root = Normal(limits.folder.empty() ? rules.base : limits.folder);
  // The model file counts towards the limit too, so its buffers get only the rest.
  rules.left = limits.maxBytes - bytes.size();
  {
    // The block frees this document before tinygltf parses the text again, so the two are not held
    // at once.
    JsonFile doc;  // the scene reader's own limits: nesting, syntax
    std::vector<Diagnostic> problems;
    if (!doc.Parse(binary ? json : bytes, path, problems)) {
      // Relies on a failed parse having added at least one diagnostic. A line of 0 means no
      // position is known, and the prefix is left out.
      const Diagnostic& d = problems.front();
      return error = (d.line ? "line " + std::to_string(d.line) + ": " : std::string()) + d.message, false;
    }
    if (!CheckDocument(doc.Root(), rules, error)) return false;
  }
  tinygltf::TinyGLTF reader;
  // The callbacks get the address of `rules` and change it during the load, so it must outlive the
  // calls below.
  reader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &rules});
  reader.SetImageLoader(&IgnoreImage, nullptr);
  std::string problem, warn;
  const bool ok = binary ? reader.LoadBinaryFromMemory(&file.model, &problem, &warn,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       unsigned(bytes.size()), rules.base)
                         : reader.LoadASCIIFromString(&file.model, &problem, &warn, bytes.data(),
                                                      unsigned(bytes.size()), rules.base);
  if (!ok) {
    // A refusal by the callbacks is the real cause, so it goes ahead of tinygltf's message.
    if (!rules.refused.empty()) return error = rules.refused, false;
    return error = problem.empty() ? "is not a glTF 2.0 file" : OneLine(problem), false;
  }
  // With a limit of 100, a model file of 10 and buffers of 30, `left` ends at 60 and this gives
  // 40.
  file.bytes = limits.maxBytes - rules.left;
  return true;
}

// Joins the triangle primitives of one mesh and skips those of other modes, such as points, lines
// and strips. `out` is written only on success.
bool BuildMesh(const tinygltf::Model& model, int meshIndex, size_t maxVertices, Mesh& out, std::string& error) {
  if (meshIndex < 0 || size_t(meshIndex) >= model.meshes.size())
    return error = "has no mesh " + std::to_string(meshIndex) + " (it has " + std::to_string(model.meshes.size()) + ")",
           false;
  Mesh mesh;
  for (const tinygltf::Primitive& p : model.meshes[size_t(meshIndex)].primitives) {
    if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;
    Mesh part;
    // What earlier primitives have used is taken off: of 1000 corners with 700 used, 300 remain.
    // The minimum keeps the subtraction from wrapping.
    const size_t left = maxVertices - std::min(maxVertices, mesh.vertices.size());
    if (!ReadPrimitive(model, p, left, part, error)) {
      // Recognised by the word "budget" in the message, so the limit errors of ReadFloats,
      // ReadIndices and ReadPrimitive must keep that word.
      if (error.find("budget") != std::string::npos)
        error = "mesh " + std::to_string(meshIndex) + " has more than " + std::to_string(maxVertices) + " corners (" +
                error + ")";
      return false;
    }
    mesh.Append(part);
  }
  if (mesh.TriangleCount() == 0) return error = "mesh " + std::to_string(meshIndex) + " has no triangles", false;
  out = std::move(mesh);
  return true;
}

// tinygltf's own throws (bad_alloc, ...) are this file's fault, not the game's.
template <class F>
bool Guarded(const std::string& path, std::string* errorOut, F&& f) {
  // Runs `f` and turns a standard exception into an ordinary failure. The caller's string is
  // written only on failure, and may be null.
  std::string error;
  bool ok = false;
  try {
    ok = f(error);
  } catch (const std::exception& e) {
    error = std::string("cannot be read (") + e.what() + ")";
  }
  if (!ok && errorOut) *errorOut = path + ": " + error;
  return ok;
}

}  // namespace

// Deriving from ParsedFile lets the helpers above fill and read this nested type without knowing
// about GltfFile.
struct GltfFile::Parsed : ParsedFile {};

// The constructor and destructor stand after Parsed is complete, since destroying parsed_ needs
// its definition.
GltfFile::GltfFile() = default;
GltfFile::~GltfFile() = default;

bool GltfFile::Open(const std::string& path, const GltfLimits& limits, std::string* error) {
  path_ = path;
  // The old model goes first and the new one is stored only after success, so a failed Open leaves
  // nothing to read meshes from.
  parsed_.reset();
  auto parsed = std::make_unique<Parsed>();
  if (!Guarded(path, error, [&](std::string& why) { return Parse(path, limits, *parsed, why); })) return false;
  parsed_ = std::move(parsed);
  return true;
}

// Gives 0 when no file is open, including after a failed Open.
size_t GltfFile::BytesRead() const { return parsed_ ? parsed_->bytes : 0; }

// Leaves the parsed model unchanged, so it can be called again for other meshes without reading
// the file again.
bool GltfFile::ReadMesh(int meshIndex, size_t maxVertices, Mesh& out, std::string* error) const {
  if (!parsed_) {
    if (error) *error = path_ + ": cannot be read";
    return false;
  }
  return Guarded(path_, error,
                 [&](std::string& why) { return BuildMesh(parsed_->model, meshIndex, maxVertices, out, why); });
}

bool LoadGltfMesh(const std::string& path, int meshIndex, Mesh& out, std::string* error, const GltfLimits& limits) {
  GltfFile file;
  // If opening fails, ReadMesh is not called, so the reason given by Open is kept. The parsed
  // model is freed on return.
  return file.Open(path, limits, error) && file.ReadMesh(meshIndex, limits.maxVertices, out, error);
}

}  // namespace engine
