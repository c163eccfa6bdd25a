/*
 * Plays one chain of placements, moves and removals on a one-row board and compares the piece
 * registry with the expected ids after each step. Every step starts from the board the previous
 * one left, so the steps can't be reordered or run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

class PieceRegistryTest : public BoardTest {
 protected:
  // Keeps the registry's own iteration order, so comparing with an ascending list checks the order
  // as well as the content.
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const auto& [id, ref] : CellGridManager::gemstoneDict) ids.push_back(id);
    return ids;
  }
  // The id is set before the piece is placed, so the registry first meets the piece under the
  // chosen id.
  Gemstone* PieceWithId(int32_t id) {
    Gemstone* piece = MakePiece(GT::Red, 3);
    piece->set_InstanceId(id);
    return piece;
  }
};

// Ids 600, 88 and 344 share their low eight bits (88), so the registry's look-up hints of the three crowd one
// another out; 89 stands alone. The registry stays ordered by id and finds each piece by its id, whichever way
// the pieces come and go.
TEST_F(PieceRegistryTest, PiecesComeAndGoByIdInAnyOrder) {
  Layout({"...."});
  const std::map<int32_t, Gemstone*> byId = {
      {600, PieceWithId(600)}, {88, PieceWithId(88)}, {344, PieceWithId(344)}, {89, PieceWithId(89)}};
  Gemstone* a = byId.at(600);
  Gemstone* d = byId.at(89);
  struct Step {
    std::string what;
    std::function<void()> run;
    std::vector<int32_t> ids;
  };
  // The move of 600 to column 1 relies on 88 having left that cell earlier; it must leave the ids
  // unchanged.
  const std::vector<Step> steps = {
      {"600 first", [&] { CellGridManager::SetGemstone(0, 0, a); }, {600}},
      {"88 before it", [&] { CellGridManager::SetGemstone(1, 0, byId.at(88)); }, {88, 600}},
      {"344 between", [&] { CellGridManager::SetGemstone(2, 0, byId.at(344)); }, {88, 344, 600}},
      {"89 after 88", [&] { CellGridManager::SetGemstone(3, 0, d); }, {88, 89, 344, 600}},
      {"88 taken off its cell", [&] { CellGridManager::RemoverGemstone(1, 0, true); }, {89, 344, 600}},
      {"344 taken off its cell", [&] { CellGridManager::RemoverGemstone(2, 0, true); }, {89, 600}},
      {"600 moves to an empty cell", [&] { CellGridManager::GemstoneMoveTo(a, 1, 0, false, true); }, {89, 600}},
      {"600 leaves the board", [&] { CellGridManager::RemoverGemstoneFromBord(a, false); }, {89}},
      {"600 comes back", [&] { CellGridManager::SetGemstone(0, 0, a); }, {89, 600}},
      {"89 taken by its piece", [&] { CellGridManager::RemoverGemstone(d); }, {600}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(Ids(), step.ids);
    // All four ids are looked up after each step, also the absent ones: once 88 is removed, its
    // look-up must give null although 344 and 600 share its low bits.
    for (const auto& [id, piece] : byId) {
      const bool listed = std::find(step.ids.begin(), step.ids.end(), id) != step.ids.end();
      EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(id), listed ? piece : nullptr) << id;
    }
  }
}

}  // namespace
}  // namespace Vantor::testing
