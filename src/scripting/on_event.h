// Raises `start`, `onEnable` and `onDisable` from the matching lifecycle
// calls; an object that loads active is enabled before it starts. The
// scene's own teardown raises no `onDisable`.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class OnEvent : public engine::Component {
  ENGINE_COMPONENT(OnEvent, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OnEvent>& b);
  engine::Event start;
  engine::Event onEnable;
  engine::Event onDisable;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
