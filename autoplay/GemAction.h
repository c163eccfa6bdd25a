#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantor {

enum class GemActionType : int32_t { Match = 0, ComboItem = 1, UseItem = 2 };

/// One candidate move of the automatic player: a match swap, a swap of two neighbouring special items, or
/// the use of one special item. Its counts are worked out when it is made.
class IGemAction {
 public:
  virtual ~IGemAction() = default;
  virtual int32_t GetTargetCount() const = 0;
  virtual void DoAction() = 0;
  virtual GemActionType GetActionType() const = 0;
  virtual int32_t GetMatchPriority() const = 0;
  virtual int32_t GetPositionPriority() const = 0;

  /// The place in the list as gathered: the last tie-break, so that equal actions keep one order and a run
  /// repeats.
  int32_t gatherIndex = 0;
};

using GemActionPtr = std::unique_ptr<IGemAction>;

/// Where the level stands when the actions are compared: a move is late once the level's moves × 0.67 is below
/// the moves used, early once it is above (neither at equality).
struct ActionPhase {
  int32_t levelMoves = 0;
  int32_t movesUsed = 0;
  bool Late() const { return static_cast<double>(levelMoves) * 0.67 < static_cast<double>(movesUsed); }
  bool Early() const { return static_cast<double>(levelMoves) * 0.67 > static_cast<double>(movesUsed); }
};

/// True when a goes before b. Early: higher match priority; among equal priorities two zero-priority match
/// actions by target count, the others by position, then target count. Late: higher target count; among
/// equal counts two match actions by match priority, else a zero-target match action of priority above 0
/// first, else by position. Neither early nor late, the late rules apply. Equal actions fall to the gathering
/// index, so the answer is never true both ways.
bool GemActionBefore(const IGemAction& a, const IGemAction& b, const ActionPhase& phase);

/// Orders the list for the phase, best first. The result depends only on the actions and their gathering
/// indices, not on the order in which the list holds them.
void SortGemActions(std::vector<GemActionPtr>& actions, const ActionPhase& phase);

}  // namespace Vantor
