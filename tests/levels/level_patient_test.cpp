// The scale and the patient report show the child of the level being
// played: each level root carries its patient, and its numbers reach the
// shared scale and report when the level's root is switched on.
#include <gtest/gtest.h>

#include "exams/report_manager.h"
#include "exams/weight_machine.h"
#include "levels/level_patient.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/dropdown.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct Patient : testing_support::EngineTest {
  // A scale and a report on a canvas, and a level root (off) whose patient
  // has the fields `patient` (JSON members, possibly none).
  void Load(const std::string& patient) {
    auto ui = [](const std::string& name, const std::string& comps = "") {
      return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" +
             (comps.empty() ? "" : ", " + comps) + "]}";
    };
    std::string labels;
    for (const char* l : {"Name", "Gender", "Age", "Weight", "Height", "Pressure", "Group", "Value"})
      labels += ", " + ui(l, R"({"type": "Text"})");
    ASSERT_TRUE(LoadSceneText(
        R"({"name": "Patients", "assets": ["audio.assets.json"], "objects": [
          {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
        ui("Scale", R"({"type": "Animator", "enabled": false}, {"type": "WeightMachine",
            "Notification": "/Canvas/Value", "Hand": "/Canvas/Hand", "fadePanel": "/Canvas/Fade"})") +
        ", " + ui("Report", R"({"type": "ReportManager", "genderDropDown": "/Canvas/Choice", "nameText": "/Canvas/Name",
            "genderText": "/Canvas/Gender", "ageText": "/Canvas/Age", "weightText": "/Canvas/Weight",
            "heightText": "/Canvas/Height", "bloodPressureText": "/Canvas/Pressure",
            "bloodGroupText": "/Canvas/Group"})") +
        ", " + ui("Choice", R"({"type": "Dropdown", "options": ["Male", "Female"]})") + ", " + ui("Hand") + ", " +
        ui("Fade") + labels + R"(]},
          {"name": "Level", "active": false, "components": [{"type": "LevelPatient",
            "weightMachine": "/Canvas/Scale#WeightMachine", "report": "/Canvas/Report#ReportManager")" +
        (patient.empty() ? "" : ", " + patient) + "}]}]}"))
        << E().GetLog().Lines().back().text;
    Frames(1);
  }
};

TEST_F(Patient, TheScaleAndTheReportShowTheLevelsChild) {
  struct Case {
    const char* patient;  // the level's LevelPatient fields
    const char *scale, *name, *gender, *age, *weight, *height, *pressure;
  };
  const Case cases[] = {
      // A patient without values of its own is the report's standard
      // patient, and the scale agrees with the report (on its own it shows
      // 105 kg against the report's 70); its blood pressure is the stored
      // reading.
      {"", " 70 KG", "John", "Male", "25", "70 KG", "188.9 CM", "H: 125 L: 75"},
      {R"("patientName": "Mia", "gender": "Girl", "age": 6, "weightKg": 21, "heightCm": 116,
          "bloodPressureHigh": 98, "bloodPressureLow": 60)",
       " 21 KG", "Mia", "Girl", "6", "21 KG", "116 CM", "H: 98 L: 60"},
      {R"("patientName": "Ben", "gender": "Boy", "age": 5, "weightKg": 18.5, "heightCm": 109.5)", " 18.5 KG", "Ben",
       "Boy", "5", "18.5 KG", "109.5 CM", "H: 125 L: 75"},
  };
  for (const Case& c : cases) {
    engine.reset();
    SetUp();
    Load(c.patient);
    At("/Level").SetActive(true);
    At("/Canvas/Scale").Require<WeightMachine>().Animation_Triiger();
    ReportManager::instance->SetAllFieldsText();
    EXPECT_EQ(TextAt("/Canvas/Value"), c.scale) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Name"), c.name) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Gender"), c.gender) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Age"), c.age) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Weight"), c.weight) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Height"), c.height) << c.patient;
    EXPECT_EQ(TextAt("/Canvas/Pressure"), c.pressure) << c.patient;
    // The locked gender choice agrees with the label where it can.
    EXPECT_EQ(At("/Canvas/Choice").Require<Dropdown>().Value(), std::string(c.gender) == "Female" ? 1 : 0) << c.patient;
    EXPECT_EQ(Errors(), 0u) << LastError();
  }
}

TEST_F(Patient, ALevelNotBeingPlayedLeavesTheStandardPatient) {
  Load(R"("patientName": "Mia", "age": 6, "weightKg": 21, "bloodPressureHigh": 98, "bloodPressureLow": 60)");
  At("/Canvas/Scale").Require<WeightMachine>().Animation_Triiger();
  ReportManager::instance->SetAllFieldsText();
  EXPECT_EQ(TextAt("/Canvas/Value"), " 105 KG");
  EXPECT_EQ(TextAt("/Canvas/Name"), "John");
  EXPECT_EQ(TextAt("/Canvas/Age"), "25");
  EXPECT_EQ(TextAt("/Canvas/Pressure"), "H: 125 L: 75");
}

TEST_F(Patient, ALevelWithoutAScaleOrAReportChangesNothingAndSaysNothing) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Bare", "objects": [{"name": "Level", "components": [
      {"type": "LevelPatient", "patientName": "Zoe", "age": 6}]}]})"));
  Frames(2);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

}  // namespace
