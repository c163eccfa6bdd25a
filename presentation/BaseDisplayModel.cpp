// The display model base: binding to its piece, the piece's events, hiding and ending.

#include "presentation/BaseDisplayModel.h"

#include "assets/DataManager.h"
#include "assets/GlobalDefine.h"
#include "assets/MechanismDataConfig.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/AutoDestoy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/AddressableSpriteCacheManager.h"
#include "presentation/BrokenComBase.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/PresentationTexts.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
namespace Texts = PresentationTexts;

namespace {

// A spawner's new gem glows this long.
constexpr float kNewStoneEffectTime = 0.9f;
// Break effects lie just in front of the piece.
constexpr float kBreakEffectZ = -0.1f;

// Empties the caller's handle too, so a second call on the same handle does nothing.
void KillTween(platform::TweenPtr& tween) {
  if (tween) tween->Kill(false);
  tween.reset();
}

}  // namespace

BaseDisplayModel::BaseDisplayModel() : alive_(std::make_shared<BaseDisplayModel*>(this)) {}

BaseDisplayModel::~BaseDisplayModel() = default;

// Dereferences owner without a test, so it may be called only once Init has bound a piece.
GemstoneEvent& BaseDisplayModel::OwnerEvents() const { return owner->Event(); }

// Binds the view to its piece: looks up the nodes the piece already has, reuses or copies the view
// object, reads the shake setting, and calls DoInit last, so that the listeners start on a view
// that is fully bound. With a null piece it stops after storing owner. With an empty template name
// or key no view object is looked for or made, but the rest still runs.
void BaseDisplayModel::Init(Gemstone* gemstone, const std::string& templateName, const std::string& templateKey) {
  owner = gemstone;
  if (owner == nullptr) return;
  root = &owner->sceneObject();
  Transform* seatNode = owner->transform().Find(Texts::SeatNode);
  seat = seatNode != nullptr ? &seatNode->sceneObject() : nullptr;
  shakeAnimation = seatNode != nullptr ? seatNode->sceneObject().GetComponent<platform::ClipAnimation>() : nullptr;
  Ani = owner->GetComponent<platform::ClipAnimation>();
  // GetSpite and LoadSprite file sprites under this key and Clear releases by it, so it has to
  // stay the same in between.
  spriteAssetKey = platform::Format(Texts::SpriteAssetKey, owner->InstanceId());

  if (!templateName.empty() && !templateKey.empty()) {
    // The search goes by the name that a copy is given below and looks under the seat node. A view
    // object that was renamed or moved elsewhere would not be found, and the piece would get a
    // second copy.
    if (Transform* reused = FindItemNode(templateName)) {
      // A pooled piece keeps its view object: no copy, no load.
      reused->sceneObject().SetActive(true);
      gemstoneObj = &reused->sceneObject();
    } else if (const platform::Template* original = ViewAssets::LoadTemplate(templateKey)) {
      addressableGo = original;
      if (SceneObject* copy = original->Instantiate()) {
        copy->set_name(templateName);
        gemstoneObj = copy;
      }
    }
    if (SceneObject* view = gemstoneObj.get()) {
      // A piece without a seat node carries its view object directly.
      Transform* under = seatNode != nullptr ? seatNode : &owner->transform();
      view->transform().SetParent(under, false);
      // Position and scale are set for a reused view object as well, since an earlier animation
      // may have left them changed.
      view->transform().set_localPosition(Vector3::zero());
      view->transform().set_localScale(Vector3::one());
    }
  }

  // Reset first, so that a view bound again does not keep the setting of its former piece when the
  // table or the row is absent.
  useCommonShake = false;
  if (const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig())
    if (const MechanismData* row = mechanism->GetDataByGemstoneType(static_cast<int32_t>(owner->gemstoneType())))
      useCommonShake = row->shake > 0;
  DoInit();
}

void BaseDisplayModel::DoInit() {
  using E = GemstoneEventType;
  // The handlers capture nothing and receive the view as an argument, so none of them keeps a
  // pointer to the view itself. Of the events here only SwipeBlock carries a value, the swipe's
  // direction type.
  Listen(E::StartFall, [](BaseDisplayModel& view) { view.OnStartToFall(); });
  Listen(E::StopFall, [](BaseDisplayModel& view) { view.OnStopToFall(); });
  Listen(E::Dispose, [](BaseDisplayModel& view) { view.OnDispose(); });
  Listen(E::BuletGiftAdd, [](BaseDisplayModel& view) { view.OnBuletGiftAdd(); });
  Listen(E::WizardHatNewStone, [](BaseDisplayModel& view) { view.OnWizardHatNewStone(); });
  Listen(E::TouchEnd, [](BaseDisplayModel& view) { view.onTouchEnd(); });
  Listen(E::TouchStart, [](BaseDisplayModel& view) { view.onTouchStart(); });
  Listen<Const::SwipeType>(E::SwipeBlock,
                           [](BaseDisplayModel& view, Const::SwipeType swipe) { view.OnShowBlockMove(swipe); });
}

void BaseDisplayModel::OnStopToFall() {
  if (owner == nullptr) return;
  // The data model has the last word on where the piece rests: whatever offset the fall left is
  // overwritten before the rebound plays on the seat node.
  owner->transform().set_localPosition(owner->DataModel().LocalPosition());
  if (platform::ClipAnimation* shake = shakeAnimation.get()) shake->Restart(Texts::DropRebound);
}

void BaseDisplayModel::OnDispose() {
  // Without an effect key the view is not hidden either; this handler then does nothing at all.
  if (owner == nullptr || gemBrokeEffectKey.empty()) return;
  const Vector3 at = owner->transform().localPosition();
  // The effect gets the piece's parent, not the piece, so it does not hang on an object that is
  // about to go. The piece's own z is dropped and the depth is passed separately.
  GemBrokeEffectBase::CreateEffect(gemBrokeEffectKey, owner->transform().parent(), {at.x, at.y, 0.0f}, kBreakEffectZ);
  HideGemstoneObjActive();
}

void BaseDisplayModel::OnBuletGiftAdd() {
  if (owner != nullptr) PlayNormalEffect(std::string(Texts::EnterEffect), Vector3::zero(), &owner->transform());
}

void BaseDisplayModel::OnWizardHatNewStone() {
  if (owner == nullptr) return;
  const platform::Template* original =
      ViewAssets::LoadTemplate(ViewAssets::EffectKey(std::string(Texts::SpawnerNewStoneEffect)));
  SceneObject* copy = original != nullptr ? original->Instantiate() : nullptr;
  if (copy == nullptr) return;
  copy->transform().SetParent(&owner->transform(), true);
  copy->transform().set_localPosition(Vector3::zero());
  // The glow ends by its own auto-destroy; a template without one would leave a copy behind for every gem,
  // so it gets one.
  auto* ending = copy->GetComponent<AutoDestoyBase>();
  if (ending == nullptr) ending = copy->AddComponent<AutoDestoy>();
  // Set on an ending the template brought along as well, so the glow lasts 0.9 seconds in both
  // cases.
  ending->time = kNewStoneEffectTime;
}

void BaseDisplayModel::ShowGemstoneObjActive() {
  if (SceneObject* view = gemstoneObj.get()) view->SetActive(true);
}

// Switches off the touch collider along with the view object. ShowGemstoneObjActive turns on only
// the view object, so the collider has to be switched on separately when the piece is used again.
void BaseDisplayModel::HideGemstoneObjActive() {
  if (owner != nullptr)
    if (Transform* collider = owner->transform().Find(Texts::TouchColliderNode);
        collider != nullptr && collider->sceneObject().activeSelf())
      collider->sceneObject().SetActive(false);
  if (SceneObject* view = gemstoneObj.get()) view->SetActive(false);
}

// Hides the view object and the seat and drops the light effect before OnDestroy runs, so that
// hook finds the view already out of sight. Sprites and tweens are not let go here; Clear does
// that.
void BaseDisplayModel::Destory() {
  HideGemstoneObjActive();
  if (SceneObject* node = seat.get()) node->SetActive(false);
  DisposeLightEffect();
  OnDestroy();
}

// Lets go of what the view took, but leaves owner and the nodes bound. Calling it again does no
// harm: the key then holds no sprites and the tween handles are empty.
void BaseDisplayModel::Clear() {
  if (!spriteAssetKey.empty()) AddressableSpriteCacheManager::Instance().Release(spriteAssetKey);
  addressableGo = nullptr;
  KillTween(reachTween);
  KillTween(fallScaleTween);
  KillTween(fallMoveTween);
  // The three handles above cover only the tweens the view stored. Killing by transform also
  // reaches tweens started on the piece, the view object or the seat without a handle, which could
  // otherwise go on moving a node that is in use again.
  if (owner != nullptr) platform::TweenManager::Kill(owner->transform(), false);
  if (SceneObject* view = gemstoneObj.get()) platform::TweenManager::Kill(view->transform(), false);
  if (SceneObject* node = seat.get()) platform::TweenManager::Kill(node->transform(), false);
}

SceneObject* BaseDisplayModel::getGemstoneObj() const { return gemstoneObj.get(); }
SceneObject* BaseDisplayModel::Seat() const { return seat.get(); }
platform::ClipAnimation* BaseDisplayModel::GetAni() const { return Ani.get(); }
platform::ClipAnimation* BaseDisplayModel::ShakeAnimation() const { return shakeAnimation.get(); }
SceneObject* BaseDisplayModel::LightEffect() const { return lightEffect.get(); }

Transform* BaseDisplayModel::ViewChild(std::string_view path) const {
  SceneObject* view = gemstoneObj.get();
  return view != nullptr ? view->transform().Find(path) : nullptr;
}

Transform* BaseDisplayModel::FindItemNode(const std::string& nodeName) const {
  if (owner == nullptr) return nullptr;
  return owner->transform().Find(std::string(Texts::SeatNode) + "/" + nodeName);
}

platform::Sprite* BaseDisplayModel::GetSpite(const std::string& resPath) {
  // Always goes through the view's own key: a sprite taken under another key would stay held after
  // Clear.
  return AddressableSpriteCacheManager::Instance().GetSpite(resPath, spriteAssetKey);
}

void BaseDisplayModel::LoadSprite(platform::SpriteRenderer* renderer, const std::string& resPath) {
  AddressableSpriteCacheManager::Instance().LoadSprite(renderer, resPath, spriteAssetKey);
}

void BaseDisplayModel::TriggerBrokComponent() {
  if (owner == nullptr) return;
  for (BrokenComBase* part : owner->sceneObject().GetComponentsInChildren<BrokenComBase>(true)) part->BrokenNow();
}

Vector3 BaseDisplayModel::GetItemCenterLocalPos(int32_t width, int32_t height) {
  // The offset from the centre of the first cell to the middle of a block of width × height cells.
  // A 1 × 1 item gives zero; a 2 × 3 item gives half a GridSize in x and one whole GridSize in y.
  return {static_cast<float>(width - 1) * 0.5f * GlobalDefine::GridSize,
          static_cast<float>(height - 1) * 0.5f * GlobalDefine::GridSize, 0.0f};
}

void BaseDisplayModel::PlayAnimatorAni(const std::string& aniNmae) {
  // The animator is looked up on first use and kept; as long as none is found, each call looks
  // again.
  if (!gemAnimator)
    if (SceneObject* view = gemstoneObj.get()) gemAnimator = view->GetComponent<platform::Animator>();
  platform::Animator* animator = gemAnimator.get();
  if (animator == nullptr) return;
  // A state that is already current is not started again, so repeated calls let the running
  // animation go on instead of throwing it back to its beginning.
  if (animator->GetCurrentStateName(0) != aniNmae) animator->Play(aniNmae, 0);
}

}  // namespace Vantor
