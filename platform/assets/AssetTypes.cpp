#include "platform/assets/AssetTypes.h"

#include <array>
#include <utility>

namespace Vantor::platform {
namespace {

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

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::string_view AssetTypeName(AssetType type) {
  for (const auto& [value, name] : kTypeNames) {
    if (value == type) return name;
  }
  return "Unknown";
}

AssetType AssetTypeFromName(std::string_view name) {
  for (const auto& [value, text] : kTypeNames) {
    if (text == name) return value;
  }
  return AssetType::Unknown;
}

AssetType AssetTypeForPath(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return AssetType::Text;
  const std::string ext = Lower(path.substr(dot));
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
  return "Unknown";
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool IsSafeLocation(std::string_view location) {
  if (location.empty() || location.size() > 1024) return false;
  if (location.find('\\') != std::string_view::npos || location.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= location.size()) {
    size_t end = location.find('/', start);
    if (end == std::string_view::npos) end = location.size();
    const std::string_view part = location.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace Vantor::platform
