// The difficulty model's share of a refill check on a 9 x 9 board of normal gems: the estimate grid rebuilt
// (as every frame of play does) and the colours to avoid asked for a drop into every column. The argument is
// the number of top rows left open, so the drops land inside the board and the line tests have work to do.
//
// The plain reference, measured in the same run: one pass over the 81 cells copying each main piece's type
// into a flat array, the least a rebuild must read. The counter "ratio" is the model's work over that pass.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/EstimateBoard.h"
#include "play/GemManager.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;
using GT = Const::GemstoneType;

constexpr int32_t kSize = 9;

/// A level controller in play and a 9 x 9 board laid out from a fixed colour pattern.
class Board {
 public:
  explicit Board(int32_t openRows) {
    platform::Log::SetConsoleEnabled(false);
    Global::ShowGemDisplay = false;
    object_ = platform::SceneObject::Create("GemManager");
    manager_ = object_->AddComponent<GemManager>();
    manager_->set_NowGameState(Const::GameState::IsGameing);
    CellGridManager::initCheckerboard(kSize, kSize);
    const GT colours[] = {GT::Blue, GT::Green, GT::Red, GT::Yellow, GT::Pink};
    int32_t id = 1;
    uint32_t state = 12345u;
    for (int32_t r = 0; r < kSize - openRows; ++r)
      for (int32_t c = 0; c < kSize; ++c) {
        state = state * 1103515245u + 12345u;
        auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
        piece->set_InstanceId(id++);
        piece->set_gemstoneType(colours[(state >> 16) % 5]);
        piece->set_isNormal(true);
        CellGridManager::SetGemstone(c, r, piece);
      }
  }
  ~Board() {
    CellGridManager::ClearGemstone();
    platform::DestroyImmediate(object_);
  }

 private:
  platform::Engine engine_;
  platform::SceneObject* object_ = nullptr;
  GemManager* manager_ = nullptr;
};

/// The plain pass: every cell's main piece type, into a flat array.
int32_t ReferencePass(std::vector<int32_t>& types) {
  int32_t sum = 0;
  for (int32_t c = 0; c < kSize; ++c)
    for (int32_t r = 0; r < kSize; ++r) {
      const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      const Gemstone* piece = cell != nullptr ? cell->gem() : nullptr;
      const int32_t type = piece != nullptr ? static_cast<int32_t>(piece->gemstoneType()) : 0;
      types[static_cast<size_t>(c * kSize + r)] = type;
      sum += type;
    }
  return sum;
}

void BM_EstimateGridAndExceptions(benchmark::State& state) {
  Board board(static_cast<int32_t>(state.range(0)));
  EstimateBoard model;
  model.Init(kSize, kSize, 20, 0);
  model.set_InGameEnable(true);
  const std::vector<MatchGroupPtr> noGroups;

  std::vector<int32_t> types(kSize * kSize);
  constexpr int kReferencePasses = 200000;
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferencePasses; ++i) benchmark::DoNotOptimize(ReferencePass(types));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  size_t avoided = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    model.SyncEstimateBroad(noGroups);
    avoided = 0;
    for (int32_t c = 0; c < kSize; ++c) avoided += model.GetEstimateExceptType(c, kSize)->size();
    benchmark::DoNotOptimize(avoided);
  }
  const double modelNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());

  state.counters["avoided"] = static_cast<double>(avoided);
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? modelNs / referenceNs : 0.0;
}
BENCHMARK(BM_EstimateGridAndExceptions)->Arg(0)->Arg(2);

}  // namespace
