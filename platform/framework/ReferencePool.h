#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Vantor::platform {

/// A record that the reference pool recycles. `Clear` resets it when it comes back to the pool,
/// so the next taker sees a fresh record.
class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

/// Counters of one reference type, for diagnostics.
struct ReferencePoolInfo {
  std::string typeName;
  int32_t unusedReferenceCount = 0;  // waiting in the pool
  int32_t usingReferenceCount = 0;   // acquired and not yet released
  int32_t acquireReferenceCount = 0;
  int32_t releaseReferenceCount = 0;
  int32_t addReferenceCount = 0;     // made by the pool (on demand or by Add)
  int32_t removeReferenceCount = 0;  // freed by Remove, RemoveAll or ClearAll
};

/// The process-wide pool of recycled records, one free list per concrete type.
/// Acquire hands out a recycled instance (or a new one) that the caller owns; Release gives it back,
/// calls its `Clear` and keeps it for the next Acquire of the same type. A record that is never
/// released is simply freed by its owner. Main thread only.
class ReferencePool {
 public:
  template <typename T>
  static std::unique_ptr<T> Acquire() {
    static_assert(std::is_base_of_v<IReference, T>, "pooled records implement IReference");
    static_assert(std::is_default_constructible_v<T>, "pooled records need a parameterless constructor");
    std::unique_ptr<IReference> recycled = Take(typeid(T));
    if (recycled) return std::unique_ptr<T>(dynamic_cast<T*>(recycled.release()));
    return std::make_unique<T>();
  }

  /// Gives a record back: calls its `Clear` and keeps it for its concrete type.
  /// Throws ArgumentError("Reference is invalid.") for an empty pointer.
  static void Release(std::unique_ptr<IReference> reference);
  template <typename T>
  requires(!std::is_same_v<T, IReference> &&
           std::is_base_of_v<IReference, T>) static void Release(std::unique_ptr<T> reference) {
    Release(std::unique_ptr<IReference>(std::move(reference)));
  }

  /// Makes `count` records of T ahead of use.
  template <typename T>
  static void Add(int32_t count) {
    static_assert(std::is_base_of_v<IReference, T>, "pooled records implement IReference");
    for (int32_t i = 0; i < count; ++i) Put(typeid(T), std::make_unique<T>(), true);
  }
  /// Frees up to `count` unused records of T.
  template <typename T>
  static void Remove(int32_t count) {
    RemoveUnused(typeid(T), count);
  }
  template <typename T>
  static void RemoveAll() {
    RemoveUnused(typeid(T), -1);
  }
  /// Frees every unused record of every type and forgets all counters.
  static void ClearAll();

  template <typename T>
  static ReferencePoolInfo Info() {
    return InfoOf(typeid(T));
  }
  /// One entry per type the pool has seen, ordered by type name.
  static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
  static int32_t Count();  // number of types the pool has seen

 private:
  static std::unique_ptr<IReference> Take(const std::type_info& type);
  static void Put(const std::type_info& type, std::unique_ptr<IReference> reference, bool added);
  static void RemoveUnused(const std::type_info& type, int32_t count);
  static ReferencePoolInfo InfoOf(const std::type_info& type);
};

}  // namespace Vantor::platform
