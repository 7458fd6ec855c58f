// A burst of stars for a moment of joy: `Burst()` copies `star` `count`
// times under this object, and the copies fly out in a ring to `distance`
// pixels over `seconds`, spinning, growing and then fading away; each copy
// is destroyed when its flight ends, and any still flying when this object
// is switched off. `burstOnEnable` bursts at the first frame after the
// object is shown (a panel that cheers as it opens). `ignoreTimeScale`
// lets it fly under a panel that stops the game.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/component.h"

namespace engine {

class StarBurst : public Component {
  ENGINE_COMPONENT(StarBurst, Component)
 public:
  static void Reflect(TypeBuilder<StarBurst>& b);

  Ref<SceneObject> star;  // template: a picture on a canvas, not a raycast target
  int count = 8;
  float distance = 220;
  float seconds = 0.9f;
  float spin = 240;  // degrees a second
  bool burstOnEnable = false;
  bool ignoreTimeScale = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Burst();
  // Copies still flying.
  size_t Flying() const { return flying_.size(); }

 private:
  struct Copy {
    Ref<SceneObject> object;
    Vec2 direction;
    float t = 0;
    float alpha = 1;
  };
  std::vector<Copy> flying_;
  bool pending_ = false;
};

}  // namespace engine
