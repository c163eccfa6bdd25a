#pragma once

#include <cstdint>

#include "board/GemstoneComponent.h"

namespace Vantor {

class Gemstone;

/// What the colour-gated hit rule asks of a piece that keeps colour lives (the mortar, the new cellar): whether
/// a colour is left for a life value, and whether a match of a gem's colour may hit it. The colour-grid items
/// fill it in; this base keeps no colours, so the rule falls back to the piece's neighbour-match flag.
class ColorGridComponent : public GemstoneComponent {
 public:
  ColorGridComponent() : GemstoneComponent("ColorGridComponent") {}

  /// The grid has a colour left for that life value.
  virtual bool CheckLife(int32_t life) const {
    (void)life;
    return false;
  }
  /// A match of the gem's colour may hit the piece.
  virtual bool CanNeighborHit(Gemstone* fromGemstone) const {
    (void)fromGemstone;
    return true;
  }
};

}  // namespace Vantor
