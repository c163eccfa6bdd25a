#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// The whole file, or nothing with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<std::vector<uint8_t>> ReadWholeFileBytes(const std::filesystem::path& path, std::string* error = nullptr);

/// Writes beside the target, flushes, then renames over it, so that a crash never leaves half a file under
/// the real name. Creates the parent folders.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

/// The text without leading and trailing blanks (spaces, tabs, line ends).
std::string TrimText(std::string_view text);

}  // namespace Vantor::platform
