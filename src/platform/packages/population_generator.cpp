#include "platform/packages/population_generator.h"

#include <cmath>

#include "platform/navigation/navigation_system.h"
#include "platform/packages/pedestrian.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void PopulationGenerator::Reflect(TypeBuilder<PopulationGenerator>& b) {
  b.Field("pedestrianTemplate", &PopulationGenerator::pedestrianTemplate)
      .Field("count", &PopulationGenerator::count)
      .Field("radius", &PopulationGenerator::radius)
      .Field("generateOnStart", &PopulationGenerator::generateOnStart)
      .Handler("Generate", &PopulationGenerator::Generate);
}

void PopulationGenerator::Start() {
  if (generateOnStart) Generate();
}

void PopulationGenerator::Generate() {
  SceneObject* tmpl = pedestrianTemplate.Get();
  if (!tmpl) {
    Log::Error("PopulationGenerator on " + Owner().Path() + " has no pedestrianTemplate");
    return;
  }
  if (count < 0 || count > kMaxCount) {
    Log::Error("PopulationGenerator on " + Owner().Path() + ": count must be 0 to " + std::to_string(kMaxCount) +
               ", got " + std::to_string(count));
    return;
  }
  const Vec3 centre = GetTransform().Position();
  // With a navigation mesh each one stands on the walkable point nearest
  // its place on the disc at about the generator's height (not inside a
  // wall, nor on top of one); without one, on the disc.
  auto* nav = GetEngine().GetSystem<NavigationSystem>();
  const NavMesh* mesh = nav ? nav->Mesh() : nullptr;
  const float golden = kPi * (3 - std::sqrt(5.0f));  // even spread, no clumps
  for (int i = 0; i < count; ++i) {
    float r = radius * std::sqrt((i + 0.5f) / float(count));
    float a = golden * float(i);
    SceneObject* p = GetEngine().Instantiate(*tmpl, &Owner());
    if (!p->GetComponent<Pedestrian>()) p->AddComponent<Pedestrian>();
    Vec3 at = centre + Vec3{r * Cos(a), 0, r * Sin(a)}, onMesh;
    if (mesh && mesh->Nearest(at, onMesh, {4, 1, 4})) at = onMesh;  // at about its height
    p->GetTransform().SetPositionAndRotation(at, Quat::LookRotation({Cos(a), 0, Sin(a)}));
    p->SetActive(true);
    spawned_.emplace_back(p);
  }
}

std::vector<SceneObject*> PopulationGenerator::Spawned() const {
  std::vector<SceneObject*> out;
  for (const auto& r : spawned_)
    if (SceneObject* o = r.Get()) out.push_back(o);
  return out;
}

}  // namespace engine
