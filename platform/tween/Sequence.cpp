/*
 * Keeps a list of entries, each a tween or a callback with a start time in seconds, and plays it
 * by moving one play head. The adding methods fill the list and stretch duration_ until the
 * sequence starts; Startup then sorts it. Apply turns the eased fraction into a head position and
 * hands each entry the step from head_, the previous position, to the new one.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Vantor::platform {

// Linear keeps the contents at their own speed; any other ease warps the head, because Apply
// multiplies the eased fraction by duration_.
Sequence::Sequence() { SetEase(Ease::Linear); }

bool Sequence::CanAdd(const TweenPtr& tween) const {
  if (IsStarted() || killed()) {
    Log::Error("Sequence: a started or killed sequence takes no more tweens");
    return false;
  }
  if (!tween) {
    Log::Error("Sequence: an empty tween cannot be added");
    return false;
  }
  if (tween.get() == this || tween->IsNested() || tween->IsStarted() || !tween->IsActive()) {
    Log::Error("Sequence: a tween that is already in a sequence, started or killed cannot be added");
    return false;
  }
  return true;
}

// Endless loops are cut to one before FullDuration is read, as the timeline needs a finite end.
// After a 2 s tween, appending a 3 s one places it at 2 and moves the end to 5; joining a 4 s one
// then also starts at 2 and moves the end to 6.
void Sequence::Place(double start, const TweenPtr& tween) {
  if (tween->loops() < 0) {
    Log::Error("Sequence: a tween with endless loops plays one loop inside a sequence");
    tween->SetLoops(1, tween->loopType());
  }
  tween->SetNested();
  entries_.push_back({start, tween, nullptr});
  lastTweenStart_ = start;
  double end = start + static_cast<double>(tween->FullDuration());
  if (end > duration_) duration_ = end;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (CanAdd(tween)) Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (CanAdd(tween)) Place(lastTweenStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
  if (CanAdd(tween)) Place(atSeconds > 0.0f ? atSeconds : 0.0, tween);
  return *this;
}

// lastTweenStart_ stays put, so a Join after the interval still lines up with the last tween.
Sequence& Sequence::AppendInterval(float seconds) {
  if (IsStarted()) {
    Log::Error("Sequence: a started or killed sequence takes no more tweens");
    return *this;
  }
  if (seconds > 0.0f) duration_ += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (IsStarted()) {
    Log::Error("Sequence: a started or killed sequence takes no more tweens");
    return *this;
  }
  if (seconds <= 0.0f) return *this;
  // Callbacks shift too, and lastTweenStart_ moves along so that a later Join stays aligned.
  for (Entry& e : entries_) e.start += seconds;
  lastTweenStart_ += seconds;
  duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (IsStarted() || killed()) {
    Log::Error("Sequence: a started or killed sequence takes no more tweens");
    return *this;
  }
  if (!callback) return *this;
  double at = atSeconds > 0.0f ? atSeconds : 0.0;
  entries_.push_back({at, nullptr, std::move(callback)});
  // A callback past the end stretches the timeline, or the head would not reach it.
  if (at > duration_) duration_ = at;
  return *this;
}

bool Sequence::UsesTarget(const Object* object) const {
  if (Tween::UsesTarget(object)) return true;
  for (const Entry& e : entries_)
    if (e.tween && e.tween->UsesTarget(object)) return true;
  return false;
}

bool Sequence::TargetsAlive() const {
  if (!Tween::TargetsAlive()) return false;
  // Tweens already killed are skipped, so their dead targets do not end the sequence.
  for (const Entry& e : entries_)
    if (e.tween && e.tween->IsActive() && !e.tween->TargetsAlive()) return false;
  return true;
}

void Sequence::Startup() {
  // Stable, so entries with equal starts keep the order they were added in.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

// Starts are never negative, so -1 lies before them all. Without it the next head would be smaller
// than head_ and Apply would take the jump for backward play.
void Sequence::OnLoopEnded() {
  // A restart begins the timeline again, so callbacks at its start fire once more.
  if (loopType() == LoopType::Restart) head_ = -1.0;
}

void Sequence::OnKilled() {
  for (Entry& e : entries_)
    if (e.tween) e.tween->KillNow();
}

void Sequence::RenderEntry(Entry& entry, double head, double last, bool rewind) {
  if (entry.callback) {
    // The old position is excluded and the new one included: for a callback at 2, a step from 1.5
    // to 2 fires it and the next from 2 to 2.5 does not. A yoyo turning exactly there does not
    // fire it again either.
    bool crossed =
        head >= last ? (last < entry.start && entry.start <= head) : (head <= entry.start && entry.start < last);
    if (crossed) {
      auto callback = entry.callback;
      Guarded(callback);
    }
    return;
  }
  Tween& tween = *entry.tween;
  if (!tween.IsActive()) return;
  // Time inside the tween after its delay: head 3.5, start 2 and delay 0.5 give 1.
  double local = head - entry.start - tween.delay_;
  if (local < 0.0) {
    if (rewind && tween.elapsed_ > 0.0) tween.Goto(0.0);  // the head has gone back before this tween
    return;
  }
  if (tween.IsComplete() && local >= tween.TotalLoopsDuration()) return;  // done and still past its end
  tween.Goto(local);
}

// A callback may drop the last outside reference or kill the sequence, so self holds the object
// until head_ is written and the loops check killed() at each step. Backward play visits entries
// in reverse, firing callbacks latest first. An unmoved head takes the forward branch and crosses
// nothing.
void Sequence::Apply(float eased, float fraction) {
  (void)fraction;
  double head = static_cast<double>(eased) * duration_;
  double last = head_;
  std::shared_ptr<Tween> self = weak_from_this().lock();
  if (head >= last) {
    // After a restart the tweens not yet reached again are rewound first, latest first, so that the
    // ones the head is inside have the last word.
    for (size_t i = entries_.size(); i-- > 0 && !killed();) {
      Entry& e = entries_[i];
      if (e.tween && e.tween->IsActive() && e.tween->elapsed_ > 0.0 && head - e.start - e.tween->delay_ < 0.0)
        e.tween->Goto(0.0);
    }
    for (size_t i = 0; i < entries_.size() && !killed(); ++i) RenderEntry(entries_[i], head, last, false);
  } else {
    for (size_t i = entries_.size(); i-- > 0 && !killed();) RenderEntry(entries_[i], head, last, true);
  }
  head_ = head;
}

}  // namespace Vantor::platform
