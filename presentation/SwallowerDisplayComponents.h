#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"
#include "components/WizardItem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

class EffectLoaderBase;
class DinosaurItemComponent;

/// The wizard's view: its skeletal animation follows the logic state, the side lights show which sides are
/// open, and a swallow plays "shifa" and, 0.2 s later, "tun" on that side's light.
class WizardItemDisplayComponent final : public GemstoneComponent {
 public:
  enum class Light : int32_t { Left = 0, Right = 1 };
  using State = WizardItemComponent::State;
  static constexpr float kTunDelay = 0.2f;

  WizardItemDisplayComponent() : GemstoneComponent("WizardItemDisplayComponent") {}
  ~WizardItemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  /// The animation a state change shows (and whether it loops); empty for none.
  struct Look {
    std::string_view animation;
    bool loop = false;
  };
  static Look LookFor(State previous, State next, bool atAnimationEnd);
  /// A side is open when its cell exists, holds no wizard lock and its main piece is absent, or of a type
  /// other than None and the wizard and not static.
  static bool CheckNeightbor(int32_t column, int32_t row);

  void DoWizardStateUpdate(bool atAnimationEnd = false);
  void OnNewLock(int32_t instanceId);
  State PrevState() const { return _prevState; }
  std::string_view LastAnimation() const { return lastAnimation_; }
  bool LightOn(Light side) const { return side == Light::Left ? leftOn_ : rightOn_; }
  platform::Transform* Body() const;

 private:
  void OnInitFinish();
  void OnStateUpdate() { DoWizardStateUpdate(false); }
  void SetLights(bool left, bool right);
  void Play(std::string_view name, bool loop);

  WizardItemComponent* _itemComponent = nullptr;
  platform::Ref<platform::SkeletonAnimation> _spine;
  platform::Ref<platform::SceneObject> _leftItem, _rightItem, _leftLight, _rightLight;
  platform::Ref<platform::Animator> _left, _right;
  EffectLoaderBase* _effectYun = nullptr;
  State _prevState = State::Idle;
  std::string_view lastAnimation_;
  bool leftOn_ = false, rightOn_ = false;
  bool listening_ = false;
  std::shared_ptr<WizardItemDisplayComponent*> alive_ = std::make_shared<WizardItemDisplayComponent*>(this);
};

/// The dinosaur's view: egg and animal animations, the eating animations by side (their names mirror the board
/// sides), background fills hidden where no same-group neighbour joins, and the flight off the board.
class DinosaurItemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float kSpitWait = 1.0f;
  static constexpr const char* kHoverTemplate = "DinosaurSkeletonHoverItem";
  /// Order of the background corners.
  static constexpr std::array<std::string_view, 4> kCorners = {"BL", "BR", "TL", "TR"};

  DinosaurItemDisplayComponent() : GemstoneComponent("DinosaurItemDisplayComponent") {}
  ~DinosaurItemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  static std::string_view IdleName(bool eaten, int32_t life);
  static std::string_view EatName(Const::Direction direction, int32_t life);
  /// Which background fills stay shown (BL, BR, TL, TR) from the same-group answers of the left, right,
  /// lower and upper neighbours.
  static std::array<bool, 4> FillsShown(bool left, bool right, bool lower, bool upper);

  bool Eat() const { return eat; }
  bool DisposeFlyStarted() const { return disposeFly; }
  std::string_view LastAnimation() const { return lastAnimation_; }

 private:
  void OnEat(int32_t direction);
  void OnLifeChange(int32_t life);
  void OnBoardInit();
  void OnDispose();
  void OnPreDestroy();
  void OnAnimationEnd(std::string_view name);
  void FlyAway();
  void Play(std::string_view name, bool loop);

  platform::Ref<platform::SceneObject> grass;
  platform::Ref<platform::SkeletonAnimation> dinosaur;
  EffectLoaderBase* effectLife1 = nullptr;
  EffectLoaderBase* effectDestroy = nullptr;
  std::array<platform::Ref<platform::SceneObject>, 4> bgFillSpriteGo;
  bool eat = false;
  bool disposeFly = false;
  bool timer = false;
  std::string_view lastAnimation_;
  bool listening_ = false;
  std::shared_ptr<DinosaurItemDisplayComponent*> alive_ = std::make_shared<DinosaurItemDisplayComponent*>(this);
};

/// Makes the wizard, dinosaur and coffee views known to the entity assembly table.
void RegisterSwallowerViews();

}  // namespace Vantor
