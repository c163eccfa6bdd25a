#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

class GemstoneEntity;

/// One step of an entity piece's look (play an animation, show a node, load an effect ...). It starts from
/// NotStart, runs while Doing and ends in Finish, raising OnFinish once. A finished or running action ignores
/// DoAction: a list runs again only after Reset. Each kind overrides OnDoAction and finishes through SetFinish.
///
/// Actions are plain objects owned by their handler (and so by the ItemAnimator); a delayed start holds only a
/// weak token, so an action destroyed meanwhile never runs.
class GemstoneAction {
 public:
  enum class State : int32_t { NotStart = 0, Doing = 1, Finish = 2 };

  GemstoneAction();
  virtual ~GemstoneAction();
  GemstoneAction(const GemstoneAction&) = delete;
  GemstoneAction& operator=(const GemstoneAction&) = delete;

  // ---- fields, in declaration order ----
  /// Seconds before the step runs, on the piece's time tasks.
  float delay = 0.0f;
  /// Raised with the action when it finishes.
  platform::Delegate<void(GemstoneAction*)> OnFinish;
  State state = State::NotStart;

  /// Only from NotStart: Doing, then the step at once (delay 0) or after `delay` on the piece's timer. Outside
  /// a level (no time tasks) the step runs at once.
  void DoAction(GemstoneEntity* entity);
  /// Only from Doing: Finish, then OnFinish.
  void SetFinish();
  /// Only from Doing: back to NotStart, then OnStopAction.
  void StopAction();
  /// Back to NotStart from any state, then OnReset.
  void Reset();
  bool IsDoing() const { return state == State::Doing; }
  bool IsFinish() const { return state == State::Finish; }

  // ---- kinds by name, for view templates ----
  /// Builds an action of a kind from its template description; `root` is the view object that paths in the
  /// description are relative to.
  using Factory =
      std::function<std::unique_ptr<GemstoneAction>(const nlohmann::json& description, platform::SceneObject& root)>;
  /// Each presentation kind registers itself when its module starts.
  static void Register(std::string kind, Factory factory);
  /// The action the description names ("kind", "delay" and the kind's own keys); null, with an error line,
  /// for an unknown kind or a broken description.
  static std::unique_ptr<GemstoneAction> Create(const nlohmann::json& description, platform::SceneObject& root);

 protected:
  virtual void OnDoAction(GemstoneEntity* entity) = 0;
  virtual void OnStopAction() {}
  virtual void OnReset() {}

 private:
  void Run(GemstoneEntity* entity);

  std::shared_ptr<int32_t> token_;  // run counter, watched weakly by a delayed start
};

/// A step run by its owner's code: OnActionStart is called when it starts; the owner finishes it with
/// HandleActionFinsih.
class CommonAction : public GemstoneAction {
 public:
  std::function<void(CommonAction*)> OnActionStart;
  void HandleActionFinsih() { SetFinish(); }

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// Runs its actions one after another. With CanRestart it resets them after the last one and stays Doing;
/// without, it finishes.
class SequenceAction : public GemstoneAction {
 public:
  std::vector<std::unique_ptr<GemstoneAction>> Actions;
  GemstoneEntity* entity = nullptr;  // the piece outlives its animator's actions
  int32_t index = 0;
  bool CanRestart = true;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
  void OnStopAction() override;
  void OnReset() override;

 private:
  void OnActionFinish(GemstoneAction* action);
  void StartCurrent();
};

/// Shows or hides a node; finishes at once, also without the node.
class ObjectActiveAction : public GemstoneAction {
 public:
  platform::Ref<platform::SceneObject> Go;
  bool Active = true;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

/// What an effect-loading action needs of its loader (the effect loaders of the presentation implement it).
class IEffectLoader {
 public:
  virtual ~IEffectLoader() = default;
  /// Where the loaded effect attaches.
  virtual void set_AttachParent(platform::Transform* parent) = 0;
  /// Activates the loader's object and plays the effect.
  virtual void Play() = 0;
};

/// Plays its loader's effect; finishes at once.
class LoadEffectAction : public GemstoneAction {
 public:
  /// Not owned: the loader lives on the view object, which outlives the animator's actions.
  IEffectLoader* Loader = nullptr;

 protected:
  void OnDoAction(GemstoneEntity* entity) override;
};

}  // namespace Vantor
