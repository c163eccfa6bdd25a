#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Const.h"
#include "board/CrusherItemComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "play/BaseSpecialItemMgr.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor {

class CrusherHitStrategy;

/// A crusher machine: a base cell and an arm of cells in a straight line. Each accepted hit below the arm's
/// length waits one retraction (0.3 s of the machine's own time) before the last arm cell goes and the next
/// hit is taken; once the arm is gone and the lives are spent the machine breaks. Every cell carries one; only
/// the base's runs the machine. Two kinds share it: the crystal crusher (its ice takes two hits first on tile
/// 1014) and the boxing glove, which fires its glove when it breaks and is killed by the glove, not here.
///
/// A base whose arm is missing sets up with an arm of length 0: its own lives end it, and a base without
/// lives is counted and removed at set-up.
class CrusherItem final : public CrusherItemComponent {
 public:
  CrusherItem() = default;

  /// The base tiles, and the arm tiles in the order left, right, up, down.
  void SetTiledConfig(std::vector<int32_t> baseTiledIds, std::vector<int32_t> otherTiledIds);
  void set_KillSelfWhileDispose(bool value) { _killSelfWhileDispose = value; }
  bool KillSelfWhileDispose() const { return _killSelfWhileDispose; }
  void SetLifeRange(int32_t min, int32_t max) {
    minLife = min;
    maxLife = max;
  }
  int32_t GetTotalLife() const { return maxLife - minLife; }
  /// life - minLife inside [minLife, maxLife], else -1.
  int32_t GetLifeIndex(int32_t life) const { return life >= minLife && life <= maxLife ? life - minLife : -1; }
  bool IsMaxLifeIndex(int32_t life) const { return life == maxLife; }
  int32_t GetChilderCount() const { return static_cast<int32_t>(_childrenList.size()); }
  /// The last arm cell, or null.
  Gemstone* GetFastestChildren() const;

  Const::Direction Dir() const { return dir; }
  int32_t CurrentLife() const { return currentLife; }
  float LifeTweenTime() const { return lifeTweenTime; }
  bool LifeInit() const { return _lifeInit; }
  /// The arm's length when the machine was set up.
  int32_t ArmLength() const { return armLength_; }
  bool IsBaseTile(int32_t tiledId) const;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnBoardInit();
  /// The arm's direction and pieces, nearest first; false when no direction holds an arm tile.
  bool FindArm();
  void Finish();

  std::vector<int32_t> _baseTiledIds;
  std::vector<int32_t> _otherTiledId;
  float lifeTweenTime = 0.0f;
  Const::Direction dir = Const::Direction::None;
  CrusherHitStrategy* _strategy = nullptr;  // the piece's data model owns it
  std::vector<GemstoneRef> _childrenList;
  bool _killSelfWhileDispose = true;
  int32_t minLife = 0;
  int32_t maxLife = 0;
  int32_t currentLife = 0;
  bool _lifeInit = false;
  bool finishing_ = false;
  int32_t armLength_ = 0;
};

/// The boxing glove's own part: when its crusher breaks, the base leaves the grid and, a moment later, fires a
/// glove along the line away from its arm that hits every cell it passes and grows new grass there and on the
/// base's own cell; the base is killed 3 s after. An armless glove fires nothing.
class BoxingItemComponent final : public GemstoneComponent {
 public:
  static constexpr float disposeFlySpeed = 21.0f;
  static constexpr float kFireDelay = 1.342f / 21.0f + 0.5f;
  static constexpr float kKillDelay = 3.0f;

  BoxingItemComponent() : GemstoneComponent("BoxingItemComponent") {}
  ~BoxingItemComponent() override;
  static float DisposeFlySpeed() { return disposeFlySpeed; }

  LinearDamage* Damage() const { return linearDamage.get(); }
  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

  /// Grows new grass at the cell: none under an indestructible machine, an existing new grass back to two
  /// lives, a fresh one on an empty grass layer (one more new-grass target).
  static void AddNewGrass(platform::Vector2Int cell);

 private:
  void OnPreDestroy();
  void Fire();

  std::unique_ptr<LinearDamage> linearDamage;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent;
};

/// The boxing gloves of a level: the level may not end while a glove still stands on the board.
class BoxingItemManager final : public BaseSpecialItemMgr {
 public:
  bool CanFinishLevel() override;
};

}  // namespace Vantor
