#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "assets/LevelSafeDoorData.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/scene/Transform.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/ISafeItemLayout.h"

namespace Vantor {

class GemstoneEntity;

/// The view side of a safe: the badge that flying gems aim at. The safe's display component gives it.
class SafeFlyTargetBase : public GemstoneComponent {
 public:
  using GemstoneComponent::GemstoneComponent;
  virtual platform::Transform* GetFlyTarget() const = 0;
};

/// The level's safes (type 1007, tiles 1019 main and 1020 slave): their records from the level file, the main
/// pieces in registration order, and the cleared normal gems of a wanted colour, which fly into a safe
/// instead of leaving normally.
///
/// Records are outside input: a record whose colour and count lists differ in length uses the shorter one,
/// and a record whose rectangle leaves the board is dropped, each with an error line.
class SafeItemManager final : public BaseSpecialItemMgr, public ISafeItemLayout {
 public:
  /// The board must be sized already (the rectangles are checked against it).
  explicit SafeItemManager(std::vector<LevelSafeDoorData> records);

  // ---- the layout asked while the board is built ----
  int32_t GetSafeId(int32_t column, int32_t row) const override;
  LevelSafeDoorData GetSafeData(int32_t id) const override;
  bool IsMainTiled(int32_t column, int32_t row) const override;
  /// Width and height from the record, "SizeChange", one target per colour in order, then AddSafeEntity.
  void SetUpMainPiece(Gemstone* piece, const LevelSafeDoorData& record) override;
  void AddSafeEntity(GemstoneEntity* entity);

  /// The slaves of every safe become children of their main piece.
  void BoardInit() override;
  bool HandleNormalGemstoneDispose(ItemModel* gemstone) override;
  bool IsTarget(Gemstone* gemstone) override;

  const std::vector<LevelSafeDoorData>& SafeList() const { return safeList; }
  std::vector<GemstoneEntity*> SafeEntities() const;

 private:
  void Take(GemstoneEntity& safe, ItemModel& gem);

  std::vector<LevelSafeDoorData> safeList;
  std::vector<GemstoneRef> safeEntityList;
  std::set<int32_t> disposeItemSet;
  std::map<int32_t, int32_t> matchGroupIds;  // match group id -> instance id of the safe that took its first gem
};

}  // namespace Vantor
