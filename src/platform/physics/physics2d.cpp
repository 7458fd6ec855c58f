/*
 * Static front for the 2D world, which it looks up through the current engine on each call.
 * Without a world, queries return empty results and SetGravity has no effect.
 */
#include "platform/physics/physics2d.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d_system.h"
#include "platform/runtime/engine.h"

namespace engine {

namespace {
Physics2DSystem* World() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<Physics2DSystem>() : nullptr;
}
}  // namespace

Vec2 Physics2D::Gravity() {
  Physics2DSystem* w = World();
  return w ? w->gravity : Vec2{0, -9.81f};
}

void Physics2D::SetGravity(Vec2 g) {
  if (Physics2DSystem* w = World()) w->gravity = g;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Physics2DSystem* w = World();
  return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

// Builds and sorts the whole list to take its first entry, so it costs as much as OverlapPointAll.
// The empty check also covers the case of no world.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  Physics2DSystem* w = World();
  return w ? w->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

}  // namespace engine
