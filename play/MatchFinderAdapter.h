#pragma once

#include <vector>

#include "play/IMatchFinder.h"
#include "play/MatchManager.h"

namespace Vantor {

/// The level controller's match finder: the match manager behind IMatchFinder. IMatchFinder::Create makes one
/// when no other maker is registered, so every started level matches with the real shape rules.
class MatchFinderAdapter : public IMatchFinder {
 public:
  bool HasMatch(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                Const::GemstoneType gemstoneType) override;

  /// The shaped groups around `center`, emptied groups left out.
  std::vector<MatchGroupPtr> FindMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                                         Const::GemstoneType gemstoneType);
  MatchManager& Matches() { return matches_; }

 private:
  MatchManager matches_;
};

}  // namespace Vantor
