#pragma once

// A level played headless for a benchmark: its packed bytes served as level 1 to the level controller, started
// with a fixed seed, entered, and stepped at 60 frames a second with displays off. Header only, so each bench
// program that plays a level takes it without a library of its own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "board/CellGridManager.h"
#include "board/TiledIdTable.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor::bench {

class BenchLevel {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// The built-in level `content/levels/<level>.json` packed as the game reads it, or nothing.
  static std::optional<std::vector<uint8_t>> BuiltIn(const std::filesystem::path& contentDir, int32_t level) {
    const auto text = platform::ReadWholeFile(contentDir / "levels" / (std::to_string(level) + ".json"));
    if (!text) return std::nullopt;
    const auto doc = platform::JsonUtils::Parse(*text, "level " + std::to_string(level));
    if (!doc) return std::nullopt;
    return LevelEditorWriter::BuildLevelDocument(*doc);
  }

  /// Reads the configuration tables of `contentDir` and starts the packed level; `frames` steps later it
  /// stands as the benchmark finds it.
  BenchLevel(const std::filesystem::path& contentDir, std::vector<uint8_t> bytes, int frames, int32_t seed = 7)
      : bytes_(std::move(bytes)) {
    platform::Log::SetConsoleEnabled(false);
    Global::ShowGemDisplay = false;
    DataManager::Instance().Init(FolderTextSource(contentDir / "tables"));
    LevelManagerDef def;
    def.loadAsset = [this](const std::string& name) -> std::optional<std::vector<uint8_t>> {
      if (name != "Assets/Config/Level/1.bytes") return std::nullopt;
      return bytes_;
    };
    def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
    def.tiledIdToGemstoneType = [](int32_t id) {
      return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
    };
    levels_ = std::make_unique<LevelManager>(def);
    platform::SceneObject* board = platform::SceneObject::Create("GemManager");
    manager_ = board->AddComponent<GemManager>();
    manager_->SetFixedSeed(seed);
    manager_->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    manager_->CheckEnterScene();
    Step(frames);
  }
  BenchLevel(const BenchLevel&) = delete;
  BenchLevel& operator=(const BenchLevel&) = delete;

  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_.Step(kFrame);
  }
  GemManager& manager() const { return *manager_; }
  platform::Engine& engine() { return engine_; }
  /// The board is built.
  bool started() const { return manager_->gemController()->BoardInitFinish(); }
  /// The board is built and nothing on it moves.
  bool settled() const { return started() && CellGridManager::isAllStandStill(); }

 private:
  std::vector<uint8_t> bytes_;
  std::unique_ptr<LevelManager> levels_;
  platform::Engine engine_;
  GemManager* manager_ = nullptr;
};

}  // namespace Vantor::bench
