/*
 * Gives each blocker kind its reaction to losing lives and to its disposal: another sprite, an
 * animator state, a shake, a break effect and a sound. Each DoInit runs the base, finds its nodes,
 * usually fills sprites_ so that entry life - 1 suits that life, and then subscribes to the
 * piece's events. The shared BlockerDisplayModel part supplies sprite switching, one shake at a
 * time and three ways of making an effect beside the piece. Kinds that use the base OnDispose set
 * a break effect key; those that override it without the base must hide the view themselves.
 */
#include "presentation/BlockerDisplayModels.h"

#include <memory>
#include <string>

#include "assets/Const.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/TweenUtils.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "obstacles/PackageItemModel.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "presentation/BrokenComBase.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/GemReplaceEffectBase.h"
#include "presentation/SnailDisplayModel.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

// The sprites of a texture folder come from the sheet named after the folder.
std::string SheetKey(const char* sheet, const std::string& sprite) {
  // SheetKey("Soap", "duck_state_1") gives
  // "Assets/ArtRes/Gem/Texture/Soap.spriteatlas[duck_state_1]": the sheet's path with the sprite's
  // name in brackets.
  return std::string("Assets/ArtRes/Gem/Texture/") + sheet + ".spriteatlas[" + sprite + "]";
}
constexpr const char* kCaldron = "Caldron_atlas";
constexpr const char* kNormal = "Normal_atlas";

constexpr float kEffectZ = -0.1f;
// The plain box always uses this scheme; coloured boxes get theirs from ColorScheme.
constexpr int32_t kBoxScheme = 6;

// Accepts null so that a ViewChild result can be passed straight in; a missing node and a missing
// renderer both come back as null.
SpriteRenderer* RendererAt(Transform* node) { return node != nullptr ? node->sceneObject().GetComponent<SpriteRenderer>() : nullptr; }

void SetActive(Transform* node, bool on) {
  if (node != nullptr) node->sceneObject().SetActive(on);
}

}  // namespace

// ---- the shared part ----

void BlockerDisplayModel::FindIcon(const char* path) { icon_ = RendererAt(ViewChild(path)); }

// Callers pass life - 1 without checking it. A life of 0 gives -1 and a life above the list runs
// past its end; both leave the current sprite in place. The key is remembered even when there is
// no icon to draw it on.
void BlockerDisplayModel::ShowSprite(int32_t index, SpriteRenderer* extra) {
  if (index < 0 || index >= static_cast<int32_t>(sprites_.size())) return;
  shownSprite_ = sprites_[static_cast<size_t>(index)];
  if (SpriteRenderer* renderer = icon_.get()) LoadSprite(renderer, shownSprite_);
  if (extra != nullptr) LoadSprite(extra, shownSprite_);
}

// A shake already running is left to finish, so quick hits do not stack shakes on one node.
// DoShake may give back nothing, and then no shake is remembered.
void BlockerDisplayModel::ShakeOnce(Transform& node, float duration, int32_t times, float strength, float direction) {
  if (shake_) return;
  shake_ = TweenUtils::DoShake(node, duration, times, strength, direction);
  if (!shake_) return;
  // Held weakly: a sequence whose own callback owned it would keep itself alive.
  std::weak_ptr<platform::Sequence> running = shake_;
  // The shake is forgotten when it ends, so that the next hit shakes again.
  shake_->OnComplete([this, running] {
    // Clears the member only if it still holds the sequence that ended, not one started since.
    if (shake_ == running.lock()) shake_.reset();
  });
}

// The member is emptied before the kill, so nothing reached from Kill can find the dying sequence
// in shake_. The false ends the shake without completing it.
void BlockerDisplayModel::KillShake() {
  if (platform::SequencePtr running = std::move(shake_)) running->Kill(false);
}

// The position in the parent's space with z dropped to 0, so effects start from the same depth
// whatever depth the piece has.
Vector3 BlockerDisplayModel::PieceAt() const {
  if (owner == nullptr) return Vector3::zero();
  const Vector3 at = owner->transform().localPosition();
  return {at.x, at.y, 0.0f};
}

// Takes its effect from the pool, through the virtual PlayBrokingEffect.
void BlockerDisplayModel::PieceEffect(const std::string& name) {
  if (owner != nullptr) PlayBrokingEffect(name, PieceAt(), owner->transform().parent());
}

// Goes through GemBrokeEffectBase, which is also given the depth kEffectZ.
void BlockerDisplayModel::CreatorEffect(const std::string& name) {
  if (owner != nullptr) GemBrokeEffectBase::CreateEffect(name, owner->transform().parent(), PieceAt(), kEffectZ);
}

// Makes a fresh copy of the template instead of using the pool and returns it, so that the caller
// can recolour it and break its parts. Null when there is no owner, template or copy.
SceneObject* BlockerDisplayModel::DirectEffect(const std::string& name) {
  if (owner == nullptr) return nullptr;
  const platform::Template* original = ViewAssets::LoadTemplate(ViewAssets::BreakEffectKey(name));
  SceneObject* copy = original != nullptr ? original->Instantiate() : nullptr;
  if (copy == nullptr) return nullptr;
  copy->transform().SetParent(owner->transform().parent(), false);
  copy->transform().set_localPosition(PieceAt());
  return copy;
}

void BlockerDisplayModel::Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

// ---- bell ----

std::string BellDisplayModel::BreakEffectFor(int32_t life) { return "BellItemBrokeEffect0" + std::to_string(life); }

void BellDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  shadow_ = RendererAt(ViewChild("shadow"));
  sprites_ = {SheetKey(kCaldron, "Items-basin-apple01"), SheetKey(kCaldron, "Items-basin-apple02")};
  // The shadow shows the same sprite as the icon, so both must be switched together, here and on a
  // hit.
  ShowSprite(0, shadow_.get());
  Listen(E::BeHit, [](BaseDisplayModel&) {});
  Listen(E::ReachTween, [](BaseDisplayModel& view) { static_cast<BellDisplayModel&>(view).OnReachTween(); });
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& view, int32_t life) { static_cast<BellDisplayModel&>(view).OnLifeChange(life); });
}

// The first hit and later ones that leave a life all show the second sprite. On the last life the
// whole piece is switched off, yet the effect still shows because it lies under the piece's
// parent.
void BellDisplayModel::OnLifeChange(int32_t life) {
  if (owner == nullptr) return;
  if (life <= 0) {
    owner->sceneObject().SetActive(false);
  } else {
    ShowSprite(1, shadow_.get());
    if (SpriteRenderer* renderer = icon_.get()) ShakeOnce(renderer->transform(), 1.0f, 5, 3.0f, 1.0f);
  }
  Sound("apple");
  // The name comes from the piece's own life and not from the event's value: a life of 1 gives
  // "BellItemBrokeEffect01".
  lastEffect_ = BreakEffectFor(owner->life());
  PieceEffect(lastEffect_);
}

void BellDisplayModel::OnReachTween() {
  SpriteRenderer* renderer = icon_.get();
  if (renderer == nullptr) return;
  if (squash_) squash_->Kill(false);
  const float rate = Const::gemRunRate;
  const Vector3 scale = renderer->transform().localScale();
  const Vector2 anchor(0.5f, 0.0f);
  squash_ = TweenUtils::DoSequence(
      {TweenUtils::DoScale(*renderer, anchor, {scale.x * 1.1f, scale.y * 0.96f}, 0.066f * rate, {0.0f, -0.03f}),
       TweenUtils::DoScale(*renderer, anchor, {scale.x * 1.05f, scale.y * 0.95f}, 0.033f * rate, {0.0f, 0.0f}),
       TweenUtils::DoScale(*renderer, anchor, {scale.x, scale.y}, 0.066f * rate, {0.0f, 0.03f})});
  if (!squash_) return;
  // The same weak handle as in ShakeOnce: the end of an older squash must not clear a newer one.
  std::weak_ptr<platform::Sequence> running = squash_;
  squash_->OnComplete([this, running] {
    if (squash_ == running.lock()) squash_.reset();
  });
}

void BellDisplayModel::OnDispose() {
  BaseDisplayModel::OnDispose();
  // Ends a shake left over from an earlier hit, so it does not go on moving an icon that is no
  // longer shown.
  KillShake();
}

// ---- biscuit ----

void BiscuitDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  sprites_ = {SheetKey(kNormal, "Items-RockItem-rock_0"), SheetKey(kNormal, "Items-RockItem-rock_1")};
  // A life of 2 shows rock_1 and a life of 1 shows rock_0; the numbers in the sheet count from
  // zero.
  if (owner != nullptr) ShowSprite(owner->life() - 1);
  set_GemBrokeEffectKey("RockItemBrokenEffect1");
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<BiscuitDisplayModel&>(view).OnLifeChange(life);
  });
}

void BiscuitDisplayModel::OnLifeChange(int32_t life) {
  if (life > 0) {
    // The hit that leaves the last life changes the sprite without a shake.
    if (life != 1)
      if (SpriteRenderer* renderer = icon_.get()) ShakeOnce(renderer->transform(), 1.0f, 5, 3.0f, 1.0f);
    ShowSprite(life - 1);
  }
  // Runs for every change, the last one included; the effect under the key set in DoInit belongs
  // to the disposal.
  CreatorEffect("RockItemBrokenEffect0");
}

// ---- box ----

void BoxDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  SetActive(ViewChild("shadow"), true);
  // Four looks, box_0 to box_3, for lives 1 to 4.
  for (int32_t i = 0; i < 4; ++i) sprites_.push_back(SheetKey(kNormal, "Items-BoxItem-box_" + std::to_string(i)));
  if (owner != nullptr) ShowSprite(owner->life() - 1);
  set_GemBrokeEffectKey("BoxItemBrokeEffect4");
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& view, int32_t life) { static_cast<BoxDisplayModel&>(view).OnLifeChange(life); });
}

void BoxDisplayModel::OnLifeChange(int32_t life) {
  if (owner == nullptr) return;
  // The last life makes no effect here: the final one comes from the base OnDispose by the key set
  // in DoInit.
  if (life <= 0) {
    owner->sceneObject().SetActive(false);
    Sound("woodboxbroken");
    return;
  }
  ShowSprite(life - 1);
  // The number is the life that remains, so going from 4 to 3 shows "BoxItemBrokeEffect3".
  if (SceneObject* effect = DirectEffect("BoxItemBrokeEffect" + std::to_string(life))) {
    // The scheme is switched before the parts break off, so they already have their colours when
    // they start to move.
    if (auto* replace = effect->GetComponent<GemReplaceEffectBase>()) replace->SwitchScheme(kBoxScheme);
    for (BrokenComBase* part : effect->GetComponentsInChildren<BrokenComBase>(true)) part->BrokenNow();
  }
  Sound("muban");
  if (platform::ClipAnimation* seatAnimation = GetAni()) seatAnimation->Play("ShakeAni");
}

// ---- colour box ----

int32_t ColorBoxDisplayModel::SpriteNumber(int32_t tileId, int32_t life) { return tileId % 10 + 70 + 10 * life; }

// Only the last digit of the tile id counts, and the mapping is not one to one by number: tile 23
// ends in 3 and gets scheme 4. Digits 0 and 6 to 9 are logged as an error and give 0, which
// callers pass on as it is.
int32_t ColorBoxDisplayModel::ColorScheme(int32_t tileId) {
  switch (tileId % 10) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 5;
    case 5: return 3;
    default: platform::Log::Error(std::string(ObstaclesTexts::WrongColor)); return 0;
  }
}

void ColorBoxDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  if (owner == nullptr) return;
  // The list is as long as the life at binding. Tile 13 with 2 lives loads numbers 83 and 93, so
  // entry life - 1 is again the look for that life.
  const int32_t tile = owner->tiledId();
  for (int32_t life = 1; life <= owner->life(); ++life)
    sprites_.push_back(SheetKey("ColorBox", "Items-ColorBox_" + std::to_string(SpriteNumber(tile, life))));
  ShowSprite(owner->life() - 1);
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<ColorBoxDisplayModel&>(view).OnLifeChange(life);
  });
}

void ColorBoxDisplayModel::OnLifeChange(int32_t life) {
  if (owner == nullptr) return;
  if (life <= 0) {
    owner->sceneObject().SetActive(false);
    return;
  }
  ShowSprite(life - 1);
  if (SceneObject* effect = DirectEffect("BoxItemBrokeEffect" + std::to_string(life))) {
    // Here the parts break only when the effect can be recoloured; the plain box breaks them
    // either way.
    if (auto* replace = effect->GetComponent<GemReplaceEffectBase>()) {
      replace->SwitchScheme(ColorScheme(owner->tiledId()));
      for (BrokenComBase* part : effect->GetComponentsInChildren<BrokenComBase>(true)) part->BrokenNow();
    }
  }
}

// Replaces the base version because the final effect has to be recoloured by the tile, which a key
// alone cannot express. The base is not called, so the view is hidden here.
void ColorBoxDisplayModel::OnDispose() {
  if (owner == nullptr) return;
  if (auto* replace = GemReplaceEffectBase::CreateEffect("BoxItemBrokeEffect4", owner->transform().parent(), PieceAt(),
                                                         kEffectZ))
    replace->SwitchScheme(ColorScheme(owner->tiledId()));
  HideGemstoneObjActive();
}

// ---- crystal vase and bucket ----

void CrystalVaseDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  // Vase and bucket share one template with two shadows. This view starts with the vase's on and
  // the bucket's off, and sets both so that a reused view object does not keep an older choice.
  SetActive(ViewChild("CrystalVaseShadow"), true);
  SetActive(ViewChild("BucketShadow"), false);
  sprites_ = {SheetKey(kNormal, "Items-VaseItem-vase_0"), SheetKey(kNormal, "Items-VaseItem-vase_1")};
  if (owner != nullptr) ShowSprite(owner->life() - 1);
  set_GemBrokeEffectKey("CrystalVaseItemBrokeEffect0");
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<CrystalVaseDisplayModel&>(view).OnLifeChange(life);
  });
}

void CrystalVaseDisplayModel::OnLifeChange(int32_t life) {
  if (owner == nullptr) return;
  if (life > 0) {
    ShowSprite(life - 1);
    // The piece's type decides which effect a hit shows; only the vase also shakes by clip.
    if (owner->gemstoneType() == Const::GemstoneType::Bucket) {
      PieceEffect("BuckeItemBrokeEffect0");
    } else {
      PieceEffect("CrystalVaseItemBrokeEffect0");
      if (platform::ClipAnimation* animation = GetAni()) animation->Play("effect_gem_1_vibrate");
    }
  }
  // Also sounds on the last life, when the sprite stays and the break effect is left to the
  // disposal.
  Sound("taoposui");
}

// ---- egg ----

void EggDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  set_GemBrokeEffectKey("EggBrokeEffect");
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& view, int32_t life) { static_cast<EggDisplayModel&>(view).OnLifeChange(life); });
}

void EggDisplayModel::OnLifeChange(int32_t life) {
  // Only the end of the last life has a look; hits before it change nothing on screen.
  if (life > 0 || owner == nullptr) return;
  owner->sceneObject().SetActive(false);
  Sound("eggbroken");
}

// ---- flower pot ----

void FlowerPotDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<FlowerPotDisplayModel&>(view).OnLifeChange(life);
  });
}

void FlowerPotDisplayModel::OnLifeChange(int32_t life) {
  if (life <= 0 || owner == nullptr) return;
  PlayAnimatorAni("FlowerPotBloomAni");
  // The callback comes 0.4 s later, when the piece may be gone. It therefore holds a Ref to the
  // piece instead of this and asks the piece for its view again, checking that it is still a
  // flower pot's.
  const platform::Ref<Gemstone> piece(owner);
  owner->WaitTime(0.4f, [piece] {
    if (auto* view = piece ? dynamic_cast<FlowerPotDisplayModel*>(piece->DisplayModel()) : nullptr)
      view->PieceEffect("FlowerBrokeEffect0");
  });
  Sound("leafbroken");
}

// Uses a fixed effect in place of the base's key, and must hide the view itself as the base is not
// called. The effect sits beside the piece, so hiding does not take it away.
void FlowerPotDisplayModel::OnDispose() {
  PieceEffect("FlowerBrokeEffect1");
  HideGemstoneObjActive();
}

// ---- gift chest ----

void GiftChestDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen(E::BeHit, [](BaseDisplayModel&) {});
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<GiftChestDisplayModel&>(view).OnLifeChange(life);
  });
}

void GiftChestDisplayModel::OnLifeChange(int32_t life) {
  // Lives 2 and 1 pair an effect with an animator state, 0 has the effect alone. Any other value
  // returns before the sound, so it stays silent.
  switch (life) {
    case 2:
      PieceEffect("GiftChestOutCoinEffect");
      PlayAnimatorAni("GiftChestLife2HitAni");
      break;
    case 1:
      PieceEffect("GiftPackBrokeEffect01");
      PlayAnimatorAni("GiftChestLif1HitAni");
      break;
    case 0: PieceEffect("GiftPackBrokeEffect02"); break;
    default: return;
  }
  Sound("openpaperbox");
}

// ---- jadeite ----

void JadeiteDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon("Soap/icon");
  if (owner == nullptr) return;
  // One sprite per life the piece starts with: a life of 3 loads duck_state_1 to duck_state_3. The
  // list keeps this length, and EntryFor uses it with the current life to pick the entry.
  for (int32_t state = 1; state <= owner->life(); ++state)
    sprites_.push_back(SheetKey("Soap", "duck_state_" + std::to_string(state)));
  ShowSprite(EntryFor(static_cast<int32_t>(sprites_.size()), owner->life()));
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<JadeiteDisplayModel&>(view).OnLifeChange(life);
  });
}

void JadeiteDisplayModel::OnLifeChange(int32_t life) {
  if (life <= 0 || owner == nullptr) return;
  ShowSprite(EntryFor(static_cast<int32_t>(sprites_.size()), life));
  PlayAnimatorAni("JadeiteHitAni");
  // Shakes the whole piece, where the bell and the biscuit shake only their icon.
  ShakeOnce(owner->transform(), 0.33f, 5, 20.0f, 1.0f);
}

// ---- owl statue ----

void MelsonDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  FindIcon();
  for (int32_t i = 0; i < 3; ++i)
    sprites_.push_back(SheetKey(kNormal, "Items-OwlStatueItem-owl_statue_" + std::to_string(i)));
  if (owner != nullptr) ShowSprite(owner->life() - 1);
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<MelsonDisplayModel&>(view).OnLifeChange(life);
  });
}

void MelsonDisplayModel::OnLifeChange(int32_t life) {
  if (owner == nullptr) return;
  if (life <= 0) {
    owner->sceneObject().SetActive(false);
    Sound("stonebroken");
  } else {
    ShowSprite(life - 1);
  }
  // Made for every change, the last included. It does not depend on the piece being active,
  // because it is placed under the piece's parent.
  CreatorEffect("MelsonItemBrokeEffect0");
}

// ---- package ----

void PackageDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  const auto* package = dynamic_cast<const PackageItemModel*>(owner);
  // The starting look is read from the model, since the event only reports later changes. An owner
  // that is not a package shows as on.
  OnStateChange(package != nullptr ? package->isON : true);
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<PackageDisplayModel&>(view).OnLifeChange(life);
  });
  Listen<bool>(E::PackageStateChange,
               [](BaseDisplayModel& view, bool on) { static_cast<PackageDisplayModel&>(view).OnStateChange(on); });
}

void PackageDisplayModel::OnLifeChange(int32_t life) {
  // Hits that leave a life have no look here; the on and off states come through
  // PackageStateChange instead.
  if (life > 0) return;
  PieceEffect("PackageBrokeEffect01");
  Sound("steelboxbroken");
}

void PackageDisplayModel::OnStateChange(bool on) {
  // A disposed package keeps its last look: a late state change must not restart its animation or
  // switch the bow nodes.
  if (owner == nullptr || owner->isDispose()) return;
  showsOn_ = on;
  SetActive(ViewChild("BowTie/on"), on);
  SetActive(ViewChild("BowTie/off"), !on);
  PlayAnimatorAni(on ? "PackageOnAni" : "PackageOffAni");
}

// ---- scallop ----

std::string ScallopDisplayModel::HitStateFor(int32_t life) { return "oysterhit" + std::to_string(3 - life) + "Ani"; }

void ScallopDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<ScallopDisplayModel&>(view).OnLifeChange(life);
  });
}

void ScallopDisplayModel::OnLifeChange(int32_t life) {
  if (life <= 0) return;
  // The state number counts hits from three lives: a life of 2 plays "oysterhit1Ani" and a life of
  // 1 plays "oysterhit2Ani".
  PlayAnimatorAni(HitStateFor(life));
  Sound("shellbroken");
}

// The last life is shown here and not in OnLifeChange, which ignores 0. The base is not called, so
// the view is hidden at the end.
void ScallopDisplayModel::OnDispose() {
  Sound("shellbroken");
  CreatorEffect("ScallopBrokeEffect0");
  HideGemstoneObjActive();
}

// ---- registration ----

void RegisterBlockerViews() {
  namespace T = ObstaclesTexts;
  // Each factory makes a new view per call and hands over its ownership, so pieces never share a
  // view or its state.
  ObstacleViews::Register(T::BellDisplayModel, [] { return std::make_unique<BellDisplayModel>(); });
  ObstacleViews::Register(T::BiscuitDisplayModel, [] { return std::make_unique<BiscuitDisplayModel>(); });
  ObstacleViews::Register(T::BoxDisplayModel, [] { return std::make_unique<BoxDisplayModel>(); });
  ObstacleViews::Register(T::ColorBoxDisplayModel, [] { return std::make_unique<ColorBoxDisplayModel>(); });
  ObstacleViews::Register(T::CrystalVaseDisplayModel, [] { return std::make_unique<CrystalVaseDisplayModel>(); });
  ObstacleViews::Register(T::EggDisplayModel, [] { return std::make_unique<EggDisplayModel>(); });
  ObstacleViews::Register(T::FlowerPotDisplayModel, [] { return std::make_unique<FlowerPotDisplayModel>(); });
  ObstacleViews::Register(T::GiftChestDisplayModel, [] { return std::make_unique<GiftChestDisplayModel>(); });
  ObstacleViews::Register(T::JadeiteDisplayModel, [] { return std::make_unique<JadeiteDisplayModel>(); });
  ObstacleViews::Register(T::MelsonDisplayModel, [] { return std::make_unique<MelsonDisplayModel>(); });
  ObstacleViews::Register(T::PackageDisplayModel, [] { return std::make_unique<PackageDisplayModel>(); });
  ObstacleViews::Register(T::ScallopDisplayModel, [] { return std::make_unique<ScallopDisplayModel>(); });
  ObstacleViews::Register(T::SnailDisplayModel, [] { return std::make_unique<SnailDisplayModel>(); });
  // Lets code that knows only IDisplayModel set the break key. The cast skips views not built on
  // BaseDisplayModel, and a key set after DoInit replaces the one chosen there.
  ObstacleViews::SetBreakKeySetter([](IDisplayModel& view, const std::string& key) {
    if (auto* base = dynamic_cast<BaseDisplayModel*>(&view)) base->set_GemBrokeEffectKey(key);
  });
}

}  // namespace Vantor
