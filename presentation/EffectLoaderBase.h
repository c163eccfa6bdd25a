#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class Timer;

/// Sits in a view template and shows one effect from the effect instance pool: loads it (after an optional
/// show delay), restarts it, swaps it when the path changes, hides it while the loader is disabled, sorts it
/// above its view and returns it to the pool after an optional lifetime. With piece displays off it loads
/// nothing. Templates name the concrete kind, EffectLoader.
class EffectLoaderBase : public platform::Component {
 public:
  using LoadCallback = std::function<void(EffectLoaderBase& loader)>;

  /// A new child of `parent` (local position zero, scale one) with a loader of the path, loading now.
  static EffectLoaderBase* LoadEffectAsync(platform::Transform* parent, const std::string& effectPath,
                                           LoadCallback callback);

  /// Shows the effect of the path: see the class comment. A callback given replaces the kept one; nothing
  /// more while a load runs.
  void LoadAsync(LoadCallback callback);
  /// Loads when there is no effect yet; otherwise shows it and plays its particles. Nothing while disabled.
  void Play();
  /// stopAll hides the effect; otherwise its particles stop emitting.
  void Stop(bool stopAll);
  /// Shows or hides the effect; showing without one loads it.
  void SetEffectVisible(bool visible);
  /// Restarts the lifetime (0 or less: no lifetime).
  void SetAutoDestoryTime(float time);
  /// Raises the order of every renderer under the effect whose order is 9 or less by GetSortOrder().
  void UpdateSortOrder();
  int32_t GetSortOrder() const { return _sortOrder + _baseSortOrder; }

  const std::string& EffectPath() const { return _effectPath; }
  void set_EffectPath(std::string path) { _effectPath = std::move(path); }
  int32_t BaseSortOrder() const { return _baseSortOrder; }
  void set_BaseSortOrder(int32_t order) { _baseSortOrder = order; }
  float AutoDestoryTime() const { return _autoDestoryTime; }
  void set_AutoDestoryTime(float time) { _autoDestoryTime = time; }
  float ShowDelay() const { return _showDelay; }
  void set_ShowDelay(float delay) { _showDelay = delay; }
  const LoadCallback& GetLoadCallback() const { return _loadCallback; }
  void set_LoadCallback(LoadCallback callback) { _loadCallback = std::move(callback); }
  platform::SceneObject* EffectGo() const { return _effectGo.get(); }
  bool loading() const { return _loading; }

  /// The loader moves under this node (keeping its world placement) when it loads.
  platform::Ref<platform::Transform> AttachParent;
  int32_t sortOrder() const { return _sortOrder; }
  void set_sortOrder(int32_t order) { _sortOrder = order; }
  bool autoPlay() const { return _autoPlay; }
  void set_autoPlay(bool play) { _autoPlay = play; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DoLoadAsync(const std::string& path);
  void OnLoaded(const std::string& path, platform::SceneObject* instance);
  void StartDestroyTimer();
  void StopTimers();
  void ReturnEffectObject();

  std::string _effectPath;
  std::string _oldEffectPath;
  int32_t _sortOrder = 1;
  int32_t _baseSortOrder = 0;
  float _autoDestoryTime = -1.0f;
  bool _autoPlay = false;
  platform::Vector2 _uiOffset;
  float _showDelay = 0.0f;
  platform::Ref<platform::SceneObject> _effectGo;
  std::shared_ptr<Timer> _destroyTime;
  std::shared_ptr<Timer> _showTime;
  bool _loading = false;
  LoadCallback _loadCallback;
  bool isDisable = false;
};

/// The effect loader that templates name.
class EffectLoader : public EffectLoaderBase {};

}  // namespace Vantor
