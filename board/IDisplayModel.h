#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/Const.h"
#include "platform/core/Vector.h"
#include "platform/scene/Fwd.h"

namespace Vantor {

class Gemstone;

/// What a piece asks of its view. The piece owns its view and forwards to it; every call does nothing
/// here, so a stand-in overrides only what it watches. The views themselves (the display model base and the
/// kinds' displays) live above the board and register the maker of the plain view; with displays off a
/// piece has no view at all and its forwards are skipped.
class IDisplayModel {
 public:
  using Maker = std::function<std::unique_ptr<IDisplayModel>()>;

  virtual ~IDisplayModel() = default;

  /// Sets the maker of the view a piece gets when its kind brought none (null: such pieces stay bare).
  static void SetPlainMaker(Maker maker);
  /// A plain view from the registered maker, or null without one.
  static std::unique_ptr<IDisplayModel> MakePlain();

  /// Binds the view to its piece and puts the kind's template under the piece's seat.
  virtual void Init(Gemstone* owner, const std::string& templateName, const std::string& templateKey) {
    (void)owner, (void)templateName, (void)templateKey;
  }
  virtual void UpdateFrame(float deltaTime) { (void)deltaTime; }
  /// The piece leaves the board.
  virtual void Destory() {}
  /// The piece's object is destroyed for good.
  virtual void Clear() {}
  virtual void PlayEffect(Const::GemstoneType type, const std::string& name, platform::Vector3 localPosition,
                          platform::Transform* pointNode) {
    (void)type, (void)name, (void)localPosition, (void)pointNode;
  }
  virtual platform::SceneObject* PlayNormalEffect(const std::string& name, platform::Vector3 localPosition,
                                                  platform::Transform* parentNode) {
    (void)name, (void)localPosition, (void)parentNode;
    return nullptr;
  }
  virtual void PlayAnimatorAni(const std::string& name) { (void)name; }
  virtual void SetSortLayer(const std::string& layerName, int32_t sortOrder) { (void)layerName, (void)sortOrder; }
  virtual void updateShadowPosition(float posZ) { (void)posZ; }
  virtual void AniEvent(int32_t value) { (void)value; }
  virtual void OnShowHint(Const::SwipeType swipe) { (void)swipe; }
  virtual void OnDisableHint() {}
  virtual void DisposeLightEffect() {}
  virtual void HideGemstoneObjActive() {}
  virtual void OnLightSphereHit() {}
  virtual void showScaleTweenAnimate() {}
  /// A platform::SpriteMaskInteraction value.
  virtual void SetSpriteMask(int32_t interaction) { (void)interaction; }
  virtual void SetMeshRenderSortLayer(const std::string& layerName, int32_t sortOrder) {
    (void)layerName, (void)sortOrder;
  }
  /// A bomb's view starts its look of a bomb swapped with a rocket; other views ignore it.
  virtual void onBombRocketStart() {}
  /// Starts the view's flight to its target counter; false when this view has no such flight.
  virtual bool FlyToGameTarget() { return false; }
  /// The view object, or null.
  virtual platform::SceneObject* getGemstoneObj() const { return nullptr; }
};

}  // namespace Vantor
