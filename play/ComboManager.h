#pragma once

#include "assets/Const.h"

namespace Vantor {

class Gemstone;

/// The rules for two swapped special items: which of the two is used, which combination type both carry,
/// and what happens at once to the other one. The used item's own disposal then plays the effect by reading
/// its partner. Without state; the item manager owns the one instance.
class ComboManager {
 public:
  /// `useItem` holds `toItem` on entry and the piece to use on return. Publishes "CombomItemTrigger" with
  /// the pair in every case.
  void Explode(Gemstone* toItem, Gemstone* fromItem, Gemstone*& useItem);

  /// The piece exists and is a light sphere or a super light sphere.
  static bool IsLightSphere(const Gemstone* gemstone);
  /// Both are special items.
  static bool IsCombo(const Gemstone* to, const Gemstone* from);
  static bool IsCombo(const Gemstone* to, const Gemstone* from, Const::ComboType comboType);
  /// Both exist and both are special items.
  static bool IsAnyCombo(const Gemstone* to, const Gemstone* from);
};

}  // namespace Vantor
