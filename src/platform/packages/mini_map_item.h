// An icon on the mini-map marking its target (its own object when none
// is set). Shown while `visible` is set and the component is active.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class Engine;

class MiniMapItem : public Component {
  ENGINE_COMPONENT(MiniMapItem, Component)
 public:
  static void Reflect(TypeBuilder<MiniMapItem>& b);

  Ref<Transform> target;
  std::string icon;  // the name of the icon's picture
  Color iconColor = Color::White();
  float iconSize = 20;
  bool visible = true;

  void Show() { visible = true; }
  void Hide() { visible = false; }
  void SetVisible(bool v) { visible = v; }
  bool IsVisible() const { return visible && IsActiveAndEnabled(); }
  Vec3 WorldPosition() const;

  static std::vector<MiniMapItem*> AllVisible(Engine& e);
};

}  // namespace engine
