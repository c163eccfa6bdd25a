/*
 * Works out a canvas's scale factor from the size of its pixel area and writes it to the canvas.
 * The setters only store their values, so a changed setting takes effect when Apply next runs.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Vantor::platform {

void CanvasScaler::set_matchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  // Kept as it is in constant mode, and also if the match mode holds a value the switch does not
  // list.
  float factor = scaleFactor_;
  if (uiScaleMode_ == ScaleMode::ScaleWithScreenSize) {
    // A screen is at least a pixel; an axis without a usable reference does not scale.
    auto ratio = [](float screen, float reference) {
      if (!std::isfinite(reference) || !(reference > 0.0f)) return 1.0f;
      return (std::isfinite(screen) && screen > 1.0f ? screen : 1.0f) / reference;
    };
    float widthRatio = ratio(screenSize.x, referenceResolution_.x);
    float heightRatio = ratio(screenSize.y, referenceResolution_.y);
    switch (screenMatchMode_) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        // In log space, so that a screen twice as wide and half as high scales by 1 at a match of 0.5.
        float logWidth = std::log2(widthRatio), logHeight = std::log2(heightRatio);
        // With a reference of 800 by 600, a screen of 1600 by 600 has logs 1 and 0; a match of 0.5
        // gives 2 to the power 0.5, about 1.41.
        factor = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight_)));
        break;
      }
      // For the same screen the ratios are 2 and 1, so Expand gives 1 and Shrink gives 2.
      case ScreenMatchMode::Expand: factor = std::min(widthRatio, heightRatio); break;
      case ScreenMatchMode::Shrink: factor = std::max(widthRatio, heightRatio); break;
    }
  }
  // Also catches a zero, negative or NaN scaleFactor set by hand or loaded.
  return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void CanvasScaler::Apply(Canvas& canvas) const {
  canvas.set_scaleFactor(ScaleFactorFor(canvas.pixelRect().size()));
  // An unchanged value is not set again, and zero, negative or NaN leaves the canvas's own value
  // in place.
  if (referencePixelsPerUnit_ != canvas.referencePixelsPerUnit() && referencePixelsPerUnit_ > 0.0f)
    canvas.set_referencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::Serialize(FieldSet& fields) {
  fields.Field("uiScaleMode", uiScaleMode_);
  fields.Field("scaleFactor", scaleFactor_);
  fields.Field("referenceResolution", referenceResolution_);
  fields.Field("screenMatchMode", screenMatchMode_);
  float match = matchWidthOrHeight_;
  fields.Field("matchWidthOrHeight", match);
  if (fields.reading()) set_matchWidthOrHeight(match);
  fields.Field("referencePixelsPerUnit", referencePixelsPerUnit_);
}

}  // namespace Vantor::platform
