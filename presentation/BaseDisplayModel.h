#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/Const.h"
#include "board/GemstoneEvent.h"
#include "board/IDisplayModel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Fwd.h"

namespace Vantor {

class Gemstone;

/// The view half of a board piece: a plain object its piece owns. It keeps the piece's view nodes (the seat
/// "item", the kind's view object under it, the clip animations of the piece and the seat), reacts to the
/// piece's own events (fall, landing, touch, blocked swipe, dispose, gifts) and offers the looks the board
/// asks for: hints, the light-sphere hit, the spawn pop, sort layers, masks, effects and sprites.
///
/// Every kind's view derives from it and overrides some of its fourteen operations (DoInit to
/// updateShadowPosition); a kind without a view of its own gets this one. A view that overrides DoInit calls
/// the base first. Missing nodes or clips make the looks that need them do nothing, silently: templates may
/// lack them. The view's listeners stay on the piece's bus for the piece's life, and do nothing once the
/// view itself is gone.
class BaseDisplayModel : public IDisplayModel {
 public:
  BaseDisplayModel();
  ~BaseDisplayModel() override;

  // ---- binding ----
  /// Binds the view to its piece: nodes and clip animations, the sprite key, the view object (reused from
  /// "item/<templateName>" on a pooled piece, else a copy of the template at `templateKey`), the common tap
  /// look from the mechanism table, then DoInit.
  void Init(Gemstone* gemstone, const std::string& templateName, const std::string& templateKey) override;

  // ---- the fourteen operations kinds override ----
  /// Subscribes the piece's events; an override calls the base first.
  virtual void DoInit();
  void UpdateFrame(float dt) override { (void)dt; }
  virtual void OnDestroy() {}
  virtual void onTouchStart() {}
  /// The common tap look.
  virtual void onTouchEnd();
  /// The landing snap and "DropRebound".
  virtual void OnStopToFall();
  virtual void OnStartToFall() {}
  /// The break effect by gemBrokeEffectKey, then hidden; nothing with an empty key.
  virtual void OnDispose();
  /// Every sprite renderer under the view object: the layer unless the name is empty, and unless the order is
  /// -1 the order is raised by it.
  void SetSortLayer(const std::string& layerName, int32_t sortOrder) override;
  /// A break effect with the piece type's materials (see the body for the light-sphere colours).
  void PlayEffect(Const::GemstoneType gemstoneType, const std::string& effectName, platform::Vector3 localPosition,
                  platform::Transform* pointNode) override;
  /// A pooled normal effect under the parent (the piece's parent when null), world rotation and scale kept.
  platform::SceneObject* PlayNormalEffect(const std::string& effectName, platform::Vector3 localPosition,
                                          platform::Transform* parentNode) override;
  /// A pooled break effect under the parent, local values kept.
  virtual platform::SceneObject* PlayBrokingEffect(const std::string& effectName, platform::Vector3 localPosition,
                                                   platform::Transform* parentNode);
  /// Plays the state on the view object's animator unless it is there already.
  void PlayAnimatorAni(const std::string& aniNmae) override;
  void updateShadowPosition(float posZ) override { (void)posZ; }

  // ---- looks the board asks for ----
  void OnShowHint(Const::SwipeType swipe) override;
  /// Stops the hint and puts the seat and the view object back at local zero; the hinted direction stays.
  void OnDisableHint() override;
  /// A short glow of the icon's material.
  void AniEvent(int32_t value) override;
  void OnLightSphereHit() override;
  void DisposeLightEffect() override;
  /// The pop of an item put on the board by a reward.
  void showScaleTweenAnimate() override;
  void SetSpriteMask(int32_t interaction) override;
  /// As SetSortLayer for mesh renderers, the layer set even when the name is empty (Default).
  void SetMeshRenderSortLayer(const std::string& layerName, int32_t sortOrder) override;
  /// The icon ignores sprite masks.
  void SetSpriteNotMask();
  /// Every broken-off part under the piece breaks off now.
  void TriggerBrokComponent();

  // ---- the piece's own events ----
  /// A blocked swipe's look in its direction; nothing for None.
  void OnShowBlockMove(Const::SwipeType swipe);
  /// An item placed by the butler's gift at level start.
  void OnBuletGiftAdd();
  /// A gem made by a spawner.
  void OnWizardHatNewStone();

  // ---- hiding and ending ----
  void ShowGemstoneObjActive();
  /// Touches off (the touch collider deactivated), then the view object hidden.
  void HideGemstoneObjActive() override;
  /// The piece leaves the board: hidden, seat off, light effect gone, then OnDestroy.
  void Destory() override;
  /// The piece is destroyed: sprites released, template forgotten, tweens killed without completing.
  void Clear() override;

  // ---- other operations ----
  Gemstone* GetOwner() const { return owner; }
  platform::SceneObject* getGemstoneObj() const override;
  void set_GemBrokeEffectKey(std::string key) { gemBrokeEffectKey = std::move(key); }
  platform::Sprite* GetSpite(const std::string& resPath);
  void LoadSprite(platform::SpriteRenderer* renderer, const std::string& resPath);
  /// The node "item/<nodeName>" of the piece; null without an owner.
  platform::Transform* FindItemNode(const std::string& nodeName) const;
  /// The centre of a width-by-height item relative to its bottom-left cell.
  static platform::Vector3 GetItemCenterLocalPos(int32_t width, int32_t height);

  // ---- state the kinds and tests read ----
  Const::SwipeType CurSwpieType() const { return curSwpieType; }
  bool UseCommonShake() const { return useCommonShake; }
  const platform::Template* AddressableGo() const { return addressableGo; }
  const std::string& SpriteAssetKey() const { return spriteAssetKey; }
  const std::string& GemBrokeEffectKey() const { return gemBrokeEffectKey; }
  platform::SceneObject* Seat() const;
  platform::ClipAnimation* GetAni() const;
  platform::ClipAnimation* ShakeAnimation() const;
  platform::SceneObject* LightEffect() const;

 protected:
  /// A child of the view object by path, or null.
  platform::Transform* ViewChild(std::string_view path) const;
  /// Listens to a piece event with a handler on this view, called as handler(view, values...); the handler
  /// does nothing once the view is gone.
  template <typename... Args, typename Handler>
  void Listen(std::string_view name, Handler handler) {
    std::weak_ptr<BaseDisplayModel*> alive = alive_;
    OwnerEvents().AddEventListener(name, platform::Listener<void(Args...)>([alive, handler](Args... values) {
                                     if (auto view = alive.lock()) handler(**view, values...);
                                   }));
  }
  GemstoneEvent& OwnerEvents() const;

  Gemstone* owner = nullptr;  // the piece owns this view and outlives it
  platform::Ref<platform::SceneObject> root;
  platform::Ref<platform::SceneObject> gemstoneObj;
  platform::Ref<platform::ClipAnimation> Ani;
  platform::Ref<platform::ClipAnimation> shakeAnimation;
  platform::Ref<platform::Animator> gemAnimator;
  platform::Ref<platform::SceneObject> lightEffect;
  platform::Ref<platform::SceneObject> seat;
  platform::TweenPtr reachTween;
  platform::TweenPtr fallScaleTween;
  platform::TweenPtr fallMoveTween;
  std::string gemBrokeEffectKey;
  std::string spriteAssetKey;
  const platform::Template* addressableGo = nullptr;  // the asset layer owns templates
  bool useCommonShake = false;
  Const::SwipeType curSwpieType = Const::SwipeType::None;

 private:
  std::shared_ptr<BaseDisplayModel*> alive_;  // listeners hold it weakly
};

}  // namespace Vantor
