#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// One keyed, one-shot delayed callback of a TimeTaskManager, on a clock in whole milliseconds.
struct TimeTask {
  // The task's clock. A TimeTaskManager's task moves with its manager's clock, so the manager compares its own
  // clock and leaves this at the clock of the task's creation; owners that keep their own lists advance it.
  int64_t CurrentTimeStamp = 0;
  int64_t EndTimeStamp = 0;      // when the task is due
  std::function<void()> FinishCallback;
  std::string Key;
};

/// Keyed one-shot delays on a clock its owner advances (the level controller, with the level's frame time),
/// so they follow the level's own time, stop while it does not run and vanish with it. Time is counted in
/// whole milliseconds: each update adds the frame time truncated to whole ms. The manager's clock starts at the
/// device time when it is made and moves only with those updates, so the tasks' ends compare on the level's time
/// whatever the device clock does between frames. Due tasks run earliest end first;
/// every task gathered in an update runs, also one an earlier callback removed, so a callback that belongs to
/// a piece must check its Ref before it touches the piece. A throwing callback is logged with its message and the
/// call stack where it was caught, and the rest run.
/// Main thread only.
class TimeTaskManager {
 public:
  using Callback = std::function<void()>;

  TimeTaskManager();
  ~TimeTaskManager();
  TimeTaskManager(const TimeTaskManager&) = delete;
  TimeTaskManager& operator=(const TimeTaskManager&) = delete;

  /// A task due `time` seconds of task time from now; null (and nothing added) without a callback.
  std::shared_ptr<TimeTask> WaitTime(std::string_view key, float time, Callback callback);
  /// A task due at the next update, whatever its frame time.
  std::shared_ptr<TimeTask> WaitNextFrame(std::string_view key, Callback callback);
  /// Advances every task by `dt` seconds (in whole ms) and runs the due ones. A task added by a callback is
  /// first looked at in the next update.
  void UpdateTimeTask(float dt);
  /// Removes every task of the key; with `complete` their callbacks run first, most recently added first.
  void RemoveTask(std::string_view key, bool complete);
  /// Drops every task without running it.
  void Clear();

  size_t Count() const { return timeTasks.size(); }
  const std::vector<std::shared_ptr<TimeTask>>& tasks() const { return timeTasks; }

  /// Runs the task's callback; a throw is logged with its message and the stack where it was caught. Owners
  /// that keep their own task lists run their tasks through here too.
  static void RunTask(const TimeTask& task);

 private:
  void Erase(const TimeTask* task);
  /// The gathering and running of the due tasks, once an update finds one due.
  void RunDueTasks();

  int64_t clockMs_;                                  // the device time at creation plus every update's whole ms
  // No task ends before this (it may lag behind removals: then an update looks, finds none due and sets it again).
  int64_t nextDue_ = INT64_MAX;
  std::vector<std::shared_ptr<TimeTask>> timeTasks;  // adding order
  std::shared_ptr<bool> alive_;                      // false once the manager is gone, for runs in progress
};

}  // namespace Vantor
