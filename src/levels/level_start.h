// Fires `StartEvnt` when the level (its object) starts.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class LevelStart : public engine::Component {
  ENGINE_COMPONENT(LevelStart, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelStart>& b) { b.Field("StartEvnt", &LevelStart::StartEvnt); }
  engine::Event StartEvnt;
  void Start() override { StartEvnt.Invoke(); }
};
