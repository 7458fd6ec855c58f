/*
 * Holds the physical steps of a falling drop, shared by the droppers' sequences: release, catch,
 * then unfreeze.
 */
#include "exams/drop_motion.h"

#include "platform/physics/rigidbody2d.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

using namespace engine;

namespace game {

void ReleaseDrop(SceneObject& drop, float gravityScale) {
  drop.Require<Image>().SetFillAmount(1);
  drop.Require<Rigidbody2D>().SetGravityScale(gravityScale);
}

void CatchDrop(SceneObject& drop, Vec3 rest) {
  drop.Require<Image>().SetFillAmount(0);
  Rigidbody2D& body = drop.Require<Rigidbody2D>();
  body.SetGravityScale(0);
  // Adds the position bits to the constraints already set, so others survive.
  body.constraints = body.constraints | RigidbodyConstraints2D::FreezePosition;
  drop.GetTransform().SetPosition(rest);
}

void UnfreezeDrop(SceneObject& drop) {
  Rigidbody2D& body = drop.Require<Rigidbody2D>();
  // Gravity is still 0 from CatchDrop, so lifting the freeze lets the drop fall only after the
  // next ReleaseDrop.
  body.constraints = body.constraints & ~RigidbodyConstraints2D::FreezePosition;
}

}  // namespace game
