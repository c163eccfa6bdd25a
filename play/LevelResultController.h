#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "assets/Const.h"

namespace Vantor {

class ConstDataConfig;

/// Coins per special item type in one table.
class LevelResultCoin {
 public:
  /// Enters the type's coins; a type already entered keeps its first value.
  void AddValue(Const::GemstoneType type, int32_t value) { coinValue.emplace(type, value); }
  /// The type's coins, 0 when it has none.
  int32_t GetValue(Const::GemstoneType type) const;

  std::map<Const::GemstoneType, int32_t> coinValue;
};

/// The coins special items are worth: one table for the levels up to the split level and one for those above
/// it, from the constant configuration. The level controller builds it at its set-up and keeps it.
class LevelResultController {
 public:
  /// Reads the split level and both tables from the data manager's constant configuration.
  void Init();
  /// The same from the given configuration; none leaves every table empty.
  void Init(const ConstDataConfig* config);
  /// From the second table above the split level, else from the first.
  int32_t GetCoinValue(int32_t level, Const::GemstoneType type) const;
  /// From the second table.
  int32_t GetCoinValue(Const::GemstoneType type) const { return levelResultCoin2.GetValue(type); }

  int32_t splitLevel = 0;
  LevelResultCoin levelResultCoin1;
  LevelResultCoin levelResultCoin2;

 private:
  void InitLevelResultCoin1(const ConstDataConfig& config);
  void InitLevelResultCoin2(const ConstDataConfig& config);
  static void FillTable(LevelResultCoin& table, const ConstDataConfig& config, std::string_view plane,
                        std::string_view rocket, std::string_view bomb, std::string_view ball);
};

}  // namespace Vantor
