/*
 * Each bound class is owned by one list in registration order and looked up through two indexes,
 * by type slot and by type. Class<T> asks Existing first and reaches Add when the slot is still
 * free.
 */
#include "platform/script/ScriptRegistry.h"

#include "platform/script/ScriptPlatformTypes.h"

namespace Vantor::platform {

ScriptRegistry::ScriptRegistry() { script_detail::BindPlatformTypes(*this); }

const ScriptClassInfo* ScriptRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

ScriptClassInfo* ScriptRegistry::Existing(int slot, const std::string& name) {
  if (slot < 0 || static_cast<size_t>(slot) >= bySlot_.size() || bySlot_[static_cast<size_t>(slot)] == nullptr)
    return nullptr;
  ScriptClassInfo* info = bySlot_[static_cast<size_t>(slot)];
  if (info->name != name) throw ArgumentError(Format(ScriptNames::kBoundTwice, info->name + "' and '" + name));
  return info;
}

ScriptClassInfo& ScriptRegistry::Add(std::unique_ptr<ScriptClassInfo> info) {
  // Claimed first, so a refused name throws before any of the tables has changed.
  ClaimName(info->name);
  const auto slot = static_cast<size_t>(info->slot);
  // Slots may come with gaps: slot 5 in a table of 2 grows it to 6, and the skipped entries stay
  // null, meaning unbound.
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
  bySlot_[slot] = info.get();
  byType_.emplace(info->type, info.get());
  classes_.push_back(std::move(info));
  return *classes_.back();
}

void ScriptRegistry::ClaimName(const std::string& name) {
  if (name.empty() || !names_.emplace(name, true).second) throw ArgumentError(Format(ScriptNames::kBoundTwice, name));
}

const ScriptRegistry& ScriptRegistry::Platform() {
  static const ScriptRegistry registry;
  return registry;
}

}  // namespace Vantor::platform
