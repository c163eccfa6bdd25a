#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor::platform {

/// One sorting layer: a stable id that renderers keep, and the name the game sets layers by.
struct SortingLayer {
  int32_t id = 0;
  std::string name;
  bool operator==(const SortingLayer&) const = default;
};

/// The sorting-layer table: the layers in draw order, first drawn first (the bottom one first).
/// "Default" always exists with id 0. Until a content table is loaded the built-in one serves: Default,
/// GemBottom, GemStone, GemTop, InProps, OutProps, TipsUI. The content document is JSON:
///
///     {"layers": [{"name": "Default", "id": 0}, {"name": "GemBottom", "id": 1}, ...]}
class SortingLayers {
 public:
  /// Replaces the table with a document's layers. A document without a layer list logs an error and leaves
  /// the table as it was (false); a broken or repeated entry is logged and skipped; a table without
  /// "Default" gets it in front.
  static bool Load(const nlohmann::json& document, std::string_view context = "sorting layers");
  /// The same from a file; a missing or unreadable file logs an error and leaves the table as it was.
  static bool LoadFile(const std::string& path);
  /// Back to the built-in table.
  static void Reset();

  static const std::vector<SortingLayer>& layers();
  /// The id of the named layer, or none for an unknown name.
  static bool TryGetID(std::string_view name, int32_t& id);
  /// The id of the named layer; 0 (Default) for an unknown name.
  static int32_t NameToID(std::string_view name);
  /// The name of the layer with that id; empty for an unknown id.
  static std::string IDToName(int32_t id);
  /// The layer's position in draw order; that of Default for an unknown id.
  static int32_t GetLayerValueFromID(int32_t id);
  static bool IsValid(int32_t id);
  /// Grows whenever the table is replaced, so that cached draw orders know to sort again.
  static uint64_t version();
};

}  // namespace Vantor::platform
