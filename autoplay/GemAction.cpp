#include "autoplay/GemAction.h"

#include <algorithm>

namespace Vantor {

namespace {

/// -1 when a goes first, 1 when b does, 0 when the rule sees no difference.
int32_t Higher(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }

int32_t CompareEarly(const IGemAction& a, const IGemAction& b) {
  if (const int32_t c = Higher(a.GetMatchPriority(), b.GetMatchPriority())) return c;
  const bool bothPlainMatches = a.GetActionType() == GemActionType::Match &&
                                b.GetActionType() == GemActionType::Match && a.GetMatchPriority() == 0;
  if (bothPlainMatches && a.GetTargetCount() != b.GetTargetCount())
    return Higher(a.GetTargetCount(), b.GetTargetCount());
  if (const int32_t c = Higher(a.GetPositionPriority(), b.GetPositionPriority())) return c;
  return Higher(a.GetTargetCount(), b.GetTargetCount());
}

bool ZeroTargetPriorityMatch(const IGemAction& action) {
  return action.GetActionType() == GemActionType::Match && action.GetTargetCount() == 0 &&
         action.GetMatchPriority() > 0;
}

int32_t CompareLate(const IGemAction& a, const IGemAction& b) {
  if (const int32_t c = Higher(a.GetTargetCount(), b.GetTargetCount())) return c;
  if (a.GetActionType() == GemActionType::Match && b.GetActionType() == GemActionType::Match)
    if (const int32_t c = Higher(a.GetMatchPriority(), b.GetMatchPriority())) return c;
  // Two such matches of equal priority are a tie here and go on to the position rule.
  const bool aFirst = ZeroTargetPriorityMatch(a);
  const bool bFirst = ZeroTargetPriorityMatch(b);
  if (aFirst != bFirst) return aFirst ? -1 : 1;
  return Higher(a.GetPositionPriority(), b.GetPositionPriority());
}

}  // namespace

bool GemActionBefore(const IGemAction& a, const IGemAction& b, const ActionPhase& phase) {
  const int32_t c = phase.Early() ? CompareEarly(a, b) : CompareLate(a, b);
  if (c != 0) return c < 0;
  return a.gatherIndex < b.gatherIndex;
}

void SortGemActions(std::vector<GemActionPtr>& actions, const ActionPhase& phase) {
  // The late rules rank match actions by priority and other actions by position, so three actions can rank
  // round in a circle; a merge sort from the gathering order stays within the list and gives one answer.
  std::sort(actions.begin(), actions.end(),
            [](const GemActionPtr& a, const GemActionPtr& b) { return a->gatherIndex < b->gatherIndex; });
  std::stable_sort(actions.begin(), actions.end(), [&phase](const GemActionPtr& a, const GemActionPtr& b) {
    return GemActionBefore(*a, *b, phase);
  });
}

}  // namespace Vantor
