#pragma once

#include <cstdint>
#include <map>

#include "assets/Const.h"

namespace Vantor {

/// One damage type a piece answers to, and how often one source may hit it.
struct GemDamageTypeConfig {
  Const::GemDamageType DamageType = Const::GemDamageType::Normal;
  Const::GemDamageGridType GridType = Const::GemDamageGridType::Item;
  int32_t DamageMaxLimit = -1;
};

/// The damage types a piece kind answers to. A piece without a configuration answers to every type.
/// The four presets are shared by reference and never changed once built.
class GemDamageConfig {
 public:
  /// Adds the entry under its damage type unless that type is already there (the first entry wins).
  void AddTypeConfig(const GemDamageTypeConfig& typeConfig);
  /// The entry for the damage type, or null.
  const GemDamageTypeConfig* GetTypeConfig(Const::GemDamageType type) const;

  /// Builds the shared presets; safe to call again.
  static void InitConfig();
  static const GemDamageConfig& DefaultConfig();
  static const GemDamageConfig& ItemOnly();
  static const GemDamageConfig& NormalOnly();
  static const GemDamageConfig& ColorType();

 private:
  std::map<Const::GemDamageType, GemDamageTypeConfig> damageTypeConfig;
};

}  // namespace Vantor
