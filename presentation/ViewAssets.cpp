/*
 * Turns asset keys into templates and sprites, asking a replacement loader when one is set and
 * GameResourceManager otherwise. Both loaders are static state shared by every caller, so a
 * replacement stays in force until it is set again. The key helpers join a folder, a name and the
 * extension into a full key.
 */
#include "presentation/ViewAssets.h"

#include "assets/GameResourceManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Vantor {
namespace {

ViewAssets::TemplateLoader& templateLoader() {
  static ViewAssets::TemplateLoader loader;
  return loader;
}

ViewAssets::SpriteLoader& spriteLoader() {
  static ViewAssets::SpriteLoader loader;
  return loader;
}

const std::string kPrefab = ".prefab";

}  // namespace

const platform::Template* ViewAssets::LoadTemplate(const std::string& key) {
  // An empty function tests false, so setting null brings the facade back. A null result from a
  // set loader is returned as it is, without a second try.
  if (templateLoader()) return templateLoader()(key);
  return GameResourceManager::instance()->LoadAsset<platform::Template>(key);
}

platform::Sprite* ViewAssets::LoadSprite(const std::string& key) {
  if (spriteLoader()) return spriteLoader()(key);
  return GameResourceManager::instance()->LoadAsset<platform::Sprite>(key);
}

void ViewAssets::SetTemplateLoader(TemplateLoader loader) { templateLoader() = std::move(loader); }

void ViewAssets::SetSpriteLoader(SpriteLoader loader) { spriteLoader() = std::move(loader); }

std::string ViewAssets::PieceTemplateKey(const std::string& name) {
  return GameResourceManager::NEW_GEM_URL + name + kPrefab;
}

std::string ViewAssets::BreakEffectKey(const std::string& name) {
  return GameResourceManager::EFFECT_GEM_BORKE_URL + name + kPrefab;
}

std::string ViewAssets::NormalEffectKey(const std::string& name) {
  return GameResourceManager::EFFECT_NORMAL_URL + name + kPrefab;
}

std::string ViewAssets::EffectKey(const std::string& name) { return GameResourceManager::EFFECT_URL + name + kPrefab; }

}  // namespace Vantor
