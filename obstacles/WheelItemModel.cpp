/*
 * Drives a two-by-two slot machine whose leading cell draws, picks and throws, while the other
 * three cells just leave the board with it. Life changes steer it: at one life handleLifeChange
 * calls RandomOutput, which picks an output and creates spurtGemCom, then starts a spin timer.
 * Disposal waits for that timer through running; DoDispose then feeds outputItems to spurtGemCom,
 * which uses OnFlyTargetPos for the flights. RandomOutput must therefore come before DoDispose, or
 * nothing is thrown.
 */
#include "obstacles/WheelItemModel.h"

#include <algorithm>
#include <string>

#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneRef.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/RandomUtils.h"
#include "foundation/ShuffeExtension.h"
#include "foundation/TweenUtils.h"
#include "obstacles/ObstacleViews.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;

// Index runs from 1 to 8 in row order, and the fallback in RandomOutput relies on it when it sets
// the id to position + 1; a gap would make id and items disagree.
const std::vector<WheelOutput>& WheelItemModel::outputConfigs() {
  static const std::vector<WheelOutput> table = {
      {1, {{GT::LightSphere, 1}}},
      {2, {{GT::Plane, 1}, {GT::Rocket, 1}}},
      {3, {{GT::Bomb, 1}}},
      {4, {{GT::LightSphere, 1}, {GT::Plane, 1}}},
      {5, {{GT::Rocket, 1}}},
      {6, {{GT::Plane, 1}, {GT::Bomb, 1}}},
      {7, {{GT::Rocket, 1}, {GT::Bomb, 1}}},
      {8, {{GT::Plane, 3}}},
  };
  return table;
}

// The rocket draws 30 or 20 on each call, so DoDispose's one call per entry gives that entry's
// whole count the same tile.
int32_t WheelItemModel::GetTiledId(GT type) {
  switch (type) {
    case GT::Rocket: return RandomUtils::Range(0.0f, 1.0f) > 0.5f ? 30 : 20;
    case GT::Plane: return 10;
    case GT::Bomb: return 40;
    case GT::LightSphere: return 50;
    default: return 0;
  }
}

// A flight of 6.1 units takes 0.3 + 0.35 = 0.65 s; from about 8.7 units on, the cap holds.
float WheelItemModel::FlyTime(float distance) { return std::min(0.3f + 0.07f * distance / 1.22f, 0.8f); }

void WheelItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::SlotMachine);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isStaticItem(true);
  checkHitGemstone = true;
  set_life(5);
  if (tileId == kMainTile) {
    itemIndexList.clear();
    for (const WheelOutput& output : outputConfigs()) itemIndexList.push_back(output.Index);
    ShuffeExtension::Shuffle(itemIndexList, static_cast<int32_t>(itemIndexList.size()));
    // Random entries go until six remain, so two outputs are off this machine's wheel. The order
    // left is the slot order RandomOutput reports.
    while (static_cast<int32_t>(itemIndexList.size()) > kShown)
      itemIndexList.erase(itemIndexList.begin() + RandomUtils::Range(0, static_cast<int32_t>(itemIndexList.size())));
    if (Global::ShowGemDisplay && CreateDisplayModel()) {
      if (auto view = ObstacleViews::Make("WheelDisplayModel")) set_DisplayModel(std::move(view));
      initDisplay("WheelItem02", std::string(GameResourceManager::NEW_GEM_URL) + "WheelItem02.prefab", 0.0f);
    }
    subcrieEvents.push_back(platform::Messenger::Default().Subscribe<Vector2Int>(
        "SetWheelTarget", Ref<platform::Object>(this), [this](Vector2Int cell) {
          // spurtGemCom exists from RandomOutput on; a target sent earlier is dropped.
          if (spurtGemCom) spurtGemCom->set_TargetPos(cell);
        }));
  } else {
    set_CreateDisplayModel(false);  // the leading cell's view covers the whole machine
  }
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
  // A repeated init must not add a second listener, or one lost life would be handled twice.
  if (!listening_) {
    listening_ = true;
    DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                         platform::Listener<void(int32_t)>(this, &WheelItemModel::handleLifeChange));
  }
}

void WheelItemModel::UpdateFrame(float deltaTime) {
  if (!isDestroy) Gemstone::UpdateFrame(deltaTime);
}

void WheelItemModel::onHit() {
  if (life() != 0) Event().Invoke(GemstoneEventType::BeHit);
  Gemstone::onHit();
}

void WheelItemModel::handleLifeChange(int32_t life) {
  // Zero is left to disposal. From five lives the values 4, 3, 2 and 1 are passed on, and the
  // output is picked at 1, ahead of the breaking hit.
  if (life <= 0) return;
  Event().Invoke(GemstoneEventType::LifeChange, life);
  if (life != 1) return;
  RandomOutput();
  running = true;
  const Ref<Gemstone> self(this);
  WaitTime(kSpinTime, [self] {
    auto* wheel = dynamic_cast<WheelItemModel*>(self.get());
    if (wheel == nullptr) return;
    // If the machine broke during the spin, OnDispose held back because running was set, so the
    // timer carries out that disposal here.
    wheel->running = false;
    if (wheel->isDispose()) wheel->DoDispose();
  });
}

void WheelItemModel::RandomOutput() {
  const std::vector<WheelOutput>& table = outputConfigs();
  if (itemIndexList.empty()) return;
  outputConfigIndex = itemIndexList[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(itemIndexList.size())))];
  outputItems.clear();
  for (const WheelOutput& output : table)
    if (output.Index == outputConfigIndex) outputItems = output.OutputItems;
  if (outputItems.empty()) {
    const LevelManager* levels = LevelManager::Instance();
    platform::Log::Error(platform::Format("Can't find wheel config int level:{0}", levels != nullptr ? levels->currentLevel() : 0));
    const int32_t position = RandomUtils::Range(0, static_cast<int32_t>(table.size()));
    outputConfigIndex = position + 1;
    outputItems = table[static_cast<size_t>(position)].OutputItems;
  }
  if (!outputItems.empty()) {
    spurtGemCom = std::make_unique<SpurtGemstoneComponent>(this, 0, GT::None, 1);
    spurtGemCom->set_CreateDelay(0.0f);
    spurtGemCom->SetFlyToTargetPosFunc([this](Gemstone* item, CellGridInfo* cell) { return OnFlyTargetPos(item, cell); });
    // Slots count from 1, and 0 means the output is not on the wheel: with the list 3, 7, 1, 8, 2,
    // 5 and output 8, the event carries 4.
    const auto at = std::find(itemIndexList.begin(), itemIndexList.end(), outputConfigIndex);
    const int32_t slot = at == itemIndexList.end() ? 0 : static_cast<int32_t>(at - itemIndexList.begin()) + 1;
    Event().Invoke(GemstoneEventType::WheelRotate, slot);
  }
  outputCurrentIndex = 0;
}

void WheelItemModel::OnDispose() {
  if (!running) DoDispose();
}

void WheelItemModel::DoDispose() {
  // Both the spin timer and OnDispose lead here; the flag, set before any work, keeps the output
  // from being thrown twice.
  if (disposed_) return;
  disposed_ = true;
  if (tiledId() == kMainTile) {
    if (spurtGemCom)
      for (const auto& [type, count] : outputItems) {
        spurtGemCom->SetOutput(GetTiledId(type), type);
        spurtGemCom->GeneraGemstone(count);
      }
    PlaySound("zhuanpanXiu", false);
    Event().Invoke(GemstoneEventType::WheelDispose);
    // With the leader at (3, 4) these are (3, 5), (4, 5) and (4, 4).
    for (const Vector2Int offset : {Vector2Int{0, 1}, Vector2Int{1, 1}, Vector2Int{1, 0}})
      if (Gemstone* part = CellGridManager::GetGemstone(ColumnIndex() + offset.x, RowIndex() + offset.y, true, true);
          part != nullptr && part != this)
        part->NormalDelayKillSelf(0.0f);
    // The thrower lives on the machine: the machine stays (hidden) until its items have landed.
    if (GemManager* level = GemManager::Instance()) level->hitCellItem(this);
    NormalDelayKillSelf(kThrowTime);
    return;
  }
  Gemstone::OnDispose();
}

// Starts the flight of one thrown item and returns its time in seconds, not scaled by gemRunRate,
// or 0 when item or cell is null.
float WheelItemModel::OnFlyTargetPos(Gemstone* item, CellGridInfo* cell) {
  if (item == nullptr || cell == nullptr) return 0.0f;
  item->SetSortLayer("GemTop", 100);
  item->transform().set_localScale({0.5f, 0.5f, 1.0f});
  item->SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::None));
  Vector3 start = SpurtGemstoneComponent::GemColRowToPosition(ColumnIndex(), RowIndex());
  start.y += 0.4f;
  const Vector3 end = SpurtGemstoneComponent::GemColRowToPosition(cell->ColumnIndex(), cell->RowIndex());
  const float t = FlyTime((end - start).magnitude());
  // Without display the time is still returned, but no tween runs and FinishFlyTarget is not
  // called from here.
  if (!Global::ShowGemDisplay) return t;
  if (platform::SceneObject* trail = item->PlayNormalEffect("ef_jiesuantuowei_vfx02", Vector3::zero(), &item->transform())) {
    const Ref<platform::SceneObject> held(trail);
    item->WaitTime(0.9f * Const::gemRunRate, [held] {
      if (platform::SceneObject* effect = held.get()) effect->SetActive(false);
    });
  }
  item->transform().set_localPosition(start);
  // The control point lies above the higher end by 0.6 of the distance but at least 3.66, three
  // cells of 1.22, so short throws still arc: 5 units gives 3.66, 10 gives about 6.
  const float reach = std::max(0.6f * (end - start + Vector3(0.0f, 0.0f, 0.1f)).magnitude(), 3.66f);
  const Vector3 control((start.x + end.x) * 0.5f, std::max(start.y, end.y) + reach, -0.1f);
  platform::TweenPtr move =
      TweenUtils::DoLocalBezierMoveWithControl(item->transform(), start, end, control, t * Const::gemRunRate);
  const GemstoneRef flying(item);
  const Ref<Gemstone> self(this);
  // The cell is kept as coordinates and looked up again on landing; the references let the
  // callback skip the landing if the machine or the item has gone.
  const Vector2Int at(cell->ColumnIndex(), cell->RowIndex());
  TweenUtils::SetCompleteAction(move, [self, flying, at] {
    auto* wheel = dynamic_cast<WheelItemModel*>(self.get());
    Gemstone* landed = flying.get();
    if (wheel != nullptr && wheel->spurtGemCom && landed != nullptr)
      wheel->spurtGemCom->FinishFlyTarget(landed, CellGridManager::GetCellGrid(at.x, at.y));
  });
  TweenUtils::DoScale(item->transform(), 1.0f, 1.0f, 1.0f, 0.15f);
  return t;
}

}  // namespace Vantor
