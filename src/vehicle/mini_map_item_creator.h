// Glue to the mini-map: shows item icons (the canvas group on an object's
// first child) and sets which object the map follows.
#pragma once
#include <vector>

#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_item.h"
#include "platform/reflect/builder.h"

class MiniMapItemCreator : public engine::Component {
  ENGINE_COMPONENT(MiniMapItemCreator, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MiniMapItemCreator>& b);
  static inline engine::Ref<MiniMapItemCreator> instance;
  engine::Ref<engine::MiniMap> miniMap;

  void Awake() override;
  void CreateMiniMapItem(engine::SceneObject* miniMapObject);
  void CreatePlayerIcon(engine::SceneObject* playerObject) { CreateMiniMapItem(playerObject); }
  void CreateMinimapItems(const std::vector<engine::Ref<engine::SceneObject>>& itemsToCreate);
  void SetPlayer(engine::SceneObject* target);
  engine::MiniMapItem* TriggerItem() const { return triggerItem.Get(); }
  void SetTriggerItem(engine::MiniMapItem* item) { triggerItem = item; }

 private:
  engine::Ref<engine::MiniMapItem> triggerItem;
};
