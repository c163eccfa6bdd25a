#pragma once

#include <cstddef>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Vantor {

class Gemstone;

/// A weak handle to a piece for the board's own headers, where Gemstone is only declared (the piece, its data
/// model and the cells hold one another's pieces). It reads as null once the piece is destroyed, exactly as
/// Ref<Gemstone>, and converts to and from it. Its Gemstone-typed members are defined in Gemstone.h.
class GemstoneRef {
 public:
  GemstoneRef() = default;
  GemstoneRef(std::nullptr_t) {}                             // NOLINT
  inline GemstoneRef(Gemstone* piece);                       // NOLINT: implicit like a managed reference
  inline GemstoneRef(const platform::Ref<Gemstone>& piece);  // NOLINT

  /// The piece, or null when empty or destroyed.
  inline Gemstone* get() const;
  explicit operator bool() const { return ref_.get() != nullptr; }
  /// Throws NullReferenceError when empty or destroyed.
  inline Gemstone* operator->() const;
  inline Gemstone& operator*() const;
  inline operator platform::Ref<Gemstone>() const;  // NOLINT

  void reset() { ref_.reset(); }
  bool operator==(const GemstoneRef& other) const { return ref_.get() == other.ref_.get(); }
  bool operator==(std::nullptr_t) const { return ref_.get() == nullptr; }

 private:
  platform::Ref<platform::Component> ref_;
};

}  // namespace Vantor
