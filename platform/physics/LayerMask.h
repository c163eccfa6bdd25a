#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vantor::platform {

/// The 32 object layers by name and the masks made of them. Layer 0 is "Default", 2 "IgnoreRaycast" (ray
/// casts with the default mask pass through it) and 5 "UI"; content names the others (SetLayerName).
class LayerMask {
 public:
  static constexpr int32_t kLayerCount = 32;
  static constexpr int32_t kIgnoreRaycastLayer = 2;
  /// Every layer but "IgnoreRaycast".
  static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int32_t kAllLayers = -1;

  /// The layer of that name, or -1.
  static int32_t NameToLayer(std::string_view name);
  /// The name of a layer; empty for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int32_t layer);
  /// Names a layer (an empty name clears it); an index outside 0..31 is refused with an error.
  static void SetLayerName(int32_t layer, std::string name);
  /// The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
  /// The bit of a layer number taken modulo 32, so that -1 (an unknown layer) is bit 31. Computed without a
  /// negative or oversized shift.
  static int32_t Bit(int32_t layer);
  /// Names the layers of a content document, on top of the built-in names:
  ///
  ///     {"layers": [{"name": "Role", "layer": 8}, {"name": "Scene", "layer": 9}, ...]}
  ///
  /// A document without a layer list logs an error and changes nothing (false); an entry without a name and
  /// a layer in 0..31, or one that takes a built-in layer or a name already given, is logged and skipped.
  static bool Load(const nlohmann::json& document, std::string_view context = "layers");
  /// The same from a file; a missing or unreadable file logs an error and changes nothing.
  static bool LoadFile(const std::string& path);
  /// Puts the built-in names back and clears the others.
  static void Reset();
};

}  // namespace Vantor::platform
