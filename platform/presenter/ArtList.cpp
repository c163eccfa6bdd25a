/*
 * Turns a list file or a command-line argument into art entries, each a checked name with a size.
 * Load picks the text or JSON parser by the file's ending, while ParseArgument handles a single
 * entry. Each route limits the sides to 1..kMaxSize and passes the name through CheckName before
 * the entry is handed out. Errors are logged where they are found, with the list's source.
 */
#include "platform/presenter/ArtList.h"

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Json.h"
#include "platform/presenter/TextureCache.h"

namespace Vantor::platform {

namespace {

bool ParseSide(std::string_view text, int32_t& value) {
  const auto parsed = ParseInteger<int32_t>(text);
  if (!parsed || *parsed < 1 || *parsed > ArtList::kMaxSize) return false;
  value = *parsed;
  return true;
}

bool CheckName(const std::string& name, std::string_view source) {
  if (IsSafeRelativePath(name)) return true;
  Log::Error(Format("art list {0}: texture name is not a safe relative path: \"{1}\"", source, name));
  return false;
}

}  // namespace

// Splits at the first "x", so "256x96" gives 256 and 96. Both sides are parsed into locals first,
// so a text like "256x0" fails without changing width or height.
bool ArtList::ParseSize(std::string_view text, int32_t& width, int32_t& height) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int32_t w = 0, h = 0;
  if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

std::vector<ArtEntry> ArtList::ParseText(std::string_view text, std::string_view source) {
  std::vector<ArtEntry> entries;
  size_t lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With no newline left the rest becomes empty, which ends the loop after this last line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // file.
    ++lineNumber;
    // A "#" anywhere cuts the line, so a name cannot contain one. Without a "#", find returns npos
    // and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    size_t space = line.find_first_of(" \t");
    ArtEntry entry;
    entry.name = std::string(line.substr(0, space));
    // A line with only a name keeps the entry's default size of 128x128.
    if (space != std::string_view::npos) {
      std::string_view size = Trim(line.substr(space));
      if (!ParseSize(size, entry.width, entry.height)) {
        Log::Error(Format("art list {0}:{1}: bad size \"{2}\" (expected WIDTHxHEIGHT, 1 to {3})", source, lineNumber,
                          size, kMaxSize));
        continue;
      }
    }
    if (CheckName(entry.name, source)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<ArtEntry> ArtList::ParseJson(std::string_view text, std::string_view source) {
  std::vector<ArtEntry> entries;
  // The discarded value stands for a failed parse, so one check below covers it.
  nlohmann::json document = JsonUtils::TryParse(text).value_or(nlohmann::json::value_t::discarded);
  if (document.is_discarded()) {
    Log::Error(Format("art list {0}: not valid JSON", source));
    return entries;
  }
  // The json assignment takes its operand by value, so the inner array is copied out before the
  // object holding it is replaced.
  if (document.is_object() && document.contains("textures")) document = document["textures"];
  if (!document.is_array()) {
    Log::Error(Format("art list {0}: expected an array of texture names", source));
    return entries;
  }
  for (size_t i = 0; i < document.size(); ++i) {
    const nlohmann::json& item = document[i];
    ArtEntry entry;
    if (item.is_string()) {
      entry.name = item.get<std::string>();
    } else if (item.is_object() && item.contains("name") && item["name"].is_string()) {
      entry.name = item["name"].get<std::string>();
      bool good = true;
      // A missing side keeps its default: a width of 64 alone gives 64x128.
      for (auto [key, side] : {std::pair{"width", &entry.width}, std::pair{"height", &entry.height}}) {
        if (!item.contains(key)) continue;
        const nlohmann::json& value = item[key];
        // Only JSON integers count, so 64.0 is refused. The range is checked in 64 bits because a
        // value such as 4294967424 would become 128 if it were cut to 32 bits first.
        if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > kMaxSize) {
          good = false;
        } else {
          *side = static_cast<int32_t>(value.get<int64_t>());
        }
      }
      if (!good) {
        // The entry number counts from 0, unlike the line numbers of ParseText.
        Log::Error(Format("art list {0}: entry {1} has a bad size (1 to {2})", source, i, kMaxSize));
        continue;
      }
    } else {
      Log::Error(Format("art list {0}: entry {1} is neither a name nor an object with a name", source, i));
      continue;
    }
    if (CheckName(entry.name, source)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<ArtEntry> ArtList::Load(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("art list could not be read: {0}", path));
    return {};
  }
  // The length check comes first, as size() - 5 would wrap around on a shorter path. The match is
  // case-sensitive, so ".JSON" is read as text.
  bool json = path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
  return json ? ParseJson(*text, path) : ParseText(*text, path);
}

bool ArtList::ParseArgument(std::string_view argument, ArtEntry& entry) {
  // Splits at the last colon, so "ui/button:256x96" gives the name "ui/button". Whatever follows
  // that colon must be a size. Without a colon, substr takes the whole argument as the name.
  size_t colon = argument.rfind(':');
  ArtEntry parsed;
  parsed.name = std::string(argument.substr(0, colon));
  if (colon != std::string_view::npos && !ParseSize(argument.substr(colon + 1), parsed.width, parsed.height)) {
    Log::Error(Format("bad texture argument \"{0}\" (expected NAME or NAME:WIDTHxHEIGHT)", argument));
    return false;
  }
  if (!CheckName(parsed.name, "command line")) return false;
  // The caller's entry is written only after both size and name have passed.
  entry = std::move(parsed);
  return true;
}

}  // namespace Vantor::platform
