/*
 * Two switches map a gem colour to a number and to a resource path, each with a fallback for
 * unlisted types.
 */
#include "play/GemstoneUtils.h"

#include "play/MatchTexts.h"

namespace Vantor {

using GT = Const::GemstoneType;

int32_t GemstoneUtils::NormalGemstoneTypeToTiledId(GT type) {
  switch (type) {
    case GT::Blue: return 1;
    case GT::Green: return 2;
    case GT::Red: return 3;
    case GT::Yellow: return 4;
    case GT::Pink: return 5;
    default: return 0;  // orange has no tile of its own here
  }
}

std::string GemstoneUtils::GetSafeEffectPath(GT type) {
  std::string_view name;
  switch (type) {
    case GT::Blue: name = MatchTexts::SafeGlowBlue; break;
    case GT::Green: name = MatchTexts::SafeGlowGreen; break;
    case GT::Red: name = MatchTexts::SafeGlowRed; break;
    // Pink gems use the glow named purple.
    case GT::Pink: name = MatchTexts::SafeGlowPurple; break;
    case GT::Yellow: name = MatchTexts::SafeGlowYellow; break;
    // Leaves before the join, so callers get an empty string and not the bare folder.
    default: return {};
  }
  return std::string(MatchTexts::SafeBreakEffectFolder) + std::string(name);
}

}  // namespace Vantor
