#pragma once

#include <functional>
#include <memory>

#include "assets/Const.h"

namespace Vantor {

class Gemstone;

/// What the level controller asks of the damage processor that deals a match's damage to the pieces next to
/// it. The special-item code fills it in (the processor that hits each target once per source, by the
/// target's damage rules) and registers its maker with SetFactory before the first level controller is made.
/// Until then Create gives a stand-in that hands each piece straight to the board controller's neighbour
/// removal, as if the damage source were the matched gem next to it.
class IGemDamageProcesser {
 public:
  using Factory = std::function<std::unique_ptr<IGemDamageProcesser>()>;

  virtual ~IGemDamageProcesser() = default;

  virtual Const::GemDamageType DamageType() const = 0;
  virtual void set_DamageType(Const::GemDamageType type) = 0;
  /// Forgets what was hit, so the next source may hit every piece again.
  virtual void Reset() = 0;
  /// The piece whose damage this is.
  virtual void SetDamageSource(Gemstone* source) = 0;
  /// One hit on the piece; true when it was handed on and taken.
  virtual bool ApplyDamage(Gemstone* gemstone, bool killNeighbor, bool expandJelly) = 0;

  static void SetFactory(Factory factory);
  /// A new processor from the registered maker, else the stand-in.
  static std::unique_ptr<IGemDamageProcesser> Create();
};

}  // namespace Vantor
