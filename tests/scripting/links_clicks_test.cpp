// The hyperlink opener and the click broadcaster.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "relays_fixture.h"
#include "scripting/event_manager.h"
#include "scripting/href_manager.h"

using namespace engine;
using namespace relays_test;

namespace {

using Links = std::vector<std::string>;

// Raises link clicks and button presses by hand and checks what the listening components do.
// HrefManager takes the clicked name from the Text beside it, looks it up in its list and has the
// app open the URL, which Opened then reports. EventManager passes a button press on through
// OnClicked, a static event that belongs to no single scene, so the Clicks fixture has to empty it
// after each test.
struct HrefTest : Relays {
  void LoadLinks() {
    // The list holds "site" twice and "store" in two spellings, so a lookup that took the last
    // match or ignored case would open a different URL.
    Load(R"({"name": "Label", "components": [
          {"type": "Text", "text": "<link=site>Our site</link> and <link=store>the store</link>"},
          {"type": "HrefManager", "hyperLinkDetails": [
            {"hyperlinkName": "site", "hyperlinkURL": "https://example.org/first"},
            {"hyperlinkName": "site", "hyperlinkURL": "https://example.org/second"},
            {"hyperlinkName": "Store", "hyperlinkURL": "https://example.org/wrong-case"},
            {"hyperlinkName": "store", "hyperlinkURL": "market://details?id=doctor"}]}]})");
  }
  Text& Label() { return At("/Label").Require<Text>(); }
  const Links& Opened() { return E().App().OpenedLinks(); }
};

TEST_F(HrefTest, ClickedLinkOpensTheFirstEntryOfItsExactName) {
  LoadLinks();
  // The rows share one scene and depend on their order: `opened` is the whole record so far, so a
  // name without an entry repeats the previous row's list.
  const struct {
    const char* name;
    Links opened;
  } cases[] = {{"site", {"https://example.org/first"}},
               {"store", {"https://example.org/first", "market://details?id=doctor"}},
               {"nowhere", {"https://example.org/first", "market://details?id=doctor"}},
               {"SITE", {"https://example.org/first", "market://details?id=doctor"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Label().onLinkClicked.Invoke(c.name);
    EXPECT_EQ(Opened(), c.opened);
    // The click is logged even when no entry matches.
    EXPECT_EQ(LogCount(std::string("Click on the ") + c.name), 1u);
  }
}

TEST_F(HrefTest, ListensOnlyWhileEnabledAndOnlyOnce) {
  LoadLinks();
  auto& href = At("/Label").Require<HrefManager>();
  href.SetEnabled(false);
  Label().onLinkClicked.Invoke("site");
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(LogCount("Click on the"), 0u);
  href.SetEnabled(true);
  At("/Label").SetActive(false);
  At("/Label").SetActive(true);
  // The component has been enabled three times by now: at load, by SetEnabled and with its object.
  // One listener shows that each disable removed the earlier one.
  EXPECT_EQ(Label().onLinkClicked.ListenerCount(), 1u);
  Label().onLinkClicked.Invoke("site");
  EXPECT_EQ(Opened(), Links{"https://example.org/first"});
}

TEST_F(HrefTest, WithoutALabelOnItsObjectItReportsTheSceneError) {
  Load(R"({"name": "Bare", "components": [{"type": "HrefManager"}]})");
  EXPECT_EQ(LogCount("no Text on /Bare"), 1u);
  At("/Bare").SetActive(false);  // nothing to leave
  // Still the one error from loading: disabling without a Text adds no second.
  EXPECT_EQ(Errors(), 1u);
}

struct Clicks : Relays {
  void TearDown() override {
    // The test's lambdas hold references to its local counters, which are gone by now; a listener
    // left behind would write through them on a later click.
    EventManager::OnClicked.RemoveAllListeners();
    Relays::TearDown();
  }
};

TEST_F(Clicks, ButtonClickedReachesEveryListenerAndDoesNothingWithoutThem) {
  Load(R"({"name": "Manager", "components": [{"type": "EventManager"}]},
          {"name": "Button", "components": [{"type": "RectTransform"},
            {"type": "Button", "onClick": [{"target": "/Manager#EventManager", "method": "ButtonClicked"}]}]})");
  auto& button = At("/Button").Require<Button>();
  // Taken after loading, so that only lines logged by the press could change it.
  size_t lines = E().GetLog().LineCount();
  button.Press();
  EXPECT_EQ(E().GetLog().LineCount(), lines);
  int a = 0, b = 0;
  // The id is kept so that just this listener can be removed. It hears the second press only,
  // giving a = 1, while the other hears the second and third, giving b = 2.
  ListenerId first = EventManager::OnClicked.AddListener([&] { ++a; });
  EventManager::OnClicked.AddListener([&] { ++b; });
  button.Press();
  EventManager::OnClicked.RemoveListener(first);
  button.Press();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
