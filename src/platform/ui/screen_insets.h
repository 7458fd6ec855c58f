// Edges of the screen the UI keeps free, in reference pixels (1280 x 720):
// a phone's notch or rounded corners, a banner ad's strip. See
// UiSystem::SetSafeAreaInsets.
#pragma once
#include <algorithm>

namespace engine {

struct ScreenInsets {
  float left = 0, right = 0, bottom = 0, top = 0;

  // Each side the larger of the two.
  ScreenInsets Max(const ScreenInsets& o) const {
    return {std::max(left, o.left), std::max(right, o.right), std::max(bottom, o.bottom), std::max(top, o.top)};
  }
  bool operator==(const ScreenInsets&) const = default;
};

}  // namespace engine
