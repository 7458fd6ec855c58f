// A parking spot: four trigger volumes (ParkingTrigger children) count the
// vehicle in; once all four hold it the spot stops counting and, after
// `waitBeforeEvent`, shows the next step's buttons on the gameplay HUD,
// fires its event and hides the driving controls.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class ParkingTrigger;

class ParkingManager : public engine::Component {
  ENGINE_COMPONENT(ParkingManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ParkingManager>& b);
  // How many of the spot's triggers the vehicle is in; shared by every spot
  // of the scene.
  static inline int parkingTriggerCount = 0;

  float waitBeforeEvent = 0;
  bool canDisableControls = true;
  bool canInvokeEvents = false;
  bool canEnableIncineration = false;
  bool canEnableCompression = false;
  bool canEnableWareHouse = false;
  engine::Event eventToInvokeAfterParking;
  engine::Ref<engine::SceneObject> parkingSlider;
  std::vector<engine::Ref<ParkingTrigger>> triggers;

  void Start() override;
  void InvokeEvent();
  void ResetTriggerCount() { parkingTriggerCount = 0; }

 private:
  void InvokeParkingCompleteEvent();
};
