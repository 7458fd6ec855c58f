// glTF files made to hurt the game: counts and offsets that wrap past
// 2^64, nesting deep enough to overflow a parser, buffers that are FIFOs,
// sparse giants or files outside the assets folder, meshes far over the
// corner budget. Each is made here from the shipped tent model with one
// change, and each is refused with one line that starts with the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/mesh/gltf_mesh.h"
#include "support/fixture.h"

using namespace engine;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Adding 16 to this gives 2^64, which wraps to 0, so an unchecked "offset + length <= size" would
// accept it.
constexpr uint64_t kWraps = 18446744073709551600ull;    // 2^64 - 16
// Stands in the JSON document as an ordinary string; the test swaps it for real brackets once the
// document has become text.
constexpr const char* kDeep = "(20,000 nested lists)";  // written out as such in the file

// Parses the shipped model anew on each call, so a caller can change its copy without touching
// another case.
json Tent() {
  std::ifstream in(testing_support::SourceDir() + "/assets/models/tent.gltf");
  return json::parse(in);
}

// The tent's bytes in a file of their own beside the model.
void MoveBufferOut(json& g, const std::string& dir, const std::string& name) {
  // The buffer must still hold its data URI here. A second call on the same document would find a
  // file name instead.
  const std::string uri = g["buffers"][0]["uri"];
  const std::string prefix = "data:application/octet-stream;base64,";
  // The position of a character in this string is its 6-bit value.
  static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int have = 0;
  for (char c : uri.substr(prefix.size())) {
    if (c == '=') break;
    bits = bits << 6 | uint32_t(digits.find(c));
    // Each character adds 6 bits, and a byte leaves from the top once 8 are waiting. Over four
    // characters, have goes 6, 12 to 4, 10 to 2, 8 to 0, which yields three bytes. Bits already
    // written stay above the waiting ones, and the mask drops them.
    if ((have += 6) >= 8) bytes += char((bits >> (have -= 8)) & 0xff);
  }
  std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  // Just the uri changes; the declared byteLength stays and still has to match the bytes written.
  g["buffers"][0]["uri"] = name;
}

// A GLB file of `doc` with `bin` as its binary chunk (none when empty);
// `binLength` overrides the chunk's declared length.
std::string GlbText(std::string text, const std::string& bin, uint32_t binLength = 0) {
  while (text.size() % 4) text += ' ';
  // Copies the number in the host's byte order, which fits GLB's little-endian words on a
  // little-endian machine.
  auto word = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  std::string chunks = word(uint32_t(text.size())) + "JSON" + text;
  // The explicit length of 4 keeps the NUL that ends the chunk type; a plain literal would stop
  // before it.
  if (!bin.empty()) chunks += word(binLength ? binLength : uint32_t(bin.size())) + std::string("BIN\0", 4) + bin;
  // The total is the 12 header bytes plus the chunks as really built, so an overridden binLength
  // disagrees with it on purpose.
  return "glTF" + word(2) + word(uint32_t(12 + chunks.size())) + chunks;
}

// For documents that can exist as a json value. Text nested too deep for that goes to GlbText
// directly.
std::string Glb(const json& doc, const std::string& bin, uint32_t binLength = 0) {
  return GlbText(doc.dump(), bin, binLength);
}

// One hostile file: change edits a fresh tent and may put more files into the models folder. A
// null change writes no model at all. The error is a part of the expected message, not the whole.
struct Case {
  const char* what;
  const char* file;  // written into the case's assets folder, under models/
  std::function<void(json&, const std::string& models)> change;
  const char* error;
  // Raising the budget to the maximum lets a huge count get as far as the range arithmetic. At 12
  // bytes a corner, 6148914691236517206 * 12 wraps to 8, which would look as if it fitted the
  // view.
  size_t maxVertices = GltfLimits().maxVertices;
};

// Counts over the budget, and (with the budget out of the way) counts,
// offsets and strides whose products and sums wrap: checked arithmetic.
const Case kCases[] = {
    {"a count of 6148914691236517206 corners", "count.gltf",
     [](json& g, const std::string&) { g["accessors"][0]["count"] = 6148914691236517206ull; },
     "more than 262144 corners"},
    {"the same count with no budget: count * stride wraps", "count.gltf",
     [](json& g, const std::string&) { g["accessors"][0]["count"] = 6148914691236517206ull; },
     "an accessor reaches past its buffer view", std::numeric_limits<size_t>::max()},
    {"an index count that wraps", "indices.gltf",
     [](json& g, const std::string&) { g["accessors"][2]["count"] = 9223372036854775809ull; },
     "an accessor reaches past its buffer view", std::numeric_limits<size_t>::max()},
    {"a buffer view's byteOffset that wraps", "view.gltf",
     [](json& g, const std::string&) { g["bufferViews"][0]["byteOffset"] = kWraps; }, "buffer view 0 reaches past"},
    {"an accessor's byteOffset that wraps", "accessor.gltf",
     [](json& g, const std::string&) { g["accessors"][1]["byteOffset"] = kWraps; },
     "an accessor reaches past its buffer view"},
    {"a buffer view longer than its buffer", "long.gltf",
     [](json& g, const std::string&) { g["bufferViews"][2]["byteLength"] = 4096; }, "buffer view 2 reaches past"},
    {"extras 20,000 levels deep", "deep.gltf", [](json& g, const std::string&) { g["meshes"][0]["extras"] = kDeep; },
     "nesting deeper than 128 levels"},
    {"a buffer that is a FIFO", "fifo.gltf",
     [](json& g, const std::string& dir) {
       // No process writes to this FIFO, so a loader that opened it for reading would wait
       // forever.
       g["buffers"][0]["uri"] = "tent.bin";
       ::mkfifo((dir + "/tent.bin").c_str(), 0600);
     },
     "its buffer tent.bin cannot be used: it is not a regular file"},
    {"an 8 GiB sparse buffer declared as 216 bytes", "big.gltf",
     [](json& g, const std::string& dir) {
       std::ofstream(dir + "/big.bin") << "x";
       // The cast comes before the shift because 8 << 30 is 2^33, too large for a 32-bit int.
       fs::resize_file(dir + "/big.bin", uint64_t(8) << 30);
       // The declared byteLength is left at the tent's 216, and the expected message shows that
       // this number is the limit for the file.
       g["buffers"][0]["uri"] = "big.bin";
     },
     "its buffer big.bin cannot be used: it is larger than the limit of 216 bytes"},
    {"buffers that declare more than 32 MB", "greedy.gltf",
     [](json& g, const std::string&) {
       // Each of the two declares 20 MiB and would fit alone; together they pass the limit.
       // Neither file is created, so the sum has to be checked before a missing file is reported.
       g["buffers"].push_back({{"byteLength", 20u << 20}, {"uri", "a.bin"}});
       g["buffers"].push_back({{"byteLength", 20u << 20}, {"uri", "b.bin"}});
     },
     "its buffers declare more than 32 MB"},
    {"a buffer outside the assets folder", "passwd.gltf",
     [](json& g, const std::string&) { g["buffers"][0]["uri"] = "../../../../etc/passwd"; },
     "buffer 0 names \"../../../../etc/passwd\", which is not a file inside the assets folder"},
    {"the same, written %2e%2e", "escaped.gltf",
     [](json& g, const std::string&) { g["buffers"][0]["uri"] = "%2e%2e/%2e%2e/%2e%2e/etc/passwd"; },
     "which is not a file inside the assets folder"},
    {"an absolute buffer path", "absolute.gltf",
     [](json& g, const std::string&) { g["buffers"][0]["uri"] = "/etc/passwd"; },
     "which is not a file inside the assets folder"},
    {"a buffer that is a link out of the assets folder", "linked.gltf",
     [](json& g, const std::string& dir) {
       // The uri is a plain name beside the model, so looking at its text finds nothing wrong; the
       // way out shows when the link is resolved.
       fs::create_symlink("/etc/passwd", dir + "/linked.bin");
       g["buffers"][0]["uri"] = "linked.bin";
     },
     "buffer 0 names \"linked.bin\", which is not a file inside the assets folder"},
    {"an image whose buffer view lies past its buffer", "image.gltf",
     [](json& g, const std::string&) {
       // Offset plus length is exactly 2^64 and wraps to 0. The image refers to this entry as view
       // 3, so the tent must have three views of its own.
       g["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", kWraps}, {"byteLength", 16}});
       g["images"] = json::array({{{"bufferView", 3}, {"mimeType", "image/png"}}});
     },
     "an image's buffer view reaches past its buffer"},
    {"20,000 primitives sharing one accessor", "primitives.gltf",
     [](json& g, const std::string&) {
       json& prims = g["meshes"][0]["primitives"];
       // The accessor stays small, and the corners add up over the primitives: at 14 each, 20,001
       // of them would already make 280,014.
       for (int i = 0; i < 20000; ++i) prims.push_back(prims[0]);
     },
     "mesh 0 has more than 262144 corners"},
    {"a missing file", "missing.gltf", nullptr, "cannot be read: it does not exist"},
};

TEST(GltfFiles, HostileFilesAreRefusedWithOneLineNamingTheFile) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string dir = testing_support::TempDir("gltf-hostile"), models = dir + "/models";
    // The folder has to exist before change runs, since some cases put a FIFO, a link or a large
    // file in it.
    fs::create_directories(models);
    const std::string path = models + "/" + c.file;
    if (c.change) {
      json g = Tent();
      c.change(g, models);
      std::string text = g.dump();  // nesting a document 20,000 deep would take the test's own stack
      // The search includes the quotes around the marker, hence the + 2 in the replaced length:
      // the brackets land as a bare JSON array, not inside a string.
      if (auto at = text.find('"' + std::string(kDeep) + '"'); at != std::string::npos)
        text.replace(at, std::strlen(kDeep) + 2, std::string(20000, '[') + std::string(20000, ']'));
      std::ofstream(path) << text;
    }
    GltfLimits limits;
    // The boundary is the folder above models, so a buffer beside the model is inside it.
    limits.folder = dir;
    limits.maxVertices = c.maxVertices;
    Mesh mesh;
    std::string error;
    EXPECT_FALSE(LoadGltfMesh(path, 0, mesh, &error, limits));
    // Searching backwards from position 0 can match just there, so this checks that the message
    // starts with the path.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // A refused file must not leave part of its triangles in the caller's mesh.
    EXPECT_EQ(mesh.TriangleCount(), 0u);
    fs::remove_all(dir);
  }
}

TEST(GltfFiles, AModelFileThatIsALinkOutOfTheAssetsFolderIsNotRead) {
  const std::string dir = testing_support::TempDir("gltf-link"), outside = testing_support::TempDir("gltf-outside");
  fs::create_directories(dir + "/models");
  // The target is an intact model, so the link is the one reason to refuse it.
  std::ofstream(outside + "/tent.gltf") << Tent().dump();
  fs::create_symlink(outside + "/tent.gltf", dir + "/models/tent.gltf");
  GltfLimits limits;
  limits.folder = dir;
  Mesh mesh;
  std::string error;
  EXPECT_FALSE(LoadGltfMesh(dir + "/models/tent.gltf", 0, mesh, &error, limits));
  EXPECT_EQ(error, dir + "/models/tent.gltf: is a link to " + outside +
                       "/tent.gltf, outside the assets folder; it is "
                       "not read");
}

TEST(GltfFiles, GlbFilesAreReadAndTheirChunksChecked) {
  const std::string dir = testing_support::TempDir("gltf-glb");
  json g = Tent();
  // Used here as a decoder: the tent's bytes go to a file and are read back as the binary chunk.
  MoveBufferOut(g, dir, "tent.bin");
  std::ifstream in(dir + "/tent.bin", std::ios::binary);
  const std::string bin((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // In a GLB file, a first buffer without a uri means the binary chunk.
  g["buffers"][0].erase("uri");
  struct GlbCase {
    const char* what;
    std::string bytes;
    // The second case overstates the length of the binary chunk. The third overwrites bytes 12 to
    // 15, the JSON chunk's length right after the 12-byte header, with 2^31 - 1.
    const char* error;  // nullptr: it loads
  } cases[] = {
      {"the tent as one GLB file", Glb(g, bin), nullptr},
      {"a binary chunk longer than the file", Glb(g, bin, 1u << 20), "binary chunk does not fit the file"},
      {"a JSON chunk longer than the file", Glb(g, bin).replace(12, 4, std::string("\xff\xff\xff\x7f", 4)),
       "chunks do not fit the file"},
      {"extras 20,000 levels deep in the JSON chunk", "", "nesting deeper than 128 levels"},
      {"a GLB buffer outside the assets folder", "", "which is not a file inside the assets folder"},
  };
  std::string deep = g.dump();
  // Inserts before the closing brace of the document. The leading comma is right because the
  // object already has members.
  deep.insert(deep.size() - 1, ",\"extras\":" + std::string(20000, '[') + std::string(20000, ']'));
  // The indices 3 and 4 rely on the order of the table above, whose last two entries leave their
  // bytes empty until here.
  cases[3].bytes = GlbText(deep, bin);
  json outside = g;
  // The binary chunk is still present, but a uri on the buffer takes the same folder check as in a
  // .gltf file.
  outside["buffers"][0]["uri"] = "../../etc/passwd";
  cases[4].bytes = Glb(outside, bin);
  for (const GlbCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir + "/tent.glb";
    // The cases share one path, so the file is cut to nothing first and no bytes of a longer case
    // remain.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    GltfLimits limits;
    limits.folder = dir;
    Mesh mesh;
    std::string error;
    EXPECT_EQ(LoadGltfMesh(path, 0, mesh, &error, limits), c.error == nullptr) << error;
    if (c.error) {
      EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      // Eight triangles are the whole tent, which shows that the binary chunk was really used.
      EXPECT_EQ(mesh.TriangleCount(), 8u);
    }
  }
  fs::remove_all(dir);
}

// What a harmless model names still loads: its buffer as a data URI (the
// shipped tent) or as a file beside it inside the assets folder. Images
// are never opened, wherever they point (a FIFO would hang the test).
TEST(GltfFiles, BuffersInsideTheFolderAndDataUrisStillLoad) {
  const std::string dir = testing_support::TempDir("gltf-fine");
  fs::create_directories(dir + "/models");
  json g = Tent();
  // The three files are snapshots of one changing document, so the order matters: this one is
  // written while the buffer is still a data URI and no images are listed.
  std::ofstream(dir + "/models/data.gltf") << g.dump();
  ASSERT_EQ(::mkfifo((dir + "/models/skin.png").c_str(), 0600), 0);
  g["images"] = json::array({{{"uri", "skin.png"}}, {{"uri", "../../../../etc/passwd"}}});
  std::ofstream(dir + "/models/images.gltf") << g.dump();
  // Runs after images.gltf is written, so that file keeps its data URI, while file.gltf has the
  // images and the separate buffer.
  MoveBufferOut(g, dir + "/models", "tent.bin");
  std::ofstream(dir + "/models/file.gltf") << g.dump();
  for (const char* file : {"data.gltf", "images.gltf", "file.gltf"}) {
    SCOPED_TRACE(file);
    GltfLimits limits;
    limits.folder = dir;
    Mesh mesh;
    std::string error;
    EXPECT_TRUE(LoadGltfMesh(dir + "/models/" + file, 0, mesh, &error, limits)) << error;
    EXPECT_EQ(mesh.TriangleCount(), 8u);
  }
  fs::remove_all(dir);
}

}  // namespace
