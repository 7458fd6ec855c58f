// Lets a tester fill the street with pedestrians at once (space key).
#pragma once
#include "platform/packages/population_generator.h"
#include "platform/reflect/builder.h"

class CustomPopulateScript : public engine::Component {
  ENGINE_COMPONENT(CustomPopulateScript, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CustomPopulateScript>& b) {
    b.Field("populationGen", &CustomPopulateScript::populationGen);
  }
  engine::Ref<engine::PopulationGenerator> populationGen;
  void Start() override;
  void Update() override;
};
