#include "shell/GlobalPreferences.h"

#include <utility>

namespace Vantor {
namespace {

std::unique_ptr<platform::BinaryFilePreferences>& slot() {
  static std::unique_ptr<platform::BinaryFilePreferences> store;
  return store;
}

}  // namespace

platform::BinaryFilePreferences& GlobalPreferences::Get() {
  std::unique_ptr<platform::BinaryFilePreferences>& store = slot();
  if (!store) store = std::make_unique<platform::BinaryFilePreferences>("", "");
  return *store;
}

std::unique_ptr<platform::BinaryFilePreferences> GlobalPreferences::Install(
    std::unique_ptr<platform::BinaryFilePreferences> store) {
  // References from an earlier Get belong to the store handed back here and are valid only while
  // that lives.
  return std::exchange(slot(), std::move(store));
}

}  // namespace Vantor
