#include "assets/MessageManager.h"

#include <map>

#include "platform/core/Errors.h"

namespace Vantor {
namespace {

// Only looked up and cleared as a whole: the order of names never reaches the game.
std::map<std::string, std::vector<MessageManager::Handler>>& chains() {
  static std::map<std::string, std::vector<MessageManager::Handler>> map;
  return map;
}

}  // namespace

void MessageManager::AddEventHandler(const std::string& eventName, const Handler& handler) {
  chains()[eventName].push_back(handler);
}

void MessageManager::RemoveEventHandler(const std::string& eventName, const Handler& handler) {
  auto it = chains().find(eventName);
  if (it == chains().end() || it->second.empty()) return;
  auto& chain = it->second;
  for (auto i = chain.size(); i-- > 0;) {
    if (chain[i] == handler) {
      chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void MessageManager::RaiseEvent(const std::string& eventName, const Args& args) {
  auto it = chains().find(eventName);
  if (it == chains().end() || it->second.empty()) return;
  // A handler may add or remove handlers: the raise keeps the chain it started with.
  std::vector<Handler> snapshot = it->second;
  for (const auto& handler : snapshot) handler(args);
}

bool MessageManager::HasEvent(const std::string& eventName) { return chains().count(eventName) > 0; }

void MessageManager::RemoveAllEventHandler(const std::string& eventName) {
  auto it = chains().find(eventName);
  if (it == chains().end()) throw platform::ArgumentError("The given key '" + eventName + "' was not present.");
  if (it->second.empty()) throw platform::NullReferenceError();
  std::vector<Handler> handlers = it->second;
  for (const auto& handler : handlers) RemoveEventHandler(eventName, handler);
}

void MessageManager::ClearEventHandle() { chains().clear(); }

}  // namespace Vantor
