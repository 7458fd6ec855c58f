// A small 3D world for walking tests: boxes for floors, walls, steps and
// ramps, and a character driven by the virtual axes.
#pragma once
#include <string>

#include "platform/character/character_controller.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "support/fixture.h"

namespace walking_test {

struct WalkingWorld : testing_support::EngineTest {
  // A new, empty engine for the next case of a table.
  void Fresh() {
    engine.reset();
    SetUp();
  }
  engine::BoxCollider* Box(const std::string& name, engine::Vec3 center, engine::Vec3 size,
                           engine::Quat rotation = engine::Quat::Identity()) {
    engine::SceneObject* o = E().CreateObject(name);
    o->GetTransform().SetPosition(center);
    o->GetTransform().SetRotation(rotation);
    auto* b = o->AddComponent<engine::BoxCollider>();
    b->size = size;
    return b;
  }
  engine::BoxCollider* Floor(float y = 0, float size = 60) { return Box("Floor", {0, y - 0.5f, 0}, {size, 1, size}); }
  engine::CharacterController* Walker(engine::Vec3 feet, const std::string& name = "Walker") {
    engine::SceneObject* o = E().CreateObject(name);
    o->GetTransform().SetPosition(feet);
    auto* c = o->AddComponent<engine::CharacterController>();
    c->readInput = false;
    return c;
  }
  void Axes(float h, float v) {
    E().GetInput().SetAxis("Horizontal", h);
    E().GetInput().SetAxis("Vertical", v);
  }
  engine::Vec3 Feet(const engine::Component& c) { return c.GetTransform().Position(); }
};

}  // namespace walking_test
