#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Object.h"

namespace Vantor::platform {

/// Shared services looked up by interface type or by name. Resolving something that is not there gives
/// null: callers decide what a missing service means, the container never throws for it.
///
/// A service given as shared_ptr is co-owned by the container. A service given as a raw pointer is not owned:
/// when it is an engine Object (a singleton component, say) it resolves as null once destroyed; any other
/// raw service must be unregistered before it dies.
class ServiceContainer {
 public:
  ServiceContainer() : changes_(NextChange()) {}
  ServiceContainer(const ServiceContainer&) = delete;
  ServiceContainer& operator=(const ServiceContainer&) = delete;

  /// Registers under the interface I, replacing what I named before. Throws ArgumentError for a null service.
  template <typename I>
  void Register(std::shared_ptr<I> service) {
    I* raw = service.get();
    PutType(typeid(I), MakeEntry<I>(raw, std::move(service)));
  }
  template <typename I>
  void Register(I* service) {
    PutType(typeid(I), MakeEntry<I>(service, nullptr));
  }

  /// Registers under a name, remembering I as the type it resolves to; replaces what the name held before.
  /// Throws ArgumentError for an empty name or a null service.
  template <typename I>
  void Register(const std::string& name, std::shared_ptr<I> service) {
    I* raw = service.get();
    PutName(name, MakeEntry<I>(raw, std::move(service)));
  }
  template <typename I>
  void Register(const std::string& name, I* service) {
    PutName(name, MakeEntry<I>(service, nullptr));
  }

  /// The service registered under I; null when none or when it has been destroyed.
  template <typename I>
  I* Resolve() const {
    return static_cast<I*>(Find(types_, std::type_index(typeid(I)), typeid(I)));
  }

  /// The service registered under the name; null when none, destroyed, or registered as another type than I.
  template <typename I>
  I* Resolve(const std::string& name) const {
    return static_cast<I*>(Find(names_, name, typeid(I)));
  }

  template <typename I>
  bool IsRegistered() const {
    return Resolve<I>() != nullptr;
  }
  bool IsRegistered(const std::string& name) const;

  /// Removes the service of I; false when there was none. The container drops its share of an owned service.
  template <typename I>
  bool Unregister() {
    changes_ = NextChange();
    return types_.erase(std::type_index(typeid(I))) > 0;
  }
  bool Unregister(const std::string& name);

  void Clear();

  /// Reads as this container while it lives and as expired once it is gone, for holders that may outlive it
  /// (a script's service handle finds its service again through it at each call).
  std::weak_ptr<const ServiceContainer> Watch() const { return self_; }

 private:
  struct Entry {
    std::type_index type = typeid(void);
    void* pointer = nullptr;
    std::shared_ptr<void> owned;
    std::shared_ptr<ObjectHandle> life;  // set when the service is an engine Object
  };

  template <typename I>
  static Entry MakeEntry(I* service, std::shared_ptr<void> owned) {
    Entry entry;
    entry.type = typeid(I);
    entry.pointer = const_cast<void*>(static_cast<const void*>(service));
    entry.owned = std::move(owned);
    if constexpr (std::is_polymorphic_v<I>) {
      if (auto* object = dynamic_cast<const Object*>(service)) entry.life = object->handle();
    }
    return entry;
  }

  template <typename Key>
  static void* Find(const std::unordered_map<Key, Entry>& map, const Key& key, const std::type_info& type) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    return Usable(it->second, type);
  }
  static void* Usable(const Entry& entry, const std::type_info& type);

  void PutType(const std::type_info& type, Entry entry);
  static uint64_t NextChange();
  void PutName(const std::string& name, Entry entry);

  uint64_t changes_;
  // Look-ups only, never iterated.
  std::unordered_map<std::type_index, Entry> types_;
  std::unordered_map<std::string, Entry> names_;
  // Owns nothing: it only tells watchers whether the container is still there.
  std::shared_ptr<const ServiceContainer> self_{this, [](const ServiceContainer*) {}};

 public:
  /// Resolve<I>() of one container, kept between calls: the type is looked up again only after the container
  /// changed (every registration, removal and clear gives the container a change number no container had
  /// before). A service that is an engine Object still reads as null once destroyed.
  template <typename I>
  class Kept {
   public:
    I* Get(const ServiceContainer& container) {
      if (container_ != &container || changes_ != container.changes_) {
        container_ = &container;
        changes_ = container.changes_;
        // An entry found by its type holds that type; its handle lives as long as the entry.
        auto it = container.types_.find(std::type_index(typeid(I)));
        pointer_ = it == container.types_.end() ? nullptr : it->second.pointer;
        life_ = it == container.types_.end() ? nullptr : it->second.life.get();
      }
      I* kept = life_ != nullptr && life_->object == nullptr ? nullptr : static_cast<I*>(pointer_);
      assert(kept == container.Resolve<I>());
      return kept;
    }

   private:
    const ServiceContainer* container_ = nullptr;
    uint64_t changes_ = 0;
    void* pointer_ = nullptr;
    const ObjectHandle* life_ = nullptr;
  };
};

}  // namespace Vantor::platform
