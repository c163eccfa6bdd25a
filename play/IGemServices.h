#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemResult;
namespace platform {
class SceneObject;
}  // namespace platform

/// The board's service to the scripts: the level passes values, the scripts own the presentation. The scripts
/// register callbacks (monitors); the level calls the service and the service calls the monitor. Every
/// operation does nothing (and answers false, zero or "") here, so a stand-in overrides only what it hears.
class IGemServices {
 public:
  using MoveNumMonitor = std::function<void(int32_t moves)>;
  using TargetDataMonitor = std::function<void(const LevelTargetRecord& targets, int32_t gameState, bool mustReset)>;
  using FlyMonitor = std::function<void(int32_t type, int32_t value, platform::Vector3 position,
                                        platform::Vector3 offset, float delay)>;
  using CollectMonitor = std::function<void(int32_t type, platform::Vector3 position, int32_t count)>;
  using CoinRewardMonitor = std::function<void(const GemResult& result)>;
  using TypeMonitor = std::function<void(int32_t type)>;
  using GameOverMonitor = std::function<void(int32_t overState)>;
  using CountGemStoneMonitor = std::function<void(const std::map<int32_t, int32_t>& counts)>;
  using NumberMonitor = std::function<void(int32_t value)>;
  using UseSkillMonitor = std::function<void(int32_t type, bool isFree)>;
  using ButlersGitMonitor =
      std::function<void(const std::vector<platform::Vector3>& positions, const std::vector<int32_t>& tiledIds)>;
  using AutoRunMonitor = std::function<void(int32_t type, const std::string& text)>;
  using KingTargetMonitor = std::function<void(int32_t targetNum, int32_t allTargetNum)>;
  using KingTimeMonitor = std::function<void(float time)>;
  using ActivityFunc = std::function<int32_t()>;
  using GemFilePathFunc = std::function<std::string(int32_t id)>;

  virtual ~IGemServices() = default;

  /// The moves callback (the level calls it with the moves left whenever they change), or empty.
  MoveNumMonitor MoveNumFun;
  virtual void AddMoveNumMonitor(MoveNumMonitor monitor) { (void)monitor; }
  /// The targets changed: the monitor hears them, the level's game state and whether to rebuild.
  virtual void RefreshTargetData(const LevelTargetRecord& targets, bool mustReset) { (void)targets, (void)mustReset; }
  virtual void AddTargetDataMonitor(TargetDataMonitor monitor) { (void)monitor; }
  /// A target piece (or coins, type 21) flies from `position` (+ `offset`) to its counter, which then shows `value`.
  virtual void DoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset, float delay) {
    (void)type, (void)value, (void)position, (void)offset, (void)delay;
  }
  virtual void AddFlyMonitor(FlyMonitor monitor) { (void)monitor; }
  /// The collect animation of a counted kind (Const::GemCollectType) from `position`; only for count > 0.
  virtual void DoCollectAni(int32_t kind, platform::Vector3 position, int32_t count) {
    (void)kind, (void)position, (void)count;
  }
  virtual void AddCollectGem(CollectMonitor monitor) { (void)monitor; }
  /// The level's reward is ready in the result record.
  virtual void ReceiveCoinReward(const GemResult& result) { (void)result; }
  virtual void AddReceiveCoinRewardMonitor(CoinRewardMonitor monitor) { (void)monitor; }
  /// The counter of the target type plays its effect.
  virtual void PlayTargetEffect(int32_t type) { (void)type; }
  virtual void AddPlayTargetEffect(TypeMonitor monitor) { (void)monitor; }
  /// The level ended; every game-over monitor hears it.
  virtual void GameOver(Const::OverState state) { (void)state; }
  virtual void AddGameOverMonitor(GameOverMonitor monitor) { (void)monitor; }
  virtual void AddCountGemStone(CountGemStoneMonitor monitor) { (void)monitor; }
  virtual void CountGemStone(const std::map<int32_t, int32_t>& counts) { (void)counts; }
  virtual void SetLevelNum(int32_t level) { (void)level; }
  virtual void AddLevelNumMonitor(NumberMonitor monitor) { (void)monitor; }
  /// -1 the level could not be loaded, 1 the level started, 2 the level was left.
  virtual void GameState(int32_t code) { (void)code; }
  virtual void AddGameStateMonitor(NumberMonitor monitor) { (void)monitor; }
  virtual void UseSkill(int32_t type, bool isFree) { (void)type, (void)isFree; }
  virtual void AddUseSkillMonitor(UseSkillMonitor monitor) { (void)monitor; }
  /// The butler's gift places its items.
  virtual void UseButlersGit(const std::vector<platform::Vector3>& positions, const std::vector<int32_t>& tiledIds) {
    (void)positions, (void)tiledIds;
  }
  virtual void AddUseButlersGitMonitor(ButlersGitMonitor monitor) { (void)monitor; }
  /// Automatic play and move tuning report their progress.
  virtual void AutoRunState(int32_t type, const std::string& text) { (void)type, (void)text; }
  virtual void AddAutoRunMonitor(AutoRunMonitor monitor) { (void)monitor; }
  /// Whether the scripts' plane event is on (asked at the victory).
  virtual bool GetPlaneActivityStatues() { return false; }
  virtual void RegisterGetPlaneActivityFunc(ActivityFunc func) { (void)func; }
  /// The panel object of a target, where its flying pieces go.
  virtual void SetGameTarget(int32_t id, platform::SceneObject* target) { (void)id, (void)target; }
  /// Where flying pieces of target `id` go: the position of its panel object, or (0, 0, 0) when none is set.
  virtual platform::Vector3 GetGameTarget(int32_t id) {
    (void)id;
    return {};
  }
  virtual void ClearGameTarget() {}
  virtual void AddGameKingTargetNum(KingTargetMonitor monitor) { (void)monitor; }
  virtual void GameKingTargetChange(int32_t targetNum, int32_t allTargetNum) { (void)targetNum, (void)allTargetNum; }
  /// The timed mode's own flights.
  virtual void GameKingDoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset,
                             float delay) {
    (void)type, (void)value, (void)position, (void)offset, (void)delay;
  }
  virtual void AddGameKingDoFly(FlyMonitor monitor) { (void)monitor; }
  /// The level's move time.
  virtual float GetGameKingTime() { return 0.0f; }
  virtual void AddGameKingTimeInitFinish(KingTimeMonitor monitor) { (void)monitor; }
  virtual void SetGameKingTime(float time) { (void)time; }
  /// Sets the level's moves to 0.
  virtual void ForceClearMoveNum() {}
  /// Drops the monitors that belong to one level's interface.
  virtual void ClearMonitor() {}
  /// The asset path of a piece's view, as the scripts answer it.
  virtual std::string GetGemstoneFilePath(int32_t id) {
    (void)id;
    return {};
  }
  virtual void RegisterGetGemFilePathFunc(GemFilePathFunc func) { (void)func; }
  /// The automatic runs ended: the main interface shows again and the level's windows close.
  virtual void FinishLevel() {}
};

}  // namespace Vantor
