/*
 * Feeds the configuration tables from one text source into freshly made table objects held by a
 * single shared manager. Init wraps the source in a check that turns a broken table into a missing
 * one, so the tables after it still load.
 */
#include "assets/DataManager.h"

#include "assets/TextAssetSource.h"
#include "platform/core/Log.h"

namespace Vantor {

DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

ConfigTextSource DataManager::FacadeTextSource() {
  return [](const std::string& name) -> std::optional<std::string> {
    auto bytes = LoadTextAssetBytes(kTableFolder + name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  };
}

bool DataManager::Init(const ConfigTextSource& source) {
  bool valid = true;
  // A table that is not JSON is logged by the parser; count that as a failed load as well.
  const auto checked = [&source, &valid](const std::string& name) -> std::optional<std::string> {
    // An empty source makes every table read as missing, so Init then returns false.
    auto text = source ? source(name) : std::nullopt;
    if (text && !ParseConfigJson(*text, name)) {
      valid = false;
      return std::nullopt;
    }
    return text;
  };
  // Assigning destroys the previous object, so pointers taken from the getters must be fetched
  // again after another Init.
  constDataConfig_ = std::make_unique<Vantor::ConstDataConfig>();
  constDataConfig_->Init(checked);
  const bool levels = constDataConfig_->InitLevelConfig(checked);
  mechanismDataConfig_ = std::make_unique<Vantor::MechanismDataConfig>();
  mechanismDataConfig_->Init(checked);
  return valid && levels;
}

}  // namespace Vantor
