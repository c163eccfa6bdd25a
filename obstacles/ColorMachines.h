#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "obstacles/BlockerItemModel.h"

namespace Vantor {

/// The explosive box (96/97 above, 106 main and 107 below): two charges of yellow, blue, red and green; a hit
/// spends the trigger gem's colour, or a colour with charge picked from the engine's global source; once all
/// eight are spent it waits 0.6 s, then blows a circle of damage around itself and goes.
class ExplosiveBoxItemModel final : public BlockerItemModel {
 public:
  using ChargeMap = std::vector<std::pair<Const::GemstoneType, int32_t>>;
  static constexpr float kFuseDelay = 0.6f;

  void init(int32_t tileId) override;
  bool IsMainTile() const { return tiledId() == 106; }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  void OnDispose() override;
  void onTouchEnd() override;
  const ChargeMap& getTargetColorType() const { return TargetColorType; }
  int32_t Charges(Const::GemstoneType color) const;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  void OnModelLifeChange(int32_t life);
  void CheckLife();

  ChargeMap TargetColorType;
  bool modelListening_ = false;
};

/// The drop lamp (3 x 3, main cell 126 blue, 127 green, 136 red, 137 yellow, 138 pink): accepts only matches
/// of its current colour, one hit per match group, and steps blue, green, red, yellow (pink lamps add pink)
/// once per move: the move's first "OneDamageStart" opens a 0.5 s window and the new colour applies at the
/// lamp's next frame in it.
class DropLampItemModel final : public BlockerItemModel {
 public:
  static constexpr float kChangeWindow = 0.5f;

  DropLampItemModel();
  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  bool DisposeByNeighbor(Gemstone* neighbor) override;
  void OnDispose() override;
  bool AutoRunCanWithNeighborMatchExplode(Gemstone* gem) override { return CanWithNeighborMatchExplode(gem); }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  bool GetIsTarget() override;
  Gemstone* GetMainGemstone() override;

  static bool IsMainTile(int32_t tileId);
  bool IsMainTile() const { return IsMainTile(tiledId()); }
  void MessageToChangeColor(const std::string& color1);
  DropLampItemModel* findMainGemstone();
  bool IsInColorChange() const { return !isCanCheck; }
  void ChangeTargetColor() {}
  Const::GemstoneType CurrentColor() const { return currentColor; }
  const std::vector<std::string>& Colors() const { return colors; }
  int32_t ColorIndex() const { return colorIndex; }

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  void InitColorType(int32_t tileId);
  void OnModelLifeChange(int32_t life);
  Const::GemstoneType TypeOf(const std::string& name) const;

  std::vector<std::string> colors;
  std::vector<std::pair<std::string, Const::GemstoneType>> TargetColorType;
  int32_t colorIndex = 0;
  Const::GemstoneType currentColor = Const::GemstoneType::None;
  Const::GemstoneType targetColor = Const::GemstoneType::None;
  bool isCanCheck = true;
  int32_t prevMatchGroupIndex = -1;
  DropLampItemModel* mainGemstone = nullptr;  // a cell of the same lamp, found lazily
  bool modelListening_ = false;
  bool subscribed_ = false;
};

}  // namespace Vantor
