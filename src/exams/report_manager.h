// The patient report: input fields and labels with the patient's data. It
// can be filled with the standard patient (blood values from the settings
// store) and its fields locked against editing.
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

  void Awake() override;

  void SetAllFieldsText();
  void SetAllFieldsUnInteractable();
  void SetText(engine::Text& textField, std::string text);
};
