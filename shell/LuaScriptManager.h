#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

/// One module of the script container: its file name ("LuaScripts-ui-main.lua.bytes") and its text, UTF-8,
/// perhaps with a byte-order mark.
struct LuaAsset {
  LuaAsset() = default;
  LuaAsset(std::string assetName, std::vector<uint8_t> bytes) : name(std::move(assetName)), content(std::move(bytes)) {}
  std::string name;
  std::vector<uint8_t> content;
};

/// The script container: its modules in stored order and, once built, a dictionary by name.
class LuaAssetContainer {
 public:
  std::vector<LuaAsset> luaAssets;

  /// Clears the dictionary and adds every entry under its name, in list order. Throws ArgumentError at a
  /// name already present (the dictionary then holds the entries before it).
  void GeneraLuaAssetsDict();
  /// The entry of that name, or null (also before the dictionary was built).
  const LuaAsset* Find(const std::string& name) const;

 private:
  std::map<std::string, size_t> luaAssetsDict;  // name -> index into luaAssets
};

/// Finds the scripts' modules in the loaded script container.
class LuaScriptManager {
 public:
  static constexpr const char* kContainerPath = "Assets/GameResources/LuaScripts/LuaAssetContainer.asset";

  static LuaScriptManager& GetInstance();
  /// Where LoadLuaAsset reads the container's bytes when set; the content's asset otherwise.
  static inline std::function<std::optional<std::vector<uint8_t>>()> containerBytes;

  /// Loads the container from the content and builds its dictionary. A container that is missing, does not
  /// read, or names a module twice is logged as an error and leaves no container: every module is then
  /// "not found".
  void LoadLuaAsset();
  /// Puts a container in place (its dictionary is built here); false, logged, when it names a module twice.
  bool SetContainer(LuaAssetContainer container);
  bool HasContainer() const { return luaScripts.has_value(); }
  /// Lets the container go.
  void Unload() { luaScripts.reset(); }

  /// The bytes of module `modulePath` ("ui.main" is the entry "LuaScripts-ui-main.lua.bytes"), a leading
  /// byte-order mark dropped; nothing without a container or without the entry.
  std::optional<std::string> LuaLoader(std::string& modulePath) const;
  /// More than two bytes, starting EF BB BF.
  static bool HasBOMFlag(const std::vector<uint8_t>& bytes);
  /// The entry name of a module.
  static std::string ModuleKey(const std::string& modulePath);

 private:
  std::optional<LuaAssetContainer> luaScripts;
};

}  // namespace Vantor
