#pragma once

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Draws a flight's quadratic curve (startPos, p1, endPos) as a line for tuning: one point per frame of
/// the flight's `time` at 60 frames a second.
class GemBezierDrawTools : public platform::Component {
 public:
  static void Register();
  /// The length of one frame the points are spaced by.
  static constexpr float kFrameTime = 0.0166f;

  /// ceil(time / kFrameTime) points, point i at i / n along the curve, relative to the local position.
  void drawLines();

  void Serialize(platform::FieldSet& fields) override;

  platform::Vector3 startPos, endPos, p1, p2;
  float time = 0.0f;

 protected:
  void Start() override;
};

}  // namespace Vantor
