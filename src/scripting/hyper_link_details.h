// One link of a rich-text label: the name written in its <link=...> tag
// and the address it opens.
#pragma once
#include <string>

#include "platform/reflect/field_traits.h"

struct HyperLinkDetails {
  static constexpr const char* kStructName = "HyperLinkDetails";
  static void Reflect(engine::StructBuilder<HyperLinkDetails>& b);
  std::string hyperlinkName;
  std::string hyperlinkURL;
};
