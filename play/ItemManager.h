#pragma once

#include "play/ComboManager.h"

namespace Vantor {

class Gemstone;

/// Decides which piece fires when a special item is used: the item itself, or, swapped onto another special
/// item, whichever of the two the combination rules name. One per level controller.
class ItemManager {
 public:
  /// The item itself, unless it and its swap partner are both special items and neither is in use: then the
  /// combination rules decide.
  Gemstone* useItem(Gemstone* item);
  /// The board holds no normal gem, so a light sphere would find no colour to strike.
  bool notFindLightSphereTarget() const;

  ComboManager comboManager;
};

}  // namespace Vantor
