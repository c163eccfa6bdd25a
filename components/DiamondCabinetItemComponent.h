#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Vector.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

/// The diamond cabinet (tiles 1057 and 1082, the latter with the super reward): never destroyed by hits;
/// every accepted hit opens it and releases one diamond for the cabinet target. A cabinet with the reward also
/// launches two planes and hands the reward on to a common cabinet.
class DiamondCabinetItemComponent : public GemstoneComponent {
 public:
  static constexpr int32_t kRewardTile = 1082;
  static constexpr int32_t kDiamondTile = 1081;
  static constexpr int32_t kPlaneTile = 1033;
  static constexpr int32_t kSuperPlaneTile = 1034;
  static constexpr float kReleaseDelay = 0.12f;
  /// Launches `count` planes of the tile from the cell; the default spawns them on their ring (tests replace it).
  using PlaneLauncher = std::function<void(int32_t count, platform::Vector2Int cell, int32_t tile)>;
  static inline PlaneLauncher planeLauncher;

  DiamondCabinetItemComponent() : GemstoneComponent("DiamondCabinetItemComponent") {}

  void OnAttach() override;
  void OnDetach() override;
  bool SuperReward() const { return superReward; }
  /// Raises "DiamondCabinetSuperRewardUpdate" on the cabinet.
  void set_SuperReward(bool value);
  /// Hits whose release is still pending.
  int32_t Count() const { return count; }
  /// Two planes from the cabinet's cell.
  void LaunchPlanes();
  /// The diamond piece itself carries the component too; it takes no part.
  bool IsCabinet() const;

 private:
  void OnInitFinish();
  void OnLoopHit(std::string hits);
  void Release(bool hadReward);
  void OnCollectFinish(Const::GemstoneType type);

  bool superReward = false;
  int32_t count = 0;
};

/// The level's cabinets: the diamond count against the target, the reward bookkeeping and, with views, the
/// two display timers ("Saoguang" every 5 s, "ThiefOpen" every 6 s) on rewarded cabinets.
class DiamondCabinetItemManager final : public BaseSpecialItemMgr {
 public:
  ~DiamondCabinetItemManager() override;
  void BoardInit() override;
  void Dispose() override;
  bool IsTarget(Gemstone* gemstone) override;

  int32_t CollectCount() const { return collectCount; }
  int32_t CollectTarget() const { return collectTarget; }
  bool FinishTarget() const { return collectCount >= collectTarget; }
  bool CanHit(int32_t damageId) const;
  void AddCollectCount(int32_t damageId);
  /// Moves the reward of the cabinet to a common cabinet drawn with the level generator, when one exists.
  void HandleSuperRewardChange(DiamondCabinetItemComponent* component);
  bool TimersRunning() const { return timersRunning_; }
  /// The live cabinets with and without the reward.
  std::vector<DiamondCabinetItemComponent*> SuperRewardComponents() const { return Live(superRewardComponents); }
  std::vector<DiamondCabinetItemComponent*> CommonComponents() const { return Live(commonComponents); }

 private:
  static std::vector<DiamondCabinetItemComponent*> Live(const std::vector<GemstoneRef>& cabinets);
  static void Drop(std::vector<GemstoneRef>& cabinets, const Gemstone* cabinet);
  void StopTimers();
  void Tick(float every, const char* display, std::shared_ptr<bool> running);

  int32_t collectTarget = 0;
  int32_t collectCount = 0;
  int32_t lastDamageId = -1;
  bool sendEvent = false;
  // Held by their pieces: a cabinet removed meanwhile drops out.
  std::vector<GemstoneRef> superRewardComponents;
  std::vector<GemstoneRef> commonComponents;
  bool timersRunning_ = false;
  std::shared_ptr<bool> timers_;  // the running timers' shared switch
};

}  // namespace Vantor
