/*
 * Turns language files into tables of texts and answers key lookups from them. A lookup ends in
 * GetPropertiesFrom, which loads a language the first time it is asked for: LoadPropertiesSync
 * reads the file, and SaveProperties splits it into the entries of `current`. The Get overloads
 * add formatting on top of that lookup, and GetAll looks up its arguments as well.
 */
#include "shell/StartupLocalizationManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Log.h"
#include "platform/runtime/PreferenceStore.h"
#include "shell/ShellTexts.h"
#include "shell/StartupSdk.h"

namespace Vantor {

namespace T = ShellTexts;

// Picks the language without reading its file, so a missing file shows at Init or at the first
// lookup, not here.
StartupLocalizationManager::StartupLocalizationManager() { CurrentLanguage = GetSavedLanguage(); }

void StartupLocalizationManager::Init() {
  CurrentLanguage = GetSavedLanguage();
  LoadPropertiesSync(CurrentLanguage);
}

void StartupLocalizationManager::ReloadLanguage() { Init(); }

std::string StartupLocalizationManager::GetSavedLanguage() {
  std::string code = platform::Prefs::GetString(T::DefaultLanguagePref);
  // Only the device's code is converted; a saved one must already be in the short form. With "en"
  // alone supported, a device reporting "zh-CN" gives "cn", which is not in the list, so the
  // result is "en".
  if (code.empty()) code = ConvertLanguageCode(GetLanguageCode());
  if (std::find(supportLang.begin(), supportLang.end(), code) != supportLang.end()) return code;
  return supportLang.empty() ? std::string(T::EnglishCode) : supportLang.front();
}

std::string StartupLocalizationManager::ConvertLanguageCode(const std::string& code) {
  for (const char* chinese : {"zh", "zh-cn", "zh-CN", "zh-CHS"})
    if (code == chinese) return "cn";
  for (const char* traditional : {"zh-hk", "zh-HK", "zh-tw", "zh-TW", "zh-CHT"})
    if (code == traditional) return "tw";
  return code;
}

std::string StartupLocalizationManager::GetPropertiesPath(const std::string& code) {
  return std::string(T::LanguageFolder) + code + std::string(T::LanguageFileEnding);
}

void StartupLocalizationManager::LoadPropertiesSync(const std::string& code) {
  std::optional<std::string> text = platform::BuiltinResources::LoadText(GetPropertiesPath(code));
  // Thrown before SaveProperties runs, so a failed reload leaves the texts loaded earlier in
  // place.
  if (!text || text->empty())
    throw std::runtime_error(std::string(T::LanguageFileFailedStart) + code + std::string(T::LanguageFileFailedEnd));
  SaveProperties(code, *text);
}

namespace {

/// The lines of a text as a line reader gives them: split at "\n", "\r\n" and "\r", without the ends.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into `text`, which must outlive them. Blank lines come out as empty views, but
  // a line end at the very end of the text adds no extra line.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // Steps over "\r\n" as one line end: in "a\r\nb" the end is at 1 and the next line starts at
    // 3.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// Gives one piece more than there are separators, empty pieces included. The separator must not be
// empty, or the search would not advance.
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string RemoveAll(std::string_view text, std::string_view part) {
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, start)) {
    out.append(text.substr(start, at - start));
    start = at + part.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace

void StartupLocalizationManager::SaveProperties(const std::string& code, const std::string& text) {
  // Creates the table even if no line yields an entry, so the language counts as loaded from here
  // on.
  std::map<std::string, std::string>& texts = current[code];
  texts.clear();
  for (std::string_view line : Lines(text)) {
    if (line.empty() || line.starts_with(T::CommentMark)) continue;
    const std::vector<std::string_view> pieces = SplitAll(line, T::EntryOpen);
    // "L1=[[Hi]]," gives "L1" and "Hi]],", and the closing mark is cut below to leave "Hi". A
    // second opening mark in the line makes three pieces, and the line is dropped.
    if (pieces.size() != 2) continue;
    const std::string key(pieces[0]);
    if (key.empty()) continue;
    if (!texts.emplace(key, RemoveAll(pieces[1], T::EntryClose)).second)
      platform::Log::Error(std::string(T::DuplicateKeyLog) + key);
  }
}

std::string StartupLocalizationManager::GetPropertiesFrom(const std::string& code, const std::string& key) {
  if (key.empty()) return "";
  if (current.find(code) == current.end()) LoadPropertiesSync(code);
  auto language = current.find(code);
  if (language == current.end())
    throw std::runtime_error(std::string(T::LanguageTypeStart) + code + std::string(T::LanguageTypeEnd));
  auto found = language->second.find(key);
  return found == language->second.end() ? key : found->second;
}

std::string StartupLocalizationManager::Get(const std::string& key, const platform::FormatArg& first) {
  return platform::FormatArgs(Get(key), {first});
}

std::string StartupLocalizationManager::Get(const std::string& key, const platform::FormatArg& first,
                                            const platform::FormatArg& second) {
  return platform::FormatArgs(Get(key), {first, second});
}

std::string StartupLocalizationManager::Get(const std::string& key, const std::vector<platform::FormatArg>& args) {
  // Without arguments the text skips the formatter, so braces in it stay as written.
  return args.empty() ? Get(key) : platform::FormatArgs(Get(key), args);
}

std::string StartupLocalizationManager::GetAll(const std::string& key, const std::vector<std::string>& args) {
  std::vector<platform::FormatArg> texts;
  texts.reserve(args.size());
  // An argument that has no text goes in as its own key, and an empty one as an empty string.
  for (const std::string& arg : args) texts.emplace_back(Get(arg));
  return Get(key, texts);
}

std::string StartupLocalizationManager::GetLanguageCode() { return StartupSdk::Current().GetLanguageCode(); }

}  // namespace Vantor
