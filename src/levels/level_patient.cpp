/*
 * Pushes one patient's values into the scale and the report each time the component is enabled.
 * The three text helpers turn weight and height into display strings, while the blood pressure
 * goes over as raw integers.
 */
#include "levels/level_patient.h"

#include "platform/core/float_text.h"

using namespace engine;

void LevelPatient::Reflect(TypeBuilder<LevelPatient>& b) {
  b.Field("patientName", &LevelPatient::patientName)
      .Field("gender", &LevelPatient::gender)
      .Field("age", &LevelPatient::age)
      .Field("weightKg", &LevelPatient::weightKg)
      .Field("heightCm", &LevelPatient::heightCm)
      .Field("bloodPressureHigh", &LevelPatient::bloodPressureHigh)
      .Field("bloodPressureLow", &LevelPatient::bloodPressureLow)
      .Field("weightMachine", &LevelPatient::weightMachine)
      .Field("report", &LevelPatient::report);
}

void LevelPatient::OnEnable() {
  // Scale and report are filled independently, so an unset reference to one does not stop the
  // other.
  if (WeightMachine* scale = weightMachine.Get()) scale->shownWeight = ScaleText(weightKg);
  if (ReportManager* r = report.Get()) {
    r->patientName = patientName;
    r->patientGender = gender;
    r->patientAge = std::to_string(age);
    r->patientWeight = WeightText(weightKg);
    r->patientHeight = HeightText(heightCm);
    r->patientBloodPressureHigh = bloodPressureHigh;
    r->patientBloodPressureLow = bloodPressureLow;
  }
}

std::string LevelPatient::ScaleText(float kg) { return " " + WeightText(kg); }

// Whole numbers carry no decimals: 70 gives "70 KG", which ScaleText then turns into " 70 KG".
std::string LevelPatient::WeightText(float kg) { return ShortestFloatText(kg) + " KG"; }

std::string LevelPatient::HeightText(float cm) { return ShortestFloatText(cm) + " CM"; }
