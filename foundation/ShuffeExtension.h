#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "foundation/RandomUtils.h"

namespace Vantor {

/// In-place shuffles drawing from the engine's global source (not reproduced by a replay).
class ShuffeExtension {
 public:
  ShuffeExtension() = delete;

  /// Visits every index below shuffleCount once, in random order, swapping each with entry 0; entries from
  /// shuffleCount on never move. Nothing happens below 2. A count above the list's size is clamped to it, so a
  /// careless caller shuffles the whole list instead of reading past its end.
  template <typename T>
  static void Shuffle(std::vector<T>& list, int32_t shuffleCount) {
    if (shuffleCount < 2) return;
    const int32_t count = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(shuffleCount), list.size()));
    std::vector<int32_t> indices;
    indices.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) indices.push_back(i);
    for (int32_t k = 0; k < count; ++k) {
      const int32_t pos = RandomUtils::Range(0, static_cast<int32_t>(indices.size()));
      const int32_t index = indices[static_cast<size_t>(pos)];
      indices.erase(indices.begin() + pos);
      std::swap(list[static_cast<size_t>(index)], list[0]);
    }
  }

  /// The array form (and its twin on an untyped list: pass it as a span): shuffleCount times, swaps entry
  /// Range(1, length) with entry 0, so indices repeat and entry 0 always takes part. Nothing happens below 2,
  /// nor for fewer than two entries, where there is nothing to swap with.
  template <typename T>
  static void Shuffle(std::span<T> array, int32_t shuffleCount) {
    if (shuffleCount < 2 || array.size() < 2) return;
    const int32_t length = static_cast<int32_t>(array.size());
    for (int32_t k = 0; k < shuffleCount; ++k) {
      const int32_t index = RandomUtils::Range(1, length);
      std::swap(array[static_cast<size_t>(index)], array[0]);
    }
  }
  template <typename T, size_t N>
  static void Shuffle(std::array<T, N>& array, int32_t shuffleCount) {
    Shuffle(std::span<T>(array), shuffleCount);
  }
  template <typename T, size_t N>
  static void Shuffle(T (&array)[N], int32_t shuffleCount) {
    Shuffle(std::span<T>(array), shuffleCount);
  }
};

}  // namespace Vantor
