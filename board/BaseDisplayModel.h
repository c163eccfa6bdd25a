#pragma once

#include <cstdint>
#include <string>

#include "assets/Const.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Fwd.h"

namespace Vantor {

class Gemstone;

/// The view half of a piece. The piece owns it and forwards to it; the item kinds' displays override the
/// hooks they need, the base does nothing. With displays off a piece has none.
class BaseDisplayModel {
 public:
  virtual ~BaseDisplayModel() = default;

  virtual void Init(Gemstone* owner, const std::string& templateName, const std::string& templateAssetKey) {
    owner_ = owner;
    templateName_ = templateName;
    templateAssetKey_ = templateAssetKey;
  }
  virtual void UpdateFrame(float deltaTime) { (void)deltaTime; }
  /// The piece is removed from the board: the view goes away.
  virtual void Destory() { destroyed_ = true; }
  /// The piece's scene object is destroyed: drop what the view holds.
  virtual void Clear() { cleared_ = true; }
  virtual void PlayEffect(Const::GemstoneType type, const std::string& name, platform::Vector3 localPosition,
                          platform::Transform* pointNode) {
    (void)type, (void)name, (void)localPosition, (void)pointNode;
  }
  virtual platform::SceneObject* PlayNormalEffect(const std::string& name, platform::Vector3 localPosition,
                                                  platform::Transform* pointNode) {
    (void)name, (void)localPosition, (void)pointNode;
    return nullptr;
  }
  virtual void PlayAnimatorAni(const std::string& name) { (void)name; }
  virtual void SetSortLayer(const std::string& layer, int32_t order) { (void)layer, (void)order; }
  virtual void updateShadowPosition(float z) { (void)z; }
  virtual void AniEvent(int32_t value) { (void)value; }
  virtual void OnShowHint(Const::SwipeType swipe) { (void)swipe; }
  virtual void OnDisableHint() {}
  virtual void DisposeLightEffect() {}
  virtual void HideGemstoneObjActive() {}
  virtual void OnLightSphereHit() {}
  virtual void showScaleTweenAnimate() {}
  virtual void SetSpriteMask(int32_t interaction) { (void)interaction; }
  virtual void SetMeshRenderSortLayer(const std::string& layer, int32_t order) { (void)layer, (void)order; }
  /// The view's scene object, or null.
  virtual platform::SceneObject* gemstoneObj() const { return nullptr; }

  Gemstone* owner() const { return owner_; }
  bool destroyed() const { return destroyed_; }
  bool cleared() const { return cleared_; }

 protected:
  Gemstone* owner_ = nullptr;  // the piece owns this model and outlives it
  std::string templateName_;
  std::string templateAssetKey_;
  bool destroyed_ = false;
  bool cleared_ = false;
};

}  // namespace Vantor
