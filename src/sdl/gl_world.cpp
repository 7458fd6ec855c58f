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

namespace sdlfront {

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

struct GpuMesh {
  GLuint buffer = 0, elements = 0;
  GLsizei indices = 0;
  bool twoSided = false;
  // What the mesh looked like when uploaded, to notice a different mesh
  // at the same address.
  size_t vertexCount = 0, indexCount = 0;
  float radius = 0;  // of the sphere around the origin holding the mesh
  int unusedFrames = 0;
};

constexpr int kFloatsPerVertex = 12;  // position, normal, colour, texture coordinate
constexpr int kBatchFloats = 10;      // position, normal, colour

// A material's pattern in GL, remade when the texture is regenerated.
struct GpuTexture {
  GLuint id = 0;
  uint32_t generation = 0;
  int width = 0, height = 0;
  int unusedFrames = 0;
};

// The world program's uniforms, looked up once.
struct WorldProgram {
  GLuint id = 0;
  GLint uViewModel = -1, uProjection = -1, uNormal = -1, uColor = -1, uToLight = -1, uLight = -1, uAmbient = -1,
        uFog = -1, uFogMost = -1, uTwoSided = -1, uTexture = -1, uUvTransform = -1;
  bool Link(const char* defines, std::string* why) {
    id = LinkProgram(kWorldVertex, kWorldFragment, why, defines);
    if (!id) return false;
    uViewModel = glGetUniformLocation(id, "uViewModel");
    uProjection = glGetUniformLocation(id, "uProjection");
    uNormal = glGetUniformLocation(id, "uNormal");
    uColor = glGetUniformLocation(id, "uColor");
    uToLight = glGetUniformLocation(id, "uToLight");
    uLight = glGetUniformLocation(id, "uLight");
    uAmbient = glGetUniformLocation(id, "uAmbient");
    uFog = glGetUniformLocation(id, "uFog");
    uFogMost = glGetUniformLocation(id, "uFogMost");
    uTwoSided = glGetUniformLocation(id, "uTwoSided");
    uTexture = glGetUniformLocation(id, "uTexture");
    uUvTransform = glGetUniformLocation(id, "uUvTransform");
    return true;
  }
};

void Upload(GpuMesh& g, const engine::Mesh& m) {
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
  g.vertexCount = m.vertices.size();
  g.indexCount = m.indices.size();
  g.radius = 0;
  for (const engine::MeshVertex& c : m.vertices) g.radius = std::max(g.radius, c.position.Length());
}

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
    Vec3 n = Vec3::Cross(t.b - t.a, t.c - t.a).Normalized();
    m.Triangle(m.Add(t.a, n), m.Add(t.b, n), m.Add(t.c, n));
  }
  return m;
}

// Drawn with its texture: a model part whose material has a pattern. A
// one-colour texture is its mean colour exactly, so such parts stay in
// the batch.
bool Textured(const WorldItem& it) {
  return it.texture && it.mesh && it.texture->pattern != engine::TexturePattern::Solid;
}

struct Placed {
  const WorldItem* item;
  Mat4 viewModel;
  float depth;
};

}  // namespace

struct GlWorld::Impl {
  WorldProgram world, textured;
  GLuint sky = 0, vertexArray = 0, skyBuffer = 0;
  GLint uSkyBottom = -1, uSkyTop = -1;
  std::map<const engine::Texture*, GpuTexture> textures;
  GpuMesh meshes[6];
  engine::Mesh cpuMeshes[6];  // the same, for batching
  std::map<const engine::Mesh*, GpuMesh> models;
  GLuint batchBuffer = 0;
  std::vector<float> batch;
  GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
  int width = 0, height = 0;

  bool Build(std::string* why) {
    // An error SDL's renderer left pending is not the world's.
    while (glGetError() != GL_NO_ERROR) {}
    if (!world.Link(nullptr, why)) return false;
    if (!textured.Link("#define TEXTURED\n", why)) return false;
    sky = LinkProgram(kSkyVertex, kSkyFragment, why);
    if (!sky) return false;
    uSkyBottom = glGetUniformLocation(sky, "uBottom");
    uSkyTop = glGetUniformLocation(sky, "uTop");
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    for (int s = 0; s < 6; ++s) {
      const MeshData& data = BuiltInMesh(static_cast<MeshShape>(s));
      cpuMeshes[s] = FlatMesh(data);
      Upload(meshes[s], cpuMeshes[s]);
      meshes[s].twoSided = data.twoSided;
    }
    glGenBuffers(1, &batchBuffer);
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &skyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    return glGetError() == GL_NO_ERROR || (why && (*why = "GL error while setting up", false));
  }

  // The framebuffer the size of the screen area, made or remade.
  bool Target(int w, int h) {
    if (framebuffer && w == width && h == height) return true;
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
    for (auto& [k, t] : textures)
      if (t.id) glDeleteTextures(1, &t.id);
    if (skyBuffer) glDeleteBuffers(1, &skyBuffer);
    if (batchBuffer) glDeleteBuffers(1, &batchBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    if (world.id) glDeleteProgram(world.id);
    if (textured.id) glDeleteProgram(textured.id);
    if (sky) glDeleteProgram(sky);
  }

  // The buffers of a model part's mesh, uploaded on first use.
  const GpuMesh& ModelMesh(const engine::Mesh& m) {
    GpuMesh& g = models[&m];
    if (!g.buffer || g.vertexCount != m.vertices.size() || g.indexCount != m.indices.size()) Upload(g, m);
    g.unusedFrames = 0;
    return g;
  }
  // The GL texture of a material's pattern (bound on unit 0), made on first
  // use and again when its pixels were built anew; 0 without pixels.
  GLuint TextureOf(const engine::Texture& t) {
    const int w = t.width, h = t.height;
    const auto& px = t.Pixels();
    if (w <= 0 || h <= 0 || px.size() != size_t(w) * size_t(h) * 4) return 0;
    GpuTexture& g = textures[&t];
    g.unusedFrames = 0;
    glActiveTexture(GL_TEXTURE0);
    if (g.id && g.generation == t.Id().generation && g.width == w && g.height == h) {
      glBindTexture(GL_TEXTURE_2D, g.id);
      return g.id;
    }
    if (!g.id) glGenTextures(1, &g.id);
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
    return g.id;
  }

  // Meshes not drawn for a while may be gone with their model.
  void ForgetUnused() {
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

  // Opaque one-sided meshes in one draw: corners moved into view space
  // and normals into the world on the CPU, the item's colour in each
  // corner. Thousands of small draws cost llvmpipe far more than this.
  size_t DrawBatch(const std::vector<Placed>& list, bool orthographic) {
    batch.clear();
    for (const Placed& d : list) {
      const WorldItem& it = *d.item;
      const engine::Mesh& m = it.mesh ? *it.mesh : cpuMeshes[static_cast<int>(it.shape)];
      const Vec3 s = it.scale;
      auto inv = [](float v) { return std::fabs(v) < 1e-8f ? 0.0f : 1 / v; };
      const Vec3 nx = it.rotation * Vec3{inv(s.x), 0, 0}, ny = it.rotation * Vec3{0, inv(s.y), 0},
                 nz = it.rotation * Vec3{0, 0, inv(s.z)};
      const Mat4& v = d.viewModel;
      const bool mirrored = s.x * s.y * s.z < 0;
      auto toView = [&](Vec3 p) {
        return Vec3{v[0] * p.x + v[4] * p.y + v[8] * p.z + v[12], v[1] * p.x + v[5] * p.y + v[9] * p.z + v[13],
                    v[2] * p.x + v[6] * p.y + v[10] * p.z + v[14]};
      };
      for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        // A mirroring scale turns the winding round: put it back.
        const engine::MeshVertex* c[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + (mirrored ? 2 : 1)]],
                                          &m.vertices[m.indices[t + (mirrored ? 1 : 2)]]};
        const Vec3 p[3] = {toView(c[0]->position), toView(c[1]->position), toView(c[2]->position)};
        // Faces turned away are dropped here: llvmpipe would shade their
        // corners and set them up before culling them.
        const Vec3 face = Vec3::Cross(p[1] - p[0], p[2] - p[0]);
        if ((orthographic ? face.z : Vec3::Dot(face, p[0])) >= 0) continue;
        for (int k = 0; k < 3; ++k) {
          const Vec3 n = c[k]->normal;
          const Color col = m.hasColors ? Color{it.color.r * c[k]->color.r, it.color.g * c[k]->color.g,
                                                it.color.b * c[k]->color.b, it.color.a * c[k]->color.a}
                                        : it.color;
          batch.insert(batch.end(), {p[k].x, p[k].y, p[k].z, nx.x * n.x + ny.x * n.y + nz.x * n.z,
                                     nx.y * n.x + ny.y * n.y + nz.y * n.z, nx.z * n.x + ny.z * n.y + nz.z * n.z, col.r,
                                     col.g, col.b, std::min(1.0f, col.a)});
        }
      }
    }
    if (batch.empty()) return 0;
    static const float kIdentity4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUseProgram(world.id);
    glUniformMatrix4fv(world.uViewModel, 1, GL_FALSE, kIdentity4);
    glUniformMatrix3fv(world.uNormal, 1, GL_FALSE, kIdentity3);
    glUniform4f(world.uColor, 1, 1, 1, 1);
    glUniform1i(world.uTwoSided, 0);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    const GLsizei stride = kBatchFloats * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, batchBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.size() * sizeof(float)), batch.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    const auto corners = GLsizei(batch.size() / kBatchFloats);
    glDrawArrays(GL_TRIANGLES, 0, corners);
    return size_t(corners / 3);
  }

  void Sky(Color bottom, Color top) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(sky);
    glUniform4f(uSkyBottom, bottom.r, bottom.g, bottom.b, 1);
    glUniform4f(uSkyTop, top.r, top.g, top.b, 1);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glEnableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
};

std::unique_ptr<GlWorld> GlWorld::Create(SDL_Renderer* renderer, std::string* why) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strcmp(info.name, "opengles2") != 0) {
    if (why) *why = std::string("the renderer is ") + (info.name ? info.name : "unknown") + ", not OpenGL ES";
    return nullptr;
  }
  SDL_RenderFlush(renderer);
  if (!MakeRendererContextCurrent(renderer)) {
    if (why) *why = "the renderer's GL context is not known";
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
    if (why) *why = std::string("OpenGL ES 3 is needed, the context is ") + (version ? version : "unknown");
    return nullptr;
  }
  std::unique_ptr<GlWorld> w(new GlWorld(renderer));
  GlSavedState saved;
  if (!w->impl_->Build(why)) return nullptr;
  return w;
}

GlWorld::GlWorld(SDL_Renderer* renderer) : renderer_(renderer), impl_(std::make_unique<Impl>()) {}

GlWorld::~GlWorld() {
  SDL_RenderFlush(renderer_);
  if (!MakeRendererContextCurrent(renderer_)) return;
  GlSavedState saved;
  impl_->Release();
}

size_t GlWorld::Draw(const std::vector<GlCameraPass>& passes, const WorldLighting& light,
                     const std::vector<WorldItem>& items, const Letterbox& box) {
  SDL_RenderFlush(renderer_);
  if (!MakeRendererContextCurrent(renderer_)) return 0;
  GlSavedState saved;
  Impl& g = *impl_;
  const int w = std::max(1, NearestPixel(1280 * box.scale)), h = std::max(1, NearestPixel(720 * box.scale));
  if (!g.Target(w, h)) return 0;
  glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
  glBindVertexArray(g.vertexArray);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Without a light the world would be ambient-only and murky; a soft
  // light from above and behind the viewer keeps shapes readable.
  const Vec3 dir = light.hasLight ? light.direction.Normalized() : Vec3{0.35f, -0.8f, 0.5f}.Normalized();
  const Color lc = light.hasLight ? light.color : Color::White();
  const float intensity = light.hasLight ? light.intensity : 0.9f;

  size_t triangles = 0;
  bool first = true;
  for (const GlCameraPass& pass : passes) {
    const int vx = NearestPixel(pass.viewX * float(w)), vy = NearestPixel(pass.viewY * float(h));
    const int vw = std::max(1, NearestPixel(pass.viewW * float(w))),
              vh = std::max(1, NearestPixel(pass.viewH * float(h)));
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GlClear clear = pass.clear;
    if (first && (clear == GlClear::Depth || clear == GlClear::Nothing)) clear = GlClear::Color;
    first = false;
    switch (clear) {
      case GlClear::Sky:
        g.Sky(pass.skyBottom, pass.skyTop);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case GlClear::Color:
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case GlClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
      case GlClear::Nothing: break;
    }
    const float aspect = (pass.viewW * 1280.0f) / std::max(1e-4f, pass.viewH * 720.0f);
    const Mat4 view = ViewMatrix(pass.view), proj = Projection(pass.view, aspect);
    std::vector<Placed> opaque, transparent, batched;
    const float halfH = pass.view.orthographic ? std::max(pass.view.orthographicSize, 1e-4f)
                                               : std::tan(pass.view.fieldOfView * engine::kDeg2Rad * 0.5f);
    const float halfW = halfH * aspect;
    const float nearZ = std::max(pass.view.nearClip, 1e-3f), farZ = pass.view.farClip;
    for (const WorldItem& it : items) {
      if (it.color.a <= 0.002f) continue;
      Vec3 s = it.scale;
      Mat4 model = Affine(it.rotation * Vec3{s.x, 0, 0}, it.rotation * Vec3{0, s.y, 0}, it.rotation * Vec3{0, 0, s.z},
                          it.position);
      Mat4 vm = Multiply(view, model);
      const GpuMesh& mesh = it.mesh ? g.ModelMesh(*it.mesh) : g.meshes[static_cast<int>(it.shape)];
      // Whole meshes outside the view are left out before GL sees them.
      const float r = mesh.radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
      const float x = vm[12], y = vm[13], z = vm[14];
      if (z + r < nearZ || z - r > farZ) continue;
      if (pass.view.orthographic) {
        if (std::fabs(x) - r > halfW || std::fabs(y) - r > halfH) continue;
      } else {
        const float rw = r * std::sqrt(1 + halfW * halfW), rh = r * std::sqrt(1 + halfH * halfH);
        if (std::fabs(x) - rw > z * halfW || std::fabs(y) - rh > z * halfH) continue;
      }
      if (it.color.a < 0.998f) transparent.push_back({&it, vm, z});
      else if (mesh.twoSided || Textured(it)) opaque.push_back({&it, vm, z});
      else batched.push_back({&it, vm, z});
    }
    // Far to near, so each see-through surface blends over what is behind.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

    for (const WorldProgram* p : {&g.textured, &g.world}) {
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
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glDisableVertexAttribArray(3);  // only textured draws read coordinates
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    auto drawAll = [&](const std::vector<Placed>& list) {
      for (const Placed& d : list) {
        const WorldItem& it = *d.item;
        const GpuMesh& mesh = it.mesh ? g.ModelMesh(*it.mesh) : g.meshes[static_cast<int>(it.shape)];
        Vec3 s = it.scale;
        auto inv = [](float v) { return std::fabs(v) < 1e-8f ? 0.0f : 1 / v; };
        Vec3 nx = it.rotation * Vec3{inv(s.x), 0, 0}, ny = it.rotation * Vec3{0, inv(s.y), 0},
             nz = it.rotation * Vec3{0, 0, inv(s.z)};
        const float normal[9] = {nx.x, nx.y, nx.z, ny.x, ny.y, ny.z, nz.x, nz.y, nz.z};
        // The view keeps handedness, so faces seen clockwise on the screen
        // face the camera; a mirroring scale turns them round.
        const bool mirrored = s.x * s.y * s.z < 0;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        if (mesh.twoSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        // A pattern shows on a part's own texture coordinates; without
        // them (the built-in shapes) it stays the material's mean colour.
        const GLuint texture = Textured(it) ? g.TextureOf(*it.texture) : 0;
        const WorldProgram& p = texture ? g.textured : g.world;
        const Color col = texture ? it.plainColor : it.color;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.uViewModel, 1, GL_FALSE, d.viewModel.data());
        glUniformMatrix3fv(p.uNormal, 1, GL_FALSE, normal);
        glUniform4f(p.uColor, col.r, col.g, col.b, std::min(1.0f, it.color.a));
        glUniform1i(p.uTwoSided, mesh.twoSided ? 1 : 0);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.elements);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        if (texture) {
          glUniform4f(p.uUvTransform, it.textureScale.x, it.textureScale.y, it.textureOffset.x, it.textureOffset.y);
          glEnableVertexAttribArray(3);
          glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(10 * sizeof(float)));
        } else {
          glDisableVertexAttribArray(3);
        }
        glDrawElements(GL_TRIANGLES, mesh.indices, GL_UNSIGNED_INT, nullptr);
        triangles += size_t(mesh.indices / 3);
      }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Near first: hidden fragments then fail the depth test early.
    std::stable_sort(batched.begin(), batched.end(),
                     [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    triangles += g.DrawBatch(batched, pass.view.orthographic);
    drawAll(opaque);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    glDepthMask(GL_FALSE);
    drawAll(transparent);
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
  return triangles;
}

}  // namespace sdlfront
