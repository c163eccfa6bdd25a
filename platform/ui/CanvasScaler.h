#pragma once

#include <cstdint>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class Canvas;

enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

/// Sets the scale factor of the root canvas on its object, so that a layout made for one screen size
/// fits others.
///  - ConstantPixelSize: `scaleFactor` as set.
///  - ScaleWithScreenSize: from the screen area against `referenceResolution`. MatchWidthOrHeight blends the
///    width and height ratios in log space by `matchWidthOrHeight` (0: width, 1: height); Expand takes the
///    smaller ratio (the whole layout stays visible), Shrink the larger (the layout fills the screen).
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void set_uiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float factor) { scaleFactor_ = factor; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void set_screenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  /// Clamped to 0..1.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void set_matchWidthOrHeight(float match);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

  /// The scale factor for a screen area of that size in pixels. A screen below one pixel counts as one pixel,
  /// an axis whose reference is not a positive number does not scale, and a result that is not a positive
  /// number is 1, so bad settings never break the layout.
  float ScaleFactorFor(Vector2 screenSize) const;
  /// Sets the canvas's scale factor and reference pixels per unit for its current screen area.
  void Apply(Canvas& canvas) const;

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Vantor::platform
