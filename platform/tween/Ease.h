#pragma once

#include <cstdint>

namespace Vantor::platform {

/// The easing curves. `Unset` takes the manager's default (out-quad unless changed).
enum class Ease : int32_t {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

/// Evaluates easing curves on a fraction in [0, 1]. Every curve gives 0 at 0 and 1 at 1; back and elastic
/// leave [0, 1] on the way.
class Easing {
 public:
  /// `overshoot` is the back curves' overshoot (1.70158 gives about 10%); `period` the elastic curves'
  /// period as a fraction of the tween (0: 0.3, and 0.45 for in-out).
  static float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);
};

}  // namespace Vantor::platform
