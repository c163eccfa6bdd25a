#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// The effect loaders' pool of effect instances by asset path: a request takes a parked instance of the path
/// at once, or, for a path with none, loads its template and hands a new copy on the next frame (as a load
/// would). A returned instance is hidden and parked under the pool; one that cannot be parked is destroyed.
/// A path without a template logs an error and answers null. One pool lives for the whole run on its own
/// scene object, kept across scene loads.
class EffectInstancePool : public platform::Component {
 public:
  using Callback = std::function<void(platform::SceneObject* instance)>;

  /// The pool; made with its object "EffectInstancePool" when there is none.
  static EffectInstancePool* Instance();

  /// Hands an instance of the effect at `path` to the callback (see the class comment).
  void GetEffectAsyncByResPath(const std::string& path, Callback callback);
  /// Hides the instance and parks it under `path`; destroys it when the path is empty. Null does nothing.
  void ReturnEffect(const std::string& path, platform::SceneObject* instance);

  /// Parked instances of the path.
  size_t ParkedCount(const std::string& path) const;
  /// Requests still waiting for their frame.
  size_t PendingCount() const { return pending_.size(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pending {
    std::string path;
    Callback callback;
    int32_t frame = 0;  // asked in this frame; answered in a later one
  };
  std::vector<std::pair<std::string, std::vector<platform::Ref<platform::SceneObject>>>> parked_;  // by first use
  std::vector<Pending> pending_;
};

}  // namespace Vantor
