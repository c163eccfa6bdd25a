/*
 * Connects the board and the scripts through stored callbacks: an Add or Register method moves a
 * function into a member, and operations such as DoFly or UseSkill are the calling side. The
 * inline setters assign the member outright, so passing an empty function removes the previous
 * one. The activity checks keep no state of their own and ask the registered function at each
 * call, so their answer can change between two calls. Apart from the callbacks, the object holds a
 * map of target objects by id, which is emptied separately from them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "play/IGemServices.h"

namespace Vantor {

/// The board's service to the scripts: one callback slot per monitor, where the last one registered wins,
/// except game over, whose monitors chain and all run. An operation whose monitor or function is missing does
/// nothing and answers false, (0, 0, 0) or "".
class GemServices : public IGemServices {
 public:
  /// The activity codes of the registered activity function.
  static constexpr int32_t kPlaneActivity = 8;
  static constexpr int32_t kBookActivity = 4;

  /// The window hooks start on the window stack.
  GemServices();

  /// What FinishLevel does to the windows: show the main interface, close one window by name (the window
  /// stack's by default; empty ones do nothing).
  std::function<void()> showMainWindow;
  std::function<void(const std::string& name)> closeWindow;

  // MoveNumFun is not declared in this class, unlike the other slots, so its type can't be changed
  // from here.
  void AddMoveNumMonitor(MoveNumMonitor monitor) override { MoveNumFun = std::move(monitor); }
  void RefreshTargetData(const LevelTargetRecord& targets, bool mustReset) override;
  void AddTargetDataMonitor(TargetDataMonitor monitor) override { targetData_ = std::move(monitor); }
  void DoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset, float delay) override;
  void AddFlyMonitor(FlyMonitor monitor) override { flyData_ = std::move(monitor); }
  void DoCollectAni(int32_t kind, platform::Vector3 position, int32_t count) override;
  // Fills the collectAni_ slot; despite the name, no gem is added.
  void AddCollectGem(CollectMonitor monitor) override { collectAni_ = std::move(monitor); }
  void ReceiveCoinReward(const GemResult& result) override;
  void AddReceiveCoinRewardMonitor(CoinRewardMonitor monitor) override { coinRewards_ = std::move(monitor); }
  void PlayTargetEffect(int32_t type) override;
  void AddPlayTargetEffect(TypeMonitor monitor) override { playTargetEffect_ = std::move(monitor); }
  void GameOver(Const::OverState state) override;
  void AddGameOverMonitor(GameOverMonitor monitor) override;
  void AddCountGemStone(CountGemStoneMonitor monitor) override { countGemStone_ = std::move(monitor); }
  void CountGemStone(const std::map<int32_t, int32_t>& counts) override;
  void SetLevelNum(int32_t level) override;
  void AddLevelNumMonitor(NumberMonitor monitor) override { levelNum_ = std::move(monitor); }
  void GameState(int32_t code) override;
  void AddGameStateMonitor(NumberMonitor monitor) override { state_ = std::move(monitor); }
  void UseSkill(int32_t type, bool isFree) override;
  void AddUseSkillMonitor(UseSkillMonitor monitor) override { useSkill_ = std::move(monitor); }
  void UseButlersGit(const std::vector<platform::Vector3>& positions, const std::vector<int32_t>& tiledIds) override;
  void AddUseButlersGitMonitor(ButlersGitMonitor monitor) override { useButlersGit_ = std::move(monitor); }
  void AutoRunState(int32_t type, const std::string& text) override;
  void AddAutoRunMonitor(AutoRunMonitor monitor) override { autoRunState_ = std::move(monitor); }
  // With a registered function that answers 8 this is true and the book check false; with 4 it is
  // the other way round. Without a function both are false.
  bool GetPlaneActivityStatues() override { return Activity() == kPlaneActivity; }
  /// Whether the running activity is the book event.
  bool GetBookActivityStatus() { return Activity() == kBookActivity; }
  // This one function serves both activity checks, so it has to return an activity code and not a
  // yes or no: an answer of 1 would make both checks false.
  void RegisterGetPlaneActivityFunc(ActivityFunc func) override { isPlane_ = std::move(func); }
  void SetGameTarget(int32_t id, platform::SceneObject* target) override;
  platform::Vector3 GetGameTarget(int32_t id) override;
  // Empties the id map only; the callbacks stay registered.
  void ClearGameTarget() override { gameTargetPosition_.clear(); }
  void AddGameKingTargetNum(KingTargetMonitor monitor) override { kingTargetChange_ = std::move(monitor); }
  void GameKingTargetChange(int32_t targetNum, int32_t allTargetNum) override;
  void GameKingDoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset,
                     float delay) override;
  void AddGameKingDoFly(FlyMonitor monitor) override { kingsFlyData_ = std::move(monitor); }
  float GetGameKingTime() override;
  void AddGameKingTimeInitFinish(KingTimeMonitor monitor) override { setKingTime_ = std::move(monitor); }
  void SetGameKingTime(float time) override;
  void ForceClearMoveNum() override;
  void ClearMonitor() override;
  std::string GetGemstoneFilePath(int32_t id) override;
  void RegisterGetGemFilePathFunc(GemFilePathFunc func) override { getGemFilePath_ = std::move(func); }
  void FinishLevel() override;

 private:
  // Gives 0 when no function is registered, which works because 0 equals neither activity code.
  int32_t Activity() const { return isPlane_ ? isPlane_() : 0; }

  TargetDataMonitor targetData_;
  FlyMonitor flyData_;
  // Has the same type as flyData_ but is filled by AddGameKingDoFly alone, so registering one fly
  // monitor leaves the other in place.
  FlyMonitor kingsFlyData_;
  CollectMonitor collectAni_;
  CoinRewardMonitor coinRewards_;
  TypeMonitor playTargetEffect_;
  // A list where the other slots hold one function, because game over monitors accumulate.
  std::vector<GameOverMonitor> overState_;
  // Shares its type with levelNum_, so mixing up the two in a method would still compile.
  NumberMonitor state_;
  NumberMonitor levelNum_;
  UseSkillMonitor useSkill_;
  ButlersGitMonitor useButlersGit_;
  CountGemStoneMonitor countGemStone_;
  AutoRunMonitor autoRunState_;
  KingTargetMonitor kingTargetChange_;
  KingTimeMonitor setKingTime_;
  // Holds a function that returns an activity code, not a plane flag as the name suggests.
  ActivityFunc isPlane_;
  GemFilePathFunc getGemFilePath_;
  // Keeps the objects themselves by target id, not their positions, with at most one object per
  // id.
  std::map<int32_t, platform::Ref<platform::SceneObject>> gameTargetPosition_;
};

}  // namespace Vantor
