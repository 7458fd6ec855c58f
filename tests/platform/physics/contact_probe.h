// Listeners that record every contact callback as "label.Callback other",
// for order tests of the 2D and 3D worlds.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "support/test_types.h"

#include "platform/physics/collider.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/scene/scene_object.h"

namespace physics_test {

// An inline function has a single static, so every file that includes this header writes to the
// same log. It outlives each test, and a fixture has to clear it before use.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> log;
  return log;
}

// listener_cache_test.cpp asserts at compile time that both probes handle every contact callback,
// so taking an override away here stops that test from building.
class Probe2D : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(Probe2D, engine::Component)
 public:
  std::string label = "p";
  std::function<void(Probe2D&, engine::Collider2D&)> onEnter;  // runs inside trigger or collision enter
  // Copies taken on enter, so a test can look at the contacts after the callback has returned.
  std::vector<engine::Collision2D> collisions;

  void OnTriggerEnter2D(engine::Collider2D& o) override {
    Rec("TriggerEnter", o);
    // The call is recorded first, so the log holds the enter even when the hook destroys one of
    // the objects. The test for an empty hook is needed because calling an empty std::function
    // throws.
    if (onEnter) onEnter(*this, o);
  }
  void OnTriggerStay2D(engine::Collider2D& o) override { Rec("TriggerStay", o); }
  void OnTriggerExit2D(engine::Collider2D& o) override { Rec("TriggerExit", o); }
  void OnCollisionEnter2D(engine::Collision2D& c) override {
    Rec("CollisionEnter", *c.collider);
    collisions.push_back(c);
    if (onEnter) onEnter(*this, *c.collider);
  }
  void OnCollisionStay2D(engine::Collision2D& c) override { Rec("CollisionStay", *c.collider); }
  void OnCollisionExit2D(engine::Collision2D& c) override { Rec("CollisionExit", *c.collider); }

 private:
  // Gives lines such as "Zone.TriggerEnter Mover". The name is copied into the line at once, so
  // the log stays readable after the other object is gone.
  void Rec(const char* what, engine::Collider2D& o) { Calls().push_back(label + "." + what + " " + o.Owner().Name()); }
};

class Probe3D : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(Probe3D, engine::Component)
 public:
  std::string label = "p";
  void OnTriggerEnter(engine::Collider& o) override { Rec("TriggerEnter", o); }
  void OnTriggerStay(engine::Collider& o) override { Rec("TriggerStay", o); }
  void OnTriggerExit(engine::Collider& o) override { Rec("TriggerExit", o); }
  void OnCollisionEnter(engine::Collision& c) override { Rec("CollisionEnter", *c.collider); }
  void OnCollisionStay(engine::Collision& c) override { Rec("CollisionStay", *c.collider); }
  void OnCollisionExit(engine::Collision& c) override { Rec("CollisionExit", *c.collider); }

 private:
  void Rec(const char* what, engine::Collider& o) { Calls().push_back(label + "." + what + " " + o.Owner().Name()); }
};

TEST_COMPONENT_TYPES(Probe2D, Probe3D);

}  // namespace physics_test
