/*
 * Implements the non-template half of the loading facade: finding the shared component, building
 * effect paths, splitting atlas keys and passing queries on to ResourceModule. The template loads
 * call SplitAtlasKey first for sprite types, then IsVaildResourceKey, before they ask the module
 * for a handle.
 */
#include "assets/GameResourceManager.h"

#include "assets/Global.h"

namespace Vantor {

pf::Ref<GameResourceManager>& GameResourceManager::_instance() {
  static pf::Ref<GameResourceManager> instance;
  return instance;
}

GameResourceManager* GameResourceManager::instance() {
  // The reference reads as null before the first call and after the component is destroyed; both
  // cases fall through and add a new one.
  if (GameResourceManager* current = _instance().get()) return current;
  GameResourceManager* made = Global::monoObject()->AddComponent<GameResourceManager>();
  _instance() = made;
  return made;
}

std::string GameResourceManager::GetResourceVersion() { return ResourceModule::Instance()->GetPackageVersion(""); }

std::shared_ptr<pf::SceneHandle> GameResourceManager::LoadScene(const std::string& levelPath, bool isAdditive) {
  return ResourceModule::Instance()->LoadSceneAsync(
      levelPath, isAdditive ? pf::LoadSceneMode::Additive : pf::LoadSceneMode::Single, false, 100);
}

pf::Template* GameResourceManager::LoadBrokineEffect(const std::string& effectName) {
  return LoadAsset<pf::Template>(std::string(EFFECT_GEM_BORKE_URL) + effectName + ".prefab");
}

pf::Template* GameResourceManager::LoadPropsEffect(const std::string& effectName) {
  return LoadAsset<pf::Template>(std::string(EFFECT_NORMAL_URL) + effectName + ".prefab");
}

// For "ui.spriteatlas[gem]" the suffix starts at 2 and the bracket is at 14 of 19 characters,
// giving "ui.spriteatlas" and "gem". Empty brackets still pass and give an empty sprite name.
std::optional<AtlasSpriteKey> GameResourceManager::SplitAtlasKey(const std::string& resPath) {
  const size_t index = resPath.rfind(atlasSuffix);
  if (index == std::string::npos || index == 0) return std::nullopt;
  const size_t bracket = index + atlasSuffix.size();
  // Only "<atlas>[<sprite>]" is an atlas key; a bare atlas path, or text after it that is no bracketed name,
  // stays a plain location rather than a cut past the end of the text.
  if (bracket + 2 > resPath.size() || resPath[bracket] != '[' || resPath.back() != ']') return std::nullopt;
  return AtlasSpriteKey{resPath.substr(0, bracket), resPath.substr(bracket + 1, resPath.size() - bracket - 2)};
}

bool GameResourceManager::IsVaildResourceKey(const std::string& key) {
  return ResourceModule::Instance()->CheckLocationValid(key, "");
}

pf::Coroutine GameResourceManager::CheckAssetsUpdate() {
  auto frame = pf::NextFrame();
  co_await frame;
}

}  // namespace Vantor
