/*
 * Loads two coin tables and a split level from the constant configuration and answers what a
 * special item is worth at a level. Init clears the old state, then has FillTable fill each table
 * from its own four keys. Until Init has run with a configuration, every lookup gives 0.
 */
#include "play/LevelResultController.h"

#include <string>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

int32_t LevelResultCoin::GetValue(Const::GemstoneType type) const {
  auto it = coinValue.find(type);
  return it == coinValue.end() ? 0 : it->second;
}

void LevelResultController::Init() { Init(DataManager::Instance().ConstDataConfig()); }

void LevelResultController::Init(const ConstDataConfig* config) {
  // Cleared before the null check, so that a repeated Init without a configuration leaves no old
  // values. The tables must be empty before filling too, since AddValue keeps the first value
  // entered for a type.
  splitLevel = 0;
  levelResultCoin1 = {};
  levelResultCoin2 = {};
  if (config == nullptr) return;
  splitLevel = config->GetK1Value(std::string(PlayTexts::GoldChangeLevel), 0);
  InitLevelResultCoin1(*config);
  InitLevelResultCoin2(*config);
}

void LevelResultController::InitLevelResultCoin1(const ConstDataConfig& config) {
  FillTable(levelResultCoin1, config, PlayTexts::GoldPropeller1, PlayTexts::GoldRocket1, PlayTexts::GoldTnt1,
            PlayTexts::GoldBall1);
}

void LevelResultController::InitLevelResultCoin2(const ConstDataConfig& config) {
  FillTable(levelResultCoin2, config, PlayTexts::GoldPropeller2, PlayTexts::GoldRocket2, PlayTexts::GoldTnt2,
            PlayTexts::GoldBall2);
}

void LevelResultController::FillTable(LevelResultCoin& table, const ConstDataConfig& config, std::string_view plane,
                                      std::string_view rocket, std::string_view bomb, std::string_view ball) {
  // A key that is missing or not above 0 leaves its types worth nothing.
  auto add = [&](std::string_view key, std::initializer_list<Const::GemstoneType> types) {
    const int32_t value = config.GetK1Value(std::string(key), 0);
    if (value <= 0) return;
    for (Const::GemstoneType type : types) table.AddValue(type, value);
  };
  add(plane, {Const::GemstoneType::Plane});
  add(rocket, {Const::GemstoneType::Rocket});
  add(bomb, {Const::GemstoneType::Bomb});
  // Both sphere types take their coins from the one ball key.
  add(ball, {Const::GemstoneType::LightSphere, Const::GemstoneType::SuperLightSphere});
}

int32_t LevelResultController::GetCoinValue(int32_t level, Const::GemstoneType type) const {
  // The split level itself still belongs to the first table: with a split level of 50, level 50
  // reads the first and level 51 the second.
  return level > splitLevel ? levelResultCoin2.GetValue(type) : levelResultCoin1.GetValue(type);
}

}  // namespace Vantor
