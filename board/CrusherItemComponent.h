#pragma once

#include "board/Gemstone.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"

namespace Vantor {

/// What the hit rules need of a crusher machine's part: its main piece (the base), which takes every hit the
/// part receives. Every cell of a crusher carries one; the crusher item fills in the machine's behaviour and
/// sets the main piece on the arm parts when it finds its arm.
class CrusherItemComponent : public GemstoneComponent {
 public:
  CrusherItemComponent() : GemstoneComponent("CrusherItemComponent") {}

  /// The base of the machine on an arm part; null on the base itself and before the arm is found.
  Gemstone* MainGemstone() const { return _mainGemstone.get(); }
  void set_MainGemstone(Gemstone* main) { _mainGemstone = GemstoneRef(main); }

 protected:
  GemstoneRef _mainGemstone;
};

}  // namespace Vantor
