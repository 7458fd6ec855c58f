/*
 * Start fetches the material and zeroes its offset, so it must run before Update, which adds speed
 * times frame time to x and thus scrolls at the same rate at any frame rate.
 */
#include "scripting/scroll_texture.h"

#include "platform/render/renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

void ScrollTexture::Reflect(engine::TypeBuilder<ScrollTexture>& b) { b.Field("moveSpeed", &ScrollTexture::moveSpeed); }

void ScrollTexture::Start() {
  mat = Owner().Require<engine::Renderer>().GetMaterial();
  mat->mainTextureOffset = {0, 0};
}

void ScrollTexture::Update() {
  engine::Material& m = *mat;
  m.mainTextureOffset.x += moveSpeed * GetEngine().GetTime().DeltaTime();
  // A y offset set elsewhere lasts only until the next update.
  m.mainTextureOffset.y = 0;
}
