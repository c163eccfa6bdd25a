/*
 * Throws bells, pink gems and grass balls from three kinds of blocker. A hit goes to the thrower's
 * SpurtGemstoneComponent, which is given functions of the model for flying a piece, landing it and
 * reporting the end. InitSpawner creates that component, so it has to run before an init sets
 * those functions. The bell and ball flights end in FinishFlyTarget, and the landing functions
 * settle the piece in its cell before they call FinishSpawnItem. The end is published on a channel
 * that the throwers of the kind listen to, so one report ends them together.
 */
#include "obstacles/SpawnerItemModels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneRef.h"
#include "board/IHitStrategy.h"
#include "foundation/TweenUtils.h"
#include "obstacles/IGrassBall.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpawnerTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;
namespace T = SpawnerTexts;

namespace {

constexpr int32_t kBellTile = 207;
constexpr int32_t kPinkTile = 5;
constexpr int32_t kGrassTile = 32;
constexpr float kControlAlong = 0.33f;
constexpr float kFlightZ = -0.1f;
constexpr float kGrowTime = 0.15f;
// Pieces in flight are drawn without a mask; the landing functions switch them to kOutsideMask.
constexpr int32_t kNoMask = static_cast<int32_t>(platform::SpriteMaskInteraction::None);
constexpr int32_t kOutsideMask = static_cast<int32_t>(platform::SpriteMaskInteraction::VisibleOutsideMask);

Vector3 CellCentre(int32_t c, int32_t r) { return SpurtGemstoneComponent::GemColRowToPosition(c, r); }

Vector3 CellCentre(const CellGridInfo* cell) { return CellCentre(cell->ColumnIndex(), cell->RowIndex()); }

Vector2Int Where(const CellGridInfo* cell) { return {cell->ColumnIndex(), cell->RowIndex()}; }

// Gives null when the piece, its view or the path is absent, so callers test the result before
// they move or scale the node.
platform::Transform* ViewNode(Gemstone* piece, std::string_view path) {
  platform::SceneObject* view = piece != nullptr ? piece->getGemstoneObj() : nullptr;
  return view != nullptr ? view->transform().Find(path) : nullptr;
}

/// The flight along a quadratic curve through the control point, with an ease, landing through the thrower.
platform::TweenPtr FlyAlong(Gemstone* piece, Vector3 from, Vector3 to, Vector3 control, float time, platform::Ease ease,
                            const Ref<Gemstone>& thrower, Vector2Int at) {
  platform::TweenPtr move = TweenUtils::DoLocalBezierMoveWithControl(piece->transform(), from, to, control, time);
  if (move) move->SetEase(ease);
  // The tween can outlive the piece or its thrower, so both are held by reference objects and
  // tested when it completes. The cell is kept as column and row and looked up again then, instead
  // of holding a cell pointer for the whole flight.
  const GemstoneRef flying(piece);
  TweenUtils::SetCompleteAction(move, [thrower, flying, at] {
    auto* owner = dynamic_cast<SpawnerItemModel*>(thrower.get());
    Gemstone* landed = flying.get();
    if (owner != nullptr && owner->SpurtGemCom() != nullptr && landed != nullptr)
      owner->SpurtGemCom()->FinishFlyTarget(landed, CellGridManager::GetCellGrid(at.x, at.y));
  });
  return move;
}

}  // namespace

// ---- the shared part ----

void SpawnerItemModel::InitSpawner(int32_t tileId, int32_t thrownTile, GT thrownType) {
  BlockerItemModel::init(tileId);
  set_isCantInDown(true);
  DataModel().set_HitStrategy(std::make_unique<LoopHitStrategt>());
  // A second init replaces the component together with the functions set on it, which is why each
  // init has to set its own again after this call.
  spurtGemCom = std::make_unique<SpurtGemstoneComponent>(this, thrownTile, thrownType, CREATE_HIT_NUM);
  spurtGemCom->SetCreateLevel(CreateLevel::Middle);
}

void SpawnerItemModel::ListenFinish(std::string_view channel, std::function<void()> onFinish) {
  // A piece that is initialised again drops its former subscription first; otherwise the old
  // handler would run beside the new one.
  subscription.Dispose();
  subscription = platform::Messenger::Default().Subscribe(std::string(channel), Ref<platform::Object>(this),
                                                          std::move(onFinish));
  subcrieEvents.push_back(subscription);
}

void SpawnerItemModel::PublishFinish(std::string_view channel) {
  // The text is the channel name with the tile id behind it, so a bell bag's ends in 148. The
  // handlers take no argument and therefore react whichever thrower published.
  platform::Messenger::Default().Publish(std::string(channel), std::string(channel) + std::to_string(tiledId()));
}

// ---- bell bag ----

BlockerDef BellBagItemModel::Def(int32_t) const {
  return {GT::BellBag, 1, true, true, T::BellBagItem, T::BellBagDisplayModel, LifeBridge::All};
}

void BellBagItemModel::init(int32_t tileId) {
  isEnd = false;
  InitSpawner(tileId, kBellTile, GT::Bell);
  // These functions can hold a plain this because the component that keeps them is owned by this
  // model.
  spurtGemCom->SetFlyToTargetPosFunc([this](Gemstone* bell, CellGridInfo* cell) { return FlyBell(bell, cell); });
  spurtGemCom->SetFlyToTargetFinishFunc([this](Gemstone* bell, CellGridInfo* cell) { LandBell(bell, cell); });
  spurtGemCom->SetFinishCallback([this] { PublishFinish(EventMsg::BellBagItemFinish); });
  ListenFinish(EventMsg::BellBagItemFinish, [this] {
    // The flag is set before SpawnFinish goes out, so a listener that asks GetIsTarget already
    // gets false.
    isEnd = true;
    Event().Invoke(GemstoneEventType::SpawnFinish);
    EndSubscription();
  });
}

void BellBagItemModel::onHit() {
  if (isEnd) return;
  // The component takes the hit before BeHit is raised, so listeners that read the hit count see
  // the state after it.
  spurtGemCom->OnHit();
  Event().Invoke(GemstoneEventType::BeHit);
}

// A distance of 5 gives 0.4 + 0.3 = 0.7; from 6.25 on the result stays at 0.8.
float BellBagItemModel::FlyTime(float distance) { return std::min(distance * 0.1f / 1.25f + 0.3f, 0.8f); }

// Returns the flight time before scaling by gemRunRate, while the tween itself runs for the scaled
// time. With the display off only the time is returned and no tween starts.
float BellBagItemModel::FlyBell(Gemstone* bell, CellGridInfo* cell) {
  if (bell == nullptr || cell == nullptr) return 0.0f;
  const Vector3 start = CellCentre(ColumnIndex(), RowIndex());
  const Vector3 end = CellCentre(cell);
  const float t = FlyTime((end - start).magnitude());
  if (!Global::ShowGemDisplay) return t;
  PlaySound(std::string(T::LightningRay), false);
  bell->transform().set_localScale({0.3f, 0.3f, 1.0f});
  bell->SetSpriteMask(kNoMask);
  const GemstoneRef flying(bell);
  const Ref<Gemstone> self(this);
  const Vector2Int at = Where(cell);
  // The flight starts after a short wait, in which the bag or the bell may go away, so both are
  // looked up again inside. The bell is already shrunk by then and grows to full size as it
  // leaves.
  WaitTime(0.05f, [self, flying, start, end, t, at] {
    auto* bag = dynamic_cast<BellBagItemModel*>(self.get());
    Gemstone* piece = flying.get();
    if (bag == nullptr || piece == nullptr) return;
    piece->Event().Invoke(GemstoneEventType::WizardHatNewStone);
    // With gemBaseOrder starting at 0 and growing by 10 per bell, the first three bells get 100,
    // 110 and 120, so bells in the air together do not share an order.
    const int32_t order = bag->gemBaseOrder + 100;
    piece->SetSortLayer(std::string(T::GemTop), order);
    bag->addOrder = order;
    bag->gemBaseOrder += 10;
    piece->transform().set_localPosition({start.x, start.y, kFlightZ});
    if (platform::Transform* shadow = ViewNode(piece, "shadow")) shadow->set_localPosition({0.197f, -0.142f, 0.05f});
    // The control point lies a third of the way across and 4.88 above the higher end: from (0, 0)
    // to (3, 2) it is (0.99, 6.88).
    const Vector3 control(start.x + kControlAlong * (end.x - start.x), std::max(start.y, end.y) + 4.88f, kFlightZ);
    FlyAlong(piece, {start.x, start.y, kFlightZ}, {end.x, end.y, kFlightZ}, control, t * Const::gemRunRate,
             platform::Ease::OutSine, self, at);
    TweenUtils::DoScale(piece->transform(), 1.0f, 1.0f, 1.0f, kGrowTime);
  });
  return t;
}

void BellBagItemModel::LandBell(Gemstone* bell, CellGridInfo* cell) {
  if (bell == nullptr || cell == nullptr) return;
  // The shadow was moved away from the bell for the flight and now returns close beneath it.
  if (platform::Transform* shadow = ViewNode(bell, "shadow")) shadow->set_localPosition({0.015f, -0.005f, 0.05f});
  bell->SetSortLayer(std::string(T::GemStone), -addOrder);
  bell->SetSpriteMask(kOutsideMask);
  if (GemManager* manager = GemManager::Instance()) {
    manager->SendSpecialReplaceEvent(std::string(T::BellReplaceLog), GT::Bell, cell->ColumnIndex(), cell->RowIndex());
    manager->ReplaceGemstone(cell->ColumnIndex(), cell->RowIndex(), bell);
  }
  // Called after the bell has been put into the cell. The other way round, the bell would for a
  // moment count neither as in flight nor as on the board, and the quota would show one place too
  // many.
  spurtGemCom->FinishSpawnItem();
  bell->Event().Invoke(GemstoneEventType::ReachTween);
}

// ---- wizard hat ----

BlockerDef WizardHatItemModel::Def(int32_t) const {
  return {GT::WizardHat, 1, true, true, T::WizardHatItem, T::WizardHatDisplayModel, LifeBridge::All};
}

void WizardHatItemModel::init(int32_t tileId) {
  isEnd = false;
  InitSpawner(tileId, kPinkTile, GT::Pink);
  spurtGemCom->SetFlyToTargetPosFunc([this](Gemstone* pink, CellGridInfo* cell) { return FlyPink(pink, cell); });
  spurtGemCom->SetFlyToTargetFinishFunc([this](Gemstone* pink, CellGridInfo* cell) { LandPink(pink, cell); });
  spurtGemCom->SetFinishCallback([this] { PublishFinish(EventMsg::WizardHatItemFinish); });
  ListenFinish(EventMsg::WizardHatItemFinish, [this] {
    isEnd = true;
    Event().Invoke(GemstoneEventType::SpawnFinish);
    EndSubscription();
  });
}

void WizardHatItemModel::onHit() {
  if (isEnd) return;
  spurtGemCom->OnHit();
  Event().Invoke(GemstoneEventType::BeHit);
}

// The path and the time come from the component's default flight; only the trail and the sound are
// added here.
float WizardHatItemModel::FlyPink(Gemstone* pink, CellGridInfo* cell) {
  const float t = spurtGemCom->DefaultFlyGemstoneToTargetPos(pink, cell);
  if (!Global::ShowGemDisplay || pink == nullptr) return t;
  // The trail rides on the gem for a while and is then put away.
  if (platform::SceneObject* trail = pink->PlayNormalEffect(std::string(T::HatTrail), Vector3::zero(), &pink->transform())) {
    const Ref<platform::SceneObject> held(trail);
    // The timer runs on the gem and not on the hat. The effect may be gone when it fires, hence
    // the test inside.
    pink->WaitTime(0.9f * Const::gemRunRate, [held] {
      if (platform::SceneObject* effect = held.get()) effect->SetActive(false);
    });
  }
  pink->PlaySound(std::string(T::MoveToCoins), false);
  return t;
}

void WizardHatItemModel::LandPink(Gemstone* pink, CellGridInfo* cell) {
  if (pink == nullptr || cell == nullptr) return;
  pink->SetSortLayer(std::string(T::GemStone), 1);
  pink->SetSpriteMask(kOutsideMask);
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr) manager->ReplaceGemstone(cell->ColumnIndex(), cell->RowIndex(), pink);
  spurtGemCom->FinishSpawnItem();
  pink->set_life(1);
  const SpawnItemMgr* quota = spurtGemCom->spawnItemMgr();
  // Matches are checked once, after the last pink gem in the air has landed: with three in flight
  // the first two landings still find 2 and 1. The count covers all hats, and FinishSpawnItem has
  // to come first or this gem would still be included.
  if (manager != nullptr && quota != nullptr && quota->GetCountInProgress() == 0) manager->CheckBoardMatches(GT::None);
}

// ---- seed box ----

BlockerDef SeedBoxItemModel::Def(int32_t) const {
  // The box is shown with the jam jar template and view class, not with SeedBoxDisplayModel.
  return {GT::SeedBox, 2, true, true, T::JamJarItem, T::JamJarDisplayModel, LifeBridge::All};
}

void SeedBoxItemModel::init(int32_t tileId) {
  isEnd = false;
  InitSpawner(tileId, kGrassTile, GT::Grass);
  // Replaces the Middle level that InitSpawner has just set, so it must follow that call.
  spurtGemCom->SetCreateLevel(CreateLevel::Bottom);
  spurtGemCom->set_CreateDelay(0.2f);
  spurtGemCom->set_OriginalOffset({0.0f, 1.0f, 0.0f});
  spurtGemCom->SetGetCanFlyToTarget([](CellGridInfo* cell) { return CanThrowTo(cell); });
  // The held cells are in one list shared by all seed boxes, so a cell taken by one box is refused
  // by CanThrowTo for the others too.
  spurtGemCom->SetLockGridFunc([](CellGridInfo* cell, float) {
    if (cell != nullptr) SeedBoxGrassMgr::GetInstance().AddGridToList(Where(cell));
  });
  spurtGemCom->SetUnlockGridFunc([](CellGridInfo* cell) {
    if (cell != nullptr) SeedBoxGrassMgr::GetInstance().RemoveGridFromList(Where(cell));
  });
  spurtGemCom->SetFlyToTargetPosFunc([this](Gemstone* grass, CellGridInfo* cell) { return FlyBall(grass, cell); });
  spurtGemCom->SetFlyToTargetFinishFunc([this](Gemstone* grass, CellGridInfo* cell) { LandBall(grass, cell); });
  spurtGemCom->SetFinishCallback([this] { PublishFinish(EventMsg::SeedBoxOutFinish); });
  ListenFinish(EventMsg::SeedBoxOutFinish, [this] {
    // The flag is shared, yet each box still has to raise its own SpawnFinish and end its own
    // subscription, so the handler does not return early when the flag is already set.
    isEnd = true;
    Event().Invoke(GemstoneEventType::SpawnFinish);
    EndSubscription();
    PlaySound(std::string(T::SeedLid), false);
  });
}

void SeedBoxItemModel::onHit() {
  if (isEnd) return;
  spurtGemCom->OnHit();
  Event().Invoke(GemstoneEventType::BeHit, spurtGemCom->HitCount());
  PlaySound(std::string(T::SeedHit), false);
}

// Refuses tall grass, jelly, live grass and cells another ball is flying to. A cell without a main
// piece needs nothing more; a main piece must also have isCantInDown unset and a real tile id.
// InitSpawner sets that flag, so a ball is not thrown onto another thrower.
bool SeedBoxItemModel::CanThrowTo(CellGridInfo* cell) {
  if (cell == nullptr) return false;
  Gemstone* main = cell->gem();
  if (main != nullptr && main->gemstoneType() == GT::TallGrass) return false;
  if (cell->jelly.get() != nullptr) return false;
  const Gemstone* grass = cell->grass.get();
  // Grass that is disposed or has no life left does not block the cell.
  const bool liveGrass = grass != nullptr && !grass->isDispose() && grass->life() > 0;
  bool accepted = false;
  if (main != nullptr) {
    const int32_t tile = main->tiledId();
    accepted = !main->isCantInDown() && !liveGrass && tile != static_cast<int32_t>(Const::TiledId::None) &&
               tile != static_cast<int32_t>(Const::TiledId::Empty);
  } else {
    accepted = !liveGrass;
  }
  return accepted && !SeedBoxGrassMgr::GetInstance().ContainsGrid(Where(cell));
}

// A distance of 3.66 gives 0.3 + 0.2 = 0.5; from 5.49 on the result stays at 0.65.
float SeedBoxItemModel::FlyTime(float distance) { return std::min(distance * 0.1f / 1.22f + 0.2f, 0.65f); }

float SeedBoxItemModel::FlyBall(Gemstone* grass, CellGridInfo* cell) {
  if (grass == nullptr || cell == nullptr) return 0.0f;
  PlaySound(std::string(T::SeedThrow), false);
  const Vector3 start = CellCentre(ColumnIndex(), RowIndex());
  const Vector3 end = CellCentre(cell);
  const float t = FlyTime((end - start).magnitude());
  if (!Global::ShowGemDisplay) return t;
  if (auto* ball = dynamic_cast<IGrassBall*>(grass)) ball->SwitchFlyBall("Ball");
  grass->SetSortLayer(std::string(T::GemTop), 100);
  grass->SetSpriteMask(kNoMask);
  const Vector3 offset = spurtGemCom->OriginalOffset();
  // The offset set in init lifts the start by one: a box centred at (2, 3) throws from (2, 4). The
  // control point below is still measured from the centre.
  const Vector3 from(start.x + offset.x, start.y + offset.y, kFlightZ + offset.z);
  grass->transform().set_localPosition(from);
  const Vector3 control(start.x + kControlAlong * (end.x - start.x), std::max(start.y, end.y) + 3.66f, kFlightZ);
  const float time = t * Const::gemRunRate;
  FlyAlong(grass, from, {end.x, end.y, kFlightZ}, control, time, platform::Ease::OutSine, Ref<Gemstone>(this),
           Where(cell));
  if (platform::Transform* ball = ViewNode(grass, "GrassBall")) {
    ball->set_localScale({0.6f, 0.6f, 0.6f});
    // The ball swells from 0.6 to 0.8 in the first 60% of the flight and shrinks back in the other
    // 40%, so it is at its landing size on arrival. The shadow uses the same split and is farthest
    // away when the ball is largest.
    TweenUtils::DoSequence({TweenUtils::DoScale(*ball, 0.8f, 0.8f, 0.8f, 0.6f * time),
                            TweenUtils::DoScale(*ball, 0.6f, 0.6f, 0.6f, 0.4f * time)});
  }
  if (platform::Transform* shadow = ViewNode(grass, "GrassBall/GrassBallShadow")) {
    shadow->set_localPosition(Vector3::zero());
    TweenUtils::DoSequence({TweenUtils::DoLocalMove(*shadow, 0.87f, -1.53f, 0.0f, 0.6f * time),
                            TweenUtils::DoLocalMove(*shadow, 0.0f, 0.0f, 0.0f, 0.4f * time)});
  }
  return t;
}

// The ball is placed with SetCellItem, where bells and pink gems use ReplaceGemstone; its cell may
// hold a main piece that CanThrowTo accepted. The held cell is not released here but by the unlock
// function set in init.
void SeedBoxItemModel::LandBall(Gemstone* grass, CellGridInfo* cell) {
  if (grass == nullptr || cell == nullptr) return;
  grass->SetSpriteMask(kOutsideMask);
  CellGridManager::SetCellItem(cell->ColumnIndex(), cell->RowIndex(), grass);
  grass->SetPosition(cell->ColumnIndex(), cell->RowIndex(), false);
  grass->SetSortLayer(std::string(T::GemBottom), 1);
  if (auto* ball = dynamic_cast<IGrassBall*>(grass)) ball->PlaySingleSpreadAni();
  spurtGemCom->FinishSpawnItem();
}

// ---- the grass balls' cells ----

SeedBoxGrassMgr& SeedBoxGrassMgr::GetInstance() {
  static SeedBoxGrassMgr instance;
  return instance;
}

void SeedBoxGrassMgr::AddGridToList(Vector2Int cell) {
  // A cell is listed once at most, so one removal frees it; removing a cell that is not listed
  // does nothing.
  if (!ContainsGrid(cell)) cells_.push_back(cell);
}

void SeedBoxGrassMgr::RemoveGridFromList(Vector2Int cell) { std::erase(cells_, cell); }

bool SeedBoxGrassMgr::ContainsGrid(Vector2Int cell) const {
  return std::find(cells_.begin(), cells_.end(), cell) != cells_.end();
}

void SeedBoxGrassMgr::CleanData() {
  // Cells left here belong to throws that were never unlocked. They are logged and dropped, since
  // CanThrowTo would go on refusing them in the next level.
  if (!cells_.empty()) platform::Log::Error(std::string(T::GrassStillReserved) + std::to_string(cells_.size()));
  cells_.clear();
}

}  // namespace Vantor
