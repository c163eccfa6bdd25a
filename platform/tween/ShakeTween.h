#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/tween/ValueTween.h"

namespace Vantor::platform {

/// Shakes and punches: the value swings around where it stood at the start through a row of offsets and
/// ends exactly where it began. A shake draws its offsets from the engine's global random source when it
/// starts; a punch swings along its punch vector, back past the start by `elasticity`, fading out.
class ShakeTween : public ValueTween<Vector3> {
 public:
  enum class Kind : int32_t { Shake = 0, Punch = 1 };

  /// `amount` is the shake strength per axis or the punch vector; `vibrato` the swings per second for a
  /// shake or in all for a punch; `randomness` in degrees (0 to 180) how far each shake swing turns from
  /// the last; `elasticity` (0 to 1) how far a punch swings back; `fadeOut` lets a shake die away.
  ShakeTween(Getter getter, Setter setter, float duration, Kind kind, Vector3 amount, int32_t vibrato, float randomness,
             float elasticity, bool fadeOut);

  const std::vector<Vector3>& offsets() const { return offsets_; }

 protected:
  void OnStartValues() override;
  Vector3 Evaluate(float eased) const override;

 private:
  Kind kind_;
  Vector3 amount_;
  int32_t vibrato_;
  float randomness_;
  float elasticity_;
  bool fadeOut_;
  std::vector<Vector3> offsets_;
};

}  // namespace Vantor::platform
