#pragma once

// A headless board for the board tests: the engine and fake clock of SceneTest, a level stand-in with its own
// time tasks, a board controller stand-in, a scripted hint search, a mechanism table that knows the tiles the
// tests place, and helpers that lay out small boards through SetGemstone, SetCellItem and SetFillIndex.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "bench/support/MechanismTable.h"
#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/TimeTaskManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {

using platform::Ref;
using GT = Const::GemstoneType;

/// The level controller as the board sees it: its time tasks, and a record of what the board asked.
class FakeLevel : public IGemManagerServices {
 public:
  TimeTaskManager tasks;
  std::vector<int32_t> hitCellItems;
  std::vector<int32_t> delayDropped;
  std::vector<GT> boardChecks;
  std::set<int32_t> delayed;
  float runTime = 0.0f;

  TimeTaskManager* timeTaskManager() override { return &tasks; }
  float GameRunTime() override { return runTime; }
  bool IsDelayGemstone(int32_t instanceId) override { return delayed.contains(instanceId); }
  void RemoveDelayDisposeStone(const Ref<Gemstone>& gemstone) override {
    if (gemstone) delayDropped.push_back(gemstone->InstanceId());
  }
  void hitCellItem(const Ref<Gemstone>& item) override {
    if (item) hitCellItems.push_back(item->InstanceId());
  }
  void CheckBoardMatches(GT type) override { boardChecks.push_back(type); }
  /// One piece hit asked of the level: the piece and the parameters it came with.
  struct PieceHit {
    int32_t instanceId = 0;
    DamageParams params;
  };
  std::vector<PieceHit> pieceHits;
  bool RemoveSelectGemstone(const Ref<Gemstone>& gem, const DamageParams& params) override {
    pieceHits.push_back({gem ? gem->InstanceId() : 0, params});
    return gem != nullptr;
  }

  /// Advances the level's time tasks by whole milliseconds, in steps of `stepMs`.
  void Advance(int32_t ms, int32_t stepMs = 10) {
    for (int32_t t = 0; t < ms; t += stepMs) tasks.UpdateTimeTask(static_cast<float>(stepMs) / 1000.0f);
  }
};

class FakeController : public IGemControllerServices {
 public:
  std::vector<Ref<Gemstone>> usingItems;
  bool removeUsingGemstone(const Ref<Gemstone>& stone) override {
    const auto before = usingItems.size();
    std::erase_if(usingItems, [&](const Ref<Gemstone>& p) { return p == stone; });
    return usingItems.size() != before;
  }
  bool hasUsingItem(const std::function<bool(const Ref<Gemstone>&)>& filter) override {
    if (!filter) return false;
    for (const auto& item : usingItems)
      if (filter(item)) return true;
    return false;
  }
};

/// Answers the shuffle's question from a script: `answers[n]` for the n-th question (false past the end).
class ScriptedHints : public IHintSearch {
 public:
  std::vector<bool> answers;
  int32_t asked = 0;
  bool getTriple(const Ref<Gemstone>&) override {
    const size_t n = static_cast<size_t>(asked++);
    return n < answers.size() && answers[n];
  }
};

/// Raises a piece above where it stands (or lowers it, for a negative `up`), so that a fall it starts now does
/// not land at once.
inline void LiftAboveItsCell(Gemstone* piece, float up) {
  platform::Vector3 p = piece->DataModel().LocalPosition();
  p.y += up;
  piece->DataModel().set_LocalPosition(p);
  piece->transform().set_localPosition(p);
}

class BoardTest : public platform::SceneTest {
 protected:
  BoardTest() {
    // Single-cell rows for the tiles the tests place, so they count as main tiles that may fall.
    bench::UseMechanismRows(bench::OneCellMechanismRows({1, 2, 3, 4, 5, 6, 21, 40}));
    BoardServices::SetGemManager(&level);
    BoardServices::SetGemController(&controller);
    BoardServices::SetHintSearch(&hints);
    Global::ShowGemDisplay = false;
  }
  ~BoardTest() override {
    CellGridManager::ClearGemstone();
    BoardServices::SetGemManager(nullptr);
    BoardServices::SetGemController(nullptr);
    BoardServices::SetHintSearch(nullptr);
    Global::ShowGemDisplay = true;
    DataManager::Instance().Init([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  }

  /// A new piece on its own scene object: a normal gem by default, with the plain strategies.
  Gemstone* MakePiece(GT type, int32_t tile, int32_t life = 1) {
    auto* object = platform::SceneObject::Create("piece");
    auto* piece = object->AddComponent<Gemstone>();
    piece->set_InstanceId(nextInstanceId++);
    piece->set_gemstoneType(type);
    piece->set_tiledId(tile);
    piece->set_life(life);
    piece->set_isNormal(true);
    piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
    piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
    return piece;
  }
  /// A static blocker (a box): never moves, takes no part in shuffles.
  Gemstone* MakeBlocker() {
    Gemstone* box = MakePiece(GT::Box, 21);
    box->set_isNormal(false);
    box->set_isStaticItem(true);
    return box;
  }

  /// Lays out the board from text rows, top row first: a colour letter is a normal gem (B G R Y P), '#' a
  /// blocker, '.' an empty cell. Pieces stand at their cells. Gives the pieces by cell.
  std::map<std::pair<int32_t, int32_t>, Gemstone*> Layout(const std::vector<std::string>& rows) {
    const int32_t rowCount = static_cast<int32_t>(rows.size());
    const int32_t columnCount = rowCount == 0 ? 0 : static_cast<int32_t>(rows[0].size());
    CellGridManager::initCheckerboard(columnCount, rowCount);
    std::map<std::pair<int32_t, int32_t>, Gemstone*> pieces;
    for (int32_t r = 0; r < rowCount; ++r) {
      const std::string& text = rows[static_cast<size_t>(rowCount - 1 - r)];
      for (int32_t c = 0; c < columnCount; ++c) {
        Gemstone* piece = nullptr;
        switch (text[static_cast<size_t>(c)]) {
          case 'B': piece = MakePiece(GT::Blue, 1); break;
          case 'G': piece = MakePiece(GT::Green, 2); break;
          case 'R': piece = MakePiece(GT::Red, 3); break;
          case 'Y': piece = MakePiece(GT::Yellow, 4); break;
          case 'P': piece = MakePiece(GT::Pink, 5); break;
          case '#': piece = MakeBlocker(); break;
          default: break;
        }
        if (piece == nullptr) continue;
        Place(c, r, piece);
        pieces[{c, r}] = piece;
      }
    }
    return pieces;
  }
  static void Place(int32_t c, int32_t r, Gemstone* piece) {
    CellGridManager::SetGemstone(c, r, piece);
    piece->UpdatePosition(c, r);
  }

  FakeLevel level;
  FakeController controller;
  ScriptedHints hints;
  int32_t nextInstanceId = 1;
};

}  // namespace Vantor::testing
