#include "platform/ads/ad_size.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace engine {

Vec2 AdSize::ScreenSize() const {
  float w = width_ == kFullWidth ? kScreenWidth : float(width_);
  switch (type_) {
    case Type::Standard: return {w, float(height_)};
    // Phones of a 720-pixel height get the 50-pixel smart banner.
    case Type::SmartBanner: return {kScreenWidth, kScreenHeight > 720 ? 90.0f : 50.0f};
    // A sixth of the width or so, kept between 50 and 90 pixels.
    case Type::AnchoredAdaptive: return {w, std::clamp(std::round(w * 0.15625f), 50.0f, 90.0f)};
  }
  return {w, float(height_)};
}

}  // namespace engine
