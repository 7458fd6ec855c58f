/*
 * OnEnable subscribes to the label's link clicks and OnDisable undoes it, with label_ and
 * listener_ carrying the subscription between the two. A click arrives as a link name, which
 * OnHrefClick looks up in hyperLinkDetails.
 */
#include "scripting/href_manager.h"

#include "platform/runtime/engine.h"

using namespace engine;

void HrefManager::Reflect(TypeBuilder<HrefManager>& b) {
  b.Field("hyperLinkDetails", &HrefManager::hyperLinkDetails).Handler("OnHrefClick", &HrefManager::OnHrefClick);
}

void HrefManager::OnEnable() {
  Text& label = Owner().Require<Text>();
  label_ = &label;
  // The lambda captures this, so the listener must not outlive the component.
  listener_ = label.onLinkClicked.AddListener(
      [this](std::string name) { GetEngine().Guard(this, "OnHrefClick", [&] { OnHrefClick(std::move(name)); }); });
}

void HrefManager::OnDisable() {
  if (Text* label = label_.Get()) label->onLinkClicked.RemoveListener(listener_);
  label_.Reset();
  listener_ = 0;
}

void HrefManager::OnHrefClick(std::string hrefName) {
  Log::Info("Click on the " + hrefName);
  for (const HyperLinkDetails& link : hyperLinkDetails) {
    if (link.hyperlinkName == hrefName) {
      GetEngine().App().OpenURL(link.hyperlinkURL);
      return;
    }
  }
}
