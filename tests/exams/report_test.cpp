// The patient report's standard values and locking, and the hold-to-scan
// button that completes, locks the report and closes its module.
#include <gtest/gtest.h>

#include "exam_fixture.h"
#include "exams/city_scane.h"
#include "exams/report_manager.h"
#include "foundation/player_prefs_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

using namespace engine;
using exam_test::Ui;

namespace {

// Each name becomes a Text object directly under /Canvas. ReportObjects spells the same paths out
// by hand in the ReportManager's fields, so a name changed here has to change there too.
const char* kLabels[] = {"Name", "Gender", "Age", "Weight", "Height", "Pressure", "Group"};

std::string ReportObjects() {
  std::string labels;
  // Each label brings its own leading comma, so the finished string can follow the Dropdown object
  // directly, and the whole list still starts without a comma, as Load expects.
  for (const char* l : kLabels) labels += std::string(", ") + Ui(l, R"({"type": "Text"})");
  return Ui("Report", R"({"type": "ReportManager", "inputFields": ["/Canvas/FieldA", "/Canvas/FieldB"],
            "genderDropDown": "/Canvas/GenderChoice", "nameText": "/Canvas/Name", "genderText": "/Canvas/Gender",
            "ageText": "/Canvas/Age", "weightText": "/Canvas/Weight", "heightText": "/Canvas/Height",
            "bloodPressureText": "/Canvas/Pressure", "bloodGroupText": "/Canvas/Group"})") +
         ", " + Ui("FieldA", R"({"type": "InputField"})") + ", " + Ui("FieldB", R"({"type": "InputField"})") + ", " +
         Ui("GenderChoice", R"({"type": "Dropdown", "options": ["Male", "Female"]})") + labels;
}

struct Report : exam_test::ExamTest {
  // The report, the bar, the note and the hand sit beside Root rather than under it, so closing
  // the module leaves them active. Without the scanner the panel list is empty and only the report
  // is tested.
  void LoadReport(bool withScanner = true) {
    std::string report = ReportObjects();
    Load(withScanner ? Ui("Scanner", R"({"type": "CityScane", "Bar": "/Canvas/Bar",
                          "Notification_txt": "/Canvas/Note", "hand": "/Canvas/Hand"}, {"type": "Animator", "enabled": false})")
                     : "",
         report + ", " + Ui("Bar", R"({"type": "Image", "imageType": "filled", "fillAmount": 0})") + ", " +
             Ui("Note", R"({"type": "Text"})") + ", " + Ui("Hand"));
  }
  std::string Label(const std::string& name) { return Get<Text>("/Canvas/" + name).text; }
  // True only when both input fields and the dropdown refuse input; a single one still open makes
  // it false.
  bool Locked() {
    return !Get<InputField>("/Canvas/FieldA").interactable && !Get<InputField>("/Canvas/FieldB").interactable &&
           !Get<Dropdown>("/Canvas/GenderChoice").interactable;
  }
  CityScane& Scanner() { return Get<CityScane>("/Canvas/Root/Panel/Scanner"); }
  Image& Bar() { return Get<Image>("/Canvas/Bar"); }
};

TEST_F(Report, TheStandardPatientShowsTheStoredBloodValuesOrTheirDefaults) {
  struct Case {
    bool stored;
    int high, low;
    const char* group;
    int ownHigh, ownLow;  // the patient's own reading (0: none)
    const char* pressureText;
    const char* groupText;
  };
  // The defaults stand in for missing values, not odd ones: a stored -5, 0 or empty group is shown
  // as it is. In the last row 98 with a low of 0 is no full reading, so both numbers come from the
  // defaults.
  const Case cases[] = {
      {false, 0, 0, "", 0, 0, "H: 125 L: 75", "A"},  // a store never written
      {true, 140, 90, "O", 0, 0, "H: 140 L: 90", "O"},
      {true, -5, 0, "", 0, 0, "H: -5 L: 0", ""},
      // A patient's own reading wins over the store; half a reading does not.
      {true, 140, 90, "O", 98, 60, "H: 98 L: 60", "O"},
      {false, 0, 0, "", 98, 0, "H: 125 L: 75", "A"},
  };
  for (const Case& c : cases) {
    // The last row expects defaults after rows that stored values, so it depends on the restart
    // bringing an empty store.
    Restart();
    if (c.stored) {
      PlayerPrefsManager::SetBloodPressureHigh(c.high);
      PlayerPrefsManager::SetBloodPressureLow(c.low);
      PlayerPrefsManager::SetBloodGroup(c.group);
    }
    LoadReport(false);
    // The patient's reading goes in after loading, once the instance exists, and before
    // SetAllFieldsText, which builds the texts and locks the fields.
    ReportManager::instance->patientBloodPressureHigh = c.ownHigh;
    ReportManager::instance->patientBloodPressureLow = c.ownLow;
    EXPECT_FALSE(Locked());
    ReportManager::instance->SetAllFieldsText();
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Label("Name"), "John");
    EXPECT_EQ(Label("Gender"), "Male");
    EXPECT_EQ(Label("Age"), "25");
    EXPECT_EQ(Label("Weight"), "70 KG");
    EXPECT_EQ(Label("Height"), "188.9 CM");
    EXPECT_EQ(Label("Pressure"), c.pressureText);
    EXPECT_EQ(Label("Group"), c.groupText);
  }
}

TEST_F(Report, AFullBarTakesSixSecondsOfHoldingAndAnEarlyReleaseKeepsTheFill) {
  LoadReport();
  Scanner().CityScnner_Down();
  EXPECT_FALSE(Active("/Canvas/Hand"));
  EXPECT_TRUE(Get<Animator>("/Canvas/Root/Panel/Scanner").Enabled());
  Seconds(3);
  // Three of the six seconds give one half. A frame adds 0.02 / 6, about 0.0033, so the tolerance
  // allows for about three frames.
  EXPECT_NEAR(Bar().fillAmount, 0.5f, 0.01f);
  // Set by hand to just short of full: the release below must not count as complete, however close
  // the bar is.
  Bar().fillAmount = 0.999f;
  Scanner().CityScanner_Up();
  EXPECT_FALSE(Get<Animator>("/Canvas/Root/Panel/Scanner").Enabled());
  EXPECT_TRUE(Active("/Canvas/Hand"));
  EXPECT_FLOAT_EQ(Bar().fillAmount, 0.999f);
  EXPECT_EQ(Label("Note"), "");
  EXPECT_FALSE(Locked());
  Seconds(1);
  EXPECT_FLOAT_EQ(Bar().fillAmount, 0.999f);  // released: no filling
  Scanner().CityScnner_Down();
  // One frame is enough: 0.999 + 0.0033 would pass 1, and the exact comparison below shows that
  // the fill stops at 1.
  Steps(1);
  Scanner().CityScanner_Up();
  EXPECT_EQ(Bar().fillAmount, 1);
  EXPECT_EQ(Label("Note"), "Complete");
  EXPECT_TRUE(Locked());
  // Together with the 0.2 s below, this places the closing between 3.4 and 3.6 seconds after the
  // completing release.
  Seconds(3.4f);
  EXPECT_TRUE(Active("/Canvas/Root"));
  Seconds(0.2f);
  EXPECT_FALSE(Active("/Canvas/Root"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// A child's level sets a shorter scan: the bar is full after exactly that
// many seconds of holding, and no hold at all fills it at the first frame.
TEST_F(Report, TheScanBarIsFullAfterTheConfiguredHold) {
  struct Case {
    float fullSeconds;  // negative: the default
    float justBefore;   // seconds held with the bar not yet full
  };
  // The default is checked as not full at 5.8 s and full about a quarter second later, just past
  // six. The zero row has no moment before full, so it skips the first check.
  const Case cases[] = {{-1, 5.8f}, {3, 2.9f}, {0, 0}};
  for (const Case& c : cases) {
    LoadReport();
    if (c.fullSeconds >= 0) Scanner().fullSeconds = c.fullSeconds;
    Scanner().CityScnner_Down();
    if (c.justBefore > 0) {
      Seconds(c.justBefore);
      EXPECT_LT(Bar().fillAmount, 1) << c.fullSeconds;
    }
    Seconds(0.25f);
    EXPECT_EQ(Bar().fillAmount, 1) << c.fullSeconds;
    Scanner().CityScanner_Up();
    EXPECT_EQ(Label("Note"), "Complete") << c.fullSeconds;
    // The fixture has already made the engine for the first row, so the restart comes at the end,
    // ready for the next one.
    Restart();
  }
}

TEST_F(Report, ASecondCompletingReleaseRunsAlongsideAndTheFirstToEndCloses) {
  LoadReport();
  // With the bar already full, a press and release complete at once, with no frame in between.
  Bar().fillAmount = 1;
  Scanner().CityScnner_Down();
  Scanner().CityScanner_Up();
  Seconds(2);
  // Cleared so that the "Complete" checked below can only come from the second release.
  Get<Text>("/Canvas/Note").SetText("");
  Scanner().CityScnner_Down();
  Scanner().CityScanner_Up();
  EXPECT_EQ(Label("Note"), "Complete");
  // Only 1.6 s have passed since the second release, so the closing seen here is the first one's.
  Seconds(1.6f);  // 3.6 s after the first release
  EXPECT_FALSE(Active("/Canvas/Root"));
  // Root is switched back on to expose a leftover wait: three more seconds reach 4.6 s after the
  // second release, past the time at which it would have closed Root again.
  At("/Canvas/Root").SetActive(true);
  Seconds(3);  // the second one ended with the root
  EXPECT_TRUE(Active("/Canvas/Root"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Report, AtTimeScaleZeroTheBarDoesNotFillAndTheClosingWaits) {
  LoadReport();
  E().GetTime().SetTimeScale(0);
  Scanner().CityScnner_Down();
  Seconds(10);
  EXPECT_EQ(Bar().fillAmount, 0);
  // The bar cannot fill while time stands still, so it is filled by hand; the release still starts
  // the closing, which then has to wait.
  Bar().fillAmount = 1;
  Scanner().CityScanner_Up();
  Seconds(10);
  EXPECT_TRUE(Active("/Canvas/Root"));
  E().GetTime().SetTimeScale(1);
  // The ten seconds of frames at scale zero count for nothing, so the full wait of about 3.5 s
  // runs from here.
  Seconds(3.6f);
  EXPECT_FALSE(Active("/Canvas/Root"));
}

}  // namespace
