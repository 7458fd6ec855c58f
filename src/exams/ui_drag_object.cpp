#include "exams/ui_drag_object.h"

#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_data.h"

using namespace engine;

namespace {
// Limits taken as given, even the wrong way round (the lower one is tested
// first), rather than std::clamp's undefined behaviour.
float Limit(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void UIDragObject::Reflect(TypeBuilder<UIDragObject>& b) {
  b.Field("UseOffset", &UIDragObject::UseOffset)
      .Field("offset", &UIDragObject::offset)
      .Field("isClamped", &UIDragObject::isClamped)
      .Field("clampType", &UIDragObject::clampType)
      .Field("Min_X", &UIDragObject::Min_X)
      .Field("Max_X", &UIDragObject::Max_X)
      .Field("Min_Y", &UIDragObject::Min_Y)
      .Field("Max_Y", &UIDragObject::Max_Y);
}

void UIDragObject::OnDrag(PointerEventData& data) {
  // The drag belongs to the object's collider: without an enabled one the
  // piece stays where it is.
  Collider2D* collider = Owner().GetComponent<Collider2D>();
  if (!collider || !collider->Enabled()) return;
  Camera* cam = Camera::Main(GetEngine());
  if (!cam) return;
  Transform& t = GetTransform();
  Vec3 world = cam->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  Vec3 p{world.x, world.y, t.Position().z};
  if (UseOffset) {
    p.x += offset.x;
    p.y += offset.y;
  }
  t.SetPosition(p);
}

void UIDragObject::Update() {
  if (!isClamped) return;
  Transform& t = GetTransform();
  Vec3 p = t.LocalPosition();
  if (clampType != ClampType::Y) p.x = Limit(p.x, Min_X, Max_X);
  if (clampType != ClampType::X) p.y = Limit(p.y, Min_Y, Max_Y);
  t.SetLocalPosition({p.x, p.y, 0});
}
