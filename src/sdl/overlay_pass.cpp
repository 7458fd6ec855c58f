// What the front end draws over the game: IK hand-goal markers and the
// ads sandbox's placeholders with their close button.
#include <cmath>
#include <string>

#include "platform/ads/ads_sandbox.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "sdl/frame_renderer.h"
#include "sdl/world_raster.h"

namespace sdlfront {

using engine::Color;
using engine::Vec2;

ViewCamera ViewOf(const engine::Camera& c);

namespace {

const char* BannerCaption(const engine::BannerState& b) {
  // The height alone picks the caption, so a banner 250 high gets the first and one 50 high the
  // second.
  return b.extent.y >= 200 ? "Test ad 300 x 250" : "Test banner";
}

// A short countdown on the full-screen placeholder, counted in real time
// from the first frame the ad is drawn (the close button works all along,
// so nothing can trap a child).
constexpr double kCountdownSeconds = 3;
struct ShownSince {
  // Compared by address and not dereferenced here, so it may outlast the ad it points to.
  const engine::FullScreenAd* ad = nullptr;
  double since = 0;
};

// Keeps its start time in a function static, so one countdown exists for the whole process; a
// different ad pointer restarts it.
std::string CountdownCaption(engine::Engine& e, const engine::ShowingAd& showing, bool rewarded) {
  static ShownSince shown;
  double now = e.GetTime().RealTimeSinceStart();
  if (shown.ad != showing.ad) shown = {showing.ad, now};
  // Rounding up shows 3 at the start and 1 after 2.5 s; at 3 s the result is 0 and the closing
  // hint takes over.
  int left = int(std::ceil(kCountdownSeconds - (now - shown.since)));
  if (left > 0) return "Test advertisement - ends in " + std::to_string(left);
  return rewarded ? "Close it to get the reward" : "Tap X to close";
}

}  // namespace

// Draws a marker for each hand whose position weight is above zero, on enabled animators. Without
// a main camera there is nothing to project with, so it returns early.
void DrawIkMarkers(DrawContext& ctx) {
  engine::Camera* cam = engine::Camera::Main(ctx.engine);
  if (!cam) return;
  const ViewCamera view = ViewOf(*cam);
  for (engine::Animator* a : ctx.engine.FindObjectsOfType<engine::Animator>()) {
    if (!a->IsActiveAndEnabled()) continue;
    for (auto goal : {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
      const engine::IkGoal& g = a->GetIKGoal(goal);
      if (g.positionWeight <= 0) continue;
      engine::Vec3 v = ToView(view, g.position);
      // Goals in front of the near plane or behind the camera are dropped before projection, where
      // their screen position would mean nothing.
      if (v.z < view.nearClip) continue;
      Vec2 at = ProjectView(view, v);
      Color c = goal == engine::AvatarIKGoal::LeftHand ? Color{0.1f, 0.8f, 1, 1} : Color{1, 0.3f, 0.8f, 1};
      // A barely weighted goal stays visible: weight 0.5 gives alpha 0.7, full weight gives 1.
      c.a = 0.4f + 0.6f * g.positionWeight;
      // The larger white disc goes first, so 3 units of it remain as a rim around the coloured
      // one.
      DrawDisc(ctx, at, 11, Color{1, 1, 1, c.a});
      DrawDisc(ctx, at, 8, c);
    }
  }
}

void DrawAds(DrawContext& ctx, OverlayButtons& buttons) {
  buttons = {};
  auto* ads = ctx.engine.GetSystem<engine::AdsSandbox>();
  if (!ads) return;
  for (const engine::BannerState& b : ads->VisibleBanners()) {
    Vec2 min = b.origin, max = b.origin + b.extent;
    DrawPanel(ctx, min, max, 6, Color{1, 0.97f, 0.82f, 0.96f}, Color{0.95f, 0.6f, 0.1f, 1}, 3);
    DrawCaption(ctx, BannerCaption(b), {min.x, max.y}, b.extent, std::min(22.0f, b.extent.y * 0.45f),
                Color{0.45f, 0.3f, 0.05f, 1});
  }
  auto showing = ads->ShowingFullScreenAd();
  if (!showing) return;
  const bool rewarded = showing->format == engine::AdFormat::Rewarded;
  Vec2 a{0, 0}, b{1280, 720};
  DrawPanel(ctx, a, b, 0, Color{0.08f, 0.1f, 0.2f, 0.92f});
  DrawPanel(ctx, {240, 150}, {1040, 570}, 36, rewarded ? Color{0.55f, 0.85f, 0.45f, 1} : Color{0.45f, 0.7f, 1, 1},
            Color::White(), 6);
  DrawCaption(ctx, rewarded ? "Test rewarded video ad" : "Test interstitial ad", {240, 470}, {800, 80}, 52,
              Color::White());
  DrawCaption(ctx, CountdownCaption(ctx.engine, *showing, rewarded), {240, 370}, {800, 60}, 30, Color{1, 1, 1, 0.9f});
  buttons.fullScreenAd = true;
  buttons.closeMax = engine::AdsSandbox::CloseButtonMax();
  buttons.closeMin = engine::AdsSandbox::CloseButtonMin();
  const Vec2 size = engine::AdsSandbox::kCloseButtonSize;
  Vec2 c = (buttons.closeMin + buttons.closeMax) * 0.5f;
  DrawDisc(ctx, c, size.x * 0.5f, Color{0.95f, 0.25f, 0.3f, 1});
  DrawCaption(ctx, "X", {buttons.closeMin.x, buttons.closeMax.y}, size, 44, Color::White());
}

bool FrameRenderer::HandleOverlayPress(engine::Engine& e, Vec2 at) {
  // An ad covering the game takes every press; an open drop-down list is
  // the engine's own (a pointer claimer).
  auto* ads = e.GetSystem<engine::AdsSandbox>();
  return ads && ads->TakePress(at);
}

}  // namespace sdlfront
