#include "bench/play/SilentPlay.h"

#include <bit>
#include <map>
#include <memory>

#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/FirstHintPlay.h"

namespace Vantor::bench {

using GS = Const::GameState;
using platform::Vector2Int;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kEnterFrames = 600;
constexpr const char* kLevelAsset = "Assets/Config/Level/{0}.bytes";

bool Ended(GS state) { return state == GS::IsWin || state == GS::IsLost || state == GS::IsResult || state == GS::IsReward; }

/// The board has come to rest after a move: nothing falls, moves or waits, and no match is pending.
bool Idle(GemManager& manager) {
  return manager.IsFinishMove() && manager.MatchGroupList().empty() && CellGridManager::isAllStandStill();
}

}  // namespace

SilentPlay::SilentPlay(const std::filesystem::path& contentDir) : contentDir_(contentDir) {
  platform::Log::SetConsoleEnabled(false);
  Global::ShowGemDisplay = false;
  ready_ = DataManager::Instance().Init(FolderTextSource(contentDir_ / "tables"));
  LevelManagerDef def;
  // No player folder and no editor folder: only the built-in levels play.
  const std::filesystem::path nowhere = contentDir_ / "levels" / "no-player-data";
  def.persistentDataPath = nowhere;
  def.dataPath = nowhere;
  def.projectPath = nowhere;
  const std::filesystem::path levels = contentDir_ / "levels";
  def.loadAsset = [levels, built = std::make_shared<std::map<std::string, std::vector<uint8_t>>>()](
                      const std::string& name) -> std::optional<std::vector<uint8_t>> {
    // "Assets/Config/Level/<n>.bytes" is built from "levels/<n>.json", once: the content does not change
    // while the plays run, so later plays of the level get the same bytes.
    if (const auto it = built->find(name); it != built->end()) return it->second;
    for (int32_t level = 1; level <= 100; ++level) {
      if (name != platform::Format(kLevelAsset, level)) continue;
      const auto text = platform::ReadWholeFile(levels / (std::to_string(level) + ".json"));
      if (!text) return std::nullopt;
      const auto doc = platform::JsonUtils::Parse(*text, name);
      if (!doc) return std::nullopt;
      auto bytes = LevelEditorWriter::BuildLevelDocument(*doc);
      if (bytes) built->emplace(name, *bytes);
      return bytes;
    }
    return std::nullopt;
  };
  def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  levels_ = std::make_unique<LevelManager>(def);
}

SilentPlay::~SilentPlay() = default;

SilentPlayResult SilentPlay::Play(int32_t level, int32_t seed, PlayListener* listener, int32_t maxFrames) {
  SilentPlayResult result;
  int32_t frame = 0;
  // The board controller tells of every piece it makes: the listener hears each one (and each placeholder cell
  // the build numbers before its piece is made) and the piece's state changes from then on.
  if (listener != nullptr) {
    GemController::SetPieceWatcher([listener, &frame](Gemstone* piece, int32_t instanceId, int32_t tiledId,
                                                      Vector2Int cell) {
      listener->OnPieceMade(frame, instanceId, tiledId, cell);
      if (piece == nullptr) return;
      GemstoneDataModel* model = &piece->DataModel();
      const platform::ListenerKey key(listener, "silent play");
      using StateListener = platform::Listener<void(GemstoneState, GemstoneState)>;
      model->OnStateChangeEvent.Remove(StateListener(key, [](GemstoneState, GemstoneState) {}));
      model->OnStateChangeEvent.Add(StateListener(key, [model, listener, &frame](GemstoneState now, GemstoneState was) {
        listener->OnStateChange(frame, model->InstanceId, static_cast<int32_t>(was), static_cast<int32_t>(now),
                                model->CellPosition(), model->LocalPosition());
      }));
    });
  }

  {
    // The play's own clock moves with its frames, so nothing in it reads the wall clock.
    platform::FakeClock clock;
    platform::Engine engine;
    const auto step = [&] {
      clock.Advance(17);
      engine.Step(kFrame);
      ++frame;
    };
    // The engine's global source (shuffles, picks) starts from the seed too, so a play repeats exactly.
    RandomUtils::SetSeed(seed);
    platform::SceneObject* board = platform::SceneObject::Create("GemManager");
    GemManager* manager = board->AddComponent<GemManager>();
    manager->SetFixedSeed(seed);
    manager->selectGame(level, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    if (manager->NowGameState() == GS::IsGameing) {
      manager->CheckEnterScene();
      while (frame < kEnterFrames && !manager->gemController()->BoardInitFinish()) step();
      if (manager->gemController()->BoardInitFinish()) {
        while (frame < maxFrames) {
          const GS state = manager->NowGameState();
          if (Ended(state)) {
            result.finished = true;
            break;
          }
          const auto heard = [&](Vector2Int from, Vector2Int to) {
            if (listener != nullptr) listener->OnMove(frame, from, to);
          };
          if (state == GS::IsGameing && Idle(*manager) && PlayFirstHint(*manager, heard)) ++result.moves;
          step();
        }
      }
    }
    result.state = manager->NowGameState();
    result.frames = frame;
    if (listener != nullptr) listener->OnEnd(frame, result.state, manager->MoveNum());
    manager->exitGame(false);
    platform::DestroyImmediate(board);
    CellGridManager::ClearGemstone();
  }
  if (listener != nullptr) GemController::SetPieceWatcher({});
  return result;
}

// ---- the recorder ----

void PlayRecorder::Mix(std::initializer_list<int32_t> values) {
  for (int32_t v : values) {
    auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) {
      hash_ ^= (u >> (8 * k)) & 0xffu;
      hash_ *= 1099511628211ull;
    }
  }
  ++events_;
}

void PlayRecorder::FlushEvents() {
  lines_.push_back(platform::Format("events {0} {1:X16}", events_, hash_));
  hash_ = 1469598103934665603ull;
  events_ = 0;
}

void PlayRecorder::WriteBoard() {
  for (int32_t r = CellGridManager::rowNum - 1; r >= 0; --r) {
    std::string line;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
      const Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false);
      if (c > 0) line += ' ';
      line += std::to_string(piece != nullptr ? piece->tiledId() : 0);
    }
    lines_.push_back(line);
  }
}

void PlayRecorder::OnMove(int32_t frame, Vector2Int from, Vector2Int to) {
  FlushEvents();
  WriteBoard();
  lines_.push_back(platform::Format("move {0} frame {1}: {2},{3} to {4},{5}", ++move_, frame, from.x, from.y, to.x, to.y));
}

int32_t PlayRecorder::PieceNumber(int32_t instanceId) {
  // Instance ids run on across plays; a piece is named by the order it first appeared in this play.
  const auto [it, added] = pieces_.try_emplace(instanceId, static_cast<int32_t>(pieces_.size()) + 1);
  return it->second;
}

void PlayRecorder::OnPieceMade(int32_t frame, int32_t instanceId, int32_t tiledId, Vector2Int cell) {
  Mix({-1, frame, PieceNumber(instanceId), tiledId, cell.x, cell.y});
}

void PlayRecorder::OnStateChange(int32_t frame, int32_t instanceId, int32_t previous, int32_t current,
                                 Vector2Int cell, platform::Vector3 position) {
  // The position goes in bit for bit: a fall that ends a hair elsewhere shows.
  Mix({frame, PieceNumber(instanceId), previous, current, cell.x, cell.y, std::bit_cast<int32_t>(position.x),
       std::bit_cast<int32_t>(position.y)});
}

void PlayRecorder::OnEnd(int32_t frame, GS state, int32_t movesLeft) {
  FlushEvents();
  WriteBoard();
  lines_.push_back(platform::Format("end frame {0}: state {1}, {2} moves left", frame, static_cast<int32_t>(state),
                                    movesLeft));
}

}  // namespace Vantor::bench
