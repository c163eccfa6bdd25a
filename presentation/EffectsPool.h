#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/QXPool.h"
#include "platform/scene/Fwd.h"

namespace Vantor {

class EffectObj;

/// The pool of board effect instances by effect name (break and normal effects). Every instance carries an
/// EffectObj that brings it back here: after its three seconds, or through its own auto-destroy component.
/// Parked instances wait in the cache and are destroyed by the pool's sweep once five minutes went by.
///
/// A request takes, in this order: the instance parked last under the name (the same object, at its stored
/// scale); else a copy of the first instance of the name in use (no load); else a copy of the template,
/// loaded once. A name without a template logs "not current resource ,resouce name is <name>" and gives null.
///
/// One pool lives for the whole run on its own scene object, kept across scene loads (Init makes it).
class EffectsPool : public QXPool<std::string> {
 public:
  /// Loads the template of a name, or null.
  using Loader = std::function<const platform::Template*(const std::string& effectName)>;

  /// Makes the pool's object "EffectsPool" when there is no pool.
  static void Init();
  /// The pool; made by Init when there is none.
  static EffectsPool* Instance();

  /// An active instance of the break effect (the item-breaking effect folder), or null.
  platform::SceneObject* LoadBrokineEffect(const std::string& effectName);
  /// An active instance of the normal effect (the normal-effect folder), or null.
  platform::SceneObject* LoadPropsEffect(const std::string& effectName);
  /// An active instance of the name: cache, then a live instance, then the loader (see the class comment).
  platform::SceneObject* LoadEffectGO(const std::string& effectName, const Loader& loader);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EffectObj* HandOut(EffectObj& effect, const std::string& effectName);
  /// The particle start speeds an instance was made with, by its object's id: a user that slows an instance
  /// (the explosive box slows the blast it shares with the bombs) does not slow its later uses.
  void RecordSpeeds(platform::SceneObject& copy, const platform::SceneObject* source);
  void RestoreSpeeds(platform::SceneObject& instance) const;

  std::map<int32_t, std::vector<float>> particleSpeeds_;
};

}  // namespace Vantor
