// The boosters the player brings into a level: rockets, bombs and light spheres placed on picked gems once
// the board is ready, and given back to the bag when the level cannot be played on.

#include <string>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemstoneSelector.h"
#include "play/IBoardTargetScanner.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GS = Const::GameState;
using platform::Log;

namespace {
constexpr float kBoosterInterval = 0.5f;
// Must stay above zero: the caller switches back to IsGameing once the returned time has passed,
// and PlaceBooster drops a placement that arrives after that switch.
constexpr float kBoosterSettle = 0.46f;
constexpr float kVibrateDelay = 0.15f;
constexpr int32_t kTileRocketV = 20;
constexpr int32_t kTileRocketH = 30;
constexpr int32_t kTileBomb = 40;
constexpr int32_t kTileLightSphere = 50;

/// The bag item a booster came from; 0 for an id that is no booster.
int32_t BagItemOf(int32_t booster) {
  switch (booster) {
    case 2: return 1000001;
    case 3: return 1000002;
    case 4: return 1000003;
    default: return 0;
  }
}
}  // namespace

// Compares the targets left in the cell's row with those in its column. Row 2 against column 3
// gives tile 20; a tie such as 3 and 3 gives tile 30.
int32_t GemManager::RocketTileFor(platform::Vector2Int cell) const {
  return boardTargetScanner->GetRowTargetNum(cell.y) < boardTargetScanner->GetColTargetNum(cell.x) ? kTileRocketV
                                                                                                   : kTileRocketH;
}

// Keeps the whole list, but marks a result slot only for ids 2 to 4, at id - 2, so id 4 marks slot
// 2. Repeated ids mark the same slot once.
void GemManager::setBoosters(const std::vector<int32_t>& boosters) {
  boosters_ = boosters;
  for (int32_t id : boosters) {
    if (id < 2 || id > 4) continue;
    const auto index = static_cast<size_t>(id - 2);
    if (index < gemResult.useBoostItems.size()) gemResult.useBoostItems[index] = 1;
  }
}

float GemManager::addBoosters() {
  // Returning without setting boostersInitFinish leaves the work pending, so the level step asks
  // again later.
  if (boostersInitFinish || CellGridManager::isShuffle || isUsingSkill) return 0.0f;
  if (boosters_.empty()) {
    boostersInitFinish = true;
    return 0.0f;
  }
  const std::vector<Gemstone*> gems = GemstoneSelector::GetGemstoneList(static_cast<int32_t>(boosters_.size()), true,
                                                                        GemstoneSelector::ExcludeItemMatchFilter);
  // All or nothing: with too few gems no booster is used and the list stays whole for the next
  // try.
  if (gems.size() < boosters_.size()) return 0.0f;
  gameState = GS::AddBoosterItem;
  SetTouchEnable(false);
  float time = 0.0f;
  platform::Ref<GemManager> self(this);
  for (size_t i = 0; i < boosters_.size(); ++i) {
    int32_t tile = 0;
    Gemstone* gem = gems[i];
    const platform::Vector2Int cell{gem->ColumnIndex(), gem->RowIndex()};
    switch (boosters_[i]) {
      case 2: tile = RocketTileFor(cell); break;
      case 3: tile = kTileBomb; break;
      case 4: tile = kTileLightSphere; break;
      // An unknown id still uses up its gem and its time slot. Ids 2, 9, 4 are placed at 0 and
      // 1.0, and 1.46 is returned.
      default: continue;
    }
    const float delay = static_cast<float>(i) * kBoosterInterval;
    // The delayed call carries the id, not the pointer, because the gem may be gone by the time it
    // runs.
    const int32_t instanceId = gem->InstanceId();
    WaitTime(delay, [self, instanceId, cell, tile] {
      if (GemManager* manager = self.get()) manager->PlaceBooster(instanceId, cell, tile);
    });
    time = delay + kBoosterSettle;
  }
  boostersInitFinish = true;
  // From here the boosters count as spent, so returnBoosters finds nothing to give back.
  boosters_.clear();
  return time;
}

void GemManager::PlaceBooster(int32_t instanceId, platform::Vector2Int cell, int32_t tile) {
  if (gameState != GS::AddBoosterItem) return;
  Gemstone* gem = CellGridManager::GetGemstoneByInstanceId(instanceId);
  Gemstone* made = nullptr;
  // If the picked gem has gone, the booster goes to the cell remembered when it was scheduled.
  if (gem == nullptr || gem->isDispose()) {
    Log::Error(std::string(PlayTexts::AddBoosterError));
    made = CreateAndReplace(cell, tile, true);
    if (made == nullptr) return;
  } else {
    made = CreateAndReplace(gem, tile, true);
  }
  WaitTime(kVibrateDelay, [] { GameVibration::VibratePop(GlobalDefine::ShockBaseValue); });
  if (made != nullptr) made->showScaleTweenAnimate();
}

// Adds one bag item per list entry, so ids 2, 2, 4 give two of 1000001 and one of 1000003. Without
// a user data service the list is kept.
void GemManager::returnBoosters() {
  IUserDataService* userData = PlayServices::Resolve<IUserDataService>();
  if (userData == nullptr) return;
  for (int32_t id : boosters_)
    if (const int32_t item = BagItemOf(id); item != 0)
      userData->AddBagItem(item, 1, std::string(PlayTexts::ReturnBoostersEvent));
  // Handed back once: a second call, or a placement after it, finds none.
  boosters_.clear();
}

}  // namespace Vantor
