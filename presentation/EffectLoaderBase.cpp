/*
 * Shows one pooled effect under its own node and keeps track of which path it came from. LoadAsync
 * waits out the optional delay, DoLoadAsync restarts the shown effect or asks the pool for
 * another, and OnLoaded places, sorts and times the instance that arrives. The loader may be
 * disabled, destroyed or given another path in between, so the answers are checked against its
 * current state, and an unwanted instance goes back to the pool.
 */
#include "presentation/EffectLoaderBase.h"

#include <exception>

#include "assets/Global.h"
#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectInstancePool.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using platform::Ref;
using platform::SceneObject;

namespace {

// Orders above this are the template's own deliberate ones and stay as they are.
constexpr int32_t kHighestShiftedOrder = 9;

}  // namespace

EffectLoaderBase* EffectLoaderBase::LoadEffectAsync(platform::Transform* parent, const std::string& effectPath,
                                                    LoadCallback callback) {
  SceneObject* object = SceneObject::Create("EffectLoader");
  object->transform().SetParent(parent, false);
  object->transform().set_localPosition(platform::Vector3::zero());
  object->transform().set_localScale(platform::Vector3::one());
  auto* loader = object->AddComponent<EffectLoader>();
  // The path is set after the component is added, which works because _autoPlay starts false:
  // OnEnable does not load before the path is known.
  loader->_effectPath = effectPath;
  loader->LoadAsync(std::move(callback));
  return loader;
}

void EffectLoaderBase::OnEnable() {
  isDisable = false;
  if (_autoPlay) LoadAsync(nullptr);
}

// A request already at the pool is not cancelled; OnLoaded sees isDisable and sends the instance
// back.
void EffectLoaderBase::OnDisable() {
  isDisable = true;
  StopTimers();
  if (SceneObject* effect = _effectGo.get()) effect->SetActive(false);
}

void EffectLoaderBase::OnDestroy() { StopTimers(); }

void EffectLoaderBase::StopTimers() {
  if (_destroyTime) _destroyTime->Stop();
  if (_showTime) _showTime->Stop();
  _destroyTime.reset();
  _showTime.reset();
}

void EffectLoaderBase::LoadAsync(LoadCallback callback) {
  if (!Global::ShowGemDisplay) return;
  // Stored before the loading check, so a callback passed during a running load is the one called
  // when that load arrives.
  if (callback) _loadCallback = std::move(callback);
  if (_loading) return;
  if (platform::Transform* attach = AttachParent.get()) transform().SetParent(attach, true);
  if (!(_showDelay > 0.0f)) {
    DoLoadAsync(_effectPath);
    return;
  }
  const Ref<EffectLoaderBase> self(this);
  // The path is read when the timer fires, so a path changed during the delay is the one loaded.
  _showTime = TimeManager::addOnceTimer(_showDelay, TimeManager::CallBack([self](const TimerDatas&) {
                                          if (EffectLoaderBase* loader = self.get())
                                            loader->DoLoadAsync(loader->_effectPath);
                                        }));
}

// Parks under _oldEffectPath, the path the instance was loaded from. If "a" is shown and
// _effectPath is already "b", parking it under "b" would hand the wrong effect to the next request
// for "b".
void EffectLoaderBase::ReturnEffectObject() {
  if (SceneObject* effect = _effectGo.get()) EffectInstancePool::Instance()->ReturnEffect(_oldEffectPath, effect);
  _effectGo = nullptr;
}

void EffectLoaderBase::DoLoadAsync(const std::string& path) {
  if (SceneObject* effect = _effectGo.get()) {
    // An empty path also restarts the effect that is shown; without one it loads nothing.
    if (path == _oldEffectPath || path.empty()) {
      // The same effect again: hiding and showing restarts it.
      effect->SetActive(false);
      effect->SetActive(true);
      if (_loadCallback) _loadCallback(*this);
      return;
    }
    ReturnEffectObject();
  }
  if (path.empty()) return;
  // Set before the request, because a parked instance is answered inside the call and OnLoaded
  // clears the flag there; set afterwards, it would stay true and block later loads.
  _loading = true;
  const Ref<EffectLoaderBase> self(this);
  EffectInstancePool::Instance()->GetEffectAsyncByResPath(path, [self, path](SceneObject* instance) {
    if (EffectLoaderBase* loader = self.get())
      loader->OnLoaded(path, instance);
    else if (instance != nullptr)
      EffectInstancePool::Instance()->ReturnEffect(path, instance);  // the loader went while it loaded
  });
}

void EffectLoaderBase::OnLoaded(const std::string& path, SceneObject* instance) {
  // Cleared before the early returns, so that no outcome leaves the loader stuck in loading.
  _loading = false;
  if (isDisable) {
    // Disabled during the load: the instance goes back, so that the next enable loads afresh.
    if (instance != nullptr) EffectInstancePool::Instance()->ReturnEffect(path, instance);
    return;
  }
  ReturnEffectObject();
  // After a failed load nothing is shown, as the previous effect has already gone back, and the
  // load callback is not called.
  if (instance == nullptr) return;
  if (_effectPath != path) {
    // The path changed while this one loaded: the newer path is the one to show.
    EffectInstancePool::Instance()->ReturnEffect(path, instance);
    DoLoadAsync(_effectPath);
    return;
  }
  _effectGo = instance;
  instance->transform().SetParent(&transform(), false);
  // A pooled instance can still carry the placement its last loader gave it, so position and scale
  // are reset before the offset is applied.
  instance->transform().set_localPosition(platform::Vector3::zero());
  instance->transform().set_localScale(platform::Vector3::one());
  instance->SetActive(true);
  _oldEffectPath = path;
  if (!(_uiOffset == platform::Vector2::zero()))
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&instance->transform()))
      rect->set_anchoredPosition(_uiOffset);
  if (_sortOrder >= 0) UpdateSortOrder();
  if (_autoDestoryTime > 0.0f) StartDestroyTimer();
  // Called last, when the effect is placed, visible, sorted and timed, so the callback may change
  // any of these.
  if (_loadCallback) _loadCallback(*this);
}

void EffectLoaderBase::StartDestroyTimer() {
  const Ref<EffectLoaderBase> self(this);
  _destroyTime = TimeManager::addOnceTimer(
      _autoDestoryTime, TimeManager::CallBack([self](const TimerDatas&) {
        EffectLoaderBase* loader = self.get();
        if (loader == nullptr) return;
        const std::string path = loader->_oldEffectPath;
        try {
          // The effect moves under the pool before the loader's object is destroyed; the other way
          // round, it would go down with its parent. The object itself goes only when AttachParent
          // is set, otherwise the loader stays and can load again.
          loader->ReturnEffectObject();
          if (loader->AttachParent) platform::Destroy(&loader->sceneObject());
        } catch (const std::exception& error) {
          platform::Log::Error(std::string(PresentationTexts::AutoDestroyEffectFailed) + path + " " + error.what());
        }
      }));
}

void EffectLoaderBase::UpdateSortOrder() {
  SceneObject* effect = _effectGo.get();
  if (effect == nullptr) return;
  for (platform::Renderer* renderer : effect->GetComponentsInChildren<platform::Renderer>(true))
    if (renderer->sortingOrder() <= kHighestShiftedOrder)
      renderer->set_sortingOrder(renderer->sortingOrder() + GetSortOrder());
}

// Without an effect this falls back to LoadAsync, so the show delay applies and a load already
// running is not doubled.
void EffectLoaderBase::Play() {
  if (isDisable) return;
  SceneObject* effect = _effectGo.get();
  if (effect == nullptr) {
    LoadAsync(nullptr);
    return;
  }
  sceneObject().SetActive(true);
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play(true);
}

void EffectLoaderBase::Stop(bool stopAll) {
  SceneObject* effect = _effectGo.get();
  if (effect == nullptr) return;
  if (stopAll) {
    effect->SetActive(false);
    return;
  }
  for (auto* particles : effect->GetComponentsInChildren<platform::ParticleSystem>(false)) particles->Stop(false);
}

void EffectLoaderBase::SetEffectVisible(bool visible) {
  SceneObject* effect = _effectGo.get();
  if (effect != nullptr) {
    effect->SetActive(visible);
  } else if (visible) {
    // Hiding with no effect does nothing; only showing starts a load.
    LoadAsync(nullptr);
  }
}

void EffectLoaderBase::SetAutoDestoryTime(float time) {
  // The old timer is stopped first, so the new time counts from this call: with 2 seconds left,
  // setting 3 returns the effect 3 seconds from now.
  if (_destroyTime) _destroyTime->Stop();
  _destroyTime.reset();
  _autoDestoryTime = time;
  if (time > 0.0f) StartDestroyTimer();
}

// These strings are the keys in template data and must keep their spelling. AttachParent and the
// load callback are not among them; code sets those at run time.
void EffectLoaderBase::Serialize(platform::FieldSet& fields) {
  fields.Field("effectPath", _effectPath);
  fields.Field("sortOrder", _sortOrder);
  fields.Field("baseSortOrder", _baseSortOrder);
  fields.Field("autoDestoryTime", _autoDestoryTime);
  fields.Field("autoPlay", _autoPlay);
  fields.Field("uiOffset", _uiOffset);
  fields.Field("showDelay", _showDelay);
}

}  // namespace Vantor
