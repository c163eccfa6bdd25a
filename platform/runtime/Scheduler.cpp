/*
 * Keeps two linked lists: waits, each pointing into the suspended frame that asked for it, and
 * roots, the coroutines started on components. A pass first destroys roots whose owner is gone or
 * inactive, then resumes the waits that are due, and finally sweeps out finished roots. While a
 * resume is on the stack, stopped roots are only marked, because their frame may be the one
 * running. The depth counter tells the two situations apart.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

// A frame can be destroyed while still suspended. Its wait would then hold a dangling handle, so a
// nonzero id is withdrawn here.
PromiseBase::~PromiseBase() {
  if (waitId != 0) Scheduler::Get().Unregister(waitId);
}

namespace detail {

// An exception_ptr reveals its type only by being rethrown. The cancellation handler stands first,
// so that neither later one logs it.
void LogTaskFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledError&) {
    // A cancelled task ends quietly.
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("unknown exception in a task");
  }
}

}  // namespace detail

Scheduler& Scheduler::Get() {
  static Scheduler instance;
  return instance;
}

uint64_t Scheduler::Register(WaitSpec spec, std::coroutine_handle<> handle, PromiseBase& promise, bool* cancelled,
                             std::exception_ptr* error) {
  uint64_t id = nextWaitId_++;
  waits_.push_back(
      Wait{id, std::move(spec), handle, &promise.waitId, cancelled, error, Time::frameCount(), promise.rootId, true});
  return id;
}

// Only marks the wait, because Resume may be walking the list by index; the entry is erased at the
// end of a pass.
void Scheduler::Unregister(uint64_t id) {
  for (Wait& w : waits_)
    if (w.id == id) w.active = false;
}

Scheduler::Root* Scheduler::FindRoot(int32_t id) {
  for (auto& r : roots_)
    if (r->id == id && !r->dead) return r.get();
  return nullptr;
}

int32_t Scheduler::StartRoot(Component* owner, std::coroutine_handle<> handle, PromiseBase& promise) {
  auto root = std::make_unique<Root>();
  root->id = nextRootId_++;
  root->owner = owner;
  root->handle = handle;
  root->promise = &promise;
  // Set before the first resume, so that waits registered during that run already carry the root's
  // id.
  promise.rootId = root->id;
  Root* raw = root.get();
  roots_.push_back(std::move(root));
  // Read before the resume: a coroutine that ends in its first run is freed by the Sweep below,
  // and `raw` with it. The caller still gets the id, for which IsRootRunning then answers false.
  int32_t id = raw->id;
  ++depth_;
  handle.resume();
  --depth_;
  Sweep();
  return id;
}

// Marks the root dead and empties its handle before destroying the frame, so a destructor in that
// frame that stops the same root finds nothing to do. The entry stays in the list until Sweep
// erases it.
void Scheduler::DestroyRoot(Root& root) {
  if (root.dead) return;
  root.dead = true;
  std::coroutine_handle<> h = std::exchange(root.handle, {});
  if (h) h.destroy();
}

void Scheduler::StopRoot(int32_t id) {
  Root* root = FindRoot(id);
  if (root == nullptr) return;
  root->finished = true;
  if (depth_ == 0) DestroyRoot(*root);  // else from inside a coroutine: destroyed when the resume returns
}

void Scheduler::StopRoots(const Component* owner) {
  for (size_t i = 0; i < roots_.size(); ++i) {
    Root& r = *roots_[i];
    if (!r.dead && r.owner.get() == owner) StopRoot(r.id);
  }
}

bool Scheduler::IsRootRunning(int32_t id) const {
  for (const auto& r : roots_)
    if (r->id == id) return !r->dead && !r->finished;
  return false;
}

// Only marks the root; Sweep destroys the frame once no resume is in progress.
void Scheduler::OnRootFinished(int32_t id) {
  if (Root* r = FindRoot(id)) r->finished = true;
}

void Scheduler::AddDetached(std::coroutine_handle<> handle) { detached_.push_back(handle); }

void Scheduler::RemoveDetached(std::coroutine_handle<> handle) {
  auto it = std::find(detached_.begin(), detached_.end(), handle);
  if (it != detached_.end()) detached_.erase(it);
}

void Scheduler::CheckOwners() {
  for (size_t i = 0; i < roots_.size(); ++i) {
    Root& r = *roots_[i];
    if (r.dead || r.finished) continue;
    Component* owner = r.owner.get();
    if (owner == nullptr || !owner->sceneObject().activeInHierarchy()) DestroyRoot(r);
  }
}

void Scheduler::Sweep() {
  if (depth_ != 0) return;
  for (size_t i = 0; i < roots_.size(); ++i) {
    Root& r = *roots_[i];
    if (r.dead || !r.finished) continue;
    // The promise lives inside the frame, so the error is copied out before the frame goes.
    std::exception_ptr error = r.promise->error;
    DestroyRoot(r);
    if (error) detail::LogTaskFailure(error);
  }
  std::erase_if(roots_, [](const std::unique_ptr<Root>& r) { return r->dead; });
}

void Scheduler::Resume(bool endOfFrame) {
  if (waits_.empty() && roots_.empty()) return;  // mostly nothing waits: no owner to check, nothing to sweep
  CheckOwners();
  const int32_t frame = Time::frameCount();
  // Waits added by resumed code land past this count and are left for a later pass. An
  // end-of-frame wait renewed in this pass therefore runs again next frame, not endlessly in this
  // one.
  const size_t count = waits_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!waits_[i].active) continue;
    WaitKind kind = waits_[i].spec.kind;
    if ((kind == WaitKind::EndOfFrame) != endOfFrame) continue;
    // A wait registered in frame 5 is skipped by frame 5's pass and first considered in frame 6.
    if (!endOfFrame && waits_[i].frame >= frame) continue;  // asked for during this frame: from the next one on
    if (int32_t rootId = waits_[i].rootId; rootId != 0) {
      Root* root = FindRoot(rootId);
      if (root == nullptr || root->finished) continue;  // stopped: the sweep destroys it
    }
    bool ready = false;
    // Cancellation is tested ahead of the wait's own condition, so a long timed wait ends without
    // reaching its time.
    if (waits_[i].spec.token.IsCancellationRequested()) {
      *waits_[i].cancelled = true;
      ready = true;
    } else {
      switch (kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: ready = true; break;
        case WaitKind::Seconds: ready = Time::timeAsDouble() >= waits_[i].spec.until; break;
        case WaitKind::SecondsRealtime: ready = Time::unscaledTimeAsDouble() >= waits_[i].spec.until; break;
        // A throwing predicate counts as ready: the exception goes to the awaiter's error slot
        // instead of breaking off the pass for the other waits.
        case WaitKind::Predicate: try { ready = waits_[i].spec.predicate();
          } catch (...) {
            *waits_[i].error = std::current_exception();
            ready = true;
          }
          break;
      }
    }
    // The predicate may itself have ended this wait, so the flag is read again.
    if (!ready || !waits_[i].active) continue;
    Wait& w = waits_[i];
    // The wait is closed and its slot cleared before resuming, since the resumed frame may wait
    // anew or be destroyed, slot included.
    w.active = false;
    *w.waitSlot = 0;
    std::coroutine_handle<> handle = w.handle;
    ++depth_;
    handle.resume();  // may add waits: `w` is not used past this point
    --depth_;
  }
  std::erase_if(waits_, [](const Wait& w) { return !w.active; });
  Sweep();
}

void Scheduler::Reset() {
  for (size_t i = 0; i < roots_.size(); ++i) DestroyRoot(*roots_[i]);
  roots_.clear();
  std::vector<std::coroutine_handle<>> detached;
  // The list is emptied first, so nothing run by a frame's destruction can change the one being
  // walked.
  detached.swap(detached_);
  for (auto h : detached) h.destroy();
  waits_.clear();
}

CoroutineHandle StartCoroutine(Component& owner, Coroutine routine) {
  // The frame belongs to this function from here on, so the refusal below has to destroy it.
  auto handle = routine.Release();
  if (!handle) return {};
  if (!owner.IsAlive() || !owner.sceneObject().activeInHierarchy() || owner.isDestroying()) {
    Log::Error(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                      owner.sceneObject().name()));
    handle.destroy();
    return {};
  }
  return CoroutineHandle{Scheduler::Get().StartRoot(&owner, handle, handle.promise())};
}

void StopCoroutine(CoroutineHandle handle) {
  if (handle.id != 0) Scheduler::Get().StopRoot(handle.id);
}

void StopAllCoroutines(const Component& owner) { Scheduler::Get().StopRoots(&owner); }

}  // namespace Vantor::platform
