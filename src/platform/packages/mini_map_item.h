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
  ~MiniMapItem() override;
  void OnEnable() override;
  void OnDisable() override;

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

  // The visible items of the loaded scenes in scene order, found from the
  // enabled items (kept by enable/disable), not by walking the scenes.
  static std::vector<MiniMapItem*> AllVisible(Engine& e);
  // Every enabled item in existence, in any engine.
  static const std::vector<MiniMapItem*>& Enabled();
};

}  // namespace engine
