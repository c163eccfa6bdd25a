/*
 * Loads the script container and turns module paths into module text. LoadLuaAsset decodes the
 * bytes and passes the entries to SetContainer, which builds the name dictionary before it stores
 * the container, so LuaLoader finds either a fully indexed container or none. Both drop the old
 * container first, so a failed load does not leave earlier modules in use.
 */
#include "shell/LuaScriptManager.h"

#include <algorithm>

#include "assets/GameResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/script/ScriptContainer.h"

namespace Vantor {

using platform::Format;
using platform::Log;

// The dictionary holds indexes, which stay right when the container is moved into the manager.
// After a change to luaAssets it has to be built again.
void LuaAssetContainer::GeneraLuaAssetsDict() {
  luaAssetsDict.clear();
  for (size_t i = 0; i < luaAssets.size(); ++i) {
    if (!luaAssetsDict.emplace(luaAssets[i].name, i).second)
      throw platform::ArgumentError(Format("the script container holds {0} twice", luaAssets[i].name));
  }
}

const LuaAsset* LuaAssetContainer::Find(const std::string& name) const {
  auto found = luaAssetsDict.find(name);
  return found == luaAssetsDict.end() ? nullptr : &luaAssets[found->second];
}

LuaScriptManager& LuaScriptManager::GetInstance() {
  static LuaScriptManager instance;
  return instance;
}

void LuaScriptManager::LoadLuaAsset() {
  luaScripts.reset();
  std::optional<std::vector<uint8_t>> bytes;
  // A hook that is set replaces the asset completely: when it returns nothing, the load fails
  // without trying the asset.
  if (containerBytes) {
    bytes = containerBytes();
  } else if (auto* asset = GameResourceManager::instance()->LoadAsset<platform::TextAsset>(kContainerPath)) {
    bytes = asset->bytes();
  }
  if (!bytes) {
    Log::Error(Format("LuaScriptManager: no script container at {0}", kContainerPath));
    return;
  }
  std::string error;
  auto entries = platform::ScriptContainer::Decode(*bytes, &error);
  if (!entries) {
    Log::Error(Format("LuaScriptManager: {0}: {1}", kContainerPath, error));
    return;
  }
  LuaAssetContainer container;
  for (auto& entry : *entries) container.luaAssets.emplace_back(std::move(entry.name), std::move(entry.content));
  SetContainer(std::move(container));
}

bool LuaScriptManager::SetContainer(LuaAssetContainer container) {
  luaScripts.reset();
  try {
    container.GeneraLuaAssetsDict();
  } catch (const platform::ArgumentError& error) {
    Log::Error(Format("LuaScriptManager: {0}", std::string(error.what())));
    return false;
  }
  luaScripts = std::move(container);
  return true;
}

// Dots and dashes end up alike, so "ui.main" and "ui-main" name the same entry.
std::string LuaScriptManager::ModuleKey(const std::string& modulePath) {
  std::string key = modulePath;
  std::replace(key.begin(), key.end(), '.', '-');
  return "LuaScripts-" + key + ".lua.bytes";
}

bool LuaScriptManager::HasBOMFlag(const std::vector<uint8_t>& bytes) {
  // The length is tested first, which keeps the three index reads in range.
  return bytes.size() > 2 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

std::optional<std::string> LuaScriptManager::LuaLoader(std::string& modulePath) const {
  if (!luaScripts) return std::nullopt;
  const LuaAsset* asset = luaScripts->Find(ModuleKey(modulePath));
  if (asset == nullptr) return std::nullopt;
  // The bytes EF BB BF 70 give the text "p". An entry with nothing but the mark gives an empty
  // string, which still counts as a module found, unlike nullopt.
  const auto begin = asset->content.begin() + (HasBOMFlag(asset->content) ? 3 : 0);
  return std::string(begin, asset->content.end());
}

}  // namespace Vantor
