/*
 * Makes mini-map icons visible and forwards the followed object to the map. Single icons, the
 * player's icon and whole lists go through CreateMiniMapItem, so they share its null check and its
 * demands on the object's children.
 */
#include "vehicle/mini_map_item_creator.h"

#include "foundation/singleton_rules.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"

using namespace engine;

void MiniMapItemCreator::Reflect(TypeBuilder<MiniMapItemCreator>& b) {
  b.Field("miniMap", &MiniMapItemCreator::miniMap)
      .Handler("CreateMiniMapItem", &MiniMapItemCreator::CreateMiniMapItem)
      .Handler("CreatePlayerIcon", &MiniMapItemCreator::CreatePlayerIcon)
      .Handler("SetPlayer", &MiniMapItemCreator::SetPlayer);
}

void MiniMapItemCreator::Awake() { singleton::RegisterIfAbsent(instance, this); }

void MiniMapItemCreator::CreateMiniMapItem(SceneObject* miniMapObject) {
  if (!miniMapObject) throw MissingReference("MiniMapItemCreator: no object for a mini-map icon");
  // The icon is revealed through its opacity alone. The CanvasGroup must sit on the first child,
  // so reordering the children breaks this.
  miniMapObject->GetTransform().GetChild(0)->Owner().Require<CanvasGroup>().alpha = 1;
}

void MiniMapItemCreator::CreateMinimapItems(const std::vector<Ref<SceneObject>>& itemsToCreate) {
  // A null entry throws midway: icons before it are already shown and those after it are left
  // alone.
  for (const auto& item : itemsToCreate) CreateMiniMapItem(item.Get());
}

void MiniMapItemCreator::SetPlayer(SceneObject* target) { miniMap->SetTarget(target); }
