// Opens the address of a clicked link of the rich-text label on its own
// object, while it is enabled.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"
#include "platform/ui/text.h"
#include "scripting/hyper_link_details.h"

class HrefManager : public engine::Component {
  ENGINE_COMPONENT(HrefManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<HrefManager>& b);
  std::vector<HyperLinkDetails> hyperLinkDetails;

  void OnEnable() override;
  void OnDisable() override;
  // Opens the first entry named exactly `hrefName`, if any.
  void OnHrefClick(std::string hrefName);

 private:
  engine::Ref<engine::Text> label_;
  engine::ListenerId listener_ = 0;
};
