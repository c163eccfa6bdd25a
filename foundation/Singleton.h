#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Vantor {

/// The single, lazily created instance of a plain manager: `class DataManager : public Singleton<DataManager>`.
/// T needs a parameterless constructor reachable from Singleton<T> (public, or befriend Singleton<T>).
/// Creation holds the system's one lock; the instance is stored before OnCreate runs, so OnCreate and
/// whatever it calls already see it through Instance().
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  /// The instance, made on first use.
  static T& Instance() {
    T* instance = _instance.load(std::memory_order_acquire);
    if (instance != nullptr) return *instance;
    std::lock_guard<std::recursive_mutex> lock(syslock);
    instance = _instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
      _owner.reset(new T());
      instance = _owner.get();
      _instance.store(instance, std::memory_order_release);
      static_cast<Singleton&>(*instance).OnCreate();
    }
    return *instance;
  }

  /// Runs OnDispose on the instance, then forgets it; the next Instance() makes a new one.
  static void Dispose() {
    std::lock_guard<std::recursive_mutex> lock(syslock);
    T* instance = _instance.load(std::memory_order_relaxed);
    if (instance == nullptr) return;
    static_cast<Singleton&>(*instance).OnDispose();
    _instance.store(nullptr, std::memory_order_release);
    std::unique_ptr<T> gone = std::move(_owner);
  }

  /// Whether an instance exists, without making one.
  static bool HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  virtual void OnCreate() {}
  virtual void OnDispose() {}

 private:
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::unique_ptr<T> _owner;
  static inline std::recursive_mutex syslock;
};

}  // namespace Vantor
