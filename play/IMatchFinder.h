#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/Const.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// What the level controller asks of the match finder. Without a registered maker the level gets the real match
/// manager (MatchFinderAdapter); SetFactory lets a test or a tool put in its own.
class IMatchFinder {
 public:
  using Factory = std::function<std::unique_ptr<IMatchFinder>()>;

  virtual ~IMatchFinder() = default;
  /// Whether a match of the type (None: any) stands within `radius` cells of `center`.
  virtual bool HasMatch(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                        Const::GemstoneType gemstoneType) = 0;

  static void SetFactory(Factory factory);
  /// A new match finder from the registered maker, else the real one (MatchFinderAdapter); never null.
  static std::unique_ptr<IMatchFinder> Create();
};

}  // namespace Vantor
