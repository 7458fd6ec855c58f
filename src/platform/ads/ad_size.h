// The size of a banner. Sizes are in reference pixels of the 1280 x 720
// screen; the smart banner and the anchored adaptive banner take their
// size from the screen (see ScreenSize).
#pragma once
#include "platform/core/math.h"

namespace engine {

class AdSize {
 public:
  enum class Type { Standard, SmartBanner, AnchoredAdaptive };
  static constexpr int kFullWidth = -1;

  constexpr AdSize(int width, int height) : width_(width), height_(height) {}
  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize MediumRectangle() { return {300, 250}; }
  static constexpr AdSize SmartBanner() { return {kFullWidth, 0, Type::SmartBanner}; }
  // The landscape anchored adaptive banner for a width (kFullWidth: the
  // screen's width).
  static constexpr AdSize AnchoredAdaptive(int width) { return {width, 0, Type::AnchoredAdaptive}; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Type GetType() const { return type_; }
  // Width and height on the reference screen.
  Vec2 ScreenSize() const;
  bool operator==(const AdSize&) const = default;

 private:
  constexpr AdSize(int w, int h, Type t) : width_(w), height_(h), type_(t) {}
  int width_, height_;
  Type type_ = Type::Standard;
};

}  // namespace engine
