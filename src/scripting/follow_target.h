// Walks after someone on the navigation mesh: every frame the destination
// of the navigation agent on its object is that person's position.
#pragma once
#include "platform/packages/nav_mesh_agent.h"
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class FollowTarget : public engine::Component {
  ENGINE_COMPONENT(FollowTarget, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FollowTarget>& b);
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::NavMeshAgent> nav;
  void Awake() override;
  void Update() override;
};
