#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Timer.h"
#include "platform/core/Listener.h"
#include "platform/runtime/Coroutine.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// The application clock, a component on the persistent "MonoObject". Each frame (its update, scaled frame
/// time) it runs the frame work registered with AddFrameWork (the sound manager's), then the timers from the
/// last started to the first, then the scripts' update callback. Its late update carries out time-scale
/// requests and calls the scripts' late callback. It also keeps the server time offset. Failures of the
/// callbacks are not caught here; the engine's hook catch logs them. Main thread only.
class TimeManager : public platform::Component {
 public:
  /// A timer callback, given the timer's values.
  using CallBack = platform::Listener<void(const TimerDatas&)>;
  /// The scripts' per-frame callback: scaled frame time, real time since start-up, scaled time since start.
  using LuaUpdateCallback = std::function<void(float deltaTime, float realtimeSinceStartup, float time)>;
  using LuaLateUpdateCallback = std::function<void()>;

  TimeManager();
  ~TimeManager() override;

  /// The clock, added to the "MonoObject" when missing or destroyed.
  static TimeManager* Instance();
  /// The same without the result (start-up calls it).
  static void initMgr();
  /// The live clock, or null; never makes one.
  static TimeManager* Existing();

  /// Work that runs first in every clock update, before the timers: the sound manager registers its frame
  /// step here (foundation cannot see the sound code). Work added during an update first runs in the next one.
  /// The list is process-wide and outlives the clock component; remove what you add.
  static void AddFrameWork(platform::Listener<void()> work);
  static bool RemoveFrameWork(const platform::Listener<void()>& work);

  /// The time scale a timed request restores when its duration ends: the player's setting. The clock is where
  /// the setting's value lives (GameSetting::time_scale reads and writes it here), so what a request restores
  /// is always the setting as it stands when the request ends. 1 until set.
  static float restoreTimeScale();
  static void set_restoreTimeScale(float scale);

  void RegisterLuaUpdateCallbacks(LuaUpdateCallback updateCallback, LuaLateUpdateCallback lateUpdateCallback);
  void ClearLuaUpdateCallbacks();

  /// The device time in UTC, ms since 1970-01-01.
  static int64_t GetCurrentClientTimestamp();
  /// Takes the server's time (ms since 1970) and remembers the device time of this moment.
  void SetServerTimeStamp(int64_t time);
  /// The server time now: the last server time plus the device time since; the device time before any.
  int64_t GetServerTimeStamp() const;
  /// The weekday of the server time now as a UTC date: "0" (Sunday) to "6" (Saturday).
  std::string GetWeekByTime() const;
  /// True when `time`, in seconds since 1970 (what fits in 32 bits), is at or after the last server time.
  bool CompareTime(uint32_t time) const;
  /// Today's local date at 23:59:59 as text ("2026/01/01 23:59:59").
  static std::string getTime();
  void setFrameRate(int32_t rate);

  /// Requests the engine time scale `value`: at once when `delay` is exactly 0, otherwise after `delay`
  /// unscaled seconds; after `time` more unscaled seconds the setting's scale comes back (a `time` of 0 or less
  /// keeps `value` until the next request). While a locked request runs, requests without the lock are ignored.
  void setTimeScale(float value, float time, float delay, bool isLock);

  /// Adds a timer to the list unless it is there already; a timer added during the pass waits for the next frame.
  void addTimer(const std::shared_ptr<Timer>& timer);
  /// Takes a timer off the list at once; the pass in progress skips it.
  void removeTimer(Timer* timer);
  void removeTimer(const std::shared_ptr<Timer>& timer) { removeTimer(timer.get()); }

  /// Creates and starts a timer; `func` on each tick and `complete` after the last (each only when given).
  /// These four give null and make nothing when the clock does not exist; they never create it.
  static std::shared_ptr<Timer> addTimerFunc(float delay, float interval, int32_t repeatCount, CallBack func,
                                             CallBack complete = {}, TimerDatas datas = {});
  /// `complete` once, `delay` seconds from now.
  static std::shared_ptr<Timer> addOnceTimer(float delay, CallBack complete, TimerDatas datas = {});
  static std::shared_ptr<Timer> delayCall(float time, CallBack callback, TimerDatas datas = {});
  /// `complete` at the next clock update, whatever that frame's time.
  static std::shared_ptr<Timer> addNextFrameTimer(CallBack complete, TimerDatas datas = {});

  /// Routines hosted by the clock's component (made when missing).
  static platform::CoroutineHandle startCoroutine(platform::Coroutine routine);
  static void stopCoroutine(platform::CoroutineHandle handle);

  int64_t serverTimeStamp() const { return serverTimeStamp_; }
  int64_t clientTimeStamp() const { return clientTimeStamp_; }
  /// True while the application is paused or has lost focus.
  bool isPaused() const { return _isPaused; }
  size_t timerCount() const { return _timerList.size(); }
  bool hasTimer(const Timer* timer) const { return timer != nullptr && timer->clock_ == this; }
  float scaleTimer() const { return _scaleTimer; }
  float scaleDelay() const { return _delay; }
  bool scaleLocked() const { return _scaleLocker; }

  // Frame-rate sampling window; the scripts read f_Fps and may change f_UpdateInterval.
  float f_Fps = 0.0f;
  float f_UpdateInterval = 0.5f;
  float f_LastInterval = 0.0f;
  int32_t i_Frames = 0;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override { _isPaused = paused; }
  void OnApplicationFocus(bool focused) override { _isPaused = !focused; }

 private:
  void UpdateTimers(float deltaTime);
  void SampleFrameRate();

  float _scaleTimer = 0.0f;
  bool _scaleLocker = false;
  float _delay = 0.0f;
  float _scaleValue = 1.0f;
  float _timeSinceStartup = 0.0f;
  int64_t serverTimeStamp_ = 0;
  int64_t clientTimeStamp_ = 0;
  bool _isPaused = false;
  LuaUpdateCallback m_luaUpdateCallback;
  LuaLateUpdateCallback m_luaLateUpdateCallback;
  std::vector<std::shared_ptr<Timer>> _timerList;  // start order

  // The pass walks what the list held when it began, from the end; a timer taken off the list (or taken off
  // and started again) during the pass is skipped, and one added is not in it. Timers taken off during the
  // pass are kept alive until it ends.
  std::vector<std::pair<Timer*, uint64_t>> pass_;
  std::vector<std::shared_ptr<Timer>> leftDuringPass_;
  bool passing_ = false;
  uint64_t nextSerial_ = 1;
};

}  // namespace Vantor
