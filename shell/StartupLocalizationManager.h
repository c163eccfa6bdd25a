#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Format.h"

namespace Vantor {

/// The start-up texts, before the downloadable content and its own texts exist: a small language file per
/// language among the program's built-in resources, "lang/<code>.lua", one entry a line:
///
///     # a comment
///     L70030001=[[Checking the game version...]],
///
/// A line is split at "=[["; a line that does not give exactly two pieces is skipped. The key is the first
/// piece as it stands (a blank before it stays in it), the text the second with every "]]," taken out. The
/// first text of a key stays; a repeated key is logged as an error. A key without a text reads as itself.
/// The language is the one saved in the engine preference "DefaultLanguage", else the device's; only the
/// supported ones ("en") are used, anything else falls back to the first.
/// Failures the callers must see (a language file that is missing or empty) are thrown as runtime errors.
/// A plain singleton, made on first use; main thread only.
class StartupLocalizationManager : public Singleton<StartupLocalizationManager> {
 public:
  static StartupLocalizationManager& instance() { return Instance(); }

  /// Sets the language again and loads its file.
  void Init();
  void ReloadLanguage();
  /// The saved language, else the device's, when supported; otherwise the first supported one.
  std::string GetSavedLanguage();
  /// Loads "lang/<code>.lua"; throws "LanguageFile <code> load failed" when it is missing or empty.
  void LoadPropertiesSync(const std::string& code);
  /// The text of `key` in that language ("" for an empty key, the key itself when the file has none);
  /// loads the language first when needed and throws "LanguageType <code> not found" when it cannot.
  std::string GetPropertiesFrom(const std::string& code, const std::string& key);
  std::string GetProperties(const std::string& key) { return GetPropertiesFrom(CurrentLanguage, key); }
  std::string Get(const std::string& key) { return GetProperties(key); }
  /// The text used as a composite format with the arguments.
  std::string Get(const std::string& key, const platform::FormatArg& first);
  std::string Get(const std::string& key, const platform::FormatArg& first, const platform::FormatArg& second);
  /// Formatted when there are arguments, else the plain text.
  std::string Get(const std::string& key, const std::vector<platform::FormatArg>& args);
  /// Every argument is itself a key and is replaced by its text before formatting.
  std::string GetAll(const std::string& key, const std::vector<std::string>& args);

  /// "zh", "zh-cn", "zh-CN", "zh-CHS" -> "cn"; "zh-hk", "zh-HK", "zh-tw", "zh-TW", "zh-CHT" -> "tw"; else as is.
  static std::string ConvertLanguageCode(const std::string& code);
  static std::string GetPropertiesPath(const std::string& code);
  /// Replaces the texts of the language with the entries of `text`.
  void SaveProperties(const std::string& code, const std::string& text);
  /// The device's language as the native side names it.
  std::string GetLanguageCode();

  std::vector<std::string> supportLang{"en"};
  std::string CurrentLanguage;
  /// Language code -> key -> text; looked up only.
  std::map<std::string, std::map<std::string, std::string>> current;

 private:
  friend class Singleton<StartupLocalizationManager>;
  StartupLocalizationManager();
};

}  // namespace Vantor
