#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Where parked scene objects stay out of sight by name: the last one saved under a name comes back first.
/// Parked objects stay active, moved to -10000 on every axis. The scene owns them; the pool holds Refs, and
/// one destroyed elsewhere is skipped.
class ParkedObjectPool : public SceneSingleton<ParkedObjectPool> {
 public:
  /// Moves the object out of sight and appends it to the key's list.
  void Save(const std::string& key, platform::SceneObject* go);
  /// Removes and returns the object saved last under the key; null when none. The caller places it again.
  platform::SceneObject* Get(const std::string& key);
  /// Destroys every saved object and forgets them.
  void Clear();

  size_t Count(const std::string& key) const;

 private:
  std::map<std::string, std::vector<platform::Ref<platform::SceneObject>>> parked_;
};

}  // namespace Vantor
