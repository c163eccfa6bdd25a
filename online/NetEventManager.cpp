/*
 * Keeps a process-wide table from message id to handler list and delivers server results through
 * it. Adding and removing build a new list and swap it into the slot, while RaiseEvent holds the
 * old one through a shared pointer.
 */
#include "online/NetEventManager.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "online/OnlineTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

using HandlerList = std::vector<NetEventManager::Handler>;

// Copy on write: a delivery keeps the list it started with, whatever its handlers add or remove.
std::map<std::string, std::shared_ptr<const HandlerList>, std::less<>>& Handlers() {
  static std::map<std::string, std::shared_ptr<const HandlerList>, std::less<>> handlers;
  return handlers;
}

}  // namespace

void NetEventManager::AddEventHandler(const std::string& id, Handler handler) {
  if (!handler) return;
  auto& slot = Handlers()[id];
  auto next = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
  next->push_back(std::move(handler));
  slot = std::move(next);
  platform::Log::Info(std::string(OnlineTexts::AddNetEvent) + id);
}

bool NetEventManager::RemoveEventHandler(const std::string& id, const Handler& handler) {
  auto found = Handlers().find(id);
  if (found == Handlers().end() || !found->second) return false;
  const HandlerList& list = *found->second;
  // Searches from the back: removing A from A, B, A leaves A, B.
  for (size_t i = list.size(); i-- > 0;) {
    if (!(list[i] == handler)) continue;
    auto next = std::make_shared<HandlerList>(list);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    // Removing the last handler leaves an empty list under the id, which is why HasEvent also
    // tests for emptiness.
    found->second = std::move(next);
    return true;
  }
  return false;
}

bool NetEventManager::HasEvent(std::string_view id) {
  auto found = Handlers().find(id);
  return found != Handlers().end() && found->second && !found->second->empty();
}

void NetEventManager::RemoveAllEventHandler(std::string_view id) {
  auto found = Handlers().find(id);
  // Erases by iterator because the lookup accepts a string_view, while erasing by key would need a
  // std::string before C++23.
  if (found != Handlers().end()) Handlers().erase(found);
}

void NetEventManager::ClearEventHandle() { Handlers().clear(); }

void NetEventManager::RaiseEvent(const std::string& id, const NetResult& result) {
  auto found = Handlers().find(id);
  if (found == Handlers().end() || !found->second) return;
  // The copy keeps the list alive even if a handler clears the table. A handler removed during the
  // delivery still runs in it; one added waits for the next.
  const std::shared_ptr<const HandlerList> snapshot = found->second;
  for (const Handler& handler : *snapshot) {
    try {
      handler(id, result);
    } catch (const std::exception& error) {
      platform::Log::Exception(platform::Format(OnlineTexts::HandlerFailed, id, error.what()));
    }
  }
}

}  // namespace Vantor
