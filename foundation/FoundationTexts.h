#pragma once

// Log texts of the foundation services, kept as the game's logs have always printed them.

namespace Vantor::Texts {

// Relay: a listener removed others while the relay was calling them.
inline constexpr const char* kRelayIndexCount = "Index:{0} Count:{1}";
inline constexpr const char* kRelayFewerListeners =
    "Fewer listeners than expected. See guidelines in Relay.cs on using RemoveListener and RemoveAll within Relay "
    "listeners. ";

// EventMgr: listeners and senders that do not fit an event's first listener.
inline constexpr const char* kEventPrefix = "Event:";
inline constexpr const char* kEventAmountNotMatch = " params amount not match error!";
inline constexpr const char* kEventParamsNotMatch = " params not match error! ";
inline constexpr const char* kEventAmountOrTypeNotMatch = "params amount or type not match error!";
inline constexpr const char* kEventCountNotMatch =
    "Event: params amount not match error! registerCount:{0} dispatchCount:{1}";

// SceneSingleton: name of the object made for a manager that no scene holds.
inline constexpr const char* kSingletonObjectPrefix = "Singleton of ";

// The persistent object the long-lived components hang on, and the start-up flow's host object.
inline constexpr const char* kMonoObjectName = "MonoObject";
inline constexpr const char* kGameStateMachineMgrName = "GameStateMachineMgr";

// TimeTaskManager: a task's callback failed ({0} the message, {1} the call stack).
inline constexpr const char* kUpdateTimeTaskException = "UpdateTimeTask Exception:{0} {1}";

}  // namespace Vantor::Texts
