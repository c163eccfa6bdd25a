#include "shell/SceneService.h"

#include <utility>

#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "shell/SceneTexts.h"

namespace Vantor {

namespace T = SceneTexts;
using platform::Format;
using platform::Log;

SceneService::~SceneService() { *alive_ = false; }

SceneBase& SceneService::curScene() {
  if (_curScene == nullptr) _curScene = std::make_unique<SceneBase>(SceneBase::SCENE_TYPE_NONE, 0);
  return *_curScene;
}

void SceneService::RegisterSceneEvent(SceneEventAction action) {
  if (action) _sceneEventAction.push_back(std::move(action));
}

void SceneService::SendSceneEvent(int32_t phase, int32_t type) {
  // A callback registered from inside a callback first hears the next event.
  const size_t count = _sceneEventAction.size();
  for (size_t i = 0; i < count; ++i) _sceneEventAction[i](phase, type);
}

bool SceneService::LoadScene(int32_t type, int32_t param) {
  if (changing_ || !pending_.empty()) {
    if (changing_) Log::Info(Format(T::LoadQueuedLog, type));
    pending_.push_back({type, param});
    if (!changing_) ChangeEnded();
    return true;
  }
  BeginChange(type, param);
  return true;
}

void SceneService::BeginChange(int32_t type, int32_t param) {
  (void)param;       // the scenes take no parameter
  changing_ = true;  // a change asked for from the leave event waits for this one
  if (_curScene != nullptr && _curScene->type() != SceneBase::SCENE_TYPE_NONE && !_sceneEventAction.empty())
    SendSceneEvent(0, _curScene->type());
  curScene().PreDispose();
  // Every type gets a scene object of its own, so the change loads the scene asked for; the login and city
  // scenes have their own classes, the others (and the unknown ones) the base steps.
  switch (type) {
    case SceneBase::SCENE_TYPE_MAIN: _curScene = std::make_unique<SceneMain>(type, 0); break;
    case SceneBase::SCENE_TYPE_LOGIN: _curScene = std::make_unique<SceneLogin>(type, 0); break;
    default: _curScene = std::make_unique<SceneBase>(type, 0); break;
  }
  ++job_;
  const int32_t job = job_;
  // A job the clock refuses never runs: the change ends here rather than hold every later one.
  if (!TimeManager::startCoroutine(DoLoadScene()) && job_ == job) changing_ = false;
}

platform::Coroutine SceneService::DoLoadScene() {
  // A job stopped from outside (the clock goes) still ends its change.
  struct EndGuard {
    SceneService* service;
    std::shared_ptr<bool> alive;
    int32_t job;
    ~EndGuard() {
      if (*alive && service->changing_ && service->job_ == job) service->changing_ = false;
    }
  } guard{this, alive_, job_};

  Log::Info(Format(T::LoadStartLog, TimeManager::GetCurrentClientTimestamp()));
  SceneHost& host = SceneHost::Current();
  const std::string active = host.activeSceneName ? host.activeSceneName() : std::string();
  const bool isLoading = active != curScene().GetEngineSceneName();
  {
    platform::Coroutine step = curScene().PreLoad(isLoading);
    co_await std::move(step);
  }
  {
    platform::Coroutine step = curScene().LoadScene(isLoading);
    co_await std::move(step);
  }
  {
    platform::Coroutine step = curScene().PreEnter(isLoading);
    co_await std::move(step);
  }
  {
    platform::Coroutine step = curScene().Enter(isLoading);
    co_await std::move(step);
  }
  if (!curScene().abandoned()) {
    if (!_sceneEventAction.empty()) SendSceneEvent(1, curScene().type());
    co_await platform::NextFrame();
  }
  ChangeEnded();
}

void SceneService::ChangeEnded() {
  changing_ = false;
  if (pending_.empty()) return;
  const Pending next = pending_.front();
  pending_.pop_front();
  BeginChange(next.type, next.param);
}

}  // namespace Vantor
