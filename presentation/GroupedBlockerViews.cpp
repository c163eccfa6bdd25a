#include "presentation/GroupedBlockerViews.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/TweenUtils.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/LiquidDisplay.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

constexpr int32_t kSoilFullLife = 4;
constexpr float kRaised = 0.5f;
constexpr float kShakeTime = 1.0f;
constexpr int32_t kShakeSwings = 5;
constexpr float kShakeStrength = 7.0f;

Gemstone* MainAt(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? cell->gem() : nullptr;
}

Vector3 PieceAt(const Gemstone* owner, float raise = 0.0f) {
  if (owner == nullptr) return Vector3::zero();
  const Vector3 at = owner->transform().localPosition();
  return {at.x, at.y + raise, 0.0f};
}

}  // namespace

void DrawJoinedWithSameTile(SceneObject* viewObject, const Gemstone& piece) {
  if (viewObject == nullptr) return;
  const int32_t tile = piece.tiledId();
  const Const::GemstoneType type = piece.gemstoneType();
  auto like = [tile, type](int32_t c, int32_t r) {
    const Gemstone* other = MainAt(c, r);
    return other != nullptr && other->gemstoneType() == type && other->tiledId() == tile;
  };
  DrawJoined(&viewObject->transform(), piece.ColumnIndex(), piece.RowIndex(), like, ReducedJoinPiece);
}

// ---- soil ----

std::string SoilDisplayModel::SpriteFor(int32_t life) {
  return "Assets/ArtRes/Gem/Texture/Soil.spriteatlas[soil_bomb" + std::to_string(life) + "]";
}

void SoilDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (SceneObject* object = getGemstoneObj())
    if (auto* refs = object->GetComponent<VariablesComponent>()) {
      effectRecovery = refs->Get<EffectLoaderBase>("EffectLoader_recovery");
      effectDispose = refs->Get<EffectLoaderBase>("EffectLoader_dispose");
    }
  Listen(E::BoardInit, [](BaseDisplayModel& view) { static_cast<SoilDisplayModel&>(view).InitShow(); });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<SoilDisplayModel&>(view).OnLifeChange(life);
  });
  Listen<platform::Vector2Int>(E::NeighborDispose, [](BaseDisplayModel& view, platform::Vector2Int) {
    static_cast<SoilDisplayModel&>(view).OnNeighborDispose();
  });
  spr.clear();
  for (int32_t i = 0; i <= kSoilFullLife; ++i) spr.push_back(SpriteFor(i));
  Transform* iconNode = ViewChild("icon");
  icon = iconNode != nullptr ? iconNode->sceneObject().GetComponent<platform::SpriteRenderer>() : nullptr;
  Transform* effect = ViewChild("icon/effectNode");
  effectNode = effect != nullptr ? &effect->sceneObject() : nullptr;
  if (iconNode != nullptr) iconNode->sceneObject().SetActive(false);
  currentLife = owner != nullptr ? owner->life() : kSoilFullLife;
}

void SoilDisplayModel::InitShow() {
  if (owner == nullptr) return;
  DrawJoinedWithSameTile(getGemstoneObj(), *owner);
  siblingNode.clear();
  SearchBrother(owner->ColumnIndex(), owner->RowIndex());
}

void SoilDisplayModel::SearchBrother(int32_t column, int32_t row) {
  // The view's own search also walks the diagonals.
  for (int32_t dc = -1; dc <= 1; ++dc)
    for (int32_t dr = -1; dr <= 1; ++dr) {
      if (dc == 0 && dr == 0) continue;
      Gemstone* next = MainAt(column + dc, row + dr);
      if (next == nullptr || next == owner || next->gemstoneType() != owner->gemstoneType() ||
          next->tiledId() != owner->tiledId())
        continue;
      if (std::any_of(siblingNode.begin(), siblingNode.end(),
                      [next](const GemstoneRef& ref) { return ref.get() == next; }))
        continue;
      siblingNode.emplace_back(next);
      SearchBrother(next->ColumnIndex(), next->RowIndex());
    }
}

void SoilDisplayModel::OnLifeChange(int32_t life) {
  SceneObject* iconObject = icon ? &icon->sceneObject() : nullptr;
  if (life >= kSoilFullLife) {
    if (iconObject != nullptr) iconObject->SetActive(false);
  } else {
    if (iconObject != nullptr) iconObject->SetActive(true);
    if (life > 0 && life < static_cast<int32_t>(spr.size())) {
      shownSprite_ = spr[static_cast<size_t>(life)];
      if (icon) LoadSprite(icon.get(), shownSprite_);
    }
    if (SceneObject* node = effectNode.get()) node->SetActive(life < 2);
    if (life <= 0) PlayBorkenEffect();
  }
  if (currentLife >= life) {
    const char* clip = life == 3 ? "Gemstone/tu1" : "Gemstone/tu2";
    sounds_.emplace_back(clip);
    SoundFxManager::Instance().PlaySound(clip, false);
  } else {
    ++recoveries_;
    if (EffectLoaderBase* recovery = effectRecovery.get()) recovery->Play();
  }
  currentLife = life;
}

void SoilDisplayModel::OnNeighborDispose() {
  if (owner != nullptr && !owner->isDestroy) PlayBorkenEffect();
}

void SoilDisplayModel::PlayBorkenEffect() {
  if (playBrokeEffect) return;
  playBrokeEffect = true;
  ++breaks_;
  EffectLoaderBase* effect = effectDispose.get();
  if (effect == nullptr || owner == nullptr) return;
  effect->AttachParent = owner->transform().parent();
  effect->Play();
}

// ---- sunny-doll holder ----

SunnyDollHolderDisplayModel::~SunnyDollHolderDisplayModel() {
  if (platform::SequencePtr running = std::move(cupShakeTween)) running->Kill(false);
}

void SunnyDollHolderDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<float>(E::Shake, [](BaseDisplayModel& view, float delay) {
    static_cast<SunnyDollHolderDisplayModel&>(view).ShowCupShake(delay);
  });
  Listen(E::PreDestroy, [](BaseDisplayModel& view) {
    Gemstone* piece = view.GetOwner();
    if (piece != nullptr) view.PlayBrokingEffect("SunnyDollEffect1", PieceAt(piece), piece->transform().parent());
  });
  Listen(E::BoardInit, [](BaseDisplayModel& view) {
    if (Gemstone* piece = view.GetOwner()) DrawJoinedWithSameTile(view.getGemstoneObj(), *piece);
  });
  Transform* iconNode = ViewChild("icon");
  icon = iconNode != nullptr ? iconNode->sceneObject().GetComponent<platform::SpriteRenderer>() : nullptr;
}

void SunnyDollHolderDisplayModel::ShowCupShake(float delay) {
  if (cupShakeTween) return;
  SceneObject* cup = icon ? &icon->sceneObject() : nullptr;
  if (cup == nullptr) return;
  cupShakeTween = TweenUtils::DoShake(cup->transform(), kShakeTime, kShakeSwings, kShakeStrength, 1.0f);
  if (!cupShakeTween) return;
  ++shakes_;
  if (delay > 0.0f) cupShakeTween->SetDelay(delay);
  std::weak_ptr<platform::Sequence> running = cupShakeTween;
  cupShakeTween->OnComplete([this, running] {
    if (cupShakeTween == running.lock()) cupShakeTween.reset();
  });
}

void SunnyDollHolderDisplayModel::OnDispose() {
  if (SceneObject* cup = icon ? &icon->sceneObject() : nullptr) cup->SetActive(false);
  if (owner != nullptr) PlayBrokingEffect("SunnyDollEffect0", PieceAt(owner, kRaised), owner->transform().parent());
  SoundFxManager::Instance().PlaySound("cupbroken", false);
}

void RegisterGroupedBlockerViews() {
  namespace T = ObstaclesTexts;
  ObstacleViews::Register(T::SoilDisplayModel, [] { return std::make_unique<SoilDisplayModel>(); });
  ObstacleViews::Register(T::SunnyDollHolderDisplayModel,
                          [] { return std::make_unique<SunnyDollHolderDisplayModel>(); });
}

}  // namespace Vantor
