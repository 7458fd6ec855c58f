// Easing curves: progress t in 0..1 to eased progress. OutQuad, t(2 - t),
// is the default of every tween.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine
