// The child a level is about. The scale and the patient report are shared
// by every level of the scene, so each level root carries its patient, and
// when the level is the one being played (its root switched on) the scale
// shows that child's weight and the report that child's name, gender, age,
// weight, height and blood pressure. The defaults are the standard adult
// patient, whose blood pressure is the stored reading.
#pragma once
#include <string>

#include "exams/report_manager.h"
#include "exams/weight_machine.h"
#include "platform/reflect/builder.h"

class LevelPatient : public engine::Component {
  ENGINE_COMPONENT(LevelPatient, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelPatient>& b);

  std::string patientName = "John";
  std::string gender = "Male";
  int age = 25;
  float weightKg = 70;
  float heightCm = 188.9f;
  int bloodPressureHigh = 0;  // 0 (either): the report keeps the stored reading
  int bloodPressureLow = 0;
  engine::Ref<WeightMachine> weightMachine;  // optional: the level weighs nobody
  engine::Ref<ReportManager> report;         // optional: the level writes no report

  void OnEnable() override;

  // The texts the scale and the report show: " 24 KG" (the scale's own
  // leading blank), "24 KG", "118 CM"; the shortest decimal form.
  static std::string ScaleText(float kg);
  static std::string WeightText(float kg);
  static std::string HeightText(float cm);
};
