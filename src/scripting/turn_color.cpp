/*
 * OnEnable looks up the mesh renderer and subscribes to the shared click event; OnDisable
 * unsubscribes. RandomColor writes one opaque colour to material and light, so renderer and
 * pointLight must both be set when it runs.
 */
#include "scripting/turn_color.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "scripting/event_manager.h"
#include "scripting/random_stream.h"

void TurnColor::Reflect(engine::TypeBuilder<TurnColor>& b) {
  b.Field("pointLight", &TurnColor::pointLight).Handler("RandomColor", &TurnColor::RandomColor);
}

void TurnColor::OnEnable() {
  renderer = GetComponent<engine::MeshRenderer>();
  listener_ = EventManager::OnClicked.AddListener([this] { RandomColor(); });
}

void TurnColor::OnDisable() { EventManager::OnClicked.RemoveListener(listener_); }

void TurnColor::RandomColor() {
  // The draws come in the fixed order red, green, blue; changing it would change the colours a
  // given seed produces.
  float r = RandomStream::Uniform(0, 1);
  float g = RandomStream::Uniform(0, 1);
  float b = RandomStream::Uniform(0, 1);
  engine::Color c{r, g, b, 1};
  renderer->GetMaterial()->color = c;
  pointLight->color = c;
}
