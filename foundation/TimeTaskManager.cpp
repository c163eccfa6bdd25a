#include "foundation/TimeTaskManager.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <exception>

#include "foundation/FoundationTexts.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SmallBlocks.h"
#include "platform/core/StackTrace.h"

namespace Vantor {

namespace {

// Seconds to whole ms as the level clock counts them: the product in single precision, truncated.
int64_t WholeMs(float seconds) {
  const float ms = seconds * 1000.0f;
  return platform::Mathf::TruncToLong(static_cast<double>(ms));
}

}  // namespace

TimeTaskManager::TimeTaskManager()
    : clockMs_(TimeManager::GetCurrentClientTimestamp()), alive_(std::make_shared<bool>(true)) {}

TimeTaskManager::~TimeTaskManager() { *alive_ = false; }

namespace {

// A level makes and ends its tasks in bursts (a move's matches, removals and refills): they take their memory
// from the small blocks.
std::shared_ptr<TimeTask> NewTask(std::string_view key, int64_t now, int64_t end, TimeTaskManager::Callback callback) {
  auto task = std::allocate_shared<TimeTask>(platform::SmallBlockAllocator<TimeTask>());
  task->CurrentTimeStamp = now;
  task->EndTimeStamp = end;
  task->FinishCallback = std::move(callback);
  task->Key.assign(key);
  return task;
}

}  // namespace

std::shared_ptr<TimeTask> TimeTaskManager::WaitTime(std::string_view key, float time, Callback callback) {
  if (!callback) return nullptr;
  const int64_t end = clockMs_ + WholeMs(time);
  nextDue_ = std::min(nextDue_, end);
  timeTasks.push_back(NewTask(key, clockMs_, end, std::move(callback)));
  return timeTasks.back();
}

std::shared_ptr<TimeTask> TimeTaskManager::WaitNextFrame(std::string_view key, Callback callback) {
  if (!callback) return nullptr;
  nextDue_ = std::min(nextDue_, clockMs_);
  timeTasks.push_back(NewTask(key, clockMs_, clockMs_, std::move(callback)));
  return timeTasks.back();
}

namespace {

using TaskList = std::vector<std::shared_ptr<TimeTask>>;

// The gathered lists' room, kept between updates (main thread only). An update takes it and gives it back, so
// an update run from inside a callback gathers into a list of its own.
TaskList& SpareDue() {
  static auto* spare = new TaskList();  // never destroyed: an update may run while the program exits
  return *spare;
}

// Earliest end first, ties in gathering order (a stable sort; the few due tasks of a frame by insertion).
void SortByEnd(TaskList& due) {
  const auto earlier = [](const std::shared_ptr<TimeTask>& a, const std::shared_ptr<TimeTask>& b) {
    return a->EndTimeStamp < b->EndTimeStamp;
  };
  if (due.size() > 16) {
    std::stable_sort(due.begin(), due.end(), earlier);
    return;
  }
  for (size_t i = 1; i < due.size(); ++i)
    for (size_t j = i; j > 0 && earlier(due[j], due[j - 1]); --j) std::swap(due[j], due[j - 1]);
}

}  // namespace

void TimeTaskManager::UpdateTimeTask(float dt) {
  clockMs_ += WholeMs(dt);
  // Every task's clock moves with the manager's (each started at the manager's clock and took every update's
  // ms), so a task is due once the manager's clock reaches its end; mostly none is due yet, and that frame
  // ends here without the gathering's set-up.
  if (clockMs_ < nextDue_ || timeTasks.empty()) {
#ifndef NDEBUG
    for (const std::shared_ptr<TimeTask>& task : timeTasks) assert(clockMs_ < task->EndTimeStamp);
#endif
    return;
  }
  RunDueTasks();
}

void TimeTaskManager::RunDueTasks() {
  // The gathered list shares the tasks, so a task removed by an earlier callback still runs safely.
  TaskList due;
  due.swap(SpareDue());
  for (size_t i = timeTasks.size(); i-- > 0;)
    if (clockMs_ >= timeTasks[i]->EndTimeStamp) due.push_back(timeTasks[i]);
  bool alive = true;
  if (!due.empty()) {
    SortByEnd(due);
    std::shared_ptr<bool> living = alive_;
    for (const std::shared_ptr<TimeTask>& task : due) {
      RunTask(*task);
      alive = *living;
      if (!alive) break;  // a callback dropped the manager with its owner
      Erase(task.get());
    }
  }
  due.clear();
  if (SpareDue().capacity() < due.capacity()) due.swap(SpareDue());
  if (!alive) return;
  nextDue_ = INT64_MAX;
  for (const std::shared_ptr<TimeTask>& task : timeTasks) nextDue_ = std::min(nextDue_, task->EndTimeStamp);
}

void TimeTaskManager::RemoveTask(std::string_view key, bool complete) {
  if (!complete) {
    for (size_t i = timeTasks.size(); i-- > 0;)
      if (timeTasks[i]->Key == key) timeTasks.erase(timeTasks.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
  std::vector<std::shared_ptr<TimeTask>> gathered;
  for (size_t i = timeTasks.size(); i-- > 0;)
    if (timeTasks[i]->Key == key) gathered.push_back(timeTasks[i]);
  std::shared_ptr<bool> alive = alive_;
  for (const std::shared_ptr<TimeTask>& task : gathered) {
    RunTask(*task);
    if (!*alive) return;
    Erase(task.get());
  }
}

void TimeTaskManager::Clear() { timeTasks.clear(); }

void TimeTaskManager::RunTask(const TimeTask& task) {
  if (!task.FinishCallback) return;
  try {
    task.FinishCallback();
  } catch (const std::exception& error) {
    platform::Log::Error(platform::Format(Texts::kUpdateTimeTaskException, error.what(), platform::CurrentStackTrace()));
  } catch (...) {
    platform::Log::Error(platform::Format(Texts::kUpdateTimeTaskException, "unknown exception", platform::CurrentStackTrace()));
  }
}

void TimeTaskManager::Erase(const TimeTask* task) {
  auto it = std::find_if(timeTasks.begin(), timeTasks.end(),
                         [task](const std::shared_ptr<TimeTask>& t) { return t.get() == task; });
  if (it != timeTasks.end()) timeTasks.erase(it);
}

}  // namespace Vantor
