#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "obstacles/BlockerItemModel.h"
#include "obstacles/SpurtGemstoneComponent.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"

namespace Vantor {

class CellGridInfo;

/// The shared part of the three throwers: static pieces that never die by hits, count them (LoopHitStrategt)
/// and throw their pieces through a SpurtGemstoneComponent. A thrower is a level target until its kind's
/// finish channel ends every thrower of the kind.
class SpawnerItemModel : public BlockerItemModel {
 public:
  static constexpr int32_t CREATE_HIT_NUM = 3;

  SpurtGemstoneComponent* SpurtGemCom() const { return spurtGemCom.get(); }
  int32_t HitCount() const { return spurtGemCom ? spurtGemCom->HitCount() : 0; }

 protected:
  /// The base init, then the loop hits and a fresh component for the tile.
  void InitSpawner(int32_t tileId, int32_t thrownTile, Const::GemstoneType thrownType);
  /// Subscribes the finish channel once per init; the handler runs at most once.
  void ListenFinish(std::string_view channel, std::function<void()> onFinish);
  void PublishFinish(std::string_view channel);
  void EndSubscription() { subscription.Dispose(); }

  std::unique_ptr<SpurtGemstoneComponent> spurtGemCom;
  platform::Subscription subscription;
};

/// The bell bag (tile 148): every three hits throws up to three bells (tile 207) onto the board in high arcs,
/// while the bell target has room.
class BellBagItemModel final : public SpawnerItemModel {
 public:
  void init(int32_t tileId) override;
  void onHit() override;
  bool GetIsTarget() override { return !isEnd; }
  int32_t LeftHitCount() const { return spurtGemCom ? spurtGemCom->MaxHitCount() - spurtGemCom->HitCount() : 0; }
  /// The bell's flight time over a distance: distance × 0.1 / 1.25 + 0.3, at most 0.8.
  static float FlyTime(float distance);

  bool isEnd = false;
  int32_t gemBaseOrder = 0;
  int32_t addOrder = 0;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  float FlyBell(Gemstone* bell, CellGridInfo* cell);
  void LandBell(Gemstone* bell, CellGridInfo* cell);
};

/// The wizard hat (tile 87): every three hits throws up to three pink gems with a trail, while the pink target
/// has room; when it is met every hat flips and stops being a target.
class WizardHatItemModel final : public SpawnerItemModel {
 public:
  void init(int32_t tileId) override;
  void onHit() override;
  bool GetIsTarget() override { return !isEnd; }
  int32_t LeftHitCount() const { return spurtGemCom ? spurtGemCom->MaxHitCount() - spurtGemCom->HitCount() : 0; }

  bool isEnd = false;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  float FlyPink(Gemstone* pink, CellGridInfo* cell);
  void LandPink(Gemstone* pink, CellGridInfo* cell);
};

/// The seed box (tile 154, two lives): every three hits throws up to three grass balls (tile 32) onto cells
/// without grass. All seed boxes of a level share one ended flag, which every seed box's init clears.
class SeedBoxItemModel final : public SpawnerItemModel {
 public:
  void init(int32_t tileId) override;
  void onHit() override;
  bool GetIsTarget() override { return !isEnd; }
  /// Whether a grass ball may be thrown to the cell.
  static bool CanThrowTo(CellGridInfo* cell);
  /// The ball's flight time: distance × 0.1 / 1.22 + 0.2, at most 0.65.
  static float FlyTime(float distance);

  static inline bool isEnd = false;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  float FlyBall(Gemstone* grass, CellGridInfo* cell);
  void LandBall(Gemstone* grass, CellGridInfo* cell);
};

/// The cells grass balls are flying to: a cell is held from the throw to the landing, so two balls never aim
/// at one cell.
class SeedBoxGrassMgr {
 public:
  static SeedBoxGrassMgr& GetInstance();
  void AddGridToList(platform::Vector2Int cell);
  void RemoveGridFromList(platform::Vector2Int cell);
  bool ContainsGrid(platform::Vector2Int cell) const;
  /// Logs the cells still held, then forgets them (a new level).
  void CleanData();
  size_t Count() const { return cells_.size(); }

 private:
  std::vector<platform::Vector2Int> cells_;
};

}  // namespace Vantor
