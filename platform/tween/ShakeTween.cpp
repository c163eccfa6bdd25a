/*
 * Moves a vector around its start value along a list of offsets that begins and ends at zero.
 * OnStartValues builds the list, as a fading back-and-forth punch or a random shake, and Evaluate
 * interpolates along it, so the randomness is drawn while building and not on each frame.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace Vantor::platform {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Kind kind, Vector3 amount, int32_t vibrato,
                       float randomness, float elasticity, bool fadeOut)
    : ValueTween<Vector3>(std::move(getter), std::move(setter), Vector3(), duration),
      kind_(kind),
      amount_(amount),
      vibrato_(std::max(1, vibrato)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      elasticity_(Mathf::Clamp01(elasticity)),
      fadeOut_(fadeOut) {}

void ShakeTween::OnStartValues() {
  end_ = start_;
  offsets_.clear();
  offsets_.push_back(Vector3());
  if (kind_ == Kind::Punch) {
    int32_t swings = vibrato_;
    // With 4 swings, elasticity 0.5 and amount 1 the offsets are 1, -0.375, 0.5 and -0.125; the
    // zeros at both ends make six points.
    for (int32_t i = 0; i < swings; ++i) {
      float fade = static_cast<float>(swings - i) / static_cast<float>(swings);
      float sign = (i % 2 == 0) ? 1.0f : -elasticity_;
      offsets_.push_back(amount_ * (fade * sign));
    }
  } else {
    // Here vibrato counts swings per second: 10 over 0.5 s gives 5, and very short shakes still
    // get 2.
    int32_t swings = std::max(2, static_cast<int32_t>(std::lround(vibrato_ * static_cast<float>(duration_))));
    // Each swing turns about half a circle from the last one, give or take the randomness.
    float angle = Random::Range(0.0f, 360.0f);
    float lift = Random::Range(-1.0f, 1.0f);
    for (int32_t i = 0; i < swings; ++i) {
      float fade = fadeOut_ ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
      if (i > 0) {
        angle += 180.0f + Random::Range(-randomness_, randomness_);
        lift = -lift * Random::Range(0.5f, 1.0f);
      }
      float rad = angle * Mathf::Deg2Rad;
      Vector3 dir(std::cos(rad), std::sin(rad), lift);
      offsets_.push_back(Vector3(dir.x * amount_.x, dir.y * amount_.y, dir.z * amount_.z) * fade);
    }
  }
  offsets_.push_back(Vector3());
}

Vector3 ShakeTween::Evaluate(float eased) const {
  if (offsets_.size() < 2) return start_;
  // Every segment gets an equal share of the eased range: six points and 0.5 give 2.5, halfway
  // between offsets 2 and 3. Clamping keeps an overshooting ease inside the list.
  float t = Mathf::Clamp01(eased) * static_cast<float>(offsets_.size() - 1);
  size_t i = static_cast<size_t>(std::floor(t));
  if (i >= offsets_.size() - 1) return start_ + offsets_.back();
  float local = t - static_cast<float>(i);
  return start_ + Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], local);
}

}  // namespace Vantor::platform
