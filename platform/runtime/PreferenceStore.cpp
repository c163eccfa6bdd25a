/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. The constructor loads the
 * file, setters change only the map and raise the dirty flag, and Save writes the whole map back.
 * Prefs holds a single shared store that opens on first use; Engine saves it when sending the quit
 * event and closes it as an engine starts and ends.
 */
#include "platform/runtime/PreferenceStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/runtime/Application.h"

namespace Vantor::platform {
namespace {

using nlohmann::json;

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) { Load(); }

void PreferenceStore::Load() {
  values_.clear();
  std::error_code missing;
  if (!std::filesystem::exists(path_, missing)) return;  // no file yet: empty
  // An unreadable file and invalid JSON both end up as null here, so the one check below covers
  // them along with a wrong layout.
  json document = JsonUtils::TryParse(ReadWholeFile(path_).value_or("")).value_or(nullptr);
  if (!document.is_object() || !document.contains("values") || !document["values"].is_object()) {
    Log::Error(Format("Preference file '{0}' is damaged; starting with no preferences", path_));
    return;
  }
  for (auto& [key, entry] : document["values"].items()) {
    const json* type = entry.is_object() && entry.contains("type") ? &entry["type"] : nullptr;
    const json* value = entry.is_object() && entry.contains("value") ? &entry["value"] : nullptr;
    if (type != nullptr && value != nullptr && type->is_string()) {
      const std::string& kind = type->get_ref<const std::string&>();
      if (kind == "int" && value->is_number_integer()) {
        int64_t v = value->get<int64_t>();
        // A number beyond 32 bits, such as 3000000000, is dropped and logged rather than wrapped
        // to another value.
        if (v >= INT32_MIN && v <= INT32_MAX) {
          values_[key] = static_cast<int32_t>(v);
          continue;
        }
      } else if (kind == "float" && value->is_number()) {
        // Accepts whole numbers too, so a hand-written 2 loads as 2.0.
        values_[key] = value->get<float>();
        continue;
      } else if (kind == "string" && value->is_string()) {
        values_[key] = value->get<std::string>();
        continue;
      }
    }
    // Accepted entries have already moved on with continue, so this is reached for a missing
    // field, an unknown type or a value that does not match its type. The entry stays out of the
    // map, and the next Save leaves it out of the file.
    Log::Error(Format("Preference file '{0}': the entry '{1}' is damaged and dropped", path_, key));
  }
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Types are not converted: a key holding the float 2.0 yields the default here, though HasKey
  // reports it as present.
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
  // Replaces the stored type along with the value, so a key last set as a string becomes an int.
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void PreferenceStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}
bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key leaves the dirty flag alone, which avoids a needless write.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}
void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

bool PreferenceStore::Save() {
  json entries = json::object();
  for (const auto& [key, value] : values_) {
    // The type is written beside the value because a JSON number alone would not tell Load whether
    // it was an int or a float.
    if (const int32_t* i = std::get_if<int32_t>(&value))
      entries[key] = {{"type", "int"}, {"value", *i}};
    else if (const float* f = std::get_if<float>(&value))
      entries[key] = {{"type", "float"}, {"value", *f}};
    else
      entries[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
  }
  json document = {{"version", 1}, {"values", std::move(entries)}};
  std::string error;
  const AtomicWriteOptions options{.newFileMode = 0644, .beforeRename = beforeRename_};
  if (!WriteFileAtomically(path_, JsonUtils::Dump(document, 1), &error, options)) {
    Log::Error(Format("Preferences not saved: {0}", error));
    return false;
  }
  // Cleared only after a successful write, so after a failure SaveIfDirty will try again.
  dirty_ = false;
  return true;
}

std::unique_ptr<PreferenceStore>& Prefs::instance() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

PreferenceStore& Prefs::Store() {
  auto& store = instance();
  // The path is fixed when the store opens; a later change of data root takes effect only after
  // Close.
  if (store == nullptr)
    store = std::make_unique<PreferenceStore>(
        (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string());
  return *store;
}

// Looks at the instance directly, since Store() would open a store merely to find nothing to save.
void Prefs::SaveIfDirty() {
  if (instance() != nullptr && instance()->dirty()) instance()->Save();
}

// Drops the store without saving, so changes that must last need SaveIfDirty first. References
// obtained from Store() end here.
void Prefs::Close() { instance().reset(); }

}  // namespace Vantor::platform
