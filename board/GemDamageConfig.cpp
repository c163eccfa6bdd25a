/*
 * Holds the table of damage types a piece kind answers to, and works out the id that tells damage
 * sources apart. The presets are function-local statics filled through Make and handed out by
 * reference, so entry pointers taken from them stay valid while the program runs.
 */
#include "board/GemDamageConfig.h"

#include "board/DamageParams.h"
#include "board/Gemstone.h"

namespace Vantor {

int32_t DamageParams::GetDamageId() const {
  // An id of 0 counts as unset, like -1, and falls through to the source piece.
  if (SourceId > 0) return SourceId;
  if (SourceGemstone) return SourceGemstone->InstanceId();
  return -1;
}

void GemDamageConfig::AddTypeConfig(const GemDamageTypeConfig& typeConfig) {
  damageTypeConfig.try_emplace(typeConfig.DamageType, typeConfig);
}

const GemDamageTypeConfig* GemDamageConfig::GetTypeConfig(Const::GemDamageType type) const {
  const auto it = damageTypeConfig.find(type);
  return it == damageTypeConfig.end() ? nullptr : &it->second;
}

namespace {
using GT = Const::GemDamageGridType;
using DT = Const::GemDamageType;

GemDamageConfig Make(std::initializer_list<GemDamageTypeConfig> entries) {
  GemDamageConfig config;
  for (const auto& entry : entries) config.AddTypeConfig(entry);
  return config;
}
}  // namespace

// Built on first use, so a piece made before the level controller's InitConfig still gets a preset.
const GemDamageConfig& GemDamageConfig::DefaultConfig() {
  static const GemDamageConfig config = Make({{DT::Normal, GT::Item, -1}, {DT::Item, GT::Item, -1}});
  return config;
}
const GemDamageConfig& GemDamageConfig::ItemOnly() {
  static const GemDamageConfig config = Make({{DT::Item, GT::Item, -1}});
  return config;
}
const GemDamageConfig& GemDamageConfig::NormalOnly() {
  static const GemDamageConfig config = Make({{DT::Normal, GT::Item, -1}});
  return config;
}
// Differs from DefaultConfig only in the Normal entry, whose grid type is Color instead of Item.
const GemDamageConfig& GemDamageConfig::ColorType() {
  static const GemDamageConfig config = Make({{DT::Normal, GT::Color, -1}, {DT::Item, GT::Item, -1}});
  return config;
}

// Calling each accessor once builds its static; a later call finds them built and changes nothing.
void GemDamageConfig::InitConfig() {
  DefaultConfig();
  ItemOnly();
  NormalOnly();
  ColorType();
}

}  // namespace Vantor
