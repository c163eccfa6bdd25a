#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/Const.h"
#include "board/Gemstone.h"
#include "platform/core/Vector.h"

namespace Vantor {

class CellGridInfo;

/// The bird (tile 35): falls with the gems and leaves the board once nothing but holes lies below it, counting
/// one bird target. Never locked, never a target, not attackable.
class BirdItemModel final : public Gemstone {
 public:
  static constexpr float kCopyDelay = 0.13f;

  void init(int32_t tileId) override;
  void OnStateChange(GemstoneState current, GemstoneState prev) override;
  void UpdateFrame(float deltaTime) override;
  void OnSwapPositionChange(int32_t fromX, int32_t fromY) override;
  void OnDispose() override {}
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  bool SetLock(float unlockTime) override {
    (void)unlockTime;
    return false;
  }
  bool GetIsTarget() override { return false; }
  /// Leaves when it may (see CanLeave).
  void CheckAndDispose();
  /// Whether the bird may leave from where it stands now.
  bool CanLeave() const;

 private:
  void BirdFlyToTop();
  bool listening_ = false;
};

/// The bird box (tiles 121, 122 above 131, 132; the bottom-left cell leads): five lives; at the last it throws
/// three birds onto the top cells of the columns below their fill points, and goes once all are out.
class BirdBoxItemModel final : public Gemstone {
 public:
  static constexpr int32_t kMainTile = 131;
  static constexpr int32_t kBirdTile = 35;
  static constexpr int32_t createCount = 3;
  static constexpr float kCurveHeight = 3.5f;
  static constexpr float kLockExtra = 0.3f;
  static constexpr float kRetryWait = 1.0f;

  void init(int32_t tileId) override;
  void OnDispose() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  bool GetIsTarget() override;
  /// The landing layers for `need` birds: layer k holds, per column with a fill point, the free cell k rows
  /// below the column's last fill point.
  static std::vector<std::vector<platform::Vector2Int>> GetReplaceGrid(int32_t need);
  void DoCreateBird(int32_t need);
  /// Throws one bird to the cell; returns its flight time.
  float CreateBird(platform::Vector2Int cell);

 private:
  void handleLifeChange(int32_t life);
  bool listening_ = false;
};

/// Where the collectables that must reach the bottom (snails, wizards) leave the board, for the special items'
/// aiming. One table for the run; a level set-up starts it afresh, and the points are worked out from the
/// board once it is built.
class PlaneBirdTargetMgr {
 public:
  static PlaneBirdTargetMgr& GetInstance();
  static constexpr std::array<Const::GemstoneType, 2> gemstoneTypes{Const::GemstoneType::Snail,
                                                                    Const::GemstoneType::Wizard};

  static bool ContainGemstoneType(Const::GemstoneType type);
  void SetIsHasBird(bool value);
  bool GetIsHasBird() const { return isHasBird; }
  /// Works the exit points out from the board as it stands.
  void InitBirdFillData();
  bool IsFlyPoint(int32_t column, int32_t row);
  /// An exit point whose nearest real piece above is a snail or a wizard.
  bool Contain(int32_t column, int32_t row);
  /// A new level: no birds, no points.
  void Reset();
  const std::vector<platform::Vector2Int>& EndPoints();

 private:
  void EnsurePoints();
  bool isHasBird = false;
  bool pending_ = false;  // the points are worked out at the first question after the board is built
  std::vector<platform::Vector2Int> endPoint;
};

}  // namespace Vantor
