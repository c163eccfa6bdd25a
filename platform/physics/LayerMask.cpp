/*
 * Holds one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * Lookups scan the table, where an empty string marks an unnamed layer. Loading a document fills a
 * fresh table from the built-in names and swaps it in at the end, so names given earlier by
 * SetLayerName or another load do not survive a successful load.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[LayerMask::kIgnoreRaycastLayer] = "IgnoreRaycast";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& names() {
  static std::array<std::string, LayerMask::kLayerCount> table = BuiltIn();
  return table;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names()[static_cast<size_t>(layer)];
}

// Duplicates are not refused here; NameToLayer then answers with the lowest layer of that name.
void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error(Format("Layer {0} is outside 0..31; not named \"{1}\".", layer, name));
    return;
  }
  names()[static_cast<size_t>(layer)] = std::move(name);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    const int32_t layer = NameToLayer(name);
    // Unknown names must be skipped, because Bit(-1) would add bit 31. "Default" and "UI" together
    // give 1 | 32 = 33.
    if (layer >= 0) mask |= static_cast<uint32_t>(Bit(layer));
  }
  return static_cast<int32_t>(mask);
}

int32_t LayerMask::Bit(int32_t layer) {
  // Layer 40 wraps to 8 and gives 256.
  const uint32_t shift = static_cast<uint32_t>(layer) & 31u;  // two's complement: -1 & 31 is 31
  return static_cast<int32_t>(1u << shift);
}

bool LayerMask::Load(const nlohmann::json& document, std::string_view context) {
  const std::string where(context);
  if (!document.is_object() || !document.contains("layers") || !document["layers"].is_array()) {
    Log::Error(Format("Layer table {0} has no layer list; the layers are unchanged", where));
    return false;
  }
  std::array<std::string, kLayerCount> table = BuiltIn();
  const std::array<std::string, kLayerCount> builtIn = BuiltIn();
  size_t index = 0;
  for (const auto& entry : document["layers"]) {
    // Counts skipped entries too, so the logged number is the zero-based position in the document.
    const size_t at = index++;
    // The order matters: each key is checked for presence and type before it is read, as a const
    // JSON object must not be indexed by an absent key.
    const bool shaped = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                        !entry["name"].get<std::string>().empty() && entry.contains("layer") &&
                        entry["layer"].is_number_integer();
    // Read as 64 bits, so that a huge number fails the range check instead of being narrowed into
    // a valid layer.
    const int64_t layer = shaped ? entry["layer"].get<int64_t>() : -1;
    if (!shaped || layer < 0 || layer >= kLayerCount) {
      Log::Error(Format("Layer table {0}: entry {1} needs a name and a layer in 0..31", where, at));
      continue;
    }
    const std::string name = entry["name"].get<std::string>();
    // Repeating a built-in pair such as "UI" on 5 passes, while "Role" on 5 or "UI" on 8 is
    // refused. Two entries with different new names for layer 8 both pass, and the later one
    // stays.
    bool taken = !builtIn[static_cast<size_t>(layer)].empty() && builtIn[static_cast<size_t>(layer)] != name;
    for (size_t i = 0; i < table.size(); ++i) taken = taken || (table[i] == name && i != static_cast<size_t>(layer));
    if (taken) {
      Log::Error(
          Format("Layer table {0}: \"{1}\" on layer {2} takes a built-in layer or repeats a name", where, name, layer));
      continue;
    }
    table[static_cast<size_t>(layer)] = name;
  }
  names() = std::move(table);
  // Skipped entries do not turn the result to false; only an absent layer list does.
  return true;
}

bool LayerMask::LoadFile(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("Layer table {0} cannot be read; the layers are unchanged", path));
    return false;
  }
  const auto document = JsonUtils::TryParse(*text);
  if (!document) {
    Log::Error(Format("Layer table {0} is not valid JSON; the layers are unchanged", path));
    return false;
  }
  return Load(*document, path);
}

void LayerMask::Reset() { names() = BuiltIn(); }

}  // namespace Vantor::platform
