#pragma once

// The player data tests' store: a global preference store on a file of the test's own under a fresh key,
// the player data back at its start, and the configuration tables of the test. Undone when it goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assets/DataManager.h"
#include "online/UserDataManager.h"
#include "platform/crypto/Hex.h"
#include "platform/framework/BinaryFilePreferences.h"

namespace Vantor::testing {

class PlayerStore {
 public:
  /// `folder`: where the store file goes. `constants`: rows of "data_config.json" as JSON text.
  explicit PlayerStore(const std::string& folder, const std::string& constants = "[]")
      : file_(folder + "/player.prefs"), key_(FreshKey()) {
    DataManager::Instance().Init([constants](const std::string& name) -> std::optional<std::string> {
      if (name == ConfigTable::DataConfigFile) return std::string(R"({"data_config":)") + constants + "}";
      if (name == ConfigTable::CommonLevelFile) return std::string(R"({"common_level":[]})");
      return std::nullopt;
    });
    UserDataManager::Reset();
    Open();
  }
  ~PlayerStore() {
    UserDataManager::Reset();
    platform::BinaryFilePreferences::SetGlobal(nullptr);
  }
  PlayerStore(const PlayerStore&) = delete;
  PlayerStore& operator=(const PlayerStore&) = delete;

  /// The global store opened again from its file, as a new run finds it (unsaved values are gone).
  platform::BinaryFilePreferences& Open() {
    platform::BinaryFilePreferences::SetGlobal(std::make_unique<platform::BinaryFilePreferences>(file_, key_));
    return platform::BinaryFilePreferences::Global();
  }
  /// A second store object on the file: what is saved so far.
  std::unique_ptr<platform::BinaryFilePreferences> Saved() const {
    return std::make_unique<platform::BinaryFilePreferences>(file_, key_);
  }
  /// A new run: the store opened again and the player data forgotten, then loaded by Init.
  void Restart() {
    UserDataManager::Reset();
    Open();
    UserDataManager::Init({});
  }

  const std::string& file() const { return file_; }

 private:
  static std::string FreshKey() {
    std::random_device device;
    std::vector<uint8_t> bytes(16);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    return platform::Hex::Encode(bytes);
  }

  std::string file_;
  std::string key_;
};

}  // namespace Vantor::testing
