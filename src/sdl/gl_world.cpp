#include "sdl/gl_world.h"

#include "sdl/gl_context.h"
#include "sdl/gl_matrix.h"
#include "sdl/gl_programs.h"
#include "sdl/gl_state.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

namespace sdlfront {

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

// Clears the bound target's colour (opaque) and depth (to the far plane)
// inside the scissor, leaving the context's clear colour to SDL
// (GlSavedState says why).
void ClearDepth() {
  const GLfloat far = 1;
  glClearBufferfv(GL_DEPTH, 0, &far);
}
void ClearColorAndDepth(Color c) {
  const GLfloat colour[4] = {c.r, c.g, c.b, 1};
  glClearBufferfv(GL_COLOR, 0, colour);
  ClearDepth();
}

// A mesh's copy on the GPU: its corners and triangles, uploaded once and
// again only when the mesh's version moves.
struct GpuMesh {
  GLuint buffer = 0, elements = 0;
  GLsizei indices = 0;
  bool twoSided = false;
  uint64_t version = 0;  // of the mesh when uploaded
  Vec3 center;           // of the sphere holding the mesh
  float radius = 0;
  int unusedFrames = 0;
};

// How far (in pixels of the target) the outline of a coarser copy of a
// round part may stray from its full mesh's: under half a pixel, edge
// pixels of small parts change a shade at most.
constexpr float kDetailPixels = 0.5f;

constexpr int kFloatsPerVertex = 12;  // position, normal, colour, texture coordinate
// What each drawn copy of a mesh brings along (attributes 4 to 11, one
// step per instance): the rows of its view-model matrix, the columns of
// its normal matrix, its colour and its material's tiling.
constexpr int kFloatsPerInstance = 29;
constexpr GLuint kFirstInstanceAttribute = 4, kInstanceAttributes = 8;

// A material's pattern in GL, remade when the texture is regenerated.
struct GpuTexture {
  GLuint id = 0;
  // The texture's generation at the last upload; a different one makes TextureOf upload again.
  uint32_t generation = 0;
  int width = 0, height = 0;
  int unusedFrames = 0;
};

// The world program's uniforms, looked up once.
struct WorldProgram {
  GLuint id = 0;
  GLint uProjection = -1, uToLight = -1, uLight = -1, uAmbient = -1, uFog = -1, uFogMost = -1, uTexture = -1;
  bool Link(const char* defines, std::string* why) {
    id = LinkProgram(kWorldVertex, kWorldFragment, why, defines);
    if (!id) return false;
    uProjection = glGetUniformLocation(id, "uProjection");
    uToLight = glGetUniformLocation(id, "uToLight");
    uLight = glGetUniformLocation(id, "uLight");
    uAmbient = glGetUniformLocation(id, "uAmbient");
    uFog = glGetUniformLocation(id, "uFog");
    uFogMost = glGetUniformLocation(id, "uFogMost");
    uTexture = glGetUniformLocation(id, "uTexture");
    return true;
  }
};

// Returns the bytes sent.
size_t Upload(GpuMesh& g, const engine::Mesh& m) {
  std::vector<float> v;
  v.reserve(m.vertices.size() * kFloatsPerVertex);
  for (const engine::MeshVertex& c : m.vertices) {
    Color col = m.hasColors ? c.color : Color::White();
    v.insert(v.end(), {c.position.x, c.position.y, c.position.z, c.normal.x, c.normal.y, c.normal.z, col.r, col.g,
                       col.b, col.a, c.uv.x, c.uv.y});
  }
  if (!g.buffer) glGenBuffers(1, &g.buffer);
  if (!g.elements) glGenBuffers(1, &g.elements);
  glBindBuffer(GL_ARRAY_BUFFER, g.buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.elements);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
  g.indices = GLsizei(m.indices.size());
  g.version = m.Version();
  const engine::Bounds b = m.GetBounds();
  g.center = b.Center();
  g.radius = 0;
  for (const engine::MeshVertex& c : m.vertices) g.radius = std::max(g.radius, (c.position - g.center).Length());
  return v.size() * sizeof(float) + m.indices.size() * sizeof(uint32_t);
}

// Needs the owning context current. The reset to zero names means a second call deletes nothing.
void Release(GpuMesh& g) {
  if (g.buffer) glDeleteBuffers(1, &g.buffer);
  if (g.elements) glDeleteBuffers(1, &g.elements);
  g = {};
}

// A built-in shape as a mesh with flat faces: every corner carries its
// face's normal, as the software path shades them.
engine::Mesh FlatMesh(const MeshData& data) {
  engine::Mesh m;
  for (const MeshTriangle& t : data.triangles) {
    // The corner order decides the side the normal points to: (0,0,0), (1,0,0), (0,1,0) gives
    // (0,0,1).
    Vec3 n = Vec3::Cross(t.b - t.a, t.c - t.a).Normalized();
    // Corners are not shared between triangles, since each one holds a single normal. The Add
    // calls may run in any order; each result still goes to its own corner.
    m.Triangle(m.Add(t.a, n), m.Add(t.b, n), m.Add(t.c, n));
  }
  return m;
}

// Drawn with its texture: a model part whose material has a pattern. A
// one-colour texture is its mean colour exactly, so such parts draw plain.
bool Textured(const WorldItem& it) {
  return it.texture && it.mesh && it.texture->pattern != engine::TexturePattern::Solid;
}

// An item in a camera's view, on its way to a draw.
struct Placed {
  const WorldItem* item;
  const GpuMesh* mesh;
  Mat4 viewModel;
  float depth;  // of the item's origin, in view
  GLuint texture;
  bool mirrored;
  // Copies drawn by one instanced draw share these.
  bool SameDraw(const Placed& o) const { return mesh == o.mesh && texture == o.texture && mirrored == o.mirrored; }
};

// One instanced draw: `count` copies of a mesh from `first` on in the
// pass's instance data.
struct Run {
  const Placed* look;  // the first copy, for the mesh and state
  GLsizei first, count;
};

// The instance data of a copy, as the world program reads it.
void AppendInstance(std::vector<float>& out, const Placed& d) {
  const WorldItem& it = *d.item;
  const Mat4& m = d.viewModel;
  const Vec3 s = it.scale;
  auto inv = [](float v) { return std::fabs(v) < 1e-8f ? 0.0f : 1 / v; };
  const Vec3 nx = it.rotation * Vec3{inv(s.x), 0, 0}, ny = it.rotation * Vec3{0, inv(s.y), 0},
             nz = it.rotation * Vec3{0, 0, inv(s.z)};
  // A pattern shows on a part's own texture coordinates; without one the
  // material's mean colour is the item's colour.
  const Color col = d.texture ? it.plainColor : it.color;
  for (size_t row = 0; row < 3; ++row) out.insert(out.end(), {m[row], m[4 + row], m[8 + row], m[12 + row]});
  out.insert(out.end(), {nx.x, nx.y, nx.z, ny.x, ny.y, ny.z, nz.x, nz.y, nz.z});
  out.insert(out.end(), {col.r, col.g, col.b, std::min(1.0f, it.color.a)});
  out.insert(out.end(), {it.textureScale.x, it.textureScale.y, it.textureOffset.x, it.textureOffset.y});
}

}  // namespace

struct GlWorld::Impl {
  // By [textured][two-sided].
  WorldProgram programs[2][2];
  GLuint sky = 0, vertexArray = 0, skyArray = 0, skyBuffer = 0, instanceBuffer = 0;
  GLint uSkyBottom = -1, uSkyTop = -1;
  std::map<const engine::Texture*, GpuTexture> textures;
  GpuMesh meshes[6];
  engine::Mesh shapeMeshes[6];
  std::unordered_map<const engine::Mesh*, GpuMesh> models;
  // Which copy of a round part each camera (the first few) drew last.
  static constexpr size_t kDetailPasses = 4;
  struct DetailChoice {
    uint64_t frame = 0;
    std::array<int8_t, kDetailPasses> level{};
  };
  std::unordered_map<const void*, DetailChoice> details;
  uint64_t frame = 0;  // frames drawn
  std::vector<float> instances;
  GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
  int width = 0, height = 0;
  GlWorldStats stats;
  // Mesa's llvmpipe sets triangles up on this thread and rasterises them
  // on its own threads once they are flushed: handing it the world in
  // parts lets both work at once. A GPU (a phone's tiler above all) wants
  // the whole frame in one go, so only llvmpipe gets the parts.
  size_t flushEvery = 0, unflushed = 0;

  bool Build(std::string* why) {
    // An error SDL's renderer left pending is not the world's.
    while (glGetError() != GL_NO_ERROR) {}
    const char* defines[2][2] = {{"", "#define TWO_SIDED\n"},
                                 {"#define TEXTURED\n", "#define TEXTURED\n#define TWO_SIDED\n"}};
    for (int t = 0; t < 2; ++t)
      for (int two = 0; two < 2; ++two)
        if (!programs[t][two].Link(defines[t][two], why)) return false;
    sky = LinkProgram(kSkyVertex, kSkyFragment, why);
    if (!sky) return false;
    uSkyBottom = glGetUniformLocation(sky, "uBottom");
    uSkyTop = glGetUniformLocation(sky, "uTop");
    const char* gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (gpu && std::strstr(gpu, "llvmpipe")) flushEvery = 12000;  // triangles: ~2 ms of set-up
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    for (int s = 0; s < 6; ++s) {
      const MeshData& data = BuiltInMesh(static_cast<MeshShape>(s));
      shapeMeshes[s] = FlatMesh(data);
      Upload(meshes[s], shapeMeshes[s]);
      meshes[s].twoSided = data.twoSided;
    }
    for (GLuint a = 0; a < kFirstInstanceAttribute + kInstanceAttributes; ++a) glEnableVertexAttribArray(a);
    for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + kInstanceAttributes; ++a)
      glVertexAttribDivisor(a, 1);
    glGenBuffers(1, &instanceBuffer);
    // The sky has a vertex array of its own: one attribute, no instances.
    glGenVertexArrays(1, &skyArray);
    glBindVertexArray(skyArray);
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &skyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    return glGetError() == GL_NO_ERROR || (why && (*why = "GL error while setting up", false));
  }

  // The framebuffer the size of the screen area, made or remade.
  bool Target(int w, int h) {
    if (framebuffer && w == width && h == height) return true;
    // The names are made once; a new size only gives the renderbuffers new storage.
    if (!framebuffer) {
      glGenFramebuffers(1, &framebuffer);
      glGenRenderbuffers(1, &colorBuffer);
      glGenRenderbuffers(1, &depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    width = w;
    height = h;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  void Release() {
    for (GpuMesh& m : meshes) sdlfront::Release(m);
    for (auto& [k, m] : models) sdlfront::Release(m);
    models.clear();
    for (auto& [k, t] : textures)
      if (t.id) glDeleteTextures(1, &t.id);
    textures.clear();
    if (skyBuffer) glDeleteBuffers(1, &skyBuffer);
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (skyArray) glDeleteVertexArrays(1, &skyArray);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    for (auto& row : programs)
      for (WorldProgram& p : row)
        if (p.id) glDeleteProgram(p.id);
    if (sky) glDeleteProgram(sky);
  }

  // The GPU copy of a model part's mesh, uploaded on first use and again
  // after the mesh changed (or another mesh took its place in memory).
  const GpuMesh& ModelMesh(const engine::Mesh& m) {
    GpuMesh& g = models[&m];
    if (!g.buffer || g.version != m.Version()) stats.uploadBytes += Upload(g, m);
    g.unusedFrames = 0;
    return g;
  }
  // The copy of a round part's mesh to draw at `pixels` per unit of the
  // mesh: the coarsest whose outline strays less than kDetailPixels from
  // the full mesh's. A part keeps its copy until that no longer holds or a
  // coarser one is well inside it, so a part at the switching distance
  // does not flicker between two.
  const GpuMesh& Detail(const WorldItem& it, size_t pass, float pixels) {
    const std::vector<engine::CoarserMesh>& coarser = *it.coarser;
    int fits = 0, wellInside = 0;
    for (size_t k = 0; k < coarser.size(); ++k) {
      const float stray = coarser[k].error * pixels;
      if (stray <= kDetailPixels) fits = int(k) + 1;
      if (stray <= kDetailPixels * 0.7f) wellInside = int(k) + 1;
    }
    int level = fits;
    if (it.key && pass < kDetailPasses) {
      DetailChoice& choice = details[it.key];
      if (choice.frame + 1 == frame || choice.frame == frame)
        level = std::clamp(int(choice.level[pass]), wellInside, fits);
      choice.frame = frame;
      choice.level[pass] = int8_t(level);
    }
    return level == 0 ? ModelMesh(*it.mesh) : ModelMesh(coarser[size_t(level) - 1].mesh);
  }
  // The GL texture of a material's pattern, made on first use and again
  // when its pixels were built anew; 0 without pixels.
  GLuint TextureOf(const engine::Texture& t) {
    const int w = t.width, h = t.height;
    const auto& px = t.Pixels();
    if (w <= 0 || h <= 0 || px.size() != size_t(w) * size_t(h) * 4) return 0;
    GpuTexture& g = textures[&t];
    g.unusedFrames = 0;
    if (g.id && g.generation == t.Id().generation && g.width == w && g.height == h) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Mipmaps keep fine stripes from shimmering on small, far parts.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    g.generation = t.Id().generation;
    g.width = w;
    g.height = h;
    stats.uploadBytes += px.size();
    return g.id;
  }

  // Copies not drawn for two seconds are let go: their mesh or texture
  // may be gone with its scene, and a mesh that comes back is uploaded
  // again.
  void ForgetUnused() {
    for (auto it = details.begin(); it != details.end();) {
      if (it->second.frame + 120 < frame) it = details.erase(it);
      else ++it;
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (++it->second.unusedFrames > 120) {
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = models.begin(); it != models.end();) {
      if (++it->second.unusedFrames > 120) {
        sdlfront::Release(it->second);
        it = models.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Sky(Color bottom, Color top) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(sky);
    glUniform4f(uSkyBottom, bottom.r, bottom.g, bottom.b, 1);
    glUniform4f(uSkyTop, top.r, top.g, top.b, 1);
    glBindVertexArray(skyArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(vertexArray);
    ++stats.draws;
  }

  // Draws the runs with the pass's instance data uploaded once; state is
  // set only where a run differs from the one before.
  void DrawRuns(const Run* from, const Run* to) {
    const GpuMesh* boundMesh = nullptr;
    const WorldProgram* program = nullptr;
    GLuint texture = 0;
    int frontFace = -1, cull = -1;
    const GLsizei vertexStride = kFloatsPerVertex * sizeof(float), instanceStride = kFloatsPerInstance * sizeof(float);
    for (const Run* run = from; run != to; ++run) {
      const Run& r = *run;
      const Placed& d = *r.look;
      const GpuMesh& mesh = *d.mesh;
      // The view keeps handedness, so faces seen clockwise on the screen
      // face the camera; a mirroring scale turns them round.
      if (frontFace != int(d.mirrored)) glFrontFace(d.mirrored ? GL_CCW : GL_CW), frontFace = int(d.mirrored);
      if (cull != int(!mesh.twoSided)) {
        mesh.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        cull = int(!mesh.twoSided);
      }
      const WorldProgram* p = &programs[d.texture ? 1 : 0][mesh.twoSided ? 1 : 0];
      if (p != program) glUseProgram(p->id), program = p;
      if (d.texture && d.texture != texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        texture = d.texture;
      }
      if (boundMesh != &mesh) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.elements);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vertexStride, nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<const void*>(6 * sizeof(float)));
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, vertexStride,
                              reinterpret_cast<const void*>(10 * sizeof(float)));
        boundMesh = &mesh;
      }
      // No base instance in OpenGL ES 3.0 or WebGL 2: the instance
      // attributes point at the run's first copy instead.
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
      const auto at = [&](int floats) {
        return reinterpret_cast<const void*>(size_t(r.first) * size_t(instanceStride) + size_t(floats) * sizeof(float));
      };
      for (GLuint row = 0; row < 3; ++row)
        glVertexAttribPointer(kFirstInstanceAttribute + row, 4, GL_FLOAT, GL_FALSE, instanceStride, at(int(row) * 4));
      for (GLuint col = 0; col < 3; ++col)
        glVertexAttribPointer(kFirstInstanceAttribute + 3 + col, 3, GL_FLOAT, GL_FALSE, instanceStride,
                              at(12 + int(col) * 3));
      glVertexAttribPointer(kFirstInstanceAttribute + 6, 4, GL_FLOAT, GL_FALSE, instanceStride, at(21));
      glVertexAttribPointer(kFirstInstanceAttribute + 7, 4, GL_FLOAT, GL_FALSE, instanceStride, at(25));
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indices, GL_UNSIGNED_INT, nullptr, r.count);
      ++stats.draws;
      stats.triangles += size_t(mesh.indices / 3) * size_t(r.count);
      unflushed += size_t(mesh.indices / 3) * size_t(r.count);
      if (flushEvery && unflushed >= flushEvery) {
        // Set up, not drawn yet: the raster threads start on it now.
        glFlush();
        unflushed = 0;
      }
    }
  }
};

// Returns null with a reason in why unless the renderer is SDL's GLES2 one and its context reports
// OpenGL ES 3 or later.
std::unique_ptr<GlWorld> GlWorld::Create(SDL_Renderer* renderer, std::string* why) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strcmp(info.name, "opengles2") != 0) {
    if (why) *why = std::string("the renderer is ") + (info.name ? info.name : "unknown") + ", not OpenGL ES";
    return nullptr;
  }
  // SDL queues its draw commands; they have to reach GL before other GL calls change the state
  // they rely on.
  SDL_RenderFlush(renderer);
  if (!MakeRendererContextCurrent(renderer)) {
    if (why) *why = "the renderer's GL context is not known";
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  // A version string starting "OpenGL ES 3.2" gives major 3 and passes; "OpenGL ES 2.0" gives 2
  // and is refused.
  if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
    if (why) *why = std::string("OpenGL ES 3 is needed, the context is ") + (version ? version : "unknown");
    return nullptr;
  }
  std::unique_ptr<GlWorld> w(new GlWorld(renderer));
  // Declared after w and so destroyed first: when Build fails, the state is restored before the
  // destructor of w releases its objects.
  GlSavedState saved;
  if (!w->impl_->Build(why)) return nullptr;
  return w;
}

GlWorld::GlWorld(SDL_Renderer* renderer) : renderer_(renderer), impl_(std::make_unique<Impl>()) {}

GlWorld::~GlWorld() {
  SDL_RenderFlush(renderer_);
  // The names mean something only in their own context, so without it nothing is deleted.
  if (!MakeRendererContextCurrent(renderer_)) return;
  GlSavedState saved;
  impl_->Release();
}

GlWorldStats GlWorld::Draw(const std::vector<GlCameraPass>& passes, const WorldLighting& light,
                           const std::vector<WorldItem>& items, const Letterbox& box) {
  SDL_RenderFlush(renderer_);
  if (!MakeRendererContextCurrent(renderer_)) return {};
  ResendClipRect(renderer_);  // the camera passes scissor their viewports
  GlSavedState saved;
  Impl& g = *impl_;
  g.stats = {};
  ++g.frame;
  const int w = std::max(1, NearestPixel(1280 * box.scale)), h = std::max(1, NearestPixel(720 * box.scale));
  if (!g.Target(w, h)) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
  glBindVertexArray(g.vertexArray);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  ClearColorAndDepth({0, 0, 0});

  // Without a light the world would be ambient-only and murky; a soft
  // light from above and behind the viewer keeps shapes readable.
  const Vec3 dir = light.hasLight ? light.direction.Normalized() : Vec3{0.35f, -0.8f, 0.5f}.Normalized();
  const Color lc = light.hasLight ? light.color : Color::White();
  const float intensity = light.hasLight ? light.intensity : 0.9f;

  bool first = true;
  std::vector<Placed> oneSided, otherOpaque, transparent;
  std::vector<Run> runs;
  for (size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
    const GlCameraPass& pass = passes[passIndex];
    const float aspect = (pass.viewW * 1280.0f) / std::max(1e-4f, pass.viewH * 720.0f);
    const Mat4 view = ViewMatrix(pass.view), proj = Projection(pass.view, aspect);
    const float halfH = pass.view.orthographic ? std::max(pass.view.orthographicSize, 1e-4f)
                                               : std::tan(pass.view.fieldOfView * engine::kDeg2Rad * 0.5f);
    const float halfW = halfH * aspect;
    const float nearZ = std::max(pass.view.nearClip, 1e-3f), farZ = pass.view.farClip;
    const int vx = NearestPixel(pass.viewX * float(w)), vy = NearestPixel(pass.viewY * float(h));
    const int vw = std::max(1, NearestPixel(pass.viewW * float(w))),
              vh = std::max(1, NearestPixel(pass.viewH * float(h)));
    oneSided.clear();
    otherOpaque.clear();
    transparent.clear();
    for (const WorldItem& it : items) {
      if (it.color.a <= 0.002f) continue;
      const Vec3 s = it.scale;
      const Mat4 model = Affine(it.rotation * Vec3{s.x, 0, 0}, it.rotation * Vec3{0, s.y, 0},
                                it.rotation * Vec3{0, 0, s.z}, it.position);
      const Mat4 vm = Multiply(view, model);
      const GpuMesh& full = it.mesh ? g.ModelMesh(*it.mesh) : g.meshes[static_cast<int>(it.shape)];
      // Whole meshes outside the view (their bounding sphere against the
      // view's sides, near and far) are left out before GL sees them.
      const Vec3 c = full.center;
      const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
      const float r = full.radius * largest;
      const float x = vm[0] * c.x + vm[4] * c.y + vm[8] * c.z + vm[12],
                  y = vm[1] * c.x + vm[5] * c.y + vm[9] * c.z + vm[13],
                  z = vm[2] * c.x + vm[6] * c.y + vm[10] * c.z + vm[14];
      if (z + r < nearZ || z - r > farZ) continue;
      if (pass.view.orthographic) {
        if (std::fabs(x) - r > halfW || std::fabs(y) - r > halfH) continue;
      } else {
        const float rw = r * std::sqrt(1 + halfW * halfW), rh = r * std::sqrt(1 + halfH * halfH);
        if (std::fabs(x) - rw > z * halfW || std::fabs(y) - rh > z * halfH) continue;
      }
      // Pixels per unit of the mesh where it comes nearest the camera.
      const float pixels =
          0.5f * float(vh) * largest / (pass.view.orthographic ? halfH : std::max(z - r, nearZ) * halfH);
      const GpuMesh& mesh = it.coarser && !it.coarser->empty() ? g.Detail(it, passIndex, pixels) : full;
      const GLuint texture = Textured(it) ? g.TextureOf(*it.texture) : 0;
      const Placed d{&it, &mesh, vm, vm[14], texture, s.x * s.y * s.z < 0};
      if (it.color.a < 0.998f) transparent.push_back(d);
      else if (mesh.twoSided || texture) otherOpaque.push_back(d);
      else oneSided.push_back(d);
    }
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GlClear clear = pass.clear;
    if (first && (clear == GlClear::Depth || clear == GlClear::Nothing)) clear = GlClear::Color;
    first = false;
    // A depth clear before nothing is drawn matters only to a later
    // camera that keeps the depth it finds.
    if (clear == GlClear::Depth && oneSided.empty() && otherOpaque.empty() && transparent.empty() &&
        std::none_of(passes.begin() + std::ptrdiff_t(passIndex) + 1, passes.end(),
                     [](const GlCameraPass& p) { return p.clear == GlClear::Nothing; }))
      clear = GlClear::Nothing;
    switch (clear) {
      case GlClear::Sky:
        g.Sky(pass.skyBottom, pass.skyTop);
        glDepthMask(GL_TRUE);
        ClearDepth();
        break;
      case GlClear::Color: ClearColorAndDepth(pass.clearColor); break;
      case GlClear::Depth: ClearDepth(); break;
      case GlClear::Nothing: break;
    }
    if (oneSided.empty() && otherOpaque.empty() && transparent.empty()) continue;

    // Opaque one-sided meshes near first (hidden fragments then fail the
    // depth test early), every copy of a mesh in one draw: the draws go
    // in order of their nearest copy, each draw's copies near first.
    std::stable_sort(oneSided.begin(), oneSided.end(),
                     [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    // Far to near, so each see-through surface blends over what is behind.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    runs.clear();
    g.instances.clear();
    auto add = [&](const Placed& d) {
      AppendInstance(g.instances, d);
      runs.push_back({&d, GLsizei(g.instances.size() / kFloatsPerInstance - 1), 1});
    };
    {
      std::vector<std::vector<const Placed*>> groups;
      std::unordered_map<const GpuMesh*, std::vector<size_t>> byMesh;  // groups of each mesh
      for (const Placed& d : oneSided) {
        std::vector<size_t>& mine = byMesh[d.mesh];
        auto same = std::find_if(mine.begin(), mine.end(), [&](size_t i) { return groups[i][0]->SameDraw(d); });
        if (same != mine.end()) {
          groups[*same].push_back(&d);
        } else {
          mine.push_back(groups.size());
          groups.push_back({&d});
        }
      }
      for (const auto& group : groups) {
        add(*group[0]);
        for (size_t k = 1; k < group.size(); ++k) {
          AppendInstance(g.instances, *group[k]);
          ++runs.back().count;
        }
      }
    }
    size_t opaqueEnd = runs.size();
    // Two-sided and patterned meshes keep the scene's order (floors lying
    // in one plane keep which one shows), see-through ones their sorted
    // order: neighbours that share a mesh share a draw.
    for (const std::vector<Placed>* list : {&otherOpaque, &transparent}) {
      const size_t from = runs.size();
      for (const Placed& d : *list) {
        if (runs.size() > from && runs.back().look->SameDraw(d)) {
          AppendInstance(g.instances, d);
          ++runs.back().count;
        } else {
          add(d);
        }
      }
      if (list == &otherOpaque) opaqueEnd = runs.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.instances.size() * sizeof(float)), g.instances.data(), GL_STREAM_DRAW);
    g.stats.uploadBytes += g.instances.size() * sizeof(float);

    for (auto& row : g.programs)
      for (const WorldProgram& program : row) {
        const WorldProgram* p = &program;
        glUseProgram(p->id);
        glUniformMatrix4fv(p->uProjection, 1, GL_FALSE, proj.data());
        glUniform3f(p->uToLight, -dir.x, -dir.y, -dir.z);
        glUniform3f(p->uLight, lc.r * intensity, lc.g * intensity, lc.b * intensity);
        glUniform3f(p->uAmbient, light.ambient.r, light.ambient.g, light.ambient.b);
        glUniform4f(p->uFog, light.fogColor.r, light.fogColor.g, light.fogColor.b,
                    light.fog ? std::max(0.0f, light.fogDensity) : 0.0f);
        glUniform1f(p->uFogMost, std::clamp(light.fogColor.a, 0.0f, 1.0f));
        glUniform1i(p->uTexture, 0);
      }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    g.DrawRuns(runs.data(), runs.data() + opaqueEnd);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    glDepthMask(GL_FALSE);
    g.DrawRuns(runs.data() + opaqueEnd, runs.data() + runs.size());
  }
  g.ForgetUnused();
  glDisable(GL_SCISSOR_TEST);
  // Into the renderer's target, where SDL draws the UI next (GL rows run
  // bottom up).
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, saved.DrawFramebuffer());
  const int x0 = NearestPixel(box.offsetX), top = NearestPixel(box.offsetY);
  const int y0 = box.targetHeight - top - h;
  glBlitFramebuffer(0, 0, w, h, x0, y0, x0 + w, y0 + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return g.stats;
}

}  // namespace sdlfront
