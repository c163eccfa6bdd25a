#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "foundation/RandomUtils.h"

namespace Vantor {

/// Helpers on lists; random picks draw from the engine's global source.
class ListExtensions {
 public:
  ListExtensions() = delete;

  /// n distinct entries of the list in random order (all of them when n exceeds the count, none for n <= 0).
  /// The list itself is not changed.
  template <typename T>
  static std::vector<T> GetRandomElements(const std::vector<T>& list, int32_t n) {
    if (list.empty() || n <= 0) return {};
    std::vector<T> copy = list;
    const int32_t count = static_cast<int32_t>(copy.size());
    if (n > count) n = count;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t j = RandomUtils::Range(i, count);
      std::swap(copy[static_cast<size_t>(i)], copy[static_cast<size_t>(j)]);
    }
    copy.erase(copy.begin() + n, copy.end());
    return copy;
  }

  /// The index of the smallest value, the first one on ties. Throws ArgumentError("List is empty.") when empty.
  static int32_t IndexOfMin(std::span<const int32_t> self);
};

}  // namespace Vantor
