/*
 * Evaluates a gradient by sampling red, green, blue and alpha separately through one template.
 * Sampling walks the keys in order, so they must be sorted by time before Evaluate is called.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace Vantor::platform {
namespace {

template <typename Key, typename Get>
float Sample(const std::vector<Key>& keys, float time, Get get, float fallback) {
  if (keys.empty()) return fallback;
  // Written as a negated test so that a NaN time also ends here, with the first key.
  if (!(time > keys.front().time)) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    // With red 0 at time 0.2 and 1 at 0.6, time 0.3 gives t = 0.25 and red 0.25.
    const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
    return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
  }
  return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  return Color(Sample(
                   colorKeys, time, [](const ColorKey& k) { return k.color.r; }, 1.0f),
               Sample(
                   colorKeys, time, [](const ColorKey& k) { return k.color.g; }, 1.0f),
               Sample(
                   colorKeys, time, [](const ColorKey& k) { return k.color.b; }, 1.0f),
               Sample(
                   alphaKeys, time, [](const AlphaKey& k) { return k.alpha; }, 1.0f));
}

void Gradient::SortKeys() {
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

}  // namespace Vantor::platform
