/*
 * Keeps two process-wide lists: the registered shaders, and the global textures by name. Loading
 * runs from file text through JSON to a new shader list, which replaces the registry only once the
 * document has proved to have a shader array. Global textures are separate, so reloading or
 * resetting the registry leaves them in place.
 */
#include "platform/render/Shader.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/render/Texture.h"

namespace Vantor::platform {
namespace {

std::vector<std::shared_ptr<const Shader>>& registry() {
  static std::vector<std::shared_ptr<const Shader>> shaders;
  return shaders;
}

// Works on the live registry as well as on the list Load is building. The linear scan keeps the
// first of equal names and so the order of registration.
void AddTo(std::vector<std::shared_ptr<const Shader>>& shaders, std::string name) {
  for (const auto& shader : shaders)
    if (shader->name() == name) return;
  shaders.push_back(std::make_shared<const Shader>(std::move(name)));
}

std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& globals() {
  static std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
  return textures;
}

}  // namespace

// Overwrites in place, so a name has at most one entry. Setting null keeps the entry with a null
// value, which GetGlobalTexture reports just like a name that was never set.
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  for (auto& [key, value] : globals())
    if (key == name) {
      value = std::move(texture);
      return;
    }
  globals().emplace_back(std::string(name), std::move(texture));
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  for (const auto& [key, value] : globals())
    if (key == name) return value;
  return nullptr;
}

// The result shares ownership and so outlives a Load or Reset; after a reload the same name gives
// a different object.
std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  for (const auto& shader : registry())
    if (shader->name() == name) return shader;
  return nullptr;
}

bool ShaderRegistry::Load(const nlohmann::json& document, std::string_view context) {
  const std::string where(context);
  if (!document.is_object() || !document.contains("shaders") || !document["shaders"].is_array()) {
    Log::Error(Format("Shader list {0} has no shader names; the shaders are unchanged", where));
    return false;
  }
  std::vector<std::shared_ptr<const Shader>> shaders;
  size_t index = 0;
  for (const auto& entry : document["shaders"]) {
    // Taken before any skip, so the log gives the place in the document: in ["A", 5, "B"] entry 1
    // is reported, and A and B are kept.
    const size_t at = index++;
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      Log::Error(Format("Shader list {0}: entry {1} is not a shader name", where, at));
      continue;
    }
    AddTo(shaders, entry.get<std::string>());
  }
  // An empty array is a valid document and leaves an empty registry.
  registry() = std::move(shaders);
  return true;
}

bool ShaderRegistry::LoadFile(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("Shader list {0} cannot be read; the shaders are unchanged", path));
    return false;
  }
  const auto document = JsonUtils::TryParse(*text);
  if (!document) {
    Log::Error(Format("Shader list {0} is not valid JSON; the shaders are unchanged", path));
    return false;
  }
  return Load(*document, path);
}

void ShaderRegistry::Add(std::string name) {
  if (!name.empty()) AddTo(registry(), std::move(name));
}

void ShaderRegistry::Reset() { registry().clear(); }

std::vector<std::string> ShaderRegistry::names() {
  std::vector<std::string> out;
  for (const auto& shader : registry()) out.push_back(shader->name());
  return out;
}

}  // namespace Vantor::platform
