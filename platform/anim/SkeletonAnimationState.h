#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Delegate.h"

namespace Vantor::platform {

/// One animation set or queued on a track. The state holds its entries; keep the shared pointer to ask
/// about an entry after it ended (it then no longer moves).
class TrackEntry {
 public:
  const std::string& animationName() const { return animation_.name; }
  /// The animation's length in seconds.
  float animationEnd() const { return animation_.duration; }
  bool loop() const { return loop_; }
  int32_t trackIndex() const { return track_; }
  /// Seconds played (loops included), times the entry's time scale.
  float trackTime() const { return static_cast<float>(trackTime_); }
  /// For a queued entry: the track time of the entry before it at which it starts.
  float delay() const { return static_cast<float>(delay_); }
  /// True once the animation reached its end (at least one loop for a looping one).
  bool isComplete() const { return completed_; }
  bool isStarted() const { return started_; }
  bool isEnded() const { return ended_; }

  float timeScale = 1.0f;

  /// Listeners of this entry; they run before those of the state. Start: the entry begins playing;
  /// Complete: the end of the animation is reached (each loop); End: the entry stops being played
  /// (replaced, its track cleared, or the next queued entry took over); Event: a keyed event passed.
  Delegate<void(TrackEntry&)> Start;
  Delegate<void(TrackEntry&)> Complete;
  Delegate<void(TrackEntry&)> End;
  Delegate<void(TrackEntry&, const SkeletonEvent&)> Event;

 private:
  friend class SkeletonAnimationState;

  SkeletonData::Animation animation_;
  int32_t track_ = 0;
  bool loop_ = false;
  double trackTime_ = 0.0;
  double delay_ = 0.0;  // queued: start at this track time of the entry before; current: seconds still to wait
  bool started_ = false;
  bool fresh_ = false;
  bool completed_ = false;
  bool ended_ = false;
  std::shared_ptr<TrackEntry> next_;
};

/// The skeletal-animation stand-in's player: tracks, each playing one animation at a time with more
/// queued behind it. Times come from SkeletonData; nothing is posed.
///
/// Listener calls are gathered while the state changes and delivered after: `SetAnimation` and
/// `AddAnimation` deliver theirs (the replaced entry's End, the new entry's Start) at the next `Update`,
/// before time moves, so listeners added to the returned entry hear its start; `ClearTrack` delivers the
/// End at once. Listeners may set, queue and clear animations; what they start is delivered in the same
/// round. A listener that throws is logged and the others still run.
class SkeletonAnimationState {
 public:
  using EntryPtr = std::shared_ptr<TrackEntry>;

  explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

  void set_data(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  /// Plays `name` on `track` now, ending what played there and dropping what was queued.
  /// An unknown name is logged as an error ("Animation not found: <name>") and gives null.
  EntryPtr SetAnimation(int32_t track, std::string_view name, bool loop);
  /// Queues `name` after the last entry of `track`. A delay above 0 starts it at that track time of the
  /// entry before; 0 or less starts it when the entry before completes (its next loop end when it
  /// loops), moved by the delay. On an empty track it starts after `delay` seconds.
  EntryPtr AddAnimation(int32_t track, std::string_view name, bool loop, float delay);
  void ClearTrack(int32_t track);
  void ClearTracks();
  /// The entry playing on `track`, or null.
  EntryPtr GetCurrent(int32_t track) const;

  /// Moves every track by `dt` × timeScale seconds.
  void Update(float dt);

  float timeScale = 1.0f;

  /// Listeners of every entry (see TrackEntry).
  Delegate<void(TrackEntry&)> Start;
  Delegate<void(TrackEntry&)> Complete;
  Delegate<void(TrackEntry&)> End;
  Delegate<void(TrackEntry&, const SkeletonEvent&)> Event;

 private:
  enum class Kind : int32_t { Start = 0, Complete = 1, End = 2, Event = 3 };
  struct Pending {
    Kind kind;
    EntryPtr entry;
    SkeletonEvent event;
  };
  EntryPtr MakeEntry(int32_t track, std::string_view name, bool loop);
  EntryPtr& Slot(int32_t track);
  void EndEntry(const EntryPtr& entry);
  void Begin(const EntryPtr& entry);
  void Queue(Kind kind, const EntryPtr& entry, SkeletonEvent event = {});
  void Drain();
  void Advance(const EntryPtr& entry, double seconds);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<EntryPtr> tracks_;
  std::vector<Pending> pending_;
  bool draining_ = false;
};

}  // namespace Vantor::platform
