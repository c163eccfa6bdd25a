#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "autoplay/GemAction.h"
#include "platform/core/Vector.h"
#include "play/ComboItemGroup.h"
#include "play/MatchGroup.h"

namespace Vantor {

class BoardTargetScanner;
class GemManager;
class Gemstone;

/// A match swap: the group's swiped gem moves towards its swipe.
class MatchGemAction final : public IGemAction {
 public:
  /// `late`: the level's phase (pattern priorities differ late in a level).
  static std::unique_ptr<MatchGemAction> Create(GemManager& manager, MatchGroupPtr group, bool late);

  int32_t GetTargetCount() const override { return targetCount; }
  void DoAction() override;
  GemActionType GetActionType() const override { return GemActionType::Match; }
  int32_t GetMatchPriority() const override;
  int32_t GetPositionPriority() const override;

  int32_t basePriority = 0;
  int32_t targetCount = 0;
  MatchGroupPtr group;

 private:
  GemManager* manager_ = nullptr;
  bool late_ = false;
  int32_t crossRow_ = 0;
};

/// A swap of two neighbouring special items.
class ComboItemGemAction final : public IGemAction {
 public:
  static std::unique_ptr<ComboItemGemAction> Create(GemManager& manager, ComboItemGroupPtr group);

  int32_t GetTargetCount() const override { return targetCount; }
  void DoAction() override;
  GemActionType GetActionType() const override { return GemActionType::ComboItem; }
  int32_t GetMatchPriority() const override;
  int32_t GetPositionPriority() const override;

  int32_t targetCount = 0;
  ComboItemGroupPtr group;

 private:
  GemManager* manager_ = nullptr;
};

/// The use of one special item, in place or swapped by `swapOffset` first.
class UseItemGemAction final : public IGemAction {
 public:
  static std::unique_ptr<UseItemGemAction> Create(GemManager& manager, Gemstone* item);

  int32_t GetTargetCount() const override { return targetCount; }
  void DoAction() override;
  GemActionType GetActionType() const override { return GemActionType::UseItem; }
  int32_t GetMatchPriority() const override { return 5; }
  int32_t GetPositionPriority() const override;

  int32_t targetCount = 0;
  platform::Vector2Int swapOffset;
  GemstoneRef ItemGemstone;

 private:
  GemManager* manager_ = nullptr;
};

/// The candidate moves' rules that stand apart from the board.
struct GemActionRules {
  /// Whether a light sphere whose best swap reaches `count` targets is used, with `ratio` the share of the
  /// level's targets still left.
  static bool LightSphereTaken(int32_t count, double ratio);
  /// The share of targets left: remaining ÷ total, 1 for a level whose total is 0.
  static double RemainingTargetRatio(int32_t remaining, int32_t total);
};

/// Every candidate move of the board as the automatic player sees it, in gathering order: the match groups
/// of a fresh hint search, then one combo per usable pair of neighbouring items, then one use for each
/// usable item in no pair.
std::vector<GemActionPtr> GatherGemActions(GemManager& manager, const ActionPhase& phase);

/// Sorts the gathered actions for the phase and performs the first; false for an empty list.
bool PerformBestGemAction(std::vector<GemActionPtr>& actions, const ActionPhase& phase);

}  // namespace Vantor
