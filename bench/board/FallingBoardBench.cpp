// One level frame of a full 9x9 board whose every piece is falling, headless (no views): the grid's
// per-frame update of the pieces, with their fall steps, overlap tests and landing checks.

#include <benchmark/benchmark.h>

#include <vector>

#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

using Vantor::CellGridManager;
using Vantor::Gemstone;
using Vantor::GemstoneDataModel;
using Vantor::GemstoneState;
using Vantor::platform::Vector3;
using Const = Vantor::Const;

constexpr int32_t kSize = 9;
constexpr float kLift = 200.0f;  // high enough to fall for many frames

// Puts every piece kLift above its own cell and starts its fall back to that cell. It serves both
// the first lift and each later one, so it has to accept pieces in any state.
void LiftAll(const std::vector<Gemstone*>& pieces) {
  for (Gemstone* piece : pieces) {
    GemstoneDataModel& model = piece->DataModel();
    // A piece may still be falling when the first one has landed, so it returns to idle before a
    // new fall starts.
    if (!model.IsState(GemstoneState::Idle)) model.ChangeIdle();
    Vector3 p = GemstoneDataModel::CellToLocalPosition(piece->ColumnIndex(), piece->RowIndex());
    p.y += kLift;
    model.set_LocalPosition(p);
    // The model and the transform get the same position, so both start the fall from one place.
    piece->transform().set_localPosition(p);
    model.ChangeFallin(model.CellPosition());
  }
}

void BM_FallingBoardFrame(benchmark::State& state) {
  Vantor::platform::Engine engine;
  Vantor::Global::ShowGemDisplay = false;
  CellGridManager::initCheckerboard(kSize, kSize);
  std::vector<Gemstone*> pieces;
  const Const::GemstoneType colours[] = {Const::GemstoneType::Red, Const::GemstoneType::Blue,
                                         Const::GemstoneType::Green, Const::GemstoneType::Yellow,
                                         Const::GemstoneType::Pink};
  int32_t id = 1;
  for (int32_t c = 0; c < kSize; ++c) {
    for (int32_t r = 0; r < kSize; ++r) {
      auto* piece = Vantor::platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
      piece->set_InstanceId(id++);
      // Side neighbours always differ in colour, while diagonal ones may match: (0, 1) and (1, 0)
      // both give index 1, Blue with tile id 2.
      piece->set_gemstoneType(colours[(c + r) % 5]);
      piece->set_tiledId(1 + (c + r) % 5);
      piece->set_isNormal(true);
      CellGridManager::SetGemstone(c, r, piece);
      piece->UpdatePosition(c, r);
      pieces.push_back(piece);
    }
  }
  LiftAll(pieces);
  for (auto _ : state) {
    CellGridManager::updateGemstonesByFrame(1.0f / 60.0f);
    // The first piece, at column 0 and row 0, stands for the whole board, since all are lifted by
    // the same height. The new lift is kept out of the measured time.
    if (!pieces.front()->isFallIn()) {
      state.PauseTiming();
      LiftAll(pieces);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  // The grid is reached through static calls and outlives this function, so it is emptied while
  // the engine still exists.
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_FallingBoardFrame);

}  // namespace
