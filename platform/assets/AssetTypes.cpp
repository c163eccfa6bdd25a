/*
 * Converts asset types to and from their names, derives a type from a path's extension, and names
 * the play modes. The functions keep no state, and input they don't recognise gives a fallback
 * value instead of an error.
 */
#include "platform/assets/AssetTypes.h"

#include <array>
#include <utility>

#include "platform/core/Text.h"

namespace Vantor::platform {
namespace {

// Both lookups scan this one table, so a name written by one reads back through the other. A new
// type needs an entry here and a larger array size.
constexpr std::array<std::pair<AssetType, std::string_view>, 8> kTypeNames{{
    {AssetType::Unknown, "Unknown"},
    {AssetType::Text, "Text"},
    {AssetType::Template, "Template"},
    {AssetType::SpriteAtlas, "SpriteAtlas"},
    {AssetType::Sprite, "Sprite"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Scene, "Scene"},
    {AssetType::Material, "Material"},
}};

}  // namespace

std::string_view AssetTypeName(AssetType type) {
  for (const auto& [value, name] : kTypeNames) {
    if (value == type) return name;
  }
  return "Unknown";
}

// The match is exact, including case: "Sprite" is found, "sprite" gives Unknown.
AssetType AssetTypeFromName(std::string_view name) {
  for (const auto& [value, text] : kTypeNames) {
    if (text == name) return value;
  }
  return AssetType::Unknown;
}

AssetType AssetTypeForPath(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: in "ui.v2/icon" the dot is at 2 and the slash
  // at 5, so the path has no extension and counts as Text.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return AssetType::Text;
  // Lowering the case makes "Hero.PNG" a Sprite just like "Hero.png".
  const std::string ext = ToLowerAscii(path.substr(dot));
  if (ext == ".prefab") return AssetType::Template;
  if (ext == ".spriteatlas") return AssetType::SpriteAtlas;
  if (ext == ".png" || ext == ".jpg" || ext == ".sprite") return AssetType::Sprite;
  if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") return AssetType::AudioClip;
  if (ext == ".unity" || ext == ".scene") return AssetType::Scene;
  if (ext == ".mat") return AssetType::Material;
  return AssetType::Text;
}

std::string_view PlayModeName(PlayMode mode) {
  switch (mode) {
    case PlayMode::EditorSimulate: return "EditorSimulateMode";
    case PlayMode::Offline: return "OfflinePlayMode";
    case PlayMode::Host: return "HostPlayMode";
    case PlayMode::Web: return "WebPlayMode";
  }
  // Reached only by a value outside the listed modes, such as one cast from an integer.
  return "Unknown";
}

}  // namespace Vantor::platform
