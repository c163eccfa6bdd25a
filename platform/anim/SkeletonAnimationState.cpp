/*
 * Advances skeletal animations on numbered tracks and reports their start, end, completion and
 * keyed events to listeners. Each track slot holds its current entry, and entries waiting behind
 * it form a chain through `next_`. State changes only append calls to `pending_`; `Drain` delivers
 * them in that order, to the entry's own listeners first. `Update` drains, moves the tracks, then
 * drains again, so no listener runs while `Advance` is walking a track.
 */
#include "platform/anim/SkeletonAnimationState.h"

#include <cmath>
#include <exception>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// Bounds on one update: loops of a tiny animation, and entries handed on through a long frame.
constexpr int32_t kMaxLoopsPerStep = 64;
constexpr int32_t kMaxHandOvers = 64;
// Listeners that keep starting animations in their own callbacks stop being served after this many calls.
constexpr size_t kMaxCallsPerDrain = 10000;

// Keeps a listener's exception from leaving `Drain`, which would otherwise stay marked as draining
// and deliver nothing more.
template <class F>
void Safely(F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Exception("skeleton animation listener threw a non-standard exception");
  }
}

}  // namespace

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Grows the track list on demand. The returned reference holds only until the list grows again, so
// it must not be kept across another `Slot` call for a higher track.
SkeletonAnimationState::EntryPtr& SkeletonAnimationState::Slot(int32_t track) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

SkeletonAnimationState::EntryPtr SkeletonAnimationState::MakeEntry(int32_t track, std::string_view name, bool loop) {
  if (track < 0 || track > 1000) {
    Log::Error("SkeletonAnimationState: track " + std::to_string(track) + " is out of range");
    return nullptr;
  }
  const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (animation == nullptr) {
    Log::Error("Animation not found: " + std::string(name));
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  // The entry takes its own copy, so a later `set_data` does not disturb an animation already
  // playing or queued.
  entry->animation_ = *animation;
  entry->track_ = track;
  entry->loop_ = loop;
  return entry;
}

void SkeletonAnimationState::Queue(Kind kind, const EntryPtr& entry, SkeletonEvent event) {
  pending_.push_back({kind, entry, std::move(event)});
}

void SkeletonAnimationState::Begin(const EntryPtr& entry) {
  entry->started_ = true;
  entry->fresh_ = true;
  entry->delay_ = 0.0;
  Queue(Kind::Start, entry);
}

// The `ended_` flag makes a second call harmless, and an entry that never started gets no End, so
// listeners hear End only after a Start.
void SkeletonAnimationState::EndEntry(const EntryPtr& entry) {
  if (!entry || entry->ended_) return;
  entry->ended_ = true;
  if (entry->started_) Queue(Kind::End, entry);
}

SkeletonAnimationState::EntryPtr SkeletonAnimationState::SetAnimation(int32_t track, std::string_view name, bool loop) {
  EntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  EntryPtr& slot = Slot(track);
  if (slot) {
    EndEntry(slot);
    for (EntryPtr n = slot->next_; n; n = n->next_) n->ended_ = true;  // queued ones never start
    slot->next_.reset();
  }
  slot = entry;
  Begin(entry);
  return entry;
}

SkeletonAnimationState::EntryPtr SkeletonAnimationState::AddAnimation(int32_t track, std::string_view name, bool loop,
                                                                      float delay) {
  EntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  EntryPtr& slot = Slot(track);
  // With nothing ahead of it, the entry takes the slot itself, and `delay_` then means seconds to
  // count down in `Advance` instead of a track time.
  if (!slot || slot->ended_) {
    slot = entry;
    if (delay > 0.0f)
      entry->delay_ = delay;
    else
      Begin(entry);
    return entry;
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  double at = delay;
  if (delay <= 0.0f) {
    double d = last->animation_.duration;
    if (d > 0.0) {
      // The next loop end, or for a one-shot its end or the present time if that is later. A 2 s
      // loop at track time 4.5 gives 2 * (1 + 2) = 6, and a delay of -0.5 makes it 5.5. A one-shot
      // of 2 s already at 3 gives 3, so the hand-over comes at the next update.
      at += last->loop_ ? d * (1.0 + std::floor(last->trackTime_ / d)) : std::max(d, last->trackTime_);
    } else {
      at += last->trackTime_;
    }
    if (at < 0.0) at = 0.0;
  }
  entry->delay_ = at;
  last->next_ = entry;
  return entry;
}

void SkeletonAnimationState::ClearTrack(int32_t track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  EntryPtr& slot = tracks_[static_cast<size_t>(track)];
  if (!slot) return;
  EndEntry(slot);
  for (EntryPtr n = slot->next_; n; n = n->next_) n->ended_ = true;
  slot->next_.reset();
  slot.reset();
  // When called from a listener, the End stays queued and the running `Drain` loop reaches it.
  if (!draining_) Drain();
}

void SkeletonAnimationState::ClearTracks() {
  // The old value is restored because this may itself be called from a listener, in the middle of
  // a round.
  bool wasDraining = draining_;
  draining_ = true;  // one round for all tracks
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int32_t>(i));
  draining_ = wasDraining;
  if (!draining_) Drain();
}

SkeletonAnimationState::EntryPtr SkeletonAnimationState::GetCurrent(int32_t track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

void SkeletonAnimationState::Advance(const EntryPtr& first, double seconds) {
  // A local shared pointer keeps the entry alive after its slot is given to the next one.
  EntryPtr entry = first;
  for (int32_t handOvers = 0; entry && handOvers < kMaxHandOvers; ++handOvers) {
    if (!entry->started_) {
      entry->delay_ -= seconds;
      if (entry->delay_ > 0.0) return;
      // Time beyond the wait is played at once: a wait of 0.3 s and a step of 0.5 s leave 0.2 s
      // for the animation.
      seconds = -entry->delay_;
      Begin(entry);
    }
    const bool fresh = entry->fresh_;  // events at the very start are still due
    const double scale = entry->timeScale > 0.0f ? entry->timeScale : 0.0;
    const double from = entry->trackTime_;
    const double to = from + seconds * scale;
    entry->trackTime_ = to;
    const double d = entry->animation_.duration;
    auto events = [&](double a, double b, bool inclusive) {
      for (const SkeletonEvent& e : entry->animation_.events) {
        double t = e.time;
        if ((inclusive ? t >= a : t > a) && t <= b) Queue(Kind::Event, entry, e);
      }
    };
    // An animation without length completes once, even when looping, and its keyed events are not
    // queued. Its track time still grows, so a queued entry can come due.
    if (d <= 0.0) {
      if (!entry->completed_) {
        entry->completed_ = true;
        Queue(Kind::Complete, entry);
      }
    } else if (to <= from) {
      // Not moving (time scale 0): nothing passes.
    } else if (!entry->loop_) {
      // Past its end a one-shot reports nothing more, though its track time runs on towards the
      // next entry's `delay_`.
      if (from < d || fresh) {
        events(from, std::min(to, d), fresh);
        if (to >= d && !entry->completed_) {
          entry->completed_ = true;
          Queue(Kind::Complete, entry);
        }
      }
    } else {
      // Cuts the step at loop ends. With a length of 2 and a step from 1.5 to 4.5, the pieces in
      // loop time are 1.5 to 2, 0 to 2 and 0 to 0.5, with a Complete after each of the first two.
      double loopStart = std::floor(from / d) * d;
      double cursor = from;
      bool inclusive = fresh;
      // At the loop cap the rest of the step passes unreported, since `trackTime_` has already
      // been moved to `to`.
      for (int32_t loops = 0; cursor < to && loops < kMaxLoopsPerStep; ++loops) {
        double loopEnd = loopStart + d;
        double segEnd = std::min(to, loopEnd);
        // A piece normally leaves out its start, which the piece before it included. At a loop
        // start that earlier piece ended at the length, not at 0, so events keyed at 0 must be let
        // in here.
        events(cursor - loopStart, segEnd - loopStart, inclusive || cursor == loopStart);
        if (segEnd >= loopEnd) {
          entry->completed_ = true;
          Queue(Kind::Complete, entry);
        }
        inclusive = false;
        cursor = segEnd;
        loopStart = loopEnd;
      }
    }
    // An entry held at time scale 0 stays fresh, so its events at time 0 still come once it moves.
    if (to > from || d <= 0.0) entry->fresh_ = false;

    // Hand over to the next queued entry once its start time has come.
    EntryPtr next = entry->next_;
    if (!next || entry->trackTime_ < next->delay_) return;
    double over = entry->trackTime_ - next->delay_;
    // Turns surplus track time back into seconds, because the next entry applies its own scale. At
    // scale 2, reaching 3 with a hand-over at 2 leaves 1 / 2 = 0.5 s.
    seconds = scale > 0.0 ? over / scale : 0.0;
    // Ending the old entry before beginning the new one makes listeners hear End before Start.
    EndEntry(entry);
    entry->next_.reset();
    Slot(entry->track_) = next;
    next->delay_ = 0.0;
    Begin(next);
    entry = next;
  }
}

void SkeletonAnimationState::Update(float dt) {
  Drain();
  const double seconds = static_cast<double>(dt) * (timeScale > 0.0f ? timeScale : 0.0f);
  for (size_t i = 0; i < tracks_.size(); ++i) {
    EntryPtr entry = tracks_[i];
    if (entry) Advance(entry, seconds);
  }
  Drain();
}

void SkeletonAnimationState::Drain() {
  // A nested call returns at once; the outer loop reads the size of `pending_` afresh each turn
  // and so picks up what listeners add.
  if (draining_) return;
  draining_ = true;
  size_t i = 0;
  for (; i < pending_.size() && i < kMaxCallsPerDrain; ++i) {
    Pending p = pending_[i];  // copied: listeners may queue more
    TrackEntry& e = *p.entry;
    switch (p.kind) {
      case Kind::Start:
        Safely([&] { e.Start.Invoke(e); });
        Safely([&] { Start.Invoke(e); });
        break;
      case Kind::Complete:
        Safely([&] { e.Complete.Invoke(e); });
        Safely([&] { Complete.Invoke(e); });
        break;
      case Kind::End:
        Safely([&] { e.End.Invoke(e); });
        Safely([&] { End.Invoke(e); });
        break;
      case Kind::Event:
        Safely([&] { e.Event.Invoke(e, p.event); });
        Safely([&] { Event.Invoke(e, p.event); });
        break;
    }
  }
  if (i < pending_.size()) Log::Error("SkeletonAnimationState: listeners keep starting animations; calls dropped");
  pending_.clear();
  draining_ = false;
}

}  // namespace Vantor::platform
