/*
 * Keeps three process-wide tables, the manager makers by kind, the level set-ups by kind and the
 * single spawner maker, and builds managers from them on request. Each table is a function-local
 * static, so code that registers during start-up finds it built whatever the order of
 * initialisation. Running the set-ups ahead of the makers is up to the caller: Make does not check
 * it.
 */
#include "play/SpecialItemMgrMakers.h"

#include <map>
#include <string>
#include <utility>

#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

namespace {

std::map<std::string, SpecialItemMgrMakers::Maker, std::less<>>& Makers() {
  static std::map<std::string, SpecialItemMgrMakers::Maker, std::less<>> makers;
  return makers;
}

std::map<std::string, std::function<void()>, std::less<>>& SetUps() {
  static std::map<std::string, std::function<void()>, std::less<>> setUps;
  return setUps;
}

SpecialItemMgrMakers::SpawnerMaker& Spawner() {
  static SpecialItemMgrMakers::SpawnerMaker maker;
  return maker;
}

}  // namespace

void SpecialItemMgrMakers::Register(std::string_view kind, Maker maker) { Makers()[std::string(kind)] = std::move(maker); }

void SpecialItemMgrMakers::Unregister(std::string_view kind) {
  // The transparent comparator lets find take the string_view as it is, without building a string
  // for it.
  if (auto it = Makers().find(kind); it != Makers().end()) Makers().erase(it);
}

void SpecialItemMgrMakers::Clear() {
  Makers().clear();
  SetUps().clear();
  Spawner() = {};
}

std::unique_ptr<BaseSpecialItemMgr> SpecialItemMgrMakers::Make(std::string_view kind, const SpecialItemMgrArgs& args) {
  const auto it = Makers().find(kind);
  if (it == Makers().end() || !it->second) return nullptr;
  return it->second(args);
}

void SpecialItemMgrMakers::RegisterLevelSetUp(std::string_view kind, std::function<void()> setUp) {
  SetUps()[std::string(kind)] = std::move(setUp);
}

void SpecialItemMgrMakers::RunLevelSetUps() {
  // The map is sorted, so set-ups run in the order of their kind names, not in the order
  // registered.
  for (const auto& [kind, setUp] : SetUps())
    if (setUp) setUp();
}

void SpecialItemMgrMakers::SetSpawnerMaker(SpawnerMaker maker) { Spawner() = std::move(maker); }

std::unique_ptr<ISpawnItemMgr> SpecialItemMgrMakers::MakeSpawner(Const::GemstoneType type) {
  // An unset maker and a maker that gives null for this type both fall through to the base
  // manager, so callers get an object either way.
  if (Spawner())
    if (auto made = Spawner()(type)) return made;
  return std::make_unique<ISpawnItemMgr>(type);
}

}  // namespace Vantor
