#pragma once

#include <cstdint>
#include <string>

#include "board/GemstoneComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/EffectLoaderBase.h"

namespace Vantor {

class DiamondCabinetItemComponent;

/// The diamond cabinet's view: the animator's integer "Trigger" picks the state from the cabinet's offset (0,
/// or 4 with the super reward): idle, open on a hit, close when the opening ends, thief open on its display
/// event; "Saoguang" shows the highlight for 2 s; the break effect and sound when it goes.
class DiamondCabinetDisplayComponent : public GemstoneComponent {
 public:
  static constexpr int32_t HighLightOffset = 4;
  static constexpr float kHighlightTime = 2.0f;

  DiamondCabinetDisplayComponent() : GemstoneComponent("DiamondCabinetDisplayComponent") {}
  ~DiamondCabinetDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  int32_t Offset() const { return offset; }
  /// The value last given to "Trigger" (-1 before any).
  int32_t Trigger() const { return trigger_; }
  bool HighlightShown() const;
  /// An animation event of the view ("OpenEnd", "CloseEnd", "ThiefOpenEnd").
  void OnAnimationEvent(const std::string& name);

  static void Register();

 private:
  void OnInitFinish();
  void OnRewardUpdate();
  void OnHit();
  void OnDisplayEvent(std::string name);
  void OnDispose();
  void SetTrigger(int32_t value);

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Animator> highLightAnimator;
  platform::Ref<EffectLoaderBase> effectDispose;
  DiamondCabinetItemComponent* itemComp = nullptr;
  int32_t offset = 0;
  int32_t trigger_ = -1;
  int32_t highlightToken_ = 0;
};

}  // namespace Vantor
