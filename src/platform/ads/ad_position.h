// Where a banner sits on the screen.
#pragma once

namespace engine {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace engine
