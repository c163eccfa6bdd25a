#pragma once

#include <algorithm>
#include <cassert>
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

  /// Sorts the list stably by `before`. A handful of entries, mostly in order already, take an insertion sort,
  /// which needs no buffer; longer lists take std::stable_sort. Test builds check the order against it.
  template <typename T, typename Before>
  static void StableSortSmall(std::vector<T>& list, Before before) {
    if (list.size() > 64) {
      std::stable_sort(list.begin(), list.end(), before);
      return;
    }
#ifndef NDEBUG
    std::vector<T> rule = list;
    std::stable_sort(rule.begin(), rule.end(), before);
#endif
    for (size_t i = 1; i < list.size(); ++i)
      for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    assert(rule == list);
  }

  /// The index of the smallest value, the first one on ties. Throws ArgumentError("List is empty.") when empty.
  static int32_t IndexOfMin(std::span<const int32_t> self);
};

}  // namespace Vantor
