/*
 * Runs one table of gem types through both GemstoneUtils lookups, so each type's tile number and
 * glow effect path are checked side by side.
 */
#include <gtest/gtest.h>

#include "play/GemstoneUtils.h"

namespace Vantor {
namespace {

using GT = Const::GemstoneType;

TEST(GemstoneUtilsTest, ColoursMapToTilesAndGlowEffects) {
  struct Row {
    GT type;
    int32_t tile;
    std::string path;
  };
  const Row rows[] = {
      {GT::Blue, 1, "NewSafeItem/Safe_glow_blue_tr"},
      {GT::Green, 2, "NewSafeItem/Safe_glow_green_tr"},
      {GT::Red, 3, "NewSafeItem/Safe_glow_red_tr"},
      {GT::Yellow, 4, "NewSafeItem/Safe_glow_yellow_tr"},
      {GT::Pink, 5, "NewSafeItem/Safe_glow_purple_tr"},
      {GT::Orange, 0, ""},
      {GT::None, 0, ""},
      {GT::Rocket, 0, ""},
      {GT::SuperLightSphere, 0, ""},
  };
  for (const Row& row : rows) {
    // Both checks share one loop body, so the trace adds the type's enum number to tell which row
    // failed.
    SCOPED_TRACE(static_cast<int>(row.type));
    EXPECT_EQ(GemstoneUtils::NormalGemstoneTypeToTiledId(row.type), row.tile);
    EXPECT_EQ(GemstoneUtils::GetSafeEffectPath(row.type), row.path);
  }
}

}  // namespace
}  // namespace Vantor
