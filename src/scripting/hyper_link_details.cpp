/*
 * Registers both strings by name as fields of the struct.
 */
#include "scripting/hyper_link_details.h"

void HyperLinkDetails::Reflect(engine::StructBuilder<HyperLinkDetails>& b) {
  b.Field("hyperlinkName", &HyperLinkDetails::hyperlinkName).Field("hyperlinkURL", &HyperLinkDetails::hyperlinkURL);
}
