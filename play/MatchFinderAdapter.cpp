/*
 * Passes searches on to the match manager and drops the groups that its merging has emptied.
 */
#include "play/MatchFinderAdapter.h"

#include <algorithm>

namespace Vantor {

std::vector<MatchGroupPtr> MatchFinderAdapter::FindMatches(platform::Vector2Int center, int32_t radius,
                                                           bool excludeFallingItems, Const::GemstoneType gemstoneType) {
  std::vector<MatchGroupPtr> groups = matches_.FindMatches(center, radius, excludeFallingItems, gemstoneType);
  // The manager's last merge pass leaves absorbed groups in the list with no cells; kept here,
  // they would make HasMatch report a match.
  std::erase_if(groups, [](const MatchGroupPtr& group) { return !group || group->cells.empty(); });
  return groups;
}

bool MatchFinderAdapter::HasMatch(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                                  Const::GemstoneType gemstoneType) {
  return !FindMatches(center, radius, excludeFallingItems, gemstoneType).empty();
}

}  // namespace Vantor
