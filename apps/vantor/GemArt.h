#pragma once

#include <string_view>

#include "assets/Const.h"

namespace Vantor {

/// The art of a piece that has no gem colour, until the item views bring their own.
inline constexpr std::string_view kOtherPieceArt = "board/piece";

/// The placeholder art of a gem colour ("gems/red"), or empty for a piece type that is no gem colour. The
/// board's placeholder views and the level labels show the same art for the same piece.
inline std::string_view GemArtName(Const::GemstoneType type) {
  using GT = Const::GemstoneType;
  switch (type) {
    case GT::Red: return "gems/red";
    case GT::Green: return "gems/green";
    case GT::Blue: return "gems/blue";
    case GT::Yellow: return "gems/yellow";
    case GT::Pink: return "gems/pink";
    case GT::Orange: return "gems/orange";
    default: return {};
  }
}

}  // namespace Vantor
