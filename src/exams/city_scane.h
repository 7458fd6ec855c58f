// The scanner: a hold-to-scan button with a progress bar. Releasing it with
// the bar full reports "Complete", locks the patient report and closes the
// module a little later; an early release keeps the fill.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CityScane : public engine::Component {
  ENGINE_COMPONENT(CityScane, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CityScane>& b);
  engine::Ref<engine::Image> Bar;  // scan progress, fill amount 0 to 1
  engine::Ref<engine::Text> Notification_txt;
  engine::Ref<engine::SceneObject> hand;
  bool ischeck = false;  // the button is held

  // Seconds of holding for a full bar; a child's level sets a shorter hold.
  float fullSeconds = 6;

  void Update() override;
  void CityScnner_Down();
  void CityScanner_Up();

 private:
  engine::Sequence Close();
};
