#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/GemstoneAction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "presentation/EffectLoaderBase.h"

namespace Vantor {

/// Plays an animator state with a start and an end callback: the end comes when the state ends (a state
/// without loop reaching its length, a looping one at its first loop) or when another state replaces it.
/// A play that is replaced by a newer one never calls its end.
class AnimatorCallback : public platform::Component {
 public:
  void Play(const std::string& state, std::function<void()> onStart, std::function<void()> onEnd);

 protected:
  void OnDestroy() override;

 private:
  void OnStateChange(platform::Animator::StateChange change, const std::string& state);

  platform::Ref<platform::Animator> animator_;
  int32_t listenerKey_ = -1;
  std::string playing_;
  std::function<void()> onEnd_;
};

/// Sets an integer parameter of the animator; without an animator it stays Doing.
class AnimatorTriggerAction : public GemstoneAction {
 public:
  platform::Ref<platform::Animator> TargetAnimator;
  std::string TriggerName;
  int32_t TriggerValue = 0;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Plays an animator state: through the animator's AnimatorCallback when it has one (finishing at the
/// state's end), else plainly (finishing at once); without an animator it stays Doing.
class AnimatorPlayerAction : public GemstoneAction {
 public:
  platform::Ref<platform::Animator> TargetAnimator;
  std::string ClipName;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;

 private:
  std::shared_ptr<int32_t> alive_ = std::make_shared<int32_t>(0);  // the end callback holds it weakly
};

/// Plays a sound effect; finishes at once.
class PlaySoundAction : public GemstoneAction {
 public:
  std::string ResName;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Sets the renderer's sprite from an asset key when the sprite is found; finishes at once, also without a
/// renderer.
class UpdateSpriteAction : public GemstoneAction {
 public:
  platform::Ref<platform::SpriteRenderer> TargetSprite;
  std::string ImageKey;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// The entity broadcasts PlayBrokeEffect with the effect's name (the common display component places it);
/// the other fields are kept for the templates but not read. Finishes at once.
class PlayEffectAction : public GemstoneAction {
 public:
  std::string EffectName;
  platform::Vector3 Offset;
  float DelayTime = 0.0f;
  float AutoDestroyTime = 0.0f;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Moves a part of the view onto the board's gem layer keeping its world transform (and, when asked, puts
/// every sprite under it on a sorting layer); without the part or the board's layer it stays Doing.
class AttachToBoardAction : public GemstoneAction {
 public:
  platform::Ref<platform::SceneObject> SourceObject;
  bool ChangeRenderLayer = false;
  std::string RenderLayerName;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Gives the object an enabled auto-destroy of that lifetime; without the object it stays Doing.
class SetAutoDestroyAction : public GemstoneAction {
 public:
  platform::Ref<platform::SceneObject> SourceObject;
  float AutoDestroyTime = 0.0f;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Sets an animation on track 0 of the skeletal player: a looping one finishes at once, another when its
/// completion arrives. Without a player it stays Doing.
class SkeletonPlayAction : public GemstoneAction {
 public:
  platform::Ref<platform::SkeletonAnimation> Animation;
  std::string AnimationName;
  bool Loop = false;
  ~SkeletonPlayAction() override { Unlisten(); }

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
  void OnStopAction() override { Unlisten(); }
  void OnReset() override { Unlisten(); }

 private:
  void Unlisten();
  std::shared_ptr<platform::TrackEntry> entry_;
  int32_t runs_ = 0;  // a completion of an older run is not this run's
};

/// Plays the named clip (the default clip for an empty name); without the component it stays Doing.
class AnimatonPlayAction : public GemstoneAction {
 public:
  platform::Ref<platform::ClipAnimation> TargetAnimation;
  std::string AnimationName;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// The loading action of the templates: its loader is an effect loader found on the view.
class LoaderEffectAction : public LoadEffectAction, private IEffectLoader {
 public:
  explicit LoaderEffectAction(EffectLoaderBase* loader);

 private:
  void set_AttachParent(platform::Transform* parent) override;
  void Play() override;
  platform::Ref<EffectLoaderBase> loader_;
};

/// Registers the display action kinds by name for the templates (the board registers the sequence and the
/// show-or-hide action itself). Idempotent.
void RegisterDisplayActions();

}  // namespace Vantor
