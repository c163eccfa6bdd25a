#pragma once

// The lists of texture names that the placeholder art tool paints. Two forms:
//  - text: one name a line, optionally followed by a size ("ui/button 256x96"); "#" starts a comment;
//  - JSON: an array (or an object with a "textures" array) of names or of {"name", "width", "height"}.
// A bad line or entry is logged and skipped; the rest of the list still counts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

struct ArtEntry {
  std::string name;
  int32_t width = 128, height = 128;
};

class ArtList {
 public:
  static constexpr int32_t kDefaultSize = 128;
  /// Larger art is surely a typo in a list of placeholders.
  static constexpr int32_t kMaxSize = 4096;

  /// `source` names the list in log lines.
  static std::vector<ArtEntry> ParseText(std::string_view text, std::string_view source);
  static std::vector<ArtEntry> ParseJson(std::string_view text, std::string_view source);
  /// Reads a list file: JSON when it ends in ".json", text otherwise. Empty (error logged) when unreadable.
  static std::vector<ArtEntry> Load(const std::string& path);
  /// One entry from the command line: "name" or "name:WxH". False (error logged) when it is not valid.
  static bool ParseArgument(std::string_view argument, ArtEntry& entry);
  /// "WxH" with both sides in 1..kMaxSize.
  static bool ParseSize(std::string_view text, int32_t& width, int32_t& height);
};

}  // namespace Vantor::platform
