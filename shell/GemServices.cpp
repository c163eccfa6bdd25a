/*
 * Relays a level's events to the interface through callbacks that others register. Gameplay calls
 * a method, and the method passes its arguments on if a callback is set and otherwise drops the
 * event, so a level can run without some or all of its panels. Game over differs, as it reaches a
 * list of monitors in the order they were added. A few methods ask the live GemManager directly
 * and use zero or do nothing when there is none. ClearMonitor detaches a level's panels, and
 * FinishLevel brings the main window back.
 */
#include "shell/GemServices.h"

#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "play/GemManager.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace {

constexpr std::string_view kClearMonitorLog = "Gem Services ClearMonitor";
// The level's windows that close when the automatic runs end.
constexpr std::string_view kLevelWindows[] = {"GameHUD", "GameKingHUD", "GameAutoRunWindow"};

}  // namespace

// The two window functions start out filled, so FinishLevel works without any registration.
GemServices::GemServices()
    : showMainWindow([] { WindowsUtils::SetMainUIVisible(true); }),
      closeWindow([](const std::string& name) { WindowsUtils::CloseViewByName(name); }) {}

void GemServices::RefreshTargetData(const LevelTargetRecord& targets, bool mustReset) {
  if (!targetData_) return;
  GemManager* level = GemManager::Instance();
  // Without a live level the state is reported as 0, and the targets are still delivered.
  const int32_t gameState = level != nullptr ? static_cast<int32_t>(level->NowGameState()) : 0;
  targetData_(targets, gameState, mustReset);
}

void GemServices::DoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset,
                        float delay) {
  if (flyData_) flyData_(type, value, position, offset, delay);
}

void GemServices::DoCollectAni(int32_t kind, platform::Vector3 position, int32_t count) {
  // A count of zero or less starts no collection, even with a callback set.
  if (count > 0 && collectAni_) collectAni_(kind, position, count);
}

void GemServices::ReceiveCoinReward(const GemResult& result) {
  if (coinRewards_) coinRewards_(result);
}

void GemServices::PlayTargetEffect(int32_t type) {
  if (playTargetEffect_) playTargetEffect_(type);
}

void GemServices::GameOver(Const::OverState state) {
  // A monitor added while the chain runs first hears the next game over.
  const size_t count = overState_.size();
  // The count is fixed before the loop: with two monitors, a third added by the first waits for
  // the next game over. The size is tested again in each round because a monitor may call
  // ClearMonitor and empty the list.
  for (size_t i = 0; i < count && i < overState_.size(); ++i) {
    // Called through a copy, since a monitor that adds another can make the vector move its
    // elements while it is still running.
    GameOverMonitor monitor = overState_[i];
    monitor(static_cast<int32_t>(state));
  }
}

void GemServices::AddGameOverMonitor(GameOverMonitor monitor) {
  if (monitor) overState_.push_back(std::move(monitor));
}

void GemServices::CountGemStone(const std::map<int32_t, int32_t>& counts) {
  if (countGemStone_) countGemStone_(counts);
}

void GemServices::SetLevelNum(int32_t level) {
  if (levelNum_) levelNum_(level);
}

void GemServices::GameState(int32_t code) {
  if (state_) state_(code);
}

void GemServices::UseSkill(int32_t type, bool isFree) {
  if (useSkill_) useSkill_(type, isFree);
}

void GemServices::UseButlersGit(const std::vector<platform::Vector3>& positions, const std::vector<int32_t>& tiledIds) {
  if (useButlersGit_) useButlersGit_(positions, tiledIds);
}

void GemServices::AutoRunState(int32_t type, const std::string& text) {
  if (autoRunState_) autoRunState_(type, text);
}

void GemServices::SetGameTarget(int32_t id, platform::SceneObject* target) { gameTargetPosition_[id] = target; }

platform::Vector3 GemServices::GetGameTarget(int32_t id) {
  // Uses find and not the index operator, so asking for an unknown id adds no entry. Unknown ids
  // and targets that are gone both give the zero vector.
  auto found = gameTargetPosition_.find(id);
  if (found == gameTargetPosition_.end()) return {};
  platform::SceneObject* target = found->second.get();
  return target != nullptr ? target->transform().position() : platform::Vector3{};
}

void GemServices::GameKingTargetChange(int32_t targetNum, int32_t allTargetNum) {
  if (kingTargetChange_) kingTargetChange_(targetNum, allTargetNum);
}

void GemServices::GameKingDoFly(int32_t type, int32_t value, platform::Vector3 position, platform::Vector3 offset,
                                float delay) {
  if (kingsFlyData_) kingsFlyData_(type, value, position, offset, delay);
}

// Reads the level's own MoveTime. SetGameKingTime only notifies its callback and does not itself
// write the value read here.
float GemServices::GetGameKingTime() {
  GemManager* level = GemManager::Instance();
  return level != nullptr ? level->MoveTime() : 0.0f;
}

void GemServices::SetGameKingTime(float time) {
  if (setKingTime_) setKingTime_(time);
}

void GemServices::ForceClearMoveNum() {
  if (GemManager* level = GemManager::Instance()) level->set_MoveNum(0);
}

void GemServices::ClearMonitor() {
  platform::Log::Info(kClearMonitorLog);
  // One level's interface goes: its counters and panels. The flights, collections, rewards, level number and
  // state, the timed flights, the two functions and the target map stay.
  MoveNumFun = nullptr;
  // Emptied callbacks make their methods silent until someone registers again.
  targetData_ = nullptr;
  overState_.clear();
  autoRunState_ = nullptr;
  setKingTime_ = nullptr;
  playTargetEffect_ = nullptr;
  useSkill_ = nullptr;
  useButlersGit_ = nullptr;
  countGemStone_ = nullptr;
  kingTargetChange_ = nullptr;
}

std::string GemServices::GetGemstoneFilePath(int32_t id) {
  return getGemFilePath_ ? getGemFilePath_(id) : std::string();
}

// Shows the main window before closing the level's windows. ClearMonitor leaves both functions in
// place, so this works before or after it.
void GemServices::FinishLevel() {
  if (showMainWindow) showMainWindow();
  if (closeWindow)
    for (std::string_view name : kLevelWindows) closeWindow(std::string(name));
}

}  // namespace Vantor
