#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/Const.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// What the level controller asks of the match finder. The match manager implements it and registers its
/// maker with SetFactory; the level's swap and match rules (still to come) call through it. Without a maker the
/// level runs without one (null): nothing is ever matched.
class IMatchFinder {
 public:
  using Factory = std::function<std::unique_ptr<IMatchFinder>()>;

  virtual ~IMatchFinder() = default;
  /// Whether a match of the type (None: any) stands within `radius` cells of `center`.
  virtual bool HasMatch(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                        Const::GemstoneType gemstoneType) = 0;

  static void SetFactory(Factory factory);
  /// A new match finder from the registered maker, or null.
  static std::unique_ptr<IMatchFinder> Create();
};

}  // namespace Vantor
