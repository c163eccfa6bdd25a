#include "foundation/TimeManager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/MonoObject.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using platform::Time;

namespace {

platform::Ref<TimeManager>& boundClock() {
  static platform::Ref<TimeManager> clock;
  return clock;
}

// The frame work, in the order added. An update walks the list as it was when the update began: work added or
// removed meanwhile changes a copy, while the walked list stays alive until the outermost update ends. So work
// added during an update first runs in the next one, and work removed during it still runs in it when its turn
// comes (as a delegate's call keeps the list it started with), without a shared list to take and let go every
// frame.
class FrameWorkList {
 public:
  using Work = platform::Listener<void()>;

  void Add(Work work) {
    if (!work) return;
    Detach();
    items_.push_back(std::move(work));
  }
  /// Removes the last equal work; false when none is equal.
  bool Remove(const Work& work) {
    if (!work) return false;
    for (size_t i = items_.size(); i-- > 0;) {
      if (!(items_[i] == work)) continue;
      Detach();
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    return false;
  }
  void Run() {
    if (items_.empty()) return;
    const Work* const work = items_.data();
    const size_t count = items_.size();
    ++running_;
    struct RunEnd {
      FrameWorkList& list;
      ~RunEnd() {
        if (--list.running_ == 0 && !list.walked_.empty()) list.walked_.clear();
      }
    } end{*this};
    for (size_t i = 0; i < count; ++i) work[i]();
  }

 private:
  // Before a change during an update: the walked list moves aside (its elements stay where they are) and the
  // change goes to a copy.
  void Detach() {
    if (running_ == 0) return;
    walked_.push_back(std::move(items_));
    items_ = walked_.back();
  }

  std::vector<Work> items_;
  std::vector<std::vector<Work>> walked_;  // lists updates in progress still walk
  int32_t running_ = 0;
};

FrameWorkList& frameWork() {
  static FrameWorkList work;
  return work;
}

float& restoreScale() {
  static float scale = 1.0f;
  return scale;
}

// A next-frame timer ticks at the first update after it starts: its accumulator starts at its interval.
constexpr float kNextFrameInterval = 0.01f;

}  // namespace

TimeManager::TimeManager() = default;

TimeManager::~TimeManager() {
  for (const std::shared_ptr<Timer>& timer : _timerList) {
    timer->clock_ = nullptr;
    timer->listSerial_ = 0;
  }
}

TimeManager* TimeManager::Instance() {
  if (TimeManager* clock = boundClock().get()) return clock;
  platform::SceneObject* host = MonoObject::Get();
  TimeManager* clock = host->GetComponent<TimeManager>();
  if (clock == nullptr) clock = host->AddComponent<TimeManager>();
  boundClock() = clock;
  return clock;
}

void TimeManager::initMgr() { Instance(); }

TimeManager* TimeManager::Existing() { return boundClock().get(); }

void TimeManager::Awake() {
  if (!boundClock()) boundClock() = this;
}

void TimeManager::AddFrameWork(platform::Listener<void()> work) { frameWork().Add(std::move(work)); }
bool TimeManager::RemoveFrameWork(const platform::Listener<void()>& work) { return frameWork().Remove(work); }

float TimeManager::restoreTimeScale() { return restoreScale(); }
void TimeManager::set_restoreTimeScale(float scale) { restoreScale() = scale; }

void TimeManager::RegisterLuaUpdateCallbacks(LuaUpdateCallback updateCallback,
                                             LuaLateUpdateCallback lateUpdateCallback) {
  m_luaUpdateCallback = std::move(updateCallback);
  m_luaLateUpdateCallback = std::move(lateUpdateCallback);
}

void TimeManager::ClearLuaUpdateCallbacks() {
  m_luaUpdateCallback = nullptr;
  m_luaLateUpdateCallback = nullptr;
}

int64_t TimeManager::GetCurrentClientTimestamp() { return platform::Clock::NowUtcMs(); }

void TimeManager::SetServerTimeStamp(int64_t time) {
  serverTimeStamp_ = time;
  clientTimeStamp_ = GetCurrentClientTimestamp();
  _timeSinceStartup = Time::realtimeSinceStartup();
}

int64_t TimeManager::GetServerTimeStamp() const {
  const int64_t now = GetCurrentClientTimestamp();
  if (serverTimeStamp_ <= 0) return now;
  return serverTimeStamp_ + (now - clientTimeStamp_);
}

std::string TimeManager::GetWeekByTime() const {
  return std::to_string(platform::DateTime::FromUtcMs(GetServerTimeStamp()).DayOfWeek());
}

bool TimeManager::CompareTime(uint32_t time) const {
  // 32 bits hold seconds since 1970, not milliseconds: compare in ms.
  return static_cast<int64_t>(time) * 1000 >= serverTimeStamp_;
}

std::string TimeManager::getTime() {
  platform::DateTime endOfDay = platform::DateTime::FromUtcMsLocal(GetCurrentClientTimestamp());
  endOfDay.hour = 23;
  endOfDay.minute = 59;
  endOfDay.second = 59;
  endOfDay.millisecond = 0;
  return platform::Format("{0}", endOfDay);
}

void TimeManager::setFrameRate(int32_t rate) { Time::set_targetFrameRate(rate); }

void TimeManager::setTimeScale(float value, float time, float delay, bool isLock) {
  if (_scaleLocker && !isLock) return;
  if (delay == 0.0f) Time::set_timeScale(value);
  _scaleTimer = time;
  _delay = delay;
  _scaleValue = value;
  _scaleLocker = isLock;
}

void TimeManager::addTimer(const std::shared_ptr<Timer>& timer) {
  if (!timer || timer->clock_ == this) return;
  if (timer->clock_ != nullptr) timer->clock_->removeTimer(timer.get());
  timer->clock_ = this;
  timer->listSerial_ = nextSerial_++;
  _timerList.push_back(timer);
}

void TimeManager::removeTimer(Timer* timer) {
  if (timer == nullptr || timer->clock_ != this) return;
  auto it = std::find_if(_timerList.begin(), _timerList.end(),
                         [timer](const std::shared_ptr<Timer>& t) { return t.get() == timer; });
  timer->clock_ = nullptr;
  timer->listSerial_ = 0;
  if (it == _timerList.end()) return;
  if (passing_) leftDuringPass_.push_back(std::move(*it));
  _timerList.erase(it);
}

std::shared_ptr<Timer> TimeManager::addTimerFunc(float delay, float interval, int32_t repeatCount, CallBack func,
                                                 CallBack complete, TimerDatas datas) {
  if (Existing() == nullptr) return nullptr;
  std::shared_ptr<Timer> timer = Timer::Create(delay, interval, repeatCount, std::move(datas));
  if (func) timer->OnTimer.Add(std::move(func));
  if (complete) timer->OnTimerComplete.Add(std::move(complete));
  timer->Start();
  return timer;
}

std::shared_ptr<Timer> TimeManager::addOnceTimer(float delay, CallBack complete, TimerDatas datas) {
  return addTimerFunc(delay, delay, 1, {}, std::move(complete), std::move(datas));
}

std::shared_ptr<Timer> TimeManager::delayCall(float time, CallBack callback, TimerDatas datas) {
  return addTimerFunc(time, time, 1, {}, std::move(callback), std::move(datas));
}

std::shared_ptr<Timer> TimeManager::addNextFrameTimer(CallBack complete, TimerDatas datas) {
  return addTimerFunc(0.0f, kNextFrameInterval, 1, {}, std::move(complete), std::move(datas));
}

platform::CoroutineHandle TimeManager::startCoroutine(platform::Coroutine routine) {
  return platform::StartCoroutine(*Instance(), std::move(routine));
}

void TimeManager::stopCoroutine(platform::CoroutineHandle handle) { platform::StopCoroutine(handle); }

void TimeManager::Update() {
  SampleFrameRate();
  frameWork().Run();
  const float dt = Time::deltaTime();
  if (!_timerList.empty()) UpdateTimers(dt);
  if (m_luaUpdateCallback) m_luaUpdateCallback(dt, Time::realtimeSinceStartup(), Time::time());
}

void TimeManager::UpdateTimers(float deltaTime) {
  if (passing_) return;  // a callback cannot start a second pass over the same list
  if (_timerList.empty()) return;
  pass_.clear();
  pass_.reserve(_timerList.size());
  for (const std::shared_ptr<Timer>& timer : _timerList) pass_.emplace_back(timer.get(), timer->listSerial_);
  struct PassEnd {
    TimeManager& clock;
    ~PassEnd() {
      clock.passing_ = false;
      clock.leftDuringPass_.clear();
    }
  } end{*this};
  passing_ = true;
  for (size_t i = pass_.size(); i-- > 0;) {
    auto [timer, serial] = pass_[i];
    if (timer->clock_ != this || timer->listSerial_ != serial) continue;
    timer->Update(deltaTime);
  }
}

void TimeManager::SampleFrameRate() {
  ++i_Frames;
  const float now = Time::realtimeSinceStartup();
  if (now > f_LastInterval + f_UpdateInterval) {
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
  }
}

void TimeManager::LateUpdate() {
  // Mostly no time-scale request runs: the frame time is read, and the request counted, only for one.
  if (_delay > 0.0f || _scaleTimer > 0.0f) {
    [this]() __attribute__((noinline)) {
      const float u = Time::unscaledDeltaTime();
      bool countDuration = true;
      if (_delay > 0.0f) {
        _delay -= u;
        if (_delay <= 0.0f) {
          Time::set_timeScale(_scaleValue);
          _delay = 0.0f;
        } else {
          countDuration = false;
        }
      }
      if (countDuration && _scaleTimer > 0.0f) {
        _scaleTimer -= u;
        if (_scaleTimer <= 0.0f) {
          Time::set_timeScale(restoreTimeScale());
          _scaleTimer = 0.0f;
          _scaleLocker = false;
        }
      }
    }();
  }
  if (m_luaLateUpdateCallback) m_luaLateUpdateCallback();
}

}  // namespace Vantor
