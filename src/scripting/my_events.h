// A data class holding one configurable event, for components that want
// events as list entries or inside other data.
#pragma once
#include "platform/reflect/event.h"
#include "platform/reflect/field_traits.h"

struct MyEvents {
  static constexpr const char* kStructName = "MyEvents";
  static void Reflect(engine::StructBuilder<MyEvents>& b);
  engine::Event MyEvent;
};
