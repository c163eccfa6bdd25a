/*
 * Shows the city's background sprite, holds the current city map object and launches trail
 * effects. Awake finds the child objects the other methods work on; the sprite loaders and
 * SetGameBg all end in SetBackgroud, which records the choice and updates the renderer. Objects
 * are held through Ref, so the methods test for ones that are absent or already gone.
 */
#include "shell/CityBackground.h"

#include "assets/GameResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/KeyValueSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "shell/LuaUtils.h"
#include "shell/SpriteScaler.h"
#include "shell/WindowTexts.h"
#include "ui/DoBezierTween.h"

namespace Vantor {

namespace pf = platform;
namespace T = WindowTexts;

namespace {

pf::Ref<CityBackground>& Live() {
  static pf::Ref<CityBackground> live;
  return live;
}

// The trail flies by a Bezier tween component; the type is looked up by name, as the content names it.
constexpr std::string_view kScriptVariables = "LuaVariables";

GameResourceManager& Facade() { return *GameResourceManager::instance(); }

// Asks for the asset only when the resource manager knows the key; an unknown path gives null,
// which the callers handle.
template <typename A>
A* LoadKnown(const std::string& path) {
  GameResourceManager& facade = Facade();
  return facade.IsVaildResourceKey(path) ? facade.LoadAsset<A>(path) : nullptr;
}

}  // namespace

void CityBackground::Register() { pf::ComponentRegistry::Register<CityBackground>(kTypeName); }

CityBackground* CityBackground::Instance() { return Live().get(); }

void CityBackground::Serialize(pf::FieldSet& fields) { fields.Field("MapCamera", MapCamera); }

void CityBackground::Awake() {
  Live() = pf::Ref<CityBackground>(this);
  // Both children are optional: a missing one leaves its Ref empty and the methods that use it
  // skip that work.
  if (pf::Transform* scaled = transform().Find(T::ScriptScaleChild)) {
    scriptScaleBg_ = pf::Ref<pf::SpriteRenderer>(scaled->sceneObject().GetComponent<pf::SpriteRenderer>());
    spriteScaler_ = pf::Ref<SpriteScaler>(scaled->sceneObject().GetComponent<SpriteScaler>());
  }
  if (pf::Transform* effect = transform().Find(T::EffectChild))
    tuoweiEffect_ = pf::Ref<pf::SceneObject>(&effect->sceneObject());
}

BGAlignmentType CityBackground::IntToBGType(int32_t intType) {
  // Only 1 selects tiles; 0, 2 or -1 all fall back to the scaled renderer.
  return intType == 1 ? BGAlignmentType::TileImage : BGAlignmentType::ScriptScale;
}

void CityBackground::SetBackgroud(pf::Sprite* bgSprite, int32_t intType) {
  // Type and sprite are recorded before the renderer is looked at, so the getters are right even
  // without one.
  curBgType_ = IntToBGType(intType);
  curSprite_ = pf::Ref<pf::Sprite>(bgSprite);
  pf::SpriteRenderer* renderer = scriptScaleBg_.get();
  if (curBgType_ == BGAlignmentType::TileImage) {
    if (renderer) renderer->sceneObject().SetActive(false);
    return;
  }
  if (renderer == nullptr) return;
  renderer->sceneObject().SetActive(true);
  renderer->set_sprite(bgSprite);
  // Called after the new sprite is on the renderer, as the scaler is handed no sprite itself.
  if (spriteScaler_) spriteScaler_->SetSpriteScale();
}

void CityBackground::LoadBgSprite(const std::string& spriteName, int32_t type) {
  if (spriteName.empty()) return;
  // An unknown image passes null on, which clears the current sprite, whereas an empty name above
  // changes nothing.
  SetBackgroud(LoadKnown<pf::Sprite>(LuaUtils::GetImagePath(spriteName)), type);
}

void CityBackground::LoadBgSpriteAsync(const std::string& spriteName, int32_t type) {
  if (spriteName.empty()) return;
  // The component may be destroyed while the sprite loads, so the callback holds a Ref and tests
  // it instead of capturing this.
  pf::Ref<CityBackground> self(this);
  const std::string path = LuaUtils::GetImagePath(spriteName);
  if (!Facade().IsVaildResourceKey(path)) {
    SetBackgroud(nullptr, type);
    return;
  }
  Facade().LoadAssetAsync<pf::Sprite>(path, [self, type](pf::Sprite* sprite) {
    if (self) self->SetBackgroud(sprite, type);
  });
}

bool CityBackground::SetGameBg(const std::string& configPath) {
  const std::string configFile = configPath + std::string(T::GameConfigFile);
  const pf::TextAsset* config = LoadKnown<pf::TextAsset>(configFile);
  if (config == nullptr) return false;
  const std::string name = pf::KeyValueSettings::Parse(config->text(), configFile).Get(T::BackgroundKey);
  if (name.empty()) return false;
  pf::Sprite* sprite =
      LoadKnown<pf::Sprite>(configPath + std::string(T::BackgroundFolder) + name + std::string(T::PngExtension));
  if (sprite == nullptr) return false;
  // Reached only after the file, the name and the image were all found, which is why a failure
  // leaves the old background. Type 0 selects the scaled renderer.
  SetBackgroud(sprite, 0);
  return true;
}

void CityBackground::LoadCity() {
  if (cityGo_) {
    pf::Destroy(cityGo_.get());
    // Cleared by hand so that cityGo and GetCityUIVariables give null at once, even if no new map
    // follows.
    cityGo_ = {};
    cityVariables_ = {};
  }
  const pf::Template* city = LoadKnown<pf::Template>(std::string(T::CityMapTemplate));
  if (city == nullptr) return;
  pf::SceneObject* parent = pf::SceneObject::Find(T::CityMapParent);
  // Without the parent object the map is created with no parent.
  pf::SceneObject* copy = city->Instantiate(parent ? &parent->transform() : nullptr);
  if (copy == nullptr) return;
  copy->transform().set_localPosition(pf::Vector3::zero());
  copy->transform().set_localScale(pf::Vector3::one());
  cityGo_ = pf::Ref<pf::SceneObject>(copy);
  cityVariables_ = pf::Ref<pf::Component>(copy->GetComponent(kScriptVariables));
}

void CityBackground::PlayTuoweiMove(pf::Vector3 targetPosition) {
  if (!tuoweiEffect_) return;
  // The child found in Awake stays as the template, so several trails can be in flight together.
  pf::SceneObject* copy = pf::Instantiate(*tuoweiEffect_);
  if (copy == nullptr) return;
  auto* tween = copy->GetComponent<DoBezierTween>();
  if (tween == nullptr) {
    pf::Destroy(copy);
    return;
  }
  copy->SetActive(true);
  tween->SetDestPosition(targetPosition.x, targetPosition.y, targetPosition.z);
  tween->Play();
  // Each copy flies on its own and goes when it lands.
  pf::Ref<pf::SceneObject> trail(copy);
  // Holds a Ref because the copy may already be gone, for instance with its scene, when the flight
  // completes.
  tween->AddCompleteCallback([trail] {
    if (pf::SceneObject* live = trail.get()) pf::Destroy(live);
  });
}

}  // namespace Vantor
