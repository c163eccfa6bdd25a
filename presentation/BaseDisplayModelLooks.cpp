// The display model base: the looks the board asks for (hints, taps, blocked swipes, the light-sphere hit,
// the spawn pop), sort layers and masks, and effects.

#include <array>
#include <cstdlib>
#include <utility>

#include "assets/Const.h"
#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/EffectsPool.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using platform::Color;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using Swipe = Const::SwipeType;
using GT = Const::GemstoneType;
namespace Texts = PresentationTexts;

namespace {

constexpr float kBreakEffectZ = -0.1f;
constexpr float kGlowTime = 0.3f;
// Every channel lies above 1, so tinting by it lifts a sprite past its plain white look; AniEvent
// tweens up to it and back to white.
const Color kGlow{1.08f, 1.08f, 1.08f, 1.08f};
constexpr float kSpawnEffectDelay = 0.3f;

/// "#rrggbb" as a colour, alpha full.
Color Hex(std::string_view text) {
  // The substr(1) drops the leading "#", so the text must hold at least that one character. The
  // copy to std::string gives strtoul a terminated string, which a string_view does not promise.
  // Text that is not hexadecimal parses as 0 and gives black.
  const unsigned long value = std::strtoul(std::string(text.substr(1)).c_str(), nullptr, 16);
  // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7. "#088fff" gives 8, 143 and 255,
  // so about 0.03, 0.56 and 1.0.
  return Color(static_cast<float>((value >> 16) & 0xff) / 255.0f, static_cast<float>((value >> 8) & 0xff) / 255.0f,
               static_cast<float>(value & 0xff) / 255.0f, 1.0f);
}

/// The end colour of the light sphere's break of a gem type; white for types without a colour of their own.
Color LightSphereBreakColor(GT type) {
  switch (type) {
    case GT::Blue: return Hex("#088fff");
    case GT::Green: return Hex("#27dc0e");
    case GT::Red: return Hex("#eb1e0e");
    case GT::Pink: return Hex("#ff1fff");
    case GT::Yellow: return Hex("#ffd6f0");
    default: return Hex("#ffffff");
  }
}

// None leaves the switch and gets a clip of its own, so OnShowHint(None) still stops the running
// clip and plays another.
std::string_view HintClip(Swipe swipe) {
  switch (swipe) {
    case Swipe::BottomToTop: return Texts::HintUp;
    case Swipe::TopToBottom: return Texts::HintDown;
    case Swipe::RightToLeft: return Texts::HintLift;
    case Swipe::LeftToRight: return Texts::HintRight;
    case Swipe::None: break;
  }
  return Texts::HintNone;
}

// None yields an empty name, which is no clip to play; OnShowBlockMove turns None away before it
// asks.
std::string_view BlockClip(Swipe swipe) {
  switch (swipe) {
    case Swipe::BottomToTop: return Texts::BlockUp;
    case Swipe::TopToBottom: return Texts::BlockDown;
    case Swipe::RightToLeft: return Texts::BlockLeft;
    case Swipe::LeftToRight: return Texts::BlockRight;
    case Swipe::None: break;
  }
  return {};
}

// The stop comes first so that asking twice for the same clip goes through a fresh start instead
// of meeting the run still in progress.
void Replay(platform::ClipAnimation& clips, std::string_view name) {
  clips.Stop();
  clips.Play(name);
}

}  // namespace

// The tap look gives way to a hint: any direction left in curSwpieType blocks it. OnDisableHint
// does not reset that field, so the block lasts beyond the end of the hint's clip. The vibration
// follows the clip's conditions, so a piece without clips or without the common shake gives none.
void BaseDisplayModel::onTouchEnd() {
  platform::ClipAnimation* clips = Ani.get();
  if (clips == nullptr || !useCommonShake || curSwpieType != Swipe::None) return;
  Replay(*clips, Texts::TapVibrate);
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
}

// Shares the clip component with the hint and the tap, so it cuts either of them short. It does
// not touch curSwpieType: a blocked swipe does not count as a hint.
void BaseDisplayModel::OnShowBlockMove(Swipe swipe) {
  platform::ClipAnimation* clips = Ani.get();
  if (swipe == Swipe::None || clips == nullptr) return;
  Replay(*clips, BlockClip(swipe));
}

// The direction is recorded only once clips are known to exist, so a view without clips never
// counts as hinted.
void BaseDisplayModel::OnShowHint(Swipe swipe) {
  platform::ClipAnimation* clips = Ani.get();
  if (clips == nullptr) return;
  curSwpieType = swipe;
  Replay(*clips, HintClip(swipe));
}

// The stopped clip may leave the nodes it moves anywhere along its path, so the seat and the view
// object are both put back to zero after the stop. In the other order the clip could still move
// them. Without a view object the whole call is skipped, the stop included.
void BaseDisplayModel::OnDisableHint() {
  SceneObject* view = gemstoneObj.get();
  if (view == nullptr) return;
  if (platform::ClipAnimation* clips = Ani.get()) clips->Stop();
  if (SceneObject* node = seat.get()) node->transform().set_localPosition(Vector3::zero());
  view->transform().set_localPosition(Vector3::zero());
}

void BaseDisplayModel::AniEvent(int32_t value) {
  (void)value;
  Transform* icon = ViewChild(Texts::IconNode);
  auto* renderer = icon != nullptr ? icon->sceneObject().GetComponent<platform::SpriteRenderer>() : nullptr;
  if (renderer == nullptr) return;
  // The tween runs on after this call returns, so the lambdas hold a Ref and test it at each use.
  // Once the renderer is gone the getter answers white and the setter does nothing.
  const platform::Ref<platform::SpriteRenderer> ref(renderer);
  auto getter = [ref] { return ref ? ref->sharedMaterial().color() : Color::white(); };
  auto setter = [ref](const Color& c) {
    if (platform::SpriteRenderer* r = ref.get()) r->material().set_color(c);
  };
  platform::TweenDef def(kGlowTime);
  def.target = renderer;
  // Two steps of kGlowTime each, 0.6 s together. The second one ends at white and not at the
  // colour found at the start, so a tint set on the material before is not restored.
  platform::SequencePtr glow = platform::Tweens::NewSequence();
  glow->Append(platform::Tweens::To<Color>(getter, setter, kGlow, def));
  glow->Append(platform::Tweens::To<Color>(getter, setter, Color::white(), def));
}

// The hit has two parts: the effect and the clip for every piece with clips, then the lightning
// node for normal pieces only. DisposeLightEffect takes both the effect and the node away again.
void BaseDisplayModel::OnLightSphereHit() {
  platform::ClipAnimation* clips = Ani.get();
  if (clips == nullptr || owner == nullptr) return;
  // The effect hangs on the piece itself and therefore moves with it. The reference is kept for
  // DisposeLightEffect; it is null when the pool has no such effect, and the clip still plays.
  lightEffect = PlayNormalEffect(std::string(Texts::LightSphereHitEffect), Vector3::zero(), &owner->transform());
  clips->Play(Texts::LightSphereCombAni);
  if (!owner->isNormal()) return;
  Transform* lightning = ViewChild(Texts::LightningNode);
  if (lightning == nullptr) return;
  // The node is switched on before its sprite is looked up, so a lightning node without a sprite
  // renderer still shows.
  lightning->sceneObject().SetActive(true);
  auto* sprite = lightning->sceneObject().GetComponent<platform::SpriteRenderer>();
  if (sprite == nullptr) return;
  switch (owner->gemstoneType()) {
    case GT::Green: sprite->set_color(Color(100.0f / 255.0f, 1.0f, 97.0f / 255.0f, 1.0f)); break;
    case GT::Blue: sprite->set_color(Color(67.0f / 255.0f, 89.0f / 255.0f, 1.0f, 1.0f)); break;
    case GT::Red: sprite->set_color(Color(1.0f, 148.0f / 255.0f, 148.0f / 255.0f, 1.0f)); break;
    default: break;  // the other colours keep the template's tint
  }
}

// Undoes OnLightSphereHit under the same isNormal test. The reference is cleared at the end, so a
// second call finds no effect and only switches the lightning node off again.
void BaseDisplayModel::DisposeLightEffect() {
  if (owner != nullptr && owner->isNormal())
    if (Transform* lightning = ViewChild(Texts::LightningNode)) lightning->sceneObject().SetActive(false);
  if (SceneObject* effect = lightEffect.get()) {
    // Switched off first, then destroyed at once instead of being handed back to the pool.
    effect->SetActive(false);
    platform::DestroyImmediate(effect);
  }
  lightEffect = nullptr;
}

// With a starting scale of 1 the piece jumps to 6, holds it for 0.033, shrinks to 0.78 in 0.26,
// overshoots to 1.36 in 0.1 and settles at 1 in 0.066. That is 0.459 in all, times gemRunRate.
void BaseDisplayModel::showScaleTweenAnimate() {
  if (owner == nullptr) return;
  Transform& piece = owner->transform();
  // Read before the jump to six times the size. Every step is a multiple of this value, so the
  // last one lands on the scale the piece came with.
  const Vector3 s = piece.localScale();
  // The whole pop is drawn on another layer; the -1 leaves the sprites' orders alone, so that the
  // return to the normal layer has no order to undo.
  SetSortLayer(std::string(Texts::OutPropsLayer), -1);
  piece.set_localScale(s * 6.0f);
  const float rate = Const::gemRunRate;
  platform::SequencePtr pop = platform::Tweens::NewSequence();
  pop->Append(platform::Tweens::Scale(piece, s * 6.0f, 0.033f * rate));
  pop->Append(platform::Tweens::Scale(piece, s * 0.78f, 0.26f * rate));
  pop->Append(platform::Tweens::Scale(piece, s * 1.36f, 0.1f * rate));
  pop->Append(platform::Tweens::Scale(piece, s, 0.066f * rate));
  // The sequence and the timer can both fire after the view is gone. They hold the weak handle
  // instead of this and do nothing when it no longer locks.
  std::weak_ptr<BaseDisplayModel*> alive = alive_;
  pop->OnComplete([alive] {
    if (auto view = alive.lock()) (*view)->SetSortLayer(std::string(Texts::GemStoneLayer), -1);
  });
  // This delay is not scaled by gemRunRate, unlike the tweens. At a rate of 1 the effect appears
  // at 0.3 s, just after the shrink ends at 0.293 s.
  owner->WaitTime(kSpawnEffectDelay, [alive] {
    auto view = alive.lock();
    if (!view || (*view)->owner == nullptr) return;
    (*view)->PlayNormalEffect(std::string(Texts::EnterEffect), Vector3::zero(), &(*view)->owner->transform());
  });
}

// Calls with an order add up. Sprites at 2 and 3 raised by 10 go to 12 and 13, and a second call
// takes them to 22 and 23. Since -1 means "leave the order", this method cannot lower an order by
// exactly one.
void BaseDisplayModel::SetSortLayer(const std::string& layerName, int32_t sortOrder) {
  SceneObject* view = gemstoneObj.get();
  if (view == nullptr) return;
  for (platform::SpriteRenderer* renderer : view->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    if (!layerName.empty()) renderer->set_sortingLayerName(layerName);
    // The order is raised, not set: each sprite keeps its place within the template.
    if (sortOrder != -1) renderer->set_sortingOrder(renderer->sortingOrder() + sortOrder);
  }
}

void BaseDisplayModel::SetMeshRenderSortLayer(const std::string& layerName, int32_t sortOrder) {
  SceneObject* view = gemstoneObj.get();
  if (view == nullptr) return;
  for (platform::MeshRenderer* renderer : view->GetComponentsInChildren<platform::MeshRenderer>(true)) {
    // An empty name is an instruction here: it moves the renderer to layer 0, where SetSortLayer
    // would leave the layer as it was.
    if (layerName.empty())
      renderer->set_sortingLayerID(0);
    else
      renderer->set_sortingLayerName(layerName);
    // Raised as in SetSortLayer, so repeated calls accumulate here too.
    if (sortOrder != -1) renderer->set_sortingOrder(renderer->sortingOrder() + sortOrder);
  }
}

// The number is cast without a range check, so callers must pass a value of SpriteMaskInteraction.
// It reaches all the sprites found under the view object, while SetSpriteNotMask changes the icon
// alone.
void BaseDisplayModel::SetSpriteMask(int32_t interaction) {
  SceneObject* view = gemstoneObj.get();
  if (view == nullptr) return;
  for (platform::SpriteRenderer* renderer : view->GetComponentsInChildren<platform::SpriteRenderer>(true))
    renderer->set_maskInteraction(static_cast<platform::SpriteMaskInteraction>(interaction));
}

void BaseDisplayModel::SetSpriteNotMask() {
  if (Transform* icon = ViewChild(Texts::IconNode))
    if (auto* renderer = icon->sceneObject().GetComponent<platform::SpriteRenderer>())
      renderer->set_maskInteraction(platform::SpriteMaskInteraction::None);
}

void BaseDisplayModel::PlayEffect(GT gemstoneType, const std::string& effectName, Vector3 localPosition,
                                  Transform* pointNode) {
  // Without a node the effect becomes a sibling of the piece, so hiding the piece does not hide
  // it. The position is then read in the space of the piece's parent.
  Transform* parent = pointNode != nullptr ? pointNode : (owner != nullptr ? owner->transform().parent() : nullptr);
  GemBrokeEffectBase* effect = GemBrokeEffectBase::CreateEffect(effectName, parent, localPosition, kBreakEffectZ);
  // A missing effect also means no box sound, as the sound is chosen further down.
  if (effect == nullptr) return;
  // The type's set-up runs before setColor, so the light-sphere colours are the last ones applied.
  effect->init(gemstoneType);
  if (effectName == Texts::LightSphereBreakEffect)
    effect->setColor(Color::white(), LightSphereBreakColor(gemstoneType));
  // The name part may stand anywhere in the effect name, so all effects that contain it share this
  // sound.
  if (effectName.find(Texts::BoxBreakEffectPart) != std::string::npos)
    SoundFxManager::Instance().PlaySound(Texts::WoodBoxBroken);
}

SceneObject* BaseDisplayModel::PlayNormalEffect(const std::string& effectName, Vector3 localPosition,
                                                Transform* parentNode) {
  SceneObject* effect = EffectsPool::Instance()->LoadPropsEffect(effectName);
  if (effect == nullptr) return nullptr;
  Transform* parent = parentNode != nullptr ? parentNode : (owner != nullptr ? owner->transform().parent() : nullptr);
  // World rotation and scale stay; the position is the one asked for.
  effect->transform().SetParent(parent, true);
  // Set after the parenting: keeping the world pose makes SetParent recompute the local position,
  // which would overwrite a value set earlier.
  effect->transform().set_localPosition(localPosition);
  return effect;
}

SceneObject* BaseDisplayModel::PlayBrokingEffect(const std::string& effectName, Vector3 localPosition,
                                                 Transform* parentNode) {
  SceneObject* effect = EffectsPool::Instance()->LoadBrokineEffect(effectName);
  if (effect == nullptr) return nullptr;
  Transform* parent = parentNode != nullptr ? parentNode : (owner != nullptr ? owner->transform().parent() : nullptr);
  // Local values are kept here, so the effect takes on its parent's scale and rotation, unlike in
  // PlayNormalEffect.
  effect->transform().SetParent(parent, false);
  effect->transform().set_localPosition(localPosition);
  return effect;
}

}  // namespace Vantor
