/*
 * Carries a gem from set-up to its end: InitData fills the model from the tile id, and OnDispose
 * chooses the way out from the trigger. Gems whose pattern makes an item gather in DisposeInMatch,
 * and the one on the cross point becomes the item through compositeProps. Other gems go through
 * NormalDispose, which starts a timed break, starts a flight to the counter, or leaves the gem to
 * a special-item manager. Delayed steps that touch the gem hold a Ref and test isDestroy again,
 * because another path may have killed it before the timer runs. Where a gem is both counted and
 * killed, hitCellItem comes before the kill.
 */
#include "play/ItemModel.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/GameResourceManager.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "assets/LevelManager.h"
#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/EventMgr.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IEstimateBoard.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GT = Const::GemstoneType;
using PT = Const::PatternType;
using Trigger = Const::Trigger;

namespace {

constexpr std::string_view kItemModel = "ItemModel";
constexpr std::string_view kEmptyItemModel = "EmptyItemModel";
// Ids from here to kSetLast, both included, become GT::Set in InitData, although they lie past the
// table.
constexpr int32_t kSetFirst = 14;
constexpr int32_t kSetLast = 16;
constexpr int32_t kEmptyTile = 13;
// A target gem's flight to the counter ends at the latest after this long.
constexpr float kTargetFlightTime = 2.0f;
// A special target's wait with the board not shown, and its longest delayed disposal.
constexpr float kSpecialTargetCountDelay = 1.0f;
// DisposeInMatch uses this limit as well, for the target gems of a match.
constexpr float kSpecialTargetMaxDelay = 5.0f;
// The gems of a group set off to the counter one after another, this far apart.
constexpr float kCopyDelayPerIndex = 0.03f;
// A fresh special item takes no swipe for this long.
constexpr float kNewItemLock = 0.01f;
// A plane is golden from this draw on.
constexpr float kGoldenPlaneDraw = 0.8f;

constexpr int32_t Tile(Const::TiledId id) { return static_cast<int32_t>(id); }

// Does nothing for a piece that is gone or already destroyed, so a late timer may call it after
// another path has killed the piece.
void KillIfAlive(const platform::Ref<Gemstone>& ref) {
  if (Gemstone* piece = ref.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
}

// Runs `callback` on the piece's time tasks after `delay`, or at once when the delay is not above 0.
void AfterOrNow(Gemstone& piece, float delay, std::function<void()> callback) {
  // Without a delay the callback runs inside this call, so its effects are already there when the
  // caller's next line runs.
  if (delay > 0.0f)
    piece.WaitTime(delay, std::move(callback));
  else
    callback();
}

// Whether the current level is the one "first_golden_snitch" names, and which plane of it is golden for sure.
struct GoldenSnitch {
  int32_t level = 0;
  int32_t plane = 0;
};
// Both numbers are 0 without a configuration. compositeProps accepts a level from 1 up only, so 0
// names no level.
GoldenSnitch ReadGoldenSnitch() {
  const ConstDataConfig* config = DataManager::Instance().ConstDataConfig();
  if (config == nullptr) return {};
  const std::string key(PlayTexts::FirstGoldenSnitch);
  return {config->GetK1Value(key, 0), config->GetK2Value(key, 0)};
}

int32_t CurrentLevelNumber() {
  const LevelManager* levels = LevelManager::Instance();
  return levels != nullptr ? levels->currentLevel() : 0;
}

}  // namespace

// ---- set-up ----

void ItemModel::init(int32_t id) {
  // InitData gives the piece its hit strategies (a life lost per hit, hits on itself).
  InitData(id);
}

// The base goes first, so that InitData has the last word on the fields both may set. The scales
// of the piece and its view return to one, so that nothing is left of a scaling from before the
// reuse.
void ItemModel::Reactivate(int32_t tileId) {
  Gemstone::Reactivate(tileId);
  InitData(tileId);
  transform().set_localScale(platform::Vector3::one());
  if (platform::SceneObject* view = getGemstoneObj()) view->transform().set_localScale(platform::Vector3::one());
}

void ItemModel::InitData(int32_t tileId) {
  // A negative id uses table entry 0 (type and colour None) and is stored as tile 0, while the
  // tests on tileId below still see the negative value.
  const int32_t index = tileId < 0 ? 0 : tileId;
  GemstoneDataModel& model = DataModel();
  if (index < kTableSize) {
    set_gemstoneType(_gemstoneType[static_cast<size_t>(index)]);
    model.matchType = _matchType[static_cast<size_t>(index)];
    // Tile 0 also reads the table but does not become normal; only tiles 1 to 5 do.
    if (tileId > 0) model.isNormal = true;
  }
  // The plain fields together; the hit strategy's setter makes the one touch their setters would each have made.
  model.tiledId = index;
  model.isItem = false;
  model.isUseing = false;
  model.isFillInSide = true;
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  // Everything outside 1 to 5 comes here. Tiles 14 to 16 become Set; others, such as 11 or 1100,
  // become static pieces that match nothing, and from 6 up they keep the type the piece already
  // had.
  if (tileId <= 0 || tileId >= kTableSize) {
    if (tileId >= kSetFirst && tileId <= kSetLast) {
      set_gemstoneType(GT::Set);
    } else {
      set_isStaticItem(true);
      set_isUnMatch(true);
      set_isAttackable(true);
    }
  } else if (Global::ShowGemDisplay && CreateDisplayModel()) {
    // Tile 3, for example, gives the name "book" and loads "book.prefab" under NEW_GEM_URL.
    const std::string name(templateName[static_cast<size_t>(index)]);
    initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
  }
  // Must follow the branches above, since it overrides them: tile 0 was made attackable there, but
  // its type is None, so it ends up not attackable.
  if (gemstoneType() == GT::None || gemstoneType() == GT::Empty) {
    set_isStaticItem(true);
    set_isUnMatch(true);
    set_isAttackable(false);
  }
  // One listener whatever the number of set-ups (a pooled piece is set up again).
  const platform::Listener<void()> onFlyFinish(this, &ItemModel::OnFlyFinish);
  // A listener left from an earlier set-up would run OnFlyFinish a second time and count the gem
  // twice.
  Event().RemoveEventListener(GemstoneEventType::FlyFinish, onFlyFinish);
  Event().AddEventListener(GemstoneEventType::FlyFinish, onFlyFinish);
}

// ---- disposal ----

bool ItemModel::isInItemCompose() const { return patternType() != PT::None && patternType() != PT::Simple; }

// Depends on the order of the enum: a trigger declared between the two bounds is included without
// a change here.
bool ItemModel::isTriggerByLightSphereAndItem(Trigger trigger) {
  const auto n = static_cast<int32_t>(trigger);
  return n >= static_cast<int32_t>(Trigger::LightSphereRocket) &&
         n <= static_cast<int32_t>(Trigger::LightSphereLightSphere);
}

// The comparison is exact, so a cross point with a fraction matches no cell.
bool ItemModel::StandsOnCrossPoint() const {
  const platform::Vector2 cross = targetPosIndex();
  return static_cast<float>(ColumnIndex()) == cross.x && static_cast<float>(RowIndex()) == cross.y;
}

// A light sphere or another item breaks a gem the plain way even if its pattern would make an
// item. Only under the other triggers does the group gather.
bool ItemModel::TakesMatchRoad() const {
  const Trigger cause = trigger();
  if (cause == Trigger::LightSphere || isTriggerByLightSphereAndItem(cause) || isTriggerByItem(cause)) return false;
  return isInItemCompose();
}

void ItemModel::OnDispose() {
  const Trigger cause = trigger();
  if (cause == Trigger::LightSphereReplaceSelf) {
    // The light sphere puts its own piece here: this gem simply goes.
    KillSelf();
    return;
  }
  // A LightSphereReplaceNormal gem skips the sound, the count, the level's removal call and the
  // match road, and goes straight to NormalDispose.
  if (cause != Trigger::LightSphereReplaceNormal) {
    // Every broken gem plays it: the clip's name is made once.
    static const std::string kBrokeSound(PlayTexts::NormalItemBrokeSound);
    PlaySound(kBrokeSound, false);
    CountGemStone();
    if (GemManager* level = GemManager::Instance()) level->RemoverCellItem(this);
    // The gem can stay in the scene until its timers run out, so its touch collider is switched
    // off now.
    if (platform::Transform* collider = transform().Find(PlayTexts::TouchColliderNode))
      collider->sceneObject().SetActive(false);
    if (TakesMatchRoad()) {
      DisposeInMatch();
      return;
    }
  }
  // DisposeInMatch sends BeHit itself, hence the return above. A gem that a special-item manager
  // took gets no BeHit; NormalDispose sends ItemSpeicalCollect for it instead.
  if (NormalDispose()) Event().Invoke(GemstoneEventType::BeHit);
}

void ItemModel::DisposeInMatch() {
  GemManager* level = GemManager::Instance();
  GemController* board = GemController::Instance();
  // Asked before the target count: a gem taken here sends no copy and is not passed to hitCellItem
  // below.
  const bool taken = board != nullptr && board->SpecialItemMgrHandleNormalGemstoneDispose(this);
  const bool isTarget = level != nullptr && level->TargetDataIsContains(gemstoneType());
  const bool shown = Global::ShowGemDisplay;
  if (shown && isTarget && !taken && isNormal() && matchGroupIndex() >= 0 && level != nullptr) {
    level->SetDelayDisposeStone(this, false, kSpecialTargetMaxDelay);
    const platform::Vector2 cross = targetPosIndex();
    const int32_t tile = tiledId();
    const int32_t groupIndex = matchGroupIndex();
    // The wait runs on the level and captures plain values, because this gem may be dead before
    // its copy is due. Group index 3, for example, starts after 3 * 0.03 = 0.09 s.
    level->WaitTime(static_cast<float>(groupIndex) * kCopyDelayPerIndex, [tile, cross, groupIndex] {
      SendCopyToTarget(tile, {static_cast<int32_t>(cross.x), static_cast<int32_t>(cross.y)}, groupIndex);
    });
  }
  set_isMoveing(true);
  // Only the gem on the cross point freezes its cell, for as long as the gathering below lasts;
  // then compositeProps replaces it there.
  if (StandsOnCrossPoint())
    CellGridManager::SetFreezeCellGrid(ColumnIndex(), RowIndex(), GlobalDefine::NormalGemCompositeTime,
                                       Const::GridFreezeType::Replace);
  const platform::Ref<ItemModel> self(this);
  WaitTime(GlobalDefine::NormalGemCompositeTime, [self, isTarget, shown, taken] {
    ItemModel* gem = self.get();
    if (gem == nullptr || gem->isDestroy) return;
    gem->set_isMoveing(false);
    // With the board shown the count is left to the flying copy, so that one gem does not count
    // twice.
    if (isTarget && !shown && !taken)
      if (GemManager* manager = GemManager::Instance()) manager->hitCellItem(gem);
    // The gem on the cross point makes the item; making it replaces the gem, so the Ref may read as gone.
    if (gem->StandsOnCrossPoint()) gem->compositeProps();
    // Removes the gems beside the cross point, and also the one on it when compositeProps returned
    // early without replacing it.
    KillIfAlive(self);
  });
  Event().Invoke(GemstoneEventType::BeHit);
}

void ItemModel::SendCopyToTarget(int32_t tiledId, platform::Vector2Int crossPoint, int32_t groupIndex) {
  GemController* board = GemController::Instance();
  GemManager* level = GemManager::Instance();
  if (board == nullptr || level == nullptr) return;
  platform::SceneObject* layer = board->CheckBoardGem();
  Gemstone* copy = GemstoneModelFactory::createModel(crossPoint.x, crossPoint.y, tiledId,
                                                     layer != nullptr ? &layer->transform() : nullptr, true);
  if (copy == nullptr) return;
  copy->set_matchGroupIndex(groupIndex);
  copy->UpdatePosition(crossPoint.x, crossPoint.y);
  // Out of the mask, so that the board's edge does not clip the copy on its way.
  if (auto* gem = dynamic_cast<ItemModel*>(copy)) gem->SetSpriteNotMask();
  level->AddDelayDisposeStone(copy);
  // The copy's view flies to the counter, and the copy counts when it lands. A copy whose view has no such
  // flight counts at once, so its target is never lost.
  if (IDisplayModel* view = copy->DisplayModel(); view != nullptr && view->FlyToGameTarget()) return;
  if (auto* gem = dynamic_cast<ItemModel*>(copy))
    gem->OnFlyFinish();
  else
    platform::Destroy(&copy->sceneObject());
}

bool ItemModel::NormalDispose() {
  // The trigger outranks the pattern: a gem of a Simple match that an item breaks takes the item
  // delay. A gem with neither keeps this light delay.
  float delay = GlobalDefine::NormalGemLightTriggerKillDelay;
  if (isTriggerByItem(trigger()))
    delay = GlobalDefine::NormalGemItemTriggerKillDelay;
  else if (patternType() == PT::Simple)
    delay = GlobalDefine::NormalGemKillDelay;
  GemManager* level = GemManager::Instance();
  // Here the level's targets come before the special-item managers, the reverse of DisposeInMatch,
  // so a gem of a target type is not offered to the managers.
  if (level != nullptr && level->TargetDataIsContains(gemstoneType())) {
    flyToGameTargetUINode(delay);
    return true;
  }
  if (GemController* board = GemController::Instance();
      board != nullptr && board->SpecialItemMgrHandleNormalGemstoneDispose(this)) {
    // No timer and no kill start here: how the gem ends is up to the manager that took it.
    Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemSpeicalCollect, platform::Ref<Gemstone>(this));
    return false;
  }
  // Read now, so the pattern at the moment of the break decides. A gem with an item pattern is
  // reported to the level although its type is no target; a Simple one just goes.
  const bool counts = isInItemCompose();
  const platform::Ref<Gemstone> self(this);
  WaitTime(delay, [self, counts] {
    Gemstone* gem = self.get();
    if (gem == nullptr || gem->isDestroy) return;
    if (counts)
      if (GemManager* manager = GemManager::Instance()) manager->hitCellItem(gem);
    KillIfAlive(self);
  });
  return true;
}

void ItemModel::flyToGameTargetUINode(float killTime) {
  GemManager* level = GemManager::Instance();
  // Without a display there is no flight to wait for, so killTime plays no part.
  if (!Global::ShowGemDisplay) {
    OnFlyFinish();
    return;
  }
  if (level != nullptr) level->AddDelayDisposeStone(this);
  const platform::Ref<ItemModel> self(this);
  // The gem gives up its cell after killTime but lives on for the rest of its flight.
  AfterOrNow(*this, killTime, [self] {
    if (ItemModel* gem = self.get(); gem != nullptr && !gem->isDestroy) gem->RemoveSelfFromBroad();
  });
  // A backstop for a flight that never reports its end. If FlyFinish came first, the gem is
  // already killed and the check prevents a second count.
  WaitTime(kTargetFlightTime, [self] {
    if (ItemModel* gem = self.get(); gem != nullptr && !gem->isDestroy) gem->OnFlyFinish();
  });
}

void ItemModel::FlyToSpecialTarget(float killTime) {
  if (GemManager* level = GemManager::Instance()) level->SetDelayDisposeStone(this, false, kSpecialTargetMaxDelay);
  const platform::Ref<ItemModel> self(this);
  AfterOrNow(*this, killTime, [self] {
    if (ItemModel* gem = self.get(); gem != nullptr && !gem->isDestroy) gem->RemoveSelfFromBroad();
  });
  // With the board shown this method counts nothing; the timer only removes a gem that still
  // exists after 2 s.
  if (Global::ShowGemDisplay) {
    WaitTime(kTargetFlightTime, [self] { KillIfAlive(self); });
    return;
  }
  WaitTime(kSpecialTargetCountDelay, [self] {
    ItemModel* gem = self.get();
    if (gem == nullptr || gem->isDestroy) return;
    if (GemManager* manager = GemManager::Instance()) manager->hitCellItem(gem);
    GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
    KillIfAlive(self);
  });
}

void ItemModel::SetSpriteNotMask() { SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::None)); }

// Does not kill the gem: the two flight methods above each start a second timer for that.
void ItemModel::RemoveSelfFromBroad() { CellGridManager::RemoverGemstone(this); }

// The level is told first, while the gem still exists.
void ItemModel::OnFlyFinish() {
  if (GemManager* level = GemManager::Instance()) level->hitCellItem(this);
  KillSelf();
}

// ---- the special item of a pattern ----

void ItemModel::compositeProps() {
  const PT pattern = patternType();
  int32_t tile = 0;
  std::string_view extraSound;
  bool golden = false;
  switch (pattern) {
    case PT::Plane: {
      // The draw is made for every plane, even one the configuration makes golden anyway. A draw
      // of 0.85 is golden, 0.5 is not.
      const float draw = RandomUtils::LevelRange(0.0f, 1.0f);
      golden = draw >= kGoldenPlaneDraw;
      const GoldenSnitch snitch = ReadGoldenSnitch();
      if (snitch.level >= 1 && snitch.level == CurrentLevelNumber()) {
        GemManager* level = GemManager::Instance();
        const int32_t made = level != nullptr ? level->GetGemResult().GetComposeItemCount(GT::Plane) : 0;
        // The plane being made is not in the count yet, hence the + 1: if the configuration names
        // plane 3 and two are made, this one is golden. A lucky draw stays golden either way.
        golden = golden || made + 1 == snitch.plane;
      }
      if (!golden) {
        tile = Tile(Const::TiledId::Plane);
        extraSound = PlayTexts::PlaneComposeSound;
      } else if (GemController::SuperPlaneEnable) {
        tile = Tile(Const::TiledId::PlaneProMax);
        extraSound = PlayTexts::PlaneProMaxComposeSound;
      } else {
        tile = Tile(Const::TiledId::PlanePro);
        extraSound = PlayTexts::PlaneProComposeSound;
      }
      break;
    }
    case PT::RocketV: tile = Tile(Const::TiledId::RocketV); break;
    case PT::RocketH: tile = Tile(Const::TiledId::RocketH); break;
    case PT::TShaped:
    case PT::LShaped:
      tile = Tile(Const::TiledId::Bomb);
      extraSound = PlayTexts::BombComposeSound;
      break;
    case PT::LightSphere: tile = Tile(Const::TiledId::LightSphere); break;
    // Other patterns leave before any sound or replacement, and the caller's KillIfAlive then
    // removes the gem.
    default: return;
  }
  GemManager* level = GemManager::Instance();
  if (level == nullptr) return;

  PlaySound(std::string(PlayTexts::CompositePropsSound), false);
  // Replacing the gem destroys it: everything the later steps need of it is read first.
  const bool hadDisplay = DisplayModel() != nullptr;
  Gemstone* piece = level->CreateAndReplace(this, tile, true);
  if (piece == nullptr) return;
  level->DealTheCollectEvent(piece, 1);
  if (golden)
    if (IGemServices* services = PlayServices::Resolve<IGemServices>()) {
      // The tile chosen above decides the kind, so the animation matches the plane that was really
      // made.
      const auto kind = tile == Tile(Const::TiledId::PlaneProMax) ? Const::GemCollectType::PlaneProMaxGeneral
                                                                  : Const::GemCollectType::PlaneProGeneral;
      services->DoCollectAni(static_cast<int32_t>(kind), piece->transform().position(), 1);
    }
  // Added only once the replacement has succeeded, so a failed one does not shift the plane number
  // compared above.
  level->GetGemResult().AddComposeItem(CellGridManager::TiledIdToGemstoneType(tile));
  // Applies only while a guide is unfinished and the level is not running by itself; otherwise the
  // piece keeps the operation type it came with.
  if (IGuideService* guide = PlayServices::Resolve<IGuideService>();
      guide != nullptr && !guide->GetIsEndAll() && level->NowGameState() != Const::GameState::IsAutoRun)
    piece->set_OpType(OperationType::None);
  if (!extraSound.empty()) piece->PlaySound(std::string(extraSound), false);
  piece->SetLock(kNewItemLock);
  if (hadDisplay)
    piece->PlayNormalEffect(std::string(PlayTexts::ComposeEffect), platform::Vector3::zero(), &piece->transform());
  // A golden plane leaves the estimate's record alone. For other items only the last gem's id is
  // reset, its column and row stay, and the text is built only if warnings are read.
  if (!golden) {
    GemController* board = level->gemController();
    if (IEstimateBoard* estimate = board != nullptr ? board->GetEstimateBoard() : nullptr) {
      estimate->lastGemId = -1;
      if (platform::Log::Reads(platform::LogType::Warning))
        platform::Log::Warning(platform::Format(PlayTexts::RecordLastGemCleared, estimate->lastCol, estimate->lastRow,
                                                estimate->lastGemId));
    }
  }
}

// ---- the empty cell ----

void EmptyItemModel::init(int32_t id) {
  // Only tile 13 gets the Empty type. Another id keeps the type it had but still gets the flags
  // below.
  if (id == kEmptyTile) set_gemstoneType(GT::Empty);
  set_tiledId(id);
  set_isItem(false);
  set_isStaticItem(true);
  set_isUseing(false);
  set_isUnShuffe(true);
  set_isUnMatch(true);
}

// Goes at once, with no sound, count, delay or BeHit event.
void EmptyItemModel::OnDispose() { KillSelf(); }

// ---- registration ----

void RegisterItemModels() {
  // Asked for each piece made: once both kinds are there, nothing is looked up until the kinds change.
  static uint64_t sureAt = 0;
  // An unchanged version means both kinds were there at the last look. Only the assert still
  // checks them, and it vanishes when NDEBUG is defined.
  if (sureAt == GemstoneModelFactory::KindsVersion()) {
    assert(GemstoneModelFactory::IsItemModelRegistered(kItemModel) &&
           GemstoneModelFactory::IsItemModelRegistered(kEmptyItemModel));
    return;
  }
  // Each kind is tested by itself, so one that is already registered under the name stays in
  // place.
  if (!GemstoneModelFactory::IsItemModelRegistered(kItemModel))
    GemstoneModelFactory::RegisterItemModel<ItemModel>(std::string(kItemModel));
  if (!GemstoneModelFactory::IsItemModelRegistered(kEmptyItemModel))
    GemstoneModelFactory::RegisterItemModel<EmptyItemModel>(std::string(kEmptyItemModel));
  // Read after the registrations, since they may change the version; an earlier reading could make
  // the next call look everything up again.
  sureAt = GemstoneModelFactory::KindsVersion();
}

}  // namespace Vantor
