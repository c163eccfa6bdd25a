#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Delegate.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// A handler the helper adds at start for a keyed event of the animation.
struct SkeletonFrameKey {
  std::string key;
  platform::Listener<void()> handler;
};

/// One animation step the scripts describe for a skeleton.
struct SkeletonAnimationData {
  int32_t TrackIndex = 0;
  std::string ActionName;
  bool IsLoop = false;
  float DelayTime = 0.0f;
  std::string CallbackFunctionName;
  std::string CallbackFunctionParam;
};

/// The animation steps of one skeleton, for the scripts.
struct SkeletonAnimationParam {
  std::vector<SkeletonAnimationData> list;
};

/// Hands the skeletal animation's events on its object to handlers by name: a keyed event to the
/// handlers of its name, a track's start to "START_EVENT" and its end to "END_EVENT".
class SkeletonEventHelper : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kStartEvent = "START_EVENT";
  static constexpr const char* kEndEvent = "END_EVENT";

  void AddCustomEventHandler(std::string_view key, platform::Listener<void()> handler);
  /// Without a handler every handler of the key goes.
  void RemoveCustomEventHandler(std::string_view key, const platform::Listener<void()>& handler = nullptr);
  void AddStartEventHandler(platform::Listener<void()> handler) { AddCustomEventHandler(kStartEvent, handler); }
  void RemoveStartEventHandler(const platform::Listener<void()>& handler) {
    RemoveCustomEventHandler(kStartEvent, handler);
  }
  void AddEndEventHandler(platform::Listener<void()> handler) { AddCustomEventHandler(kEndEvent, handler); }
  void RemoveEndEventHandler(const platform::Listener<void()>& handler) {
    RemoveCustomEventHandler(kEndEvent, handler);
  }
  /// Drops every handler (also when the helper is destroyed).
  void Clear() { events_.clear(); }
  /// Runs the handlers of the key, as an animation event does.
  void Fire(std::string_view key) const;

  /// Handlers added at start.
  std::vector<SkeletonFrameKey> frameKeys;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTrackStart(platform::TrackEntry& entry);
  void OnTrackEnd(platform::TrackEntry& entry);
  void OnKeyedEvent(platform::TrackEntry& entry, const platform::SkeletonEvent& event);
  void Unbind();

  std::vector<std::pair<std::string, platform::Delegate<void()>>> events_;
  platform::Ref<platform::SkeletonAnimation> bound_;
};

}  // namespace Vantor
