#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/GemstoneAction.h"
#include "board/GemstoneEntity.h"
#include "board/ItemAnimationEvent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Vantor {

class GemstoneEntity;

/// The actions of one life value (-1: every life change).
class LifeChangeHandler {
 public:
  /// Raised with `life` once all the actions of a run have finished.
  platform::Delegate<void(int32_t)> OnActionFinish;
  int32_t life = -1;
  std::vector<std::unique_ptr<GemstoneAction>> actions;

  /// Starts every action (finished ones from an earlier run are reset first). A handler without actions
  /// reports its finish at once, so a chain of lives never waits on it.
  void DoActions(GemstoneEntity* entity);

 private:
  void OnOneFinish(GemstoneAction* action);
  bool running_ = false;
};

class HitHandler {
 public:
  /// Only handlers left at -1 run on a hit.
  int32_t hitCount = -1;
  std::vector<std::unique_ptr<GemstoneAction>> actions;
};

class DisposeHandler {
 public:
  std::vector<std::unique_ptr<GemstoneAction>> actions;
};

class GemstoneEventHandler {
 public:
  std::string EventName;
  bool CanRestart = false;
  std::vector<std::unique_ptr<GemstoneAction>> actions;
};

/// The action player on the view object of a component-built piece: it maps what happens to the piece (a
/// life change, a hit, its disposal, named display events) to the action lists its template configures. The
/// display components find it among the view's children, hand it the entity and call it from their piece
/// events.
///
/// In continuous mode a life that is still playing holds back the next: lives lost meanwhile are recorded,
/// and when the playing life finishes, the lives in between play one after another down to the current one.
///
/// Template fields: "continuousLifeHandler" (bool) and "handlers", a JSON text:
///     {"life": [{"life": 2, "actions": [{"kind": "ObjectActiveAction", "Go": "crack", "Active": true}]}],
///      "hit": [{"actions": [...]}], "dispose": [...actions...],
///      "events": [{"EventName": "StartFall", "CanRestart": true, "actions": [...]}]}
/// Action descriptions name a registered kind (GemstoneAction::Register); node paths are relative to this
/// object.
class ItemAnimator : public platform::Component {
 public:
  // ---- fields, in declaration order ----
  std::vector<std::unique_ptr<LifeChangeHandler>> _lifeChangeHandlerList;
  std::vector<std::unique_ptr<HitHandler>> _hitHandlerList;
  DisposeHandler _disposeHandler;
  std::vector<std::unique_ptr<GemstoneEventHandler>> _eventHandlerList;
  bool _continuousLifeHandler = false;
  int32_t _currentLifeIndex = -1;
  int32_t _triggerLifeIndex = -1;
  platform::Ref<GemstoneEntity> gemstoneEntity;

  bool ContinuousLifeHandler() const { return _continuousLifeHandler; }
  void set_ContinuousLifeHandler(bool value) { _continuousLifeHandler = value; }

  void HandleLifeChange(int32_t life);
  /// A life's actions finished: the lives between it and the current one play next.
  void OnLifeFinish(int32_t life);
  /// Runs the actions of every hit handler whose hit count is -1.
  void HandleBeHit();
  /// Runs the dispose actions; effect loaders attach to the piece's parent.
  void HandleDispose();
  /// The first handler of the name runs (reset first when it can restart).
  void HandleEvent(std::string_view name);
  /// The same, always reset first.
  void HandleForceEvent(std::string_view name);
  void StopEventAction(std::string_view name);
  void StopAllEventAction();
  bool HasEvent(std::string_view name) const;
  /// Appends to the first handler of that life, or makes one.
  void addLifeAction(int32_t life, std::unique_ptr<GemstoneAction> action);
  void addDisposeAction(std::unique_ptr<GemstoneAction> action);

  /// Builds the handler lists from a description (the form of the "handlers" field); false, with an error
  /// line, for a broken one.
  bool Configure(const nlohmann::json& description);

  void Serialize(platform::FieldSet& fields) override;
  /// Makes "ItemAnimator" and "ItemAnimatorEx" known to templates; the piece factory calls it when it first
  /// loads templates.
  static void RegisterType();

 protected:
  void Awake() override;

 private:
  /// Runs the handlers of `life` and -1; answers whether a handler of exactly `life` ran in continuous mode.
  bool RunLife(int32_t life);
  GemstoneEventHandler* FindEvent(std::string_view name) const;

  std::string handlersText_;
};

/// The item animator under a second name that view templates use; it adds nothing, so the display
/// components find it as an ItemAnimator.
class ItemAnimatorEx : public ItemAnimator {};

}  // namespace Vantor
