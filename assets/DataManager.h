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

  /// Loads "data_config.json", then "common_level.json", then "mechanism.json" from `source`, replacing any
  /// tables loaded before. A missing table leaves its part empty. False when "common_level.json" is missing or
  /// a table was not valid JSON (logged); the other tables still load.
  bool Init(const ConfigTextSource& source);

  /// Null until Init has run.
  Vantor::ConstDataConfig* ConstDataConfig() const { return constDataConfig_.get(); }
  Vantor::MechanismDataConfig* MechanismDataConfig() const { return mechanismDataConfig_.get(); }

 private:
  std::unique_ptr<Vantor::ConstDataConfig> constDataConfig_;
  std::unique_ptr<Vantor::MechanismDataConfig> mechanismDataConfig_;
};

}  // namespace Vantor
