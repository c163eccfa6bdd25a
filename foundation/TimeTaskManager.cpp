#include "foundation/TimeTaskManager.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>

#include "foundation/FoundationTexts.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

namespace Vantor {

namespace {

// Seconds to whole ms as the level clock counts them: the product in single precision, truncated.
int64_t WholeMs(float seconds) {
  const float ms = seconds * 1000.0f;
  return platform::Mathf::TruncToLong(static_cast<double>(ms));
}

// One frame of backtrace_symbols ("module(mangled+0x1f) [0x...]") with its function name demangled when the
// module exports one.
std::string ReadableFrame(const char* frame) {
  std::string text(frame);
  const size_t open = text.find('(');
  const size_t plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  if (status != 0 || !name) return text;
  return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

// The call stack where a failed callback was caught, one frame a line, innermost first. Our exceptions carry
// no stack of their own, so this is the catch site's: the task run and who updated the tasks, which is where a
// failed board delay is looked for.
std::string CatchSiteStack() {
  constexpr int kMaxFrames = 48;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string stack;
  for (int i = 1; i < count; ++i) {  // frame 0 is this function
    if (!stack.empty()) stack += '\n';
    stack += ReadableFrame(symbols.get()[i]);
  }
  return stack;
}

}  // namespace

TimeTaskManager::TimeTaskManager() : alive_(std::make_shared<bool>(true)) {}

TimeTaskManager::~TimeTaskManager() { *alive_ = false; }

std::shared_ptr<TimeTask> TimeTaskManager::WaitTime(std::string key, float time, Callback callback) {
  if (!callback) return nullptr;
  auto task = std::make_shared<TimeTask>();
  task->CurrentTimeStamp = TimeManager::GetCurrentClientTimestamp();
  task->EndTimeStamp = task->CurrentTimeStamp + WholeMs(time);
  task->FinishCallback = std::move(callback);
  task->Key = std::move(key);
  timeTasks.push_back(task);
  return task;
}

std::shared_ptr<TimeTask> TimeTaskManager::WaitNextFrame(std::string key, Callback callback) {
  if (!callback) return nullptr;
  auto task = std::make_shared<TimeTask>();
  task->CurrentTimeStamp = TimeManager::GetCurrentClientTimestamp();
  task->EndTimeStamp = task->CurrentTimeStamp;
  task->FinishCallback = std::move(callback);
  task->Key = std::move(key);
  timeTasks.push_back(task);
  return task;
}

void TimeTaskManager::UpdateTimeTask(float dt) {
  if (timeTasks.empty()) return;
  const int64_t ms = WholeMs(dt);
  // The gathered list shares the tasks, so a task removed by an earlier callback still runs safely.
  std::vector<std::shared_ptr<TimeTask>> due;
  for (size_t i = timeTasks.size(); i-- > 0;) {
    TimeTask& task = *timeTasks[i];
    task.CurrentTimeStamp += ms;
    if (task.CurrentTimeStamp >= task.EndTimeStamp) due.push_back(timeTasks[i]);
  }
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](const std::shared_ptr<TimeTask>& a, const std::shared_ptr<TimeTask>& b) {
    return a->EndTimeStamp < b->EndTimeStamp;
  });
  std::shared_ptr<bool> alive = alive_;
  for (const std::shared_ptr<TimeTask>& task : due) {
    RunTask(*task);
    if (!*alive) return;  // a callback dropped the manager with its owner
    Erase(task.get());
  }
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
    platform::Log::Error(platform::Format(Texts::kUpdateTimeTaskException, error.what(), CatchSiteStack()));
  } catch (...) {
    platform::Log::Error(platform::Format(Texts::kUpdateTimeTaskException, "unknown exception", CatchSiteStack()));
  }
}

void TimeTaskManager::Erase(const TimeTask* task) {
  auto it = std::find_if(timeTasks.begin(), timeTasks.end(),
                         [task](const std::shared_ptr<TimeTask>& t) { return t.get() == task; });
  if (it != timeTasks.end()) timeTasks.erase(it);
}

}  // namespace Vantor
