#include "foundation/EventMgr.h"

#include <string>

#include "foundation/FoundationTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::Event {

EventMgr& EventMgr::Instance() {
  static EventMgr instance;
  return instance;
}

void EventMgr::SendEvent(std::string_view eventId) {
  std::shared_ptr<IEventDispatcher> dispatcher = Find(eventId);
  if (!dispatcher) return;
  Guarded(eventId, [&] { dispatcher->Dispatch(); });
}

void EventMgr::SendEvent(std::string_view eventId, const Boxed& param) {
  std::shared_ptr<IEventDispatcher> dispatcher = Find(eventId);
  if (!dispatcher) return;
  Guarded(eventId, [&] { dispatcher->Dispatch(param); });
}

void EventMgr::SendEvent(std::string_view eventId, const Boxed& param, const Boxed& param1) {
  std::shared_ptr<IEventDispatcher> dispatcher = Find(eventId);
  if (!dispatcher) return;
  Guarded(eventId, [&] { dispatcher->Dispatch(param, param1); });
}

void EventMgr::SendEvent(std::string_view eventId, const Boxed& param, const Boxed& param1, const Boxed& param2) {
  std::shared_ptr<IEventDispatcher> dispatcher = Find(eventId);
  if (!dispatcher) return;
  Guarded(eventId, [&] { dispatcher->Dispatch(param, param1, param2); });
}

void EventMgr::Cleanup() { _eventDictParam.clear(); }

void EventMgr::PrintParamsAmountMatchError(std::string_view eventID) {
  platform::Log::Error(std::string(Texts::kEventPrefix) + std::string(eventID) + Texts::kEventAmountNotMatch);
}

void EventMgr::PrintParamsTypeMatchError(std::string_view eventID, std::string_view msg) {
  platform::Log::Error(std::string(Texts::kEventPrefix) + std::string(eventID) + Texts::kEventParamsNotMatch + "\n" +
                       std::string(msg));
}

void EventMgr::PrintParamsMatchError(int32_t registerCount, int32_t dispatchCount) {
  platform::Log::Error(platform::Format(Texts::kEventCountNotMatch, registerCount, dispatchCount));
}

}  // namespace Vantor::Event
