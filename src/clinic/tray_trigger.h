// The tray that takes the pulled tooth off the pliers, slides back and
// brings up the new-tooth step a second later.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"

class TrayTrigger : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(TrayTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TrayTrigger>& b);

  engine::Vec3 startpos;  // local position at creation, used as a world target
  engine::Ref<engine::SceneObject> Next;
  // Off: the tooth stays where the pliers let it go, at whatever edge they
  // came in by (it may hang over the face). On: it slides in 0.25 s to
  // `toothSpot`, in the tray's own coordinates, and lies on the tray.
  bool layTooth = false;
  engine::Vec3 toothSpot{0, 0, 0};

  // The pliers bring two children of their own; the pulled tooth is the third.
  static constexpr size_t kToothIndex = 2;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void NewTray();
};
