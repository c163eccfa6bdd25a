/*
 * Describes the blockers that fill a single cell. Each class hands its type, texts and settings to
 * the shared BlockerItemModel through Def, and overrides a hook only where it behaves differently.
 * Those hooks decide whether a neighbouring match hurts the piece, what happens on destruction,
 * and which break effect its view gets.
 */
#include "obstacles/SingleCellBlockers.h"

#include <string>

#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Log.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
namespace T = ObstaclesTexts;

namespace {

constexpr int32_t kBalloonTile = 9000;
constexpr int32_t kBucketTile = 9001;

}  // namespace

BlockerDef BellItemModel::Def(int32_t) const {
  return {GT::Bell, 2, true, false, T::BellItem, T::BellDisplayModel, LifeBridge::Positive};
}

BlockerDef BiscuitItemModel::Def(int32_t) const {
  return {GT::Biscuit, 2, true, false, T::BiscuitItem, T::BiscuitDisplayModel, LifeBridge::Positive};
}

// With two lives a neighbouring match is refused; at one life it is let through.
bool BiscuitItemModel::CanWithNeighborMatchExplode(Gemstone*) { return life() < 2; }

BlockerDef BoxItemModel::Def(int32_t tileId) const {
  // The tile changes only the type; a balloon shares the box's template, view and settings.
  return {tileId == kBalloonTile ? GT::Ballon : GT::Box, 0, true, true, T::BoxItem, T::BoxDisplayModel,
          LifeBridge::All};
}

BlockerDef CoinItemModel::Def(int32_t) const { return {GT::Coin, 1, true, false, T::CoinItem, {}, LifeBridge::None}; }

void CoinItemModel::OnDispose() {
  // The shared destruction runs first; the sound and the hiding are added on top of it.
  BlockerItemModel::OnDispose();
  PlaySound(std::string(T::CoinCollectSound), false);
  HideGemstoneObjActive();
}

GT ColorBoxItemModel::ColorOfTile(int32_t tileId) {
  // Only the units digit counts: 81 and 101 are both blue. A tile ending in 0 or in 6 to 9 is
  // logged and gives None.
  switch (tileId % 10) {
    case 1: return GT::Blue;
    case 2: return GT::Green;
    case 3: return GT::Red;
    case 4: return GT::Yellow;
    case 5: return GT::Pink;
    default: platform::Log::Error(std::string(T::WrongColor)); return GT::None;
  }
}

BlockerDef ColorBoxItemModel::Def(int32_t tileId) const {
  // Integer division drops the colour digit: 81 gives 8 - 7 = 1 life, 95 gives 2 and 105 gives 3.
  return {GT::ColorBox, tileId / 10 - 7, true, true, T::ColorBoxItem, T::ColorBoxDisplayModel, LifeBridge::All};
}

void ColorBoxItemModel::init(int32_t tileId) {
  // Set before the shared init, so the colour is already known to anything that init calls on this
  // piece.
  color_ = ColorOfTile(tileId);
  BlockerItemModel::init(tileId);
}

bool ColorBoxItemModel::CanWithNeighborMatchExplode(Gemstone* gem) {
  // A box without a valid colour refuses every neighbour; otherwise a gem of type None would match
  // it.
  return gem != nullptr && color_ != GT::None && gem->gemstoneType() == color_;
}

BlockerDef CrystalVaseItemModel::Def(int32_t tileId) const {
  return {tileId == kBucketTile ? GT::Bucket : GT::CrystalVase, 2, true, false, T::CrystalVaseItem,
          T::CrystalVaseDisplayModel, LifeBridge::All};
}

BlockerDef EggItemModel::Def(int32_t tileId) const {
  return {tileId == kBalloonTile ? GT::Ballon : GT::Egg, 1, true, false, T::EggItem, T::EggDisplayModel,
          LifeBridge::All};
}

BlockerDef FlowerPotItemModel::Def(int32_t) const {
  return {GT::FlowerPot, 2, true, false, T::FlowerPotItem, T::FlowerPotDisplayModel, LifeBridge::All};
}

void FlowerPotItemModel::UpdateFrame(float deltaTime) {
  BlockerItemModel::UpdateFrame(deltaTime);
  if (!spreadPending_) return;
  // Cleared before the calls, so the spread is tried once per destruction. Without a GemManager it
  // is dropped, not put off.
  spreadPending_ = false;
  if (GemManager* manager = GemManager::Instance()) {
    manager->HandleFlowerDestory(ColumnIndex(), RowIndex());
    manager->killFlowerAddPurpleGrass(ColumnIndex(), RowIndex());
  }
}

void FlowerPotItemModel::OnDispose() {
  BlockerItemModel::OnDispose();
  // Only notes the spread; the next UpdateFrame carries it out, using the cell the piece has at
  // that time.
  spreadPending_ = true;
}

BlockerDef GiftChestItemModel::Def(int32_t) const {
  return {GT::GiftChest, 3, true, false, T::GiftChestItem, T::GiftChestDisplayModel, LifeBridge::All};
}

BlockerDef JadeiteItemModel::Def(int32_t) const {
  return {GT::Jadeite, 4, true, false, T::JadeiteItem, T::JadeiteDisplayModel, LifeBridge::All};
}

void JadeiteItemModel::BeforeBind() {
  // There may be no view at this point, in which case no effect key is set.
  if (IDisplayModel* view = DisplayModel())
    ObstacleViews::SetBreakEffectKey(*view, std::string(T::CrystalVaseItemBrokeEffect0));
}

BlockerDef MelsonItemModel::Def(int32_t) const {
  return {GT::Melson, 0, false, true, T::MelsonItem, T::MelsonDisplayModel, LifeBridge::All};
}

bool MelsonItemModel::CanWithNeighborMatchExplode(Gemstone*) { return false; }

BlockerDef ScallopItemModel::Def(int32_t) const {
  return {GT::Scallop, 3, true, false, T::ScallopItem, T::ScallopDisplayModel, LifeBridge::Positive};
}

// Goes past BlockerItemModel::OnDispose, so anything added there for the other blockers does not
// reach the scallop.
void ScallopItemModel::OnDispose() { Gemstone::OnDispose(); }

BlockerDef WennieItemModel::Def(int32_t) const {
  return {GT::Wennie, 1, true, false, T::WennieItem, {}, LifeBridge::None};
}

// Refuses every neighbour, whatever its type or the lives left.
bool WennieItemModel::CanWithNeighborMatchExplode(Gemstone*) { return false; }

void WennieItemModel::AfterBind() {
  // Set after binding here, while JadeiteItemModel sets its key before; keep to the hook each
  // class uses when changing either.
  if (IDisplayModel* view = DisplayModel())
    ObstacleViews::SetBreakEffectKey(*view, std::string(T::WennieItemBrokeEffect));
}

}  // namespace Vantor
