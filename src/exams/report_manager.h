// The patient report: input fields and labels with the patient's data. It
// can be filled with the patient's data (the level's patient; the blood
// values from the settings store) and its fields locked against editing.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

class ReportManager : public engine::Component {
  ENGINE_COMPONENT(ReportManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ReportManager>& b);

  static engine::Ref<ReportManager> instance;

  std::vector<engine::Ref<engine::InputField>> inputFields;
  engine::Ref<engine::Dropdown> genderDropDown;
  engine::Ref<engine::Text> nameText, genderText, ageText, weightText, heightText, bloodPressureText, bloodGroupText;
  // The patient the report shows; a level sets the child it is about.
  std::string patientName = "John";
  std::string patientGender = "Male";
  std::string patientAge = "25";
  std::string patientWeight = "70 KG";
  std::string patientHeight = "188.9 CM";
  // The patient's own blood pressure (high, low); while either is 0 the
  // report shows the stored reading (on a fresh install H: 125 L: 75).
  int patientBloodPressureHigh = 0;
  int patientBloodPressureLow = 0;

  void Awake() override;

  void SetAllFieldsText();
  void SetAllFieldsUnInteractable();
  void SetText(engine::Text& textField, std::string text);
};
