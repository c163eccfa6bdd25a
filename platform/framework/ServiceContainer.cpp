/*
 * Keeps the type and name tables of services and stamps the container with a new change number
 * whenever they may have changed. Registration checks its arguments first, so a rejected service
 * leaves both tables and the number untouched.
 */
#include "platform/framework/ServiceContainer.h"

#include "platform/core/Errors.h"

namespace Vantor::platform {

void* ServiceContainer::Usable(const Entry& entry, const std::type_info& type) {
  // The match is exact, with no base classes, because the stored void pointer may only be cast
  // back to the type it came from.
  if (entry.type != std::type_index(type)) return nullptr;
  if (entry.life && entry.life->object == nullptr) return nullptr;
  return entry.pointer;
}

uint64_t ServiceContainer::NextChange() {
  // Shared by all containers and never 0 when handed out, so a fresh Kept cannot match.
  static uint64_t last = 0;  // main thread only, as every registration
  return ++last;
}

void ServiceContainer::PutType(const std::type_info& type, Entry entry) {
  if (entry.pointer == nullptr) throw ArgumentError("Service is invalid.");
  changes_ = NextChange();
  types_.insert_or_assign(std::type_index(type), std::move(entry));
}

void ServiceContainer::PutName(const std::string& name, Entry entry) {
  if (name.empty()) throw ArgumentError("Service name is invalid.");
  if (entry.pointer == nullptr) throw ArgumentError("Service is invalid.");
  changes_ = NextChange();
  names_.insert_or_assign(name, std::move(entry));
}

bool ServiceContainer::IsRegistered(const std::string& name) const {
  auto it = names_.find(name);
  return it != names_.end() && !(it->second.life && it->second.life->object == nullptr);
}

bool ServiceContainer::Unregister(const std::string& name) {
  changes_ = NextChange();
  return names_.erase(name) > 0;
}

void ServiceContainer::Clear() {
  changes_ = NextChange();
  types_.clear();
  names_.clear();
}

}  // namespace Vantor::platform
