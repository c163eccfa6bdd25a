#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/CommonLevelConfig.h"
#include "assets/ConfigText.h"

namespace Vantor {

/// Names of the configuration tables and of their row arrays.
namespace ConfigTable {
inline constexpr const char* DataConfigFile = "data_config.json";
inline constexpr const char* CommonLevelFile = "common_level.json";
inline constexpr const char* MechanismFile = "mechanism.json";
inline constexpr const char* DataConfig = "data_config";
inline constexpr const char* CommonLevel = "common_level";
inline constexpr const char* Mechanism = "mechanism";
/// The test group whose level order is the B sequence.
inline constexpr const char* GroupB = "b";
}  // namespace ConfigTable

/// The named integer pairs of "data_config.json" and the level tables of "common_level.json".
class ConstDataConfig {
 public:
  /// Loads "data_config.json". A missing table, or one without a "data_config" array, leaves it empty.
  void Init(const ConfigTextSource& source);
  void SetDataConfigText(const std::string& text);
  /// Loads "common_level.json"; false when it is missing or has no "common_level" array.
  /// A second row with the same positive "order" or "orderb", or the same "bytes_name", is logged and skipped
  /// for that entry (the first row wins), so one bad row never stops the whole level list.
  bool InitLevelConfig(const ConfigTextSource& source);
  bool SetCommonLevelText(const std::string& text);

  int32_t GetK1Value(const std::string& key, int32_t defaultValue) const;
  int32_t GetK2Value(const std::string& key, int32_t defaultValue) const;
  /// The level file number of a level in the player's test group (the group source; group A without one).
  int32_t GetRealLevel(int32_t level) const;
  /// The same for a given group: "b" reads the B sequence, anything else the A sequence. An unmapped level
  /// is its own file number.
  int32_t GetRealLevel(int32_t level, std::string_view abMode) const;
  /// Moves of a level file from the table; 0 when the table has none.
  int32_t GetRealMoveNum(int32_t fileNumber) const;
  /// The row of a level in group A (aUser) or group B; null when absent.
  const CommonLevelConfig* GetLevelConfig(int32_t level, bool aUser) const;

  /// Tells GetRealLevel the player's test group ("a" or "b"); the player data service sets it.
  void SetAbModeSource(std::function<std::string()> source) { abModeSource_ = std::move(source); }

  const std::unordered_map<std::string, int32_t>& k1Dict() const { return k1Dict_; }
  const std::unordered_map<std::string, int32_t>& k2Dict() const { return k2Dict_; }
  const std::map<int32_t, int32_t>& levelDict() const { return levelDict_; }
  const std::map<int32_t, int32_t>& levelDictB() const { return levelDictB_; }
  const std::map<int32_t, int32_t>& realMoveNum() const { return realMoveNum_; }
  const std::map<int32_t, CommonLevelConfig>& levelConfigList() const { return levelConfigList_; }
  const std::map<int32_t, CommonLevelConfig>& levelbConfigList() const { return levelbConfigList_; }

 private:
  std::unordered_map<std::string, int32_t> k1Dict_;
  std::unordered_map<std::string, int32_t> k2Dict_;
  std::map<int32_t, int32_t> levelDict_;
  std::map<int32_t, int32_t> levelDictB_;
  std::map<int32_t, int32_t> realMoveNum_;
  std::map<int32_t, CommonLevelConfig> levelConfigList_;
  std::map<int32_t, CommonLevelConfig> levelbConfigList_;
  std::function<std::string()> abModeSource_;
};

}  // namespace Vantor
