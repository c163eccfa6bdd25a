#pragma once

#include <vector>

#include "platform/core/Color.h"

namespace Vantor::platform {

/// A colour over 0..1 by keys: colour keys give red, green and blue, alpha keys give alpha, each linear
/// between its keys and flat past its ends. Without colour keys the colour is white, without alpha keys the
/// alpha is 1.
struct Gradient {
  struct ColorKey {
    float time = 0.0f;
    Color color = Color::white();  // its alpha is not used
  };
  struct AlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
  };

  std::vector<ColorKey> colorKeys;  // sorted by time
  std::vector<AlphaKey> alphaKeys;  // sorted by time

  bool empty() const { return colorKeys.empty() && alphaKeys.empty(); }
  Color Evaluate(float time) const;
  /// Sorts the keys by time (stable).
  void SortKeys();
};

}  // namespace Vantor::platform
