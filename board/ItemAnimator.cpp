/*
 * Plays configured action lists when a piece changes life, is hit, is disposed of or gets a named
 * event. The lists come from a JSON text parsed in Awake and can be extended in code. Life changes
 * take the longest path: HandleLifeChange calls RunLife, the matching handlers start their
 * actions, and the finish notices return through OnOneFinish to OnLifeFinish, which in continuous
 * mode starts the next lost life. The life being played and the latest life tie these calls
 * together.
 */
#include "board/ItemAnimator.h"

#include <utility>

#include "board/BoardTexts.h"
#include "board/GemstoneEntity.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Format;
using platform::Listener;
using platform::Log;

namespace {

// Starts every action of a list; finished ones from an earlier run are reset so the list plays again.
void RunActions(const std::vector<std::unique_ptr<GemstoneAction>>& actions, GemstoneEntity* entity) {
  // Two passes, because an action may finish inside DoAction and OnOneFinish then looks at the
  // whole list. A finished state left from the previous run would make the new run look complete
  // before its later actions have started.
  for (const auto& action : actions)
    if (action && action->IsFinish()) action->Reset();
  for (const auto& action : actions)
    if (action) action->DoAction(entity);
}

void ResetActions(const std::vector<std::unique_ptr<GemstoneAction>>& actions) {
  for (const auto& action : actions)
    if (action) action->Reset();
}

void StopActions(const std::vector<std::unique_ptr<GemstoneAction>>& actions) {
  for (const auto& action : actions)
    if (action) action->StopAction();
}

std::vector<std::unique_ptr<GemstoneAction>> BuildActions(const nlohmann::json& list, platform::SceneObject& root) {
  std::vector<std::unique_ptr<GemstoneAction>> actions;
  // Anything but an array gives an empty list, and entries for which Create gives null are
  // dropped, so the result can be shorter than the description.
  if (!list.is_array()) return actions;
  for (const auto& description : list)
    if (auto action = GemstoneAction::Create(description, root)) actions.push_back(std::move(action));
  return actions;
}

}  // namespace

// ---- LifeChangeHandler ----

void LifeChangeHandler::DoActions(GemstoneEntity* entity) {
  // One finish check per action however often the handler runs: the keyed listener replaces itself.
  const Listener<void(GemstoneAction*)> check(platform::ListenerKey(this, "LifeChangeHandler"),
                                              [this](GemstoneAction* action) { OnOneFinish(action); });
  for (const auto& action : actions) {
    if (!action) continue;
    action->OnFinish.Remove(check);
    action->OnFinish.Add(check);
  }
  // Set before the actions start, since OnOneFinish ignores notices while it is false.
  running_ = true;
  if (actions.empty()) {
    running_ = false;
    OnActionFinish.Invoke(life);
    return;
  }
  RunActions(actions, entity);
}

void LifeChangeHandler::OnOneFinish(GemstoneAction* action) {
  (void)action;
  if (!running_) return;
  // With three actions ending one after another, the first two notices return here and the third
  // ends the run.
  for (const auto& a : actions)
    if (a && !a->IsFinish()) return;
  // Cleared before the notice goes out, so that a listener which starts this handler again keeps
  // the flag its new run sets.
  running_ = false;
  OnActionFinish.Invoke(life);
}

// ---- ItemAnimator ----

bool ItemAnimator::RunLife(int32_t life) {
  bool marked = false;
  // Copied first: an action may add a life action while the list runs.
  std::vector<LifeChangeHandler*> handlers;
  for (const auto& h : _lifeChangeHandlerList)
    if (h && (h->life == life || h->life == -1)) handlers.push_back(h.get());
  const Listener<void(int32_t)> onFinish(this, &ItemAnimator::OnLifeFinish);
  // Listeners and the playing life are set for all handlers before the loop below starts any of
  // them. Actions that finish at once reach OnLifeFinish from inside DoActions, and it must find
  // _triggerLifeIndex already set in order to clear it; set afterwards, it would stay on and hold
  // back later lives.
  for (LifeChangeHandler* handler : handlers) {
    if (_continuousLifeHandler) {
      handler->OnActionFinish.Remove(onFinish);
      handler->OnActionFinish.Add(onFinish);
      if (handler->life == life) {
        _triggerLifeIndex = life;
        marked = true;
      }
    }
  }
  for (LifeChangeHandler* handler : handlers) handler->DoActions(gemstoneEntity.get());
  // Also true when that life has already finished inside DoActions: the nested OnLifeFinish has
  // then walked the lower lives, so the caller's walk must stop and not play them again.
  return marked;
}

// Example in continuous mode with handlers for 3, 2 and 1: while 3 plays, lives 2 and 1 arrive and
// only move _currentLifeIndex to 1. When 3 finishes, OnLifeFinish walks from 2 towards 1: 2 plays,
// and its finish starts 1.
void ItemAnimator::HandleLifeChange(int32_t life) {
  if (_continuousLifeHandler && _triggerLifeIndex != -1) {
    _currentLifeIndex = life;
    return;
  }
  // Recorded before the run, so that a life whose actions finish at once chains on from the new life.
  _currentLifeIndex = life;
  RunLife(life);
}

void ItemAnimator::OnLifeFinish(int32_t life) {
  // Handlers at -1 run beside the numbered ones and are not waited for, so their finish moves
  // nothing on.
  if (life == -1) return;
  if (_triggerLifeIndex == life) _triggerLifeIndex = -1;
  if (_triggerLifeIndex != -1) return;  // another life is playing; it chains on when it finishes
  // The lives lost while this one played, one after another: the walk stops at the first life that plays
  // and goes on from there when that one finishes.
  for (int32_t i = life - 1; i >= _currentLifeIndex; --i)
    if (RunLife(i)) break;
}

void ItemAnimator::HandleBeHit() {
  for (const auto& handler : _hitHandlerList)
    if (handler && handler->hitCount == -1) RunActions(handler->actions, gemstoneEntity.get());
}

// Loaders get their parent before any action starts, so an effect is not hung under the piece that
// is going away. Without an entity the parent is null and the actions still run.
void ItemAnimator::HandleDispose() {
  GemstoneEntity* entity = gemstoneEntity.get();
  platform::Transform* parent = entity != nullptr ? entity->transform().parent() : nullptr;
  for (const auto& action : _disposeHandler.actions)
    if (auto* load = dynamic_cast<LoadEffectAction*>(action.get()); load != nullptr && load->Loader != nullptr)
      load->Loader->set_AttachParent(parent);
  RunActions(_disposeHandler.actions, entity);
}

GemstoneEventHandler* ItemAnimator::FindEvent(std::string_view name) const {
  for (const auto& handler : _eventHandlerList)
    if (handler && handler->EventName == name) return handler.get();
  return nullptr;
}

void ItemAnimator::HandleEvent(std::string_view name) {
  GemstoneEventHandler* handler = FindEvent(name);
  if (handler == nullptr) return;
  // Unlike RunActions, nothing here resets finished actions by itself: with CanRestart false they
  // get DoAction again in the state they were left in.
  if (handler->CanRestart) ResetActions(handler->actions);
  for (const auto& action : handler->actions)
    if (action) action->DoAction(gemstoneEntity.get());
}

void ItemAnimator::HandleForceEvent(std::string_view name) {
  GemstoneEventHandler* handler = FindEvent(name);
  if (handler == nullptr) return;
  ResetActions(handler->actions);
  for (const auto& action : handler->actions)
    if (action) action->DoAction(gemstoneEntity.get());
}

void ItemAnimator::StopEventAction(std::string_view name) {
  if (GemstoneEventHandler* handler = FindEvent(name)) StopActions(handler->actions);
}

void ItemAnimator::StopAllEventAction() {
  for (const auto& handler : _eventHandlerList)
    if (handler) StopActions(handler->actions);
}

bool ItemAnimator::HasEvent(std::string_view name) const { return FindEvent(name) != nullptr; }

// Takes ownership of the action and drops a null one. Handlers are held by pointer, so a growing
// list leaves the raw pointers copied by RunLife valid.
void ItemAnimator::addLifeAction(int32_t life, std::unique_ptr<GemstoneAction> action) {
  if (!action) return;
  for (const auto& handler : _lifeChangeHandlerList) {
    if (handler && handler->life == life) {
      handler->actions.push_back(std::move(action));
      return;
    }
  }
  auto handler = std::make_unique<LifeChangeHandler>();
  handler->life = life;
  handler->actions.push_back(std::move(action));
  _lifeChangeHandlerList.push_back(std::move(handler));
}

void ItemAnimator::addDisposeAction(std::unique_ptr<GemstoneAction> action) {
  if (action) _disposeHandler.actions.push_back(std::move(action));
}

// Each section is optional and appends, so a second call adds to the first. A value of the wrong
// type throws in the JSON library and ends in the catch below; handlers built up to then stay.
bool ItemAnimator::Configure(const nlohmann::json& d) {
  if (!d.is_object()) {
    Log::Error(Format(BoardTexts::BrokenItemAnimatorHandlers, sceneObject().name(), "not an object"));
    return false;
  }
  try {
    platform::SceneObject& root = sceneObject();
    if (const auto it = d.find("life"); it != d.end())
      for (const auto& entry : *it) {
        auto handler = std::make_unique<LifeChangeHandler>();
        // An entry without a life gets -1 and so runs on every life change.
        handler->life = entry.value("life", -1);
        handler->actions = BuildActions(entry.value("actions", nlohmann::json::array()), root);
        _lifeChangeHandlerList.push_back(std::move(handler));
      }
    if (const auto it = d.find("hit"); it != d.end())
      for (const auto& entry : *it) {
        auto handler = std::make_unique<HitHandler>();
        handler->hitCount = entry.value("hitCount", -1);
        handler->actions = BuildActions(entry.value("actions", nlohmann::json::array()), root);
        _hitHandlerList.push_back(std::move(handler));
      }
    if (const auto it = d.find("dispose"); it != d.end())
      for (auto& action : BuildActions(*it, root)) _disposeHandler.actions.push_back(std::move(action));
    if (const auto it = d.find("events"); it != d.end())
      for (const auto& entry : *it) {
        auto handler = std::make_unique<GemstoneEventHandler>();
        handler->EventName = entry.value("EventName", std::string());
        handler->CanRestart = entry.value("CanRestart", false);
        handler->actions = BuildActions(entry.value("actions", nlohmann::json::array()), root);
        _eventHandlerList.push_back(std::move(handler));
      }
  } catch (const std::exception& error) {
    Log::Error(Format(BoardTexts::BrokenItemAnimatorHandlers, sceneObject().name(), error.what()));
    return false;
  }
  return true;
}

void ItemAnimator::Serialize(platform::FieldSet& fields) {
  fields.Field("continuousLifeHandler", _continuousLifeHandler);
  fields.Field("handlers", handlersText_);
}

void ItemAnimator::Awake() {
  // An empty field is no error: the animator then has just the handlers added in code.
  if (handlersText_.empty()) return;
  const auto description = platform::JsonUtils::TryParse(handlersText_);
  if (!description) {
    Log::Error(Format(BoardTexts::BrokenItemAnimatorHandlers, sceneObject().name(), "not JSON"));
    return;
  }
  Configure(*description);
}

void ItemAnimator::RegisterType() {
  platform::ComponentRegistry::Register<ItemAnimator>("ItemAnimator");
  platform::ComponentRegistry::Register<ItemAnimatorEx>("ItemAnimatorEx");
}

}  // namespace Vantor
