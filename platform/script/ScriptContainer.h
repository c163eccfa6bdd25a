#pragma once

// The packed script container: every module of a script folder, in a fixed order, as one file.
//
// Format (little-endian): "VLSC", the entry count, then per entry the name's length and bytes and the content's
// length and bytes. The container is read from downloaded content: a reader checks every length against the
// bytes that remain and refuses the whole file on any mismatch.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

struct ScriptContainerEntry {
  std::string name;
  std::vector<uint8_t> content;
  bool operator==(const ScriptContainerEntry&) const = default;
};

class ScriptContainer {
 public:
  ScriptContainer() = delete;

  static constexpr std::string_view kMagic = "VLSC";

  static std::vector<uint8_t> Encode(const std::vector<ScriptContainerEntry>& entries);
  /// The entries in stored order; nothing, with the reason in `error`, for bytes that are no container.
  static std::optional<std::vector<ScriptContainerEntry>> Decode(const std::vector<uint8_t>& bytes,
                                                                 std::string* error = nullptr);

  /// The entry name of a module file below the script folder: "LuaScripts-" + its path without the ".lua"
  /// ending, folders joined with "-", + ".lua.bytes" ("ui/main.lua" gives "LuaScripts-ui-main.lua.bytes").
  static std::string EntryName(const std::filesystem::path& relative);
  /// Every ".lua" file below `folder`, ordered by relative path. Nothing, with the reason, when the folder
  /// cannot be read or two files give the same entry name.
  static std::optional<std::vector<ScriptContainerEntry>> CollectFolder(const std::filesystem::path& folder,
                                                                        std::string* error = nullptr);
};

}  // namespace Vantor::platform
