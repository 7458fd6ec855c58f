/*
 * Makes physics known to the rest of the engine: the 2D enums, component types and system first,
 * then the 3D ones. The names and numbers in the enum tables repeat the enumerators of
 * physics_types.h by hand, so a change there has to be made here too.
 */
#include "platform/physics/module_physics.h"

#include "platform/core/system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d_system.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/sphere_collider.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterPhysicsModule() {
  RegisterEnum<RigidbodyType2D>({{"dynamic", 0}, {"kinematic", 1}, {"static", 2}});
  // A bit mask, so the combined names are sums: freezePosition is 1 + 2 = 3, and freezeAll is 3 +
  // 4 = 7.
  RegisterEnum<RigidbodyConstraints2D>({{"none", 0},
                                        {"freezePositionX", 1},
                                        {"freezePositionY", 2},
                                        {"freezePosition", 3},
                                        {"freezeRotation", 4},
                                        {"freezeAll", 7}});
  RegisterEnum<ForceMode2D>({{"force", 0}, {"impulse", 1}});
  TypeOf<Rigidbody2D>();
  TypeOf<Collider2D>();
  TypeOf<BoxCollider2D>();
  TypeOf<CircleCollider2D>();
  SystemRegistry::Get().Add<Physics2DSystem>(kOrderPhysics2D);

  // The bits start at 2 here, so the same name has another number than in 2D: freezePositionX is
  // 2, not 1. Sums again: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112, and 14 + 112 = 126.
  RegisterEnum<RigidbodyConstraints>({{"none", 0},
                                      {"freezePositionX", 2},
                                      {"freezePositionY", 4},
                                      {"freezePositionZ", 8},
                                      {"freezePosition", 14},
                                      {"freezeRotationX", 16},
                                      {"freezeRotationY", 32},
                                      {"freezeRotationZ", 64},
                                      {"freezeRotation", 112},
                                      {"freezeAll", 126}});
  // The values have a gap, acceleration being 5, so a position in this list is not the enum's
  // value.
  RegisterEnum<ForceMode>({{"force", 0}, {"impulse", 1}, {"velocityChange", 2}, {"acceleration", 5}});
  TypeOf<Rigidbody>();
  TypeOf<Collider>();
  TypeOf<BoxCollider>();
  TypeOf<SphereCollider>();
  TypeOf<CapsuleCollider>();
  SystemRegistry::Get().Add<Physics3DSystem>(kOrderPhysics3D);
}

}  // namespace engine
