#pragma once

#include <utility>

namespace Vantor {

/// A key and a value; the key is fixed once built, the value may change.
template <typename TKey, typename TValue>
class KeyValuePairEx {
 public:
  KeyValuePairEx(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

  const TKey& Key() const { return _key; }
  const TValue& Value() const { return _value; }
  void set_Value(TValue value) { _value = std::move(value); }

 private:
  TKey _key;
  TValue _value;
};

}  // namespace Vantor
