#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The chain: one node per life under "node" ("life1", "life2"); a lost life hides its node.
class ChainDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  const std::vector<platform::Ref<platform::SceneObject>>& LifeGo() const { return lifeGo; }

 private:
  std::vector<platform::Ref<platform::SceneObject>> lifeGo;
};

/// The glass: a puff over the cell at every lost life.
class GlassDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The leaf: sways while gems fall through its cell (checked every 0.1 s, 0.9 s a sway) and at a tap; a
/// two-life leaf carries a fruit that breaks off at its first hit.
class LeafDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr float kCheckInterval = 0.1f;
  static constexpr float kSwayTime = 0.9f;
  /// Loads a template by key and hands it over, perhaps later; null when it cannot be loaded.
  using TemplateLoader = std::function<void(const std::string& key, std::function<void(const platform::Template*)>)>;
  /// Replaces how the fruit is loaded (tests complete the load when they choose); empty: the views' loader.
  static void SetFruitLoader(TemplateLoader loader);

  ~LeafDisplayModel() override;
  void DoInit() override;
  void UpdateFrame(float dt) override;
  void onTouchEnd() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  void CheckFalling();
  void PlayAllAnimation();
  /// "LeafAnimation" of the boolean settings, true when absent.
  static bool IsAnimationEnable();
  /// "Fruit_Num3" when column + row is odd, else "Fruit_Num2".
  static const char* FruitFor(int32_t column, int32_t row);

  bool Playing() const { return playing; }
  platform::SceneObject* FruitGo() const { return fruitGo.get(); }
  int32_t Sways() const { return sways_; }

 private:
  void OnFruitLoaded(const platform::Template* fruit);

  std::vector<platform::Ref<platform::ClipAnimation>> leafAnimations;
  platform::Ref<platform::SceneObject> fruitGo;
  std::vector<platform::Ref<platform::SceneObject>> fruitBrokeList;
  platform::Ref<platform::Animator> fruitAnimator;
  bool playing = false;
  float checkAnimationTime = kCheckInterval;
  int32_t sways_ = 0;
  std::shared_ptr<bool> leafAlive_ = std::make_shared<bool>(true);
};

/// The ice cream: joined to the ice creams of the eight cells around it, redrawn when one of them goes.
class IcecreamDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void UpdateShow();
  void OnDispose() override;
};

/// Registers the cover views with the obstacle kinds.
void RegisterCoverViews();

}  // namespace Vantor
