#pragma once

#include <memory>

#include "assets/ConfigText.h"
#include "assets/ConstDataConfig.h"
#include "assets/MechanismDataConfig.h"

namespace Vantor {

/// Loads the three JSON configuration tables once at start-up and keeps them for the whole run.
class DataManager {
 public:
  /// The one shared instance.
  static DataManager& Instance();

  /// Where the content keeps the tables: "Assets/Config/DataConfig/<name>".
  static constexpr const char* kTableFolder = "Assets/Config/DataConfig/";

  /// The tables as the game reads them: the content's assets in kTableFolder through the loading facade, so a
  /// content update reaches them. Nothing for a table the content package does not have.
  static ConfigTextSource FacadeTextSource();

  /// Loads the tables through the loading facade (the start-up path, once the content package is started).
  bool Init() { return Init(FacadeTextSource()); }
  /// Loads "data_config.json", then "common_level.json", then "mechanism.json" from `source`, replacing any
  /// tables loaded before. A missing table leaves its part empty. False when "common_level.json" is missing or
  /// a table was not valid JSON (logged); the other tables still load. Tools and tests pass a folder's source.
  bool Init(const ConfigTextSource& source);

  /// Null until Init has run.
  Vantor::ConstDataConfig* ConstDataConfig() const { return constDataConfig_.get(); }
  Vantor::MechanismDataConfig* MechanismDataConfig() const { return mechanismDataConfig_.get(); }

 private:
  std::unique_ptr<Vantor::ConstDataConfig> constDataConfig_;
  std::unique_ptr<Vantor::MechanismDataConfig> mechanismDataConfig_;
};

}  // namespace Vantor
