#pragma once

// A headless level for the level-play tests: the engine and fake clock of SceneTest, the content's
// configuration tables, a level manager serving small levels written in the editor's JSON form, a board object
// with its level controller, and recording stand-ins for the scripts' services.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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
#include "foundation/EventMgr.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGameAutoRun.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/PlayServices.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {

/// The source tree, as the test runner names it. The compiler's own file name is no guide: a shared compiler
/// cache can make it relative to the build folder, which the runner does not start in.
inline std::filesystem::path SourceRoot() {
  if (const char* dir = std::getenv("VANTOR_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

/// The scripts' board service: records what the level tells it.
class FakeGemServices : public IGemServices {
 public:
  std::vector<int32_t> gameStates;
  std::vector<Const::OverState> overs;
  int32_t targetRefreshes = 0;
  int32_t rewards = 0;
  std::vector<int32_t> movesSeen;
  FakeGemServices() {
    MoveNumFun = [this](int32_t moves) { movesSeen.push_back(moves); };
  }
  void RefreshTargetData(const LevelTargetRecord&, bool) override { ++targetRefreshes; }
  void GameState(int32_t code) override { gameStates.push_back(code); }
  void GameOver(Const::OverState state) override { overs.push_back(state); }
  void ClearGameTarget() override {}
  void ReceiveCoinReward(const GemResult&) override { ++rewards; }
  /// Flights to the target counters: the type and the count shown.
  std::vector<std::pair<int32_t, int32_t>> flights;
  std::vector<int32_t> targetEffects;
  void DoFly(int32_t type, int32_t left, platform::Vector3, platform::Vector3, float) override {
    flights.emplace_back(type, left);
  }
  void PlayTargetEffect(int32_t type) override { targetEffects.push_back(type); }
};

/// A hint search with a scripted answer; counts its searches and shows.
class FakeHints : public IHintManager {
 public:
  int32_t hintCount = 1;
  int32_t searches = 0;
  int32_t shows = 0;
  bool showing = false;
  std::vector<GemstoneRef> items;
  void ManualUpdate(bool) override { ++searches; }
  void EnableShouldShown() override {
    showing = true;
    ++shows;
  }
  void DisableShouldShown() override { showing = false; }
  bool IsHintEnabled() const override { return showing; }
  int32_t GetHintcount() const override { return hintCount; }
  std::vector<GemstoneRef> getItems() const override { return items; }
};

/// A tutorial service with a scripted state; records the events it hears.
class FakeGuide : public IGuideService {
 public:
  bool hasGuide = false;
  GuideState state = GuideState::None;
  std::vector<std::string> events;
  bool GetIsHasGuide() override { return hasGuide; }
  GuideState GetCurGuideState() override { return state; }
  bool GetCurrentLvHasGuide(int32_t) override { return hasGuide; }
  bool GetIsEndAll() override { return !hasGuide; }
  void InitCurLvGuide(int32_t) override {}
  void GamePostEventToGuid(const std::string& name, const std::string& text, const std::string&,
                           const std::string&) override {
    events.push_back(text.empty() ? name : name + " " + text);
  }
};

/// Four columns, four rows (top row first) without a line. Swapping the bottom row's last two gems lines up
/// three 1s on the bottom row.
inline const std::vector<std::vector<int32_t>> kOneMatch = {
    {5, 4, 5, 4},
    {4, 5, 4, 5},
    {2, 3, 2, 3},
    {1, 1, 2, 1},
};

/// The same board with the line of three 1s already standing on the bottom row.
inline const std::vector<std::vector<int32_t>> kStandingLine = {
    {5, 4, 5, 4},
    {4, 5, 4, 5},
    {2, 3, 2, 3},
    {1, 1, 1, 2},
};

/// A level document in the editor's form: `rows` are tile ids, top row first; the top row gets fill points.
inline nlohmann::json LevelDoc(const std::vector<std::vector<int32_t>>& rows, int32_t moves,
                               const std::vector<std::pair<int32_t, int32_t>>& targets, int32_t fill = 1) {
  const size_t height = rows.size();
  const size_t width = height == 0 ? 0 : rows[0].size();
  nlohmann::json items = nlohmann::json::array();
  nlohmann::json cells = nlohmann::json::array();
  for (size_t r = 0; r < height; ++r) {
    for (size_t c = 0; c < width; ++c) {
      items.push_back(rows[height - 1 - r][c]);
      nlohmann::json cell = nlohmann::json::object();
      if (r == height - 1 && fill != 0) cell["fill"] = fill;
      cells.push_back(cell);
    }
  }
  nlohmann::json targetData = nlohmann::json::array();
  for (auto [type, count] : targets) targetData.push_back({{"gemstoneType", type}, {"count", count}});
  return {{"size", {{"x", width}, {"y", height}}},
          {"MoveNum", moves},
          {"TargetData", targetData},
          {"SetData",
           nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
          {"items", items},
          {"cellData", cells}};
}

class PlayTest : public platform::SceneTest {
 protected:
  PlayTest() {
    DataManager::Instance().Init(FolderTextSource(SourceRoot() / "content" / "tables"));
    LevelManagerDef def;
    def.persistentDataPath = dataRoot();
    def.loadAsset = [this](const std::string& name) -> std::optional<std::vector<uint8_t>> {
      auto it = levelBytes.find(name);
      if (it == levelBytes.end()) return std::nullopt;
      return it->second;
    };
    def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
    def.tiledIdToGemstoneType = [](int32_t id) {
      return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
    };
    levels = std::make_unique<LevelManager>(def);
    PlayServices::Container().Register<IGemServices>(&services);
    IHintManager::SetFactory([this](platform::SceneObject*) {
      auto made = std::make_unique<FakeHints>();
      hints = made.get();
      return made;
    });
    board = platform::SceneObject::Create("board");
    manager = board->AddComponent<GemManager>();
  }
  ~PlayTest() override {
    platform::DestroyImmediate(board);
    CellGridManager::ClearGemstone();
    CellGridManager::initCheckerboard(0, 0);
    IHintManager::SetFactory({});
    IGameAutoRun::Set(nullptr);
    PlayServices::Container().Clear();
    Event::EventMgr::Instance().Cleanup();
    Global::ShowGemDisplay = true;
    GemManager::touchInput = nullptr;
  }

  /// Packs a level document as the content's level `number`.
  void AddLevel(int32_t number, const nlohmann::json& doc) {
    auto bytes = LevelEditorWriter::BuildLevelDocument(doc);
    ASSERT_TRUE(bytes.has_value());
    levelBytes["Assets/Config/Level/" + std::to_string(number) + ".bytes"] = *bytes;
  }
  /// Selects the level and lets its board enter (0.5 s slide, 0.5 s wait) so the level step runs.
  void StartLevel(int32_t number) {
    manager->selectGame(number, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    manager->CheckEnterScene();
    for (int i = 0; i < 80 && !manager->gemController()->BoardInitFinish(); ++i) Step(1.0f / 60.0f);
  }
  GemController& controller() { return *manager->gemController(); }
  /// Level steps of 0.02 s until `done` holds: the number of steps taken, 0 when it never did within `max`.
  template <typename F>
  int StepsUntil(F done, int max = 500) {
    for (int i = 1; i <= max; ++i) {
      manager->DoUpdate(0.02f);
      if (done()) return i;
    }
    return 0;
  }

  std::map<std::string, std::vector<uint8_t>> levelBytes;
  std::unique_ptr<LevelManager> levels;
  FakeGemServices services;
  FakeHints* hints = nullptr;
  platform::SceneObject* board = nullptr;
  GemManager* manager = nullptr;
};

}  // namespace Vantor::testing
