/*
 * Carries out the display steps that templates attach to a gemstone's view. The factories at the
 * end build an action from its JSON and resolve its node paths against the view's root, so an
 * action already holds its targets, or null, when it runs. OnDoAction then does the work and calls
 * SetFinish, either at once or from a callback when an animation ends. Callbacks can arrive after
 * a step was stopped, replaced or destroyed, so the waiting actions guard them with a weak token
 * or a run number.
 */
#include "presentation/DisplayActions.h"

#include <utility>

#include "assets/SoundFxManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "foundation/AutoDestoy.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;

// ---- AnimatorCallback ----

void AnimatorCallback::Play(const std::string& state, std::function<void()> onStart, std::function<void()> onEnd) {
  platform::Animator* animator = sceneObject().GetComponent<platform::Animator>();
  // Without an animator neither callback is kept or called.
  if (animator == nullptr) return;
  // The listener is added once per animator, not once per play; later plays of the same animator
  // reuse it and differ only in playing_ and onEnd_.
  if (animator_.get() != animator) {
    animator_ = animator;
    const platform::Ref<AnimatorCallback> self(this);
    listenerKey_ = animator->AddStateListener([self](platform::Animator::StateChange change, int32_t layer,
                                                     const std::string& name) {
      (void)layer;
      if (AnimatorCallback* callback = self.get()) callback->OnStateChange(change, name);
    });
  }
  // Cleared before the animator switches, so that an Exit raised for the old state finds playing_
  // empty and cannot call the new play's end.
  playing_.clear();  // the play replaced is never ended
  onEnd_ = nullptr;
  animator->Play(state);
  playing_ = state;
  onEnd_ = std::move(onEnd);
  // Called last, when the new state and its end are already stored, so onStart may itself call
  // Play.
  if (onStart) onStart();
}

// Lets through the first End or Exit of the awaited state. With playing_ "Hit", an Exit of "Idle"
// is ignored, the End of "Hit" calls the end, and a later Exit of "Hit" finds playing_ empty and
// does nothing.
void AnimatorCallback::OnStateChange(platform::Animator::StateChange change, const std::string& state) {
  if (playing_.empty() || state != playing_) return;
  if (change != platform::Animator::StateChange::End && change != platform::Animator::StateChange::Exit) return;
  playing_.clear();
  // Moved to a local and called last, because the end may start another Play that fills playing_
  // and onEnd_ again; clearing them after the call would wipe that new play.
  std::function<void()> end = std::move(onEnd_);
  onEnd_ = nullptr;
  if (end) end();
}

void AnimatorCallback::OnDestroy() {
  if (platform::Animator* animator = animator_.get()) animator->RemoveStateListener(listenerKey_);
}

// ---- the kinds ----

void AnimatorTriggerAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  platform::Animator* animator = TargetAnimator.get();
  if (animator == nullptr) return;  // stays Doing: its list waits on it
  animator->SetInteger(TriggerName, TriggerValue);
  SetFinish();
}

// Finishes in one of two ways: from the AnimatorCallback's end, or at once where the animator's
// object has no such component to report the end.
void AnimatorPlayerAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  platform::Animator* animator = TargetAnimator.get();
  if (animator == nullptr) return;
  if (auto* callback = animator->sceneObject().GetComponent<AnimatorCallback>()) {
    // The callback is kept by the component, which can outlive this action. The weak pointer
    // expires with alive_, so the captured this is touched only while the action exists.
    callback->Play(ClipName, nullptr, [this, weak = std::weak_ptr<int32_t>(alive_)] {
      if (weak.lock()) SetFinish();
    });
    return;
  }
  animator->Play(ClipName);
  SetFinish();
}

void PlaySoundAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  SoundFxManager::Instance().PlaySound(ResName, false);
  SetFinish();
}

void UpdateSpriteAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  // A missing renderer or sprite leaves the current picture in place, and the step still finishes
  // so that its list can go on.
  if (platform::SpriteRenderer* renderer = TargetSprite.get())
    if (platform::Sprite* sprite = ViewAssets::LoadSprite(ImageKey)) renderer->set_sprite(sprite);
  SetFinish();
}

void PlayEffectAction::OnDoAction(GemstoneEntity* entity) {
  // Only the name travels with the event. Without an entity there is nobody to broadcast, yet the
  // step finishes.
  if (entity != nullptr) entity->Broadcast(GemstoneEventType::PlayBrokeEffect, EffectName);
  SetFinish();
}

void AttachToBoardAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  SceneObject* source = SourceObject.get();
  GemController* board = GemController::Instance();
  SceneObject* layer = board != nullptr ? board->CheckBoardGem() : nullptr;
  // Both ends are checked before anything changes, so an attach that cannot happen leaves the
  // sorting layers untouched too.
  if (source == nullptr || layer == nullptr) return;
  if (ChangeRenderLayer)
    for (auto* renderer : source->GetComponentsInChildren<platform::SpriteRenderer>(true))
      renderer->set_sortingLayerName(RenderLayerName);
  source->transform().SetParent(&layer->transform(), true);
  SetFinish();
}

void SetAutoDestroyAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  SceneObject* source = SourceObject.get();
  if (source == nullptr) return;
  // Looked up by the base class, so an auto-destroy of another kind already on the object is
  // reused and no second one is added beside it.
  AutoDestoyBase* destroy = source->GetComponent<AutoDestoyBase>();
  if (destroy == nullptr) destroy = source->AddComponent<AutoDestoy>();
  // The lifetime is written before enabling, so that whatever enabling starts reads the new time.
  destroy->time = AutoDestroyTime;
  destroy->set_enabled(true);
  SetFinish();
}

void SkeletonPlayAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  platform::SkeletonAnimation* player = Animation.get();
  if (player == nullptr) return;
  // Drops the previous run before the track is replaced, so that nothing the old entry still
  // raises can finish the new run.
  Unlisten();
  entry_ = player->state().SetAnimation(0, AnimationName, Loop);
  // A loop has no final completion to wait for, and without an entry none can arrive, so both
  // finish here. The entry is let go because no listener was added to it.
  if (Loop || entry_ == nullptr) {
    entry_ = nullptr;
    SetFinish();
    return;
  }
  // Names this run. On a first play Unlisten takes runs_ from 0 to 1 and this line makes it 2; a
  // stop then makes it 3, so a late completion carrying 2 is ignored.
  const int32_t run = ++runs_;
  entry_->Complete.Add(platform::Listener<void(platform::TrackEntry&)>([this, run](platform::TrackEntry&) {
    if (run != runs_) return;
    Unlisten();
    SetFinish();
  }));
}

// Ends the current run in two ways: the raised number makes its completion stale, and clearing the
// entry removes the handler that captured this. The destructor relies on the second. It may be
// called with no entry, and raises the number even then, so runs_ is not a count of plays.
void SkeletonPlayAction::Unlisten() {
  ++runs_;
  if (entry_) entry_->Complete.Clear();
  entry_ = nullptr;
}

void AnimatonPlayAction::OnDoAction(GemstoneEntity* entity) {
  (void)entity;
  platform::ClipAnimation* clips = TargetAnimation.get();
  if (clips == nullptr) return;
  if (AnimationName.empty())
    clips->Play();
  else
    clips->Play(AnimationName);
  // The step does not wait for the clip to end.
  SetFinish();
}

// The base's Loader is pointed at this same object, so calls made through it arrive at the two
// overrides below, which pass them on to loader_. With a null loader both do nothing.
LoaderEffectAction::LoaderEffectAction(EffectLoaderBase* loader) : loader_(loader) { Loader = this; }

void LoaderEffectAction::set_AttachParent(Transform* parent) {
  if (EffectLoaderBase* loader = loader_.get()) loader->AttachParent = parent;
}

void LoaderEffectAction::Play() {
  EffectLoaderBase* loader = loader_.get();
  if (loader == nullptr) return;
  // Activated first, because the loader's Play returns early while it is disabled, and only its
  // OnEnable lifts that.
  loader->sceneObject().SetActive(true);
  loader->Play();
}

// ---- by name, for the templates ----

namespace {

// Resolves a path stored under the key. A missing key gives null, an empty path gives the root
// itself, and any other path, such as "Body/Icon", is looked up from the root. A value that is not
// a string throws.
Transform* Node(const nlohmann::json& d, const char* key, SceneObject& root) {
  if (!d.contains(key)) return nullptr;
  const std::string path = d.at(key).get<std::string>();
  return path.empty() ? &root.transform() : root.transform().Find(path);
}

SceneObject* ObjectAt(const nlohmann::json& d, const char* key, SceneObject& root) {
  Transform* node = Node(d, key, root);
  return node != nullptr ? &node->sceneObject() : nullptr;
}

// A missing key, node or component all end as null, which the actions check for when they run.
template <typename C>
C* ComponentAt(const nlohmann::json& d, const char* key, SceneObject& root) {
  SceneObject* object = ObjectAt(d, key, root);
  return object != nullptr ? object->GetComponent<C>() : nullptr;
}

// Passes ownership on as the base type, so that the factories share one return type.
template <typename A>
std::unique_ptr<GemstoneAction> Made(std::unique_ptr<A> action) {
  return std::unique_ptr<GemstoneAction>(std::move(action));
}

}  // namespace

// The names and JSON keys are the contract with the template data, so renaming one here breaks the
// templates that use it. An absent optional key takes the default given, while one of the wrong
// type throws. Nodes are looked up when a factory runs, so they must exist under the root by then.
void RegisterDisplayActions() {
  using J = nlohmann::json;
  GemstoneAction::Register("AnimatorTriggerAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<AnimatorTriggerAction>();
    a->TargetAnimator = ComponentAt<platform::Animator>(d, "TargetAnimator", root);
    a->TriggerName = d.value("TriggerName", std::string());
    a->TriggerValue = d.value("TriggerValue", 0);
    return Made(std::move(a));
  });
  GemstoneAction::Register("AnimatorPlayerAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<AnimatorPlayerAction>();
    a->TargetAnimator = ComponentAt<platform::Animator>(d, "TargetAnimator", root);
    a->ClipName = d.value("ClipName", std::string());
    return Made(std::move(a));
  });
  GemstoneAction::Register("PlaySoundAction", [](const J& d, SceneObject&) {
    auto a = std::make_unique<PlaySoundAction>();
    a->ResName = d.value("ResName", std::string());
    return Made(std::move(a));
  });
  GemstoneAction::Register("UpdateSpriteAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<UpdateSpriteAction>();
    a->TargetSprite = ComponentAt<platform::SpriteRenderer>(d, "TargetSprite", root);
    a->ImageKey = d.value("ImageKey", std::string());
    return Made(std::move(a));
  });
  GemstoneAction::Register("PlayEffectAction", [](const J& d, SceneObject&) {
    auto a = std::make_unique<PlayEffectAction>();
    a->EffectName = d.value("EffectName", std::string());
    // Takes two or three numbers: [0.5, 1] becomes (0.5, 1, 0). A shorter array throws at the
    // missing element.
    if (d.contains("Offset")) {
      const J& o = d.at("Offset");
      a->Offset = {o.at(0).get<float>(), o.at(1).get<float>(), o.size() > 2 ? o.at(2).get<float>() : 0.0f};
    }
    a->DelayTime = d.value("DelayTime", 0.0f);
    a->AutoDestroyTime = d.value("AutoDestroyTime", 0.0f);
    return Made(std::move(a));
  });
  GemstoneAction::Register("AttachToBoardAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<AttachToBoardAction>();
    a->SourceObject = ObjectAt(d, "SourceObject", root);
    a->ChangeRenderLayer = d.value("ChangeRenderLayer", false);
    a->RenderLayerName = d.value("RenderLayerName", std::string());
    return Made(std::move(a));
  });
  GemstoneAction::Register("SetAutoDestroyAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<SetAutoDestroyAction>();
    a->SourceObject = ObjectAt(d, "SourceObject", root);
    a->AutoDestroyTime = d.value("AutoDestroyTime", 0.0f);
    return Made(std::move(a));
  });
  // The registered name is that of the base action, but the object made is the LoaderEffectAction,
  // bound to the loader found on the view.
  GemstoneAction::Register("LoadEffectAction", [](const J& d, SceneObject& root) {
    return Made(std::make_unique<LoaderEffectAction>(ComponentAt<EffectLoaderBase>(d, "Loader", root)));
  });
  GemstoneAction::Register("SkeletonPlayAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<SkeletonPlayAction>();
    a->Animation = ComponentAt<platform::SkeletonAnimation>(d, "Animation", root);
    a->AnimationName = d.value("AnimationName", std::string());
    a->Loop = d.value("Loop", false);
    return Made(std::move(a));
  });
  GemstoneAction::Register("AnimatonPlayAction", [](const J& d, SceneObject& root) {
    auto a = std::make_unique<AnimatonPlayAction>();
    a->TargetAnimation = ComponentAt<platform::ClipAnimation>(d, "TargetAnimation", root);
    a->AnimationName = d.value("AnimationName", std::string());
    return Made(std::move(a));
  });
  // Run by their owner's code; a template may still hold one as a step the owner finishes.
  GemstoneAction::Register("CommonAction", [](const J&, SceneObject&) { return Made(std::make_unique<CommonAction>()); });
}

}  // namespace Vantor
