// Frames of a 9x9 board whose pieces carry their views (template copies with clip animations and sprites),
// and 81 break effects taken from the pool and returned in one frame. A frame is the engine's step
// (components, clips, tweens) and the render list; the falling board's frame adds the board's update, which
// moves the pieces (the still board's own logic is bench/board's). Each reports "x_empty": its time per frame
// over that of an empty scene's frame (a camera only), measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/EffectObj.h"
#include "foundation/TimeManager.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectsPool.h"
#include "presentation/NormalGemDisplayModel.h"
#include "presentation/PlainViews.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"

namespace {

using namespace Vantor;
using platform::SceneObject;
using platform::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int32_t kSize = 9;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLift = 200.0f;

std::string ContentText(const std::string& location) {
  std::ifstream in(std::string(VANTOR_SOURCE_DIR) + "/content/" + location);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Templates from the content sources, parsed once.
const platform::Template* ContentTemplate(const std::string& key) {
  static std::map<std::string, std::unique_ptr<platform::Template>> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  const std::string text = ContentText(key);
  return (cache[key] = text.empty() ? nullptr : platform::Template::Parse(text, key)).get();
}

void SetUpViews() {
  static const bool ready = [] {
    platform::Log::SetConsoleEnabled(false);
    RegisterPresentation();
    for (const char* set : {"GemstoneAni", "GemstoneShake"}) {
      const std::string location = std::string("Assets/ArtRes/Gem/Anim/") + set + ".json";
      platform::AnimationLibrary::AddClipSet(set, platform::AnimationClipSet::Parse(ContentText(location), location));
    }
    ViewAssets::SetTemplateLoader(&ContentTemplate);
    Global::ShowGemDisplay = true;
    return true;
  }();
  (void)ready;
}

/// A scene with a board camera, as the level window has.
void MakeCamera() {
  SceneObject* object = SceneObject::Create("Main Camera");
  object->transform().set_position({0.0f, 0.0f, -10.0f});
  object->AddComponent<platform::Camera>()->set_orthographicSize(7.0f);
}

/// One frame as the level window runs it, with the board's update when there is a board.
void Frame(platform::Engine& engine, bool board) {
  engine.Step(kFrame);
  if (board) CellGridManager::updateGemstonesByFrame(kFrame);
  benchmark::DoNotOptimize(platform::CurrentDrawList().size());
}

/// Seconds per frame of an empty scene, measured once per run: the best of a few rounds after a warm-up,
/// so that a cold start or a passing stall does not shrink every ratio.
double EmptyFrameSeconds() {
  static const double seconds = [] {
    platform::Engine engine;
    MakeCamera();
    for (int i = 0; i < 20000; ++i) Frame(engine, false);
    constexpr int kFrames = 20000;
    double best = 0.0;
    for (int round = 0; round < 5; ++round) {
      const auto start = Clock::now();
      for (int i = 0; i < kFrames; ++i) Frame(engine, false);
      const double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / kFrames;
      if (round == 0 || perFrame < best) best = perFrame;
    }
    return best;
  }();
  return seconds;
}

void ReportRatio(benchmark::State& state, Clock::duration spent) {
  const double perFrame = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
  state.counters["x_empty"] = perFrame / EmptyFrameSeconds();
}

std::vector<Gemstone*> MakeBoard() {
  CellGridManager::initCheckerboard(kSize, kSize);
  const Const::GemstoneType colours[] = {Const::GemstoneType::Red, Const::GemstoneType::Blue,
                                         Const::GemstoneType::Green, Const::GemstoneType::Yellow,
                                         Const::GemstoneType::Pink};
  SceneObject* board = SceneObject::Create("board");
  std::vector<Gemstone*> pieces;
  int32_t id = 1;
  for (int32_t c = 0; c < kSize; ++c) {
    for (int32_t r = 0; r < kSize; ++r) {
      SceneObject* object = ContentTemplate(GemstoneModelFactory::kGemstonePrefab)->Instantiate(&board->transform());
      auto* piece = object->AddComponent<Gemstone>();
      piece->set_InstanceId(id++);
      piece->set_gemstoneType(colours[(c + r) % 5]);
      piece->set_tiledId(1 + (c + r) % 5);
      piece->set_isNormal(true);
      CellGridManager::SetGemstone(c, r, piece);
      piece->UpdatePosition(c, r);
      PlainViews::Bind(*piece);
      pieces.push_back(piece);
    }
  }
  return pieces;
}

void LiftAll(const std::vector<Gemstone*>& pieces) {
  for (Gemstone* piece : pieces) {
    GemstoneDataModel& model = piece->DataModel();
    if (!model.IsState(GemstoneState::Idle)) model.ChangeIdle();
    Vector3 p = GemstoneDataModel::CellToLocalPosition(piece->ColumnIndex(), piece->RowIndex());
    p.y += kLift;
    model.set_LocalPosition(p);
    piece->transform().set_localPosition(p);
    model.ChangeFallin(model.CellPosition());
  }
}

void BM_EmptySceneFrame(benchmark::State& state) {
  SetUpViews();
  EmptyFrameSeconds();
  platform::Engine engine;
  MakeCamera();
  const auto start = Clock::now();
  for (auto _ : state) Frame(engine, false);
  ReportRatio(state, Clock::now() - start);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_StillBoardWithViewsFrame(benchmark::State& state) {
  SetUpViews();
  EmptyFrameSeconds();
  platform::Engine engine;
  MakeCamera();
  MakeBoard();
  for (int i = 0; i < 10; ++i) Frame(engine, true);
  const auto start = Clock::now();
  for (auto _ : state) Frame(engine, false);
  ReportRatio(state, Clock::now() - start);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_StillBoardWithViewsFrame);

void BM_FallingBoardWithViewsFrame(benchmark::State& state) {
  SetUpViews();
  EmptyFrameSeconds();
  platform::Engine engine;
  MakeCamera();
  std::vector<Gemstone*> pieces = MakeBoard();
  LiftAll(pieces);
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    Frame(engine, true);
    spent += Clock::now() - start;
    if (!pieces.front()->isFallIn()) {
      state.PauseTiming();
      LiftAll(pieces);
      state.ResumeTiming();
    }
  }
  ReportRatio(state, spent);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_FallingBoardWithViewsFrame);

// One frame in which 81 pieces break: 81 break effects taken from the pool, then all returned.
void BM_EightyOneBreakEffectsFrame(benchmark::State& state) {
  SetUpViews();
  EmptyFrameSeconds();
  platform::Engine engine;
  MakeCamera();
  EffectsPool* pool = EffectsPool::Instance();
  std::vector<SceneObject*> taken;
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kSize * kSize; ++i) taken.push_back(pool->LoadBrokineEffect("LeafBrokeEffect"));
    Frame(engine, false);
    for (SceneObject* effect : taken)
      if (effect != nullptr) effect->GetComponent<EffectObj>()->PushToPool();
    spent += Clock::now() - start;
    taken.clear();
  }
  ReportRatio(state, spent);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_EightyOneBreakEffectsFrame);

// One frame of 81 gems flying to the level target counters (a plain line's gems, each waiting by its distance
// to the match's cross cell): the engine's step and each gem view's flight step. Flights that ended are
// prepared again outside the timing.
void BM_EightyOneGemsFlyingFrame(benchmark::State& state) {
  SetUpViews();
  EmptyFrameSeconds();
  platform::Engine engine;
  MakeCamera();
  std::vector<Gemstone*> pieces = MakeBoard();
  std::vector<NormalGemDisplayModel*> views;
  for (Gemstone* piece : pieces) {
    const std::string name = piece->getGemstoneObj()->name();
    auto view = std::make_unique<NormalGemDisplayModel>();
    views.push_back(view.get());
    piece->set_DisplayModel(std::move(view));
    views.back()->Init(piece, name, ViewAssets::PieceTemplateKey(name));
    piece->set_patternType(Const::PatternType::Simple);
    piece->set_targetPosIndex({4.0f, 4.0f});
  }
  auto launch = [&] {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (views[i]->FlyType() != NormalGemDisplayModel::kNoFlight) continue;
      pieces[i]->transform().set_localPosition(
          GemstoneDataModel::CellToLocalPosition(pieces[i]->ColumnIndex(), pieces[i]->RowIndex()));
      views[i]->ShowGemstoneObjActive();
      views[i]->flyToGameTargetUINode();
    }
  };
  launch();
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    engine.Step(kFrame);
    for (NormalGemDisplayModel* view : views) view->Update(kFrame);
    benchmark::DoNotOptimize(platform::CurrentDrawList().size());
    spent += Clock::now() - start;
    if (views.front()->FlyType() == NormalGemDisplayModel::kNoFlight) {
      state.PauseTiming();
      launch();
      state.ResumeTiming();
    }
  }
  ReportRatio(state, spent);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_EightyOneGemsFlyingFrame);

}  // namespace
