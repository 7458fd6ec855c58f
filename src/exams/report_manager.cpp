/*
 * Fills the patient report's labels from the component's own fields and from PlayerPrefsManager,
 * and locks its inputs. Filling always locks first, while locking can also be asked for alone, by
 * scene handlers or through the shared instance.
 */
#include "exams/report_manager.h"

#include <algorithm>

#include "foundation/player_prefs_manager.h"
#include "foundation/singleton_rules.h"

using namespace engine;

Ref<ReportManager> ReportManager::instance;

void ReportManager::Reflect(TypeBuilder<ReportManager>& b) {
  b.Field("inputFields", &ReportManager::inputFields)
      .Field("genderDropDown", &ReportManager::genderDropDown)
      .Field("nameText", &ReportManager::nameText)
      .Field("genderText", &ReportManager::genderText)
      .Field("ageText", &ReportManager::ageText)
      .Field("weightText", &ReportManager::weightText)
      .Field("heightText", &ReportManager::heightText)
      .Field("bloodPressureText", &ReportManager::bloodPressureText)
      .Field("bloodGroupText", &ReportManager::bloodGroupText)
      .Field("patientName", &ReportManager::patientName)
      .Field("patientGender", &ReportManager::patientGender)
      .Field("patientAge", &ReportManager::patientAge)
      .Field("patientWeight", &ReportManager::patientWeight)
      .Field("patientHeight", &ReportManager::patientHeight)
      .Field("patientBloodPressureHigh", &ReportManager::patientBloodPressureHigh)
      .Field("patientBloodPressureLow", &ReportManager::patientBloodPressureLow)
      .Handler("SetAllFieldsText", &ReportManager::SetAllFieldsText)
      .Handler("SetAllFieldsUnInteractable", &ReportManager::SetAllFieldsUnInteractable);
}

void ReportManager::Awake() { singleton::RegisterIfAbsent(instance, this); }

// The name, gender, age, weight and height come from this component, so a level must set them
// before calling this; later changes show only after another call.
void ReportManager::SetAllFieldsText() {
  SetAllFieldsUnInteractable();
  SetText(*nameText, patientName);
  SetText(*genderText, patientGender);
  SetText(*ageText, patientAge);
  SetText(*weightText, patientWeight);
  SetText(*heightText, patientHeight);
  // The locked gender choice agrees with the label when it offers that gender.
  const std::vector<std::string>& genders = genderDropDown->options;
  // The match is exact, case included: with options Female and Male, "Male" selects index 1. A
  // gender that is not offered leaves the selection as it was, though the label still shows it.
  if (auto it = std::find(genders.begin(), genders.end(), patientGender); it != genders.end())
    genderDropDown->SetValueWithoutNotify(int(it - genders.begin()));
  // Both numbers must be set, so that a reading never mixes two sources: 120 with a low of 0 shows
  // the stored pair, not 120 over a stored low.
  const bool own = patientBloodPressureHigh != 0 && patientBloodPressureLow != 0;
  SetText(*bloodPressureText,
          "H: " + std::to_string(own ? patientBloodPressureHigh : PlayerPrefsManager::BloodPressureHigh()) +
              " L: " + std::to_string(own ? patientBloodPressureLow : PlayerPrefsManager::BloodPressureLow()));
  // The blood group has no field of its own here and is read from the store on every fill.
  SetText(*bloodGroupText, PlayerPrefsManager::BloodGroup());
}

// An empty input list is fine, but the dropdown must be assigned.
void ReportManager::SetAllFieldsUnInteractable() {
  for (size_t i = 0; i < inputFields.size(); ++i) inputFields.at(i)->SetInteractable(false);
  genderDropDown->SetInteractable(false);
}

// The text arrives as a copy, so moving it leaves the patient fields intact for the next fill.
void ReportManager::SetText(Text& textField, std::string text) { textField.SetText(std::move(text)); }
