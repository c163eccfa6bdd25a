#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

/// The bytes of a text asset (a configuration table, a level file) read through the loading facade, so the
/// game reads what the content package serves now, a content update included; in host mode the package also
/// serves the built-in folder. The bytes are copied and the asset's handle given back, so nothing stays pinned.
/// An asset the package does not know (or a package not started yet) gives nothing without a log line: the
/// caller says what it missed.
std::optional<std::vector<uint8_t>> LoadTextAssetBytes(const std::string& location);

}  // namespace Vantor
