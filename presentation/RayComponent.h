#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// The light sphere's beam on a line renderer: from its object it grows to a destination, stays a moment,
/// then its start runs after its end and the object is destroyed. A beam is started by SetDest; before
/// that (and after the end) it does nothing.
class RayComponent : public platform::Component {
 public:
  enum Step : int32_t { Done = -1, Grow = 0, Stay = 1, Dismiss = 2 };

  /// Starts the beam towards `pos`: it grows at distance / time units per second and dismisses in `time`.
  /// Nothing for a time not above 0. The line's width keys are scaled so that the widest is maxWidth.
  void SetDest(platform::Vector3 pos, float time);
  /// The line material's "_Color".
  void SetColor(platform::Color color);

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::LineRenderer> lineRenderer;
  float speed = 1.0f;
  float dismissTime = 0.2f;
  float stayTime = 0.066f;
  float maxWidth = 0.4f;
  platform::Vector3 destPos;
  float dt = 0.0f;
  std::vector<float> startWidth;
  platform::Vector3 startPos;
  int32_t step = Done;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SpreadPoints(platform::Vector3 first, platform::Vector3 last);
};

}  // namespace Vantor
