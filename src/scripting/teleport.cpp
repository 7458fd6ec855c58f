/*
 * Listens to EventManager::OnClicked while enabled and draws a new height at each click.
 * TeleportYPosition is also a handler, so it can run without a broadcast.
 */
#include "scripting/teleport.h"

#include "platform/scene/transform.h"
#include "scripting/event_manager.h"
#include "scripting/random_stream.h"

void Teleport::Reflect(engine::TypeBuilder<Teleport>& b) {
  b.Handler("TeleportYPosition", &Teleport::TeleportYPosition);
}

void Teleport::OnEnable() {
  // The id is kept because OnDisable needs it to remove this listener, whose lambda holds this.
  listener_ = EventManager::OnClicked.AddListener([this] { TeleportYPosition(); });
}

void Teleport::OnDisable() { EventManager::OnClicked.RemoveListener(listener_); }

void Teleport::TeleportYPosition() {
  engine::Vec3 p = GetTransform().Position();
  p.y = RandomStream::Uniform(5, 13);
  GetTransform().SetPosition(p);
}
