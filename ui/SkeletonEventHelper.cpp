/*
 * Turns the events of a skeleton animation into calls of handlers registered under a text key.
 * Start hooks the three On... methods into the animation state and registers the handlers listed
 * in frameKeys; each hook passes its key to Fire, which runs the handlers of that key or does
 * nothing when it is unknown. OnDestroy undoes the hooks.
 */
#include "ui/SkeletonEventHelper.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using platform::Listener;
using platform::SkeletonEvent;
using platform::TrackEntry;

void SkeletonEventHelper::Register() {
  platform::ComponentRegistry::Register<SkeletonEventHelper>("SkeletonEventHelper");
}

void SkeletonEventHelper::AddCustomEventHandler(std::string_view key, Listener<void()> handler) {
  for (auto& [name, event] : events_)
    if (name == key) {
      event.Add(std::move(handler));
      return;
    }
  events_.emplace_back(std::string(key), platform::Delegate<void()>());
  events_.back().second.Add(std::move(handler));
}

void SkeletonEventHelper::RemoveCustomEventHandler(std::string_view key, const Listener<void()>& handler) {
  for (auto it = events_.begin(); it != events_.end(); ++it) {
    if (it->first != key) continue;
    // An empty handler stands for the whole key and drops all its handlers. The return below
    // matters after the erase, which leaves the iterator invalid.
    if (!handler)
      events_.erase(it);
    else
      it->second.Remove(handler);
    return;
  }
}

void SkeletonEventHelper::Fire(std::string_view key) const {
  for (const auto& [name, event] : events_)
    if (name == key) {
      // A copy: a handler may add or remove handlers of the same key.
      const platform::Delegate<void()> handlers = event;
      handlers.Invoke();
      return;
    }
}

void SkeletonEventHelper::Start() {
  auto* skeleton = sceneObject().GetComponent<platform::SkeletonAnimation>();
  if (skeleton != nullptr) {
    bound_ = skeleton;
    skeleton->state().Start.Add(Listener<void(TrackEntry&)>(this, &SkeletonEventHelper::OnTrackStart));
    skeleton->state().End.Add(Listener<void(TrackEntry&)>(this, &SkeletonEventHelper::OnTrackEnd));
    skeleton->state().Event.Add(
        Listener<void(TrackEntry&, const SkeletonEvent&)>(this, &SkeletonEventHelper::OnKeyedEvent));
  }
  // Done even without a skeleton, so the keys are known to Fire in either case.
  for (const SkeletonFrameKey& frame : frameKeys) AddCustomEventHandler(frame.key, frame.handler);
}

void SkeletonEventHelper::Unbind() {
  platform::SkeletonAnimation* skeleton = bound_.get();
  // Null when Start found no skeleton or the hooks were already taken off, so a repeated call does
  // nothing.
  if (skeleton == nullptr) return;
  // Removal works with a newly built listener, so it depends on the same object and method being
  // named here as in Start.
  skeleton->state().Start.Remove(Listener<void(TrackEntry&)>(this, &SkeletonEventHelper::OnTrackStart));
  skeleton->state().End.Remove(Listener<void(TrackEntry&)>(this, &SkeletonEventHelper::OnTrackEnd));
  skeleton->state().Event.Remove(
      Listener<void(TrackEntry&, const SkeletonEvent&)>(this, &SkeletonEventHelper::OnKeyedEvent));
  bound_ = nullptr;
}

void SkeletonEventHelper::OnDestroy() {
  Unbind();
  Clear();
}

void SkeletonEventHelper::OnTrackStart(TrackEntry&) { Fire(kStartEvent); }
void SkeletonEventHelper::OnTrackEnd(TrackEntry&) { Fire(kEndEvent); }
// Keyed events share the table with the start and end keys: one whose name equals kStartEvent
// would run the start handlers too.
void SkeletonEventHelper::OnKeyedEvent(TrackEntry&, const SkeletonEvent& event) { Fire(event.name); }

}  // namespace Vantor
