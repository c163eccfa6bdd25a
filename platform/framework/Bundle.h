#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Boxed.h"

namespace Vantor::platform {

/// The argument bundle a window is created with: values of any kind under text keys, in the order first
/// put. Putting a key again replaces its value in place.
class Bundle {
 public:
  void Put(std::string key, Boxed value);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key);
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  /// The stored value, or null when the key is missing.
  const Boxed* Find(std::string_view key) const;

  /// The value as T (numbers widen as Boxed::Convert allows); the fallback for a missing key, an empty value
  /// or a value that does not convert (a conversion failure is logged as a warning).
  template <typename T>
  T Get(std::string_view key, T fallback = T{}) const {
    const Boxed* value = Find(key);
    if (value == nullptr || value->IsNull()) return fallback;
    try {
      return value->Convert<T>();
    } catch (const CastError& error) {
      LogMismatch(key, error);
      return fallback;
    }
  }

  /// Keys and values in the order put.
  const std::vector<std::pair<std::string, Boxed>>& entries() const { return entries_; }

 private:
  static void LogMismatch(std::string_view key, const CastError& error);
  std::vector<std::pair<std::string, Boxed>> entries_;  // few keys: a flat list beats a map
};

}  // namespace Vantor::platform
