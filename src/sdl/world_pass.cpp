// Camera background and the 3D world from the render model.
#include <algorithm>
#include <map>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "sdl/frame_renderer.h"
#include "sdl/gl_world.h"
#include "sdl/world_raster.h"

namespace sdlfront {

using engine::Color;
using engine::Vec2;

// Declared ahead because GlPasses calls it before its definition, and outside the unnamed
// namespace so that both are the same function.
ViewCamera ViewOf(const engine::Camera& c);

namespace {

// Shown when no camera draws: a calm sky blue rather than black.
constexpr Color kNoCameraBackground{0.62f, 0.82f, 0.95f, 1};

MeshShape ShapeOf(engine::MeshKind k) {
  switch (k) {
    case engine::MeshKind::Box: return MeshShape::Box;
    case engine::MeshKind::Sphere: return MeshShape::Sphere;
    case engine::MeshKind::Capsule: return MeshShape::Capsule;
    case engine::MeshKind::Cylinder: return MeshShape::Cylinder;
    case engine::MeshKind::Plane: return MeshShape::Plane;
    case engine::MeshKind::Quad: return MeshShape::Quad;
  }
  return MeshShape::Box;
}

// Built-in shapes have no texture coordinates and the software path draws
// flat triangles, so there a texture shows as its mean colour.
Color MeanColor(const engine::Texture& t) {
  // Averaging reads every pixel, so the result is kept per texture address and generation; the
  // same address with a new generation is averaged again.
  static std::map<std::pair<const engine::Texture*, uint32_t>, Color> cache;
  auto key = std::make_pair(&t, t.Id().generation);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const auto& px = t.Pixels();
  double sum[4] = {0, 0, 0, 0};
  // Four values per pixel. Two pixels with red 255 and 0 sum to 255, and 255 / 2 / 255 gives 0.5.
  // A texture without pixels counts as white, which leaves the material's colour unchanged when
  // multiplied.
  size_t n = px.size() / 4;
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c) sum[c] += px[i * 4 + size_t(c)];
  Color mean =
      n ? Color{float(sum[0] / n / 255), float(sum[1] / n / 255), float(sum[2] / n / 255), float(sum[3] / n / 255)}
        : Color::White();
  // Checked before the insert, so the cache holds at most 257 entries, and entries of textures no
  // longer used go with the rest.
  if (cache.size() > 256) cache.clear();
  return cache[key] = mean;
}

// Multiplies the material's colour by its texture's mean, channel by channel: 0.5 red on a mean
// red of 0.5 gives 0.25. No material means white.
Color MaterialColor(const engine::Renderer& r) {
  const engine::Material* m = r.GetSharedMaterial();
  if (!m) return Color::White();
  Color c = m->color;
  if (const engine::Texture* t = m->mainTexture.Get()) {
    Color tc = MeanColor(*t);
    c = {c.r * tc.r, c.g * tc.g, c.b * tc.b, c.a * tc.a};
  }
  return c;
}

void Clear(DrawContext& ctx, Color c) {
  // Opaque whatever the camera's colour says, so the fill hides what is beneath it instead of
  // blending.
  c.a = 1;
  // Reference coordinates are 1280 by 720 with y up, so these two points are the top-left and
  // bottom-right corners of the picture.
  Vec2 a = ctx.box.ToTarget({0, 720}), b = ctx.box.ToTarget({1280, 0});
  ctx.painter.AddRect(a.x, a.y, b.x, b.y, c);
}

// The skybox material's sky: a gradient texture fades from its first
// colour at the bottom to its second at the top, tinted by the material's
// colour; any other material is a plain sky of its colour.
void SkyColors(const engine::Material& sky, Color& bottom, Color& top) {
  // Both ends start as the plain colour, so the early return below leaves a sky without a fade.
  bottom = top = sky.color;
  const engine::Texture* t = sky.mainTexture.Get();
  if (!t || t->pattern != engine::TexturePattern::Gradient) return;
  auto tint = [&](Color c) { return Color{c.r * sky.color.r, c.g * sky.color.g, c.b * sky.color.b, 1}; };
  bottom = tint(t->color);
  top = tint(t->secondColor);
}

void ClearSky(DrawContext& ctx, const engine::Material& sky) {
  Color bottom, top;
  SkyColors(sky, bottom, top);
  bottom.a = top.a = 1;
  Vec2 a = ctx.box.ToTarget({0, 720}), b = ctx.box.ToTarget({1280, 0});
  // The fade comes from the corner colours, blended across the two triangles, which share the
  // diagonal from top left to bottom right.
  Vertex tl{{a.x, a.y}, top}, tr{{b.x, a.y}, top}, bl{{a.x, b.y}, bottom}, br{{b.x, b.y}, bottom};
  ctx.painter.AddTriangle(tl, tr, br);
  ctx.painter.AddTriangle(tl, br, bl);
}

// Without render settings the defaults of WorldLighting stay. Only the first enabled directional
// light is used; other kinds are skipped and later directional ones are never reached.
WorldLighting Lighting(engine::Engine& e) {
  WorldLighting l;
  if (auto* rs = engine::RenderSettings::Of(e)) {
    l.ambient = rs->ambientLight;
    l.fog = rs->fog;
    l.fogColor = rs->fogColor;
    l.fogDensity = rs->fogDensity;
  }
  for (engine::Light* light : engine::Light::AllEnabled(e)) {
    if (light->lightType != engine::LightType::Directional) continue;
    l.hasLight = true;
    l.direction = light->GetTransform().Forward();
    l.color = light->color;
    l.intensity = light->intensity;
    break;
  }
  return l;
}

// Makes one pass per camera, in the order given, leaving out cameras whose viewport is empty after
// clamping.
std::vector<GlCameraPass> GlPasses(const std::vector<engine::Camera*>& cameras, engine::RenderSettings* settings) {
  std::vector<GlCameraPass> passes;
  for (engine::Camera* cam : cameras) {
    GlCameraPass p;
    p.view = ViewOf(*cam);
    p.clearColor = cam->backgroundColor;
    p.viewX = std::clamp(cam->viewportOrigin.x, 0.0f, 1.0f);
    p.viewY = std::clamp(cam->viewportOrigin.y, 0.0f, 1.0f);
    // The size is limited to what is left beyond the origin: an origin of 0.75 with a width of 0.5
    // gives 0.25. An origin of 1 or more leaves 0, and the pass is dropped below.
    p.viewW = std::clamp(cam->viewportSize.x, 0.0f, 1.0f - p.viewX);
    p.viewH = std::clamp(cam->viewportSize.y, 0.0f, 1.0f - p.viewY);
    switch (cam->clearFlags) {
      case engine::CameraClearFlags::Skybox:
        // A skybox camera without render settings or a sky material falls back to its background
        // colour.
        if (const engine::Material* sky = settings ? settings->skybox.Get() : nullptr) {
          p.clear = GlClear::Sky;
          SkyColors(*sky, p.skyBottom, p.skyTop);
        } else {
          p.clear = GlClear::Color;
        }
        break;
      case engine::CameraClearFlags::SolidColor: p.clear = GlClear::Color; break;
      case engine::CameraClearFlags::Depth: p.clear = GlClear::Depth; break;
      case engine::CameraClearFlags::Nothing: p.clear = GlClear::Nothing; break;
    }
    if (p.viewW > 0 && p.viewH > 0) passes.push_back(p);
  }
  return passes;
}

}  // namespace

ViewCamera ViewOf(const engine::Camera& c) {
  ViewCamera v;
  const engine::Transform& t = c.GetTransform();
  v.position = t.Position();
  v.rotation = t.Rotation();
  v.fieldOfView = c.fieldOfView;
  v.nearClip = c.nearClipPlane;
  v.farClip = c.farClipPlane;
  v.orthographic = c.orthographic;
  v.orthographicSize = c.orthographicSize;
  return v;
}

// Collects the visible meshes and the lighting once for all cameras, then hands everything to the
// GL world if there is one, or else rasterises camera by camera into the painter.
void DrawBackgroundAndWorld(DrawContext& ctx) {
  engine::Engine& e = ctx.engine;
  auto cameras = engine::Camera::AllEnabled(e);
  if (cameras.empty()) {
    Clear(ctx, kNoCameraBackground);
    return;
  }
  auto* settings = engine::RenderSettings::Of(e);
  std::vector<WorldItem> items;
  for (engine::MeshRenderer* r : engine::MeshRenderer::AllVisible(e)) {
    const engine::Transform& t = r->GetTransform();
    items.push_back({ShapeOf(r->mesh), nullptr, t.Position(), t.Rotation(), t.LossyScale(), MaterialColor(*r)});
  }
  for (engine::ModelPartRenderer* r : engine::ModelPartRenderer::AllVisible(e)) {
    const engine::Transform& t = r->GetTransform();
    const engine::Material* m = r->GetSharedMaterial();
    // MaterialColor already has the texture's mean multiplied in, so the texture travels with the
    // plain material colour beside it. Without a material the item gets white, scale 1 and offset
    // 0.
    items.push_back({MeshShape::Box, r->GetMesh(), t.Position(), t.Rotation(), t.LossyScale(), MaterialColor(*r),
                     m ? m->mainTexture.Get() : nullptr, m ? m->color : Color::White(),
                     m ? m->mainTextureScale : Vec2{1, 1}, m ? m->mainTextureOffset : Vec2{0, 0},
                     r->model ? r->model->PartCoarser(size_t(r->part)) : nullptr, r});
  }
  const WorldLighting light = Lighting(e);
  if (ctx.gl) {
    // Shapes queued in the painter have to go out before the GL world draws, or they would land on
    // top of it.
    ctx.painter.Flush();
    const GlWorldStats drawn = ctx.gl->Draw(GlPasses(cameras, settings), light, items, ctx.box);
    ctx.stats.worldTriangles += drawn.triangles;
    ctx.stats.worldDraws += drawn.draws;
    ctx.stats.worldUploadBytes += drawn.uploadBytes;
    return;
  }
  // Depth and Nothing cameras normally draw over the earlier cameras' picture. The first camera
  // has none beneath it, so its background is filled whatever its flags say.
  bool first = true;
  for (engine::Camera* cam : cameras) {
    switch (cam->clearFlags) {
      case engine::CameraClearFlags::Skybox: {
        const engine::Material* sky = settings ? settings->skybox.Get() : nullptr;
        if (sky) ClearSky(ctx, *sky);
        else Clear(ctx, cam->backgroundColor);
        break;
      }
      case engine::CameraClearFlags::SolidColor: Clear(ctx, cam->backgroundColor); break;
      default:
        if (first) Clear(ctx, cam->backgroundColor);
        break;
    }
    first = false;
    Triangles tris;
    ctx.stats.worldTriangles += RasterWorld(ViewOf(*cam), light, items, tris);
    // RasterWorld's points are in reference coordinates; they are turned into target pixels in
    // place before the painter takes them.
    for (auto& v : tris) v.p = ctx.box.ToTarget(v.p);
    ctx.painter.Add(tris);
  }
}

}  // namespace sdlfront
