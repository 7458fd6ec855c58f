/*
 * Registers enabled items in a process-wide list and filters that list when the visible ones are
 * asked for. Hiding only clears a flag: the item stays registered, so showing it again costs
 * nothing more.
 */
#include "platform/packages/mini_map_item.h"

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/walk_order.h"

namespace engine {

namespace {
LiveComponents<MiniMapItem>& Live() {
  static LiveComponents<MiniMapItem> live;
  return live;
}
}  // namespace

// Repeats the removal for an item destroyed without a disable, so its pointer does not outlive it.
MiniMapItem::~MiniMapItem() { Live().Remove(this); }
void MiniMapItem::OnEnable() { Live().Add(this); }
void MiniMapItem::OnDisable() { Live().Remove(this); }
const std::vector<MiniMapItem*>& MiniMapItem::Enabled() { return Live().All(); }

void MiniMapItem::Reflect(TypeBuilder<MiniMapItem>& b) {
  b.Field("target", &MiniMapItem::target)
      .Field("icon", &MiniMapItem::icon)
      .Field("iconColor", &MiniMapItem::iconColor)
      .Field("iconSize", &MiniMapItem::iconSize)
      .Field("visible", &MiniMapItem::visible)
      .Handler("Show", &MiniMapItem::Show)
      .Handler("Hide", &MiniMapItem::Hide)
      .Handler("SetVisible", &MiniMapItem::SetVisible);
}

Vec3 MiniMapItem::WorldPosition() const {
  Transform* t = target.Get();
  // Both branches are references, so no Transform is copied.
  return (t ? *t : GetTransform()).Position();
}

std::vector<MiniMapItem*> MiniMapItem::AllVisible(Engine& e) {
  std::vector<MiniMapItem*> out;
  for (MiniMapItem* i : Live().InWalkOrder(e))
    if (i->visible) out.push_back(i);
  return out;
}

}  // namespace engine
