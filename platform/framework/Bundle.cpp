#include "platform/framework/Bundle.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Vantor::platform {

void Bundle::Put(std::string key, Boxed value) {
  for (auto& [existing, stored] : entries_) {
    if (existing == key) {
      stored = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool Bundle::Remove(std::string_view key) {
  return std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; }) > 0;
}

const Boxed* Bundle::Find(std::string_view key) const {
  for (const auto& [existing, stored] : entries_)
    if (existing == key) return &stored;
  return nullptr;
}

void Bundle::LogMismatch(std::string_view key, const CastError& error) {
  Log::Warning("Bundle value \"" + std::string(key) + "\": " + CastErrorText(error));
}

}  // namespace Vantor::platform
