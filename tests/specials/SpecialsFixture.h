#pragma once

// The special-item tests: the level-play test level with the special items registered (before its level
// controller is made, so the match damage goes through the damage processor), boards without views, and
// 9 x 9 boards whose rows and columns never line up a colour.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "platform/scene/SceneObject.h"
#include "play/PlayFixture.h"
#include "specials/SpecialItems.h"

namespace Vantor::testing {

struct SpecialItemsRegistered {
  SpecialItemsRegistered() { RegisterSpecialItems(); }
};

class SpecialsTest : public SpecialItemsRegistered, public PlayTest {
 protected:
  using Cell = std::pair<int32_t, int32_t>;
  static constexpr float kFrame = 1.0f / 60.0f;

  SpecialsTest() { Global::ShowGemDisplay = false; }

  /// A 9 x 9 board, top row first: cell (c, r) holds colour (c + 2r) mod 5 + 1, so no two neighbours in a row
  /// or a column match; `tiles` puts other tiles at some cells.
  static std::vector<std::vector<int32_t>> NineByNine(const std::map<Cell, int32_t>& tiles = {}) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 5 + 1);
      }
      rows.push_back(row);
    }
    return rows;
  }

  /// Starts the rows as a level without refills (cleared cells stay empty unless pieces above fall in).
  void StartBoard(const std::vector<std::vector<int32_t>>& rows, int32_t fill = 0) {
    AddLevel(7, LevelDoc(rows, 20, {{1, 50}}, fill));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    ASSERT_EQ(Const::GameState::IsGameing, manager->NowGameState());
  }

  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }

  /// A plain piece of the class and type at a cell (not yet placed in the grid): one life, hitting itself and
  /// losing a life per hit, with an instance id from the piece factory's counter like the board's own pieces.
  template <typename T = Gemstone>
  T* MakePiece(int32_t c, int32_t r, Const::GemstoneType type) {
    platform::SceneObject* object = platform::SceneObject::Create("piece");
    object->transform().SetParent(&controller().CheckBoardGem()->transform(), false);
    T* piece = object->AddComponent<T>();
    piece->init(0);
    piece->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
    piece->set_gemstoneType(type);
    piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
    piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
    piece->SetPosition(c, r, false);
    piece->UpdatePosition(c, r);
    return piece;
  }

  /// Takes the cell's main piece off the board and destroys it.
  static void Clear(int32_t c, int32_t r) {
    if (Gemstone* old = At(c, r)) {
      CellGridManager::RemoverGemstone(old);
      platform::DestroyImmediate(&old->sceneObject());
    }
  }

  /// The piece becomes the cell's main piece, in place of what stood there.
  static void PutMain(int32_t c, int32_t r, Gemstone* piece) {
    Clear(c, r);
    CellGridManager::SetGemstone(c, r, piece);
  }

  /// Level steps of one 60 fps frame each.
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) manager->DoUpdate(kFrame);
  }

  /// The board's pieces by cell, held weakly, to tell later which of them have been hit.
  static std::map<Cell, GemstoneRef> Snapshot() {
    std::map<Cell, GemstoneRef> pieces;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
        if (Gemstone* piece = At(c, r)) pieces[{c, r}] = GemstoneRef(piece);
    return pieces;
  }

  /// The cells whose piece of the snapshot has been hit (disposed or gone), the excluded cells left out.
  static std::vector<Cell> Cleared(const std::map<Cell, GemstoneRef>& pieces, const std::vector<Cell>& excluded) {
    std::vector<Cell> out;
    for (const auto& [cell, ref] : pieces) {
      bool skip = false;
      for (const Cell& e : excluded) skip = skip || e == cell;
      if (skip) continue;
      Gemstone* piece = ref.get();
      if (piece == nullptr || piece->isDispose()) out.push_back(cell);
    }
    return out;
  }
};

}  // namespace Vantor::testing
