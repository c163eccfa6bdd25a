// LuaUtils: loading of templates, sprites and configuration, and the image name mapping.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "assets/GameResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/KeyValueSettings.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Coroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "shell/LuaUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {

constexpr std::string_view kPng = ".png";
constexpr std::string_view kGameConfig = "/game.config.txt";
constexpr std::string_view kUiFolder = "/UI/";
constexpr std::string_view kNoVideo = "LoadVideo: no video clip at {0}";

// Looked up by name only, never iterated.
std::optional<std::unordered_map<std::string, std::string>>& Mapping() {
  // An empty optional means no configuration was read, which differs from one that was read and
  // had no entries. HasImageConfig reports exactly this difference.
  static std::optional<std::unordered_map<std::string, std::string>> mapping;
  return mapping;
}

// May be null; each caller tests it and then falls back to an empty result or does nothing.
GameResourceManager* Facade() { return GameResourceManager::instance(); }

// A text asset's text, or none for a location the asset system does not know.
std::optional<std::string> TextOf(const std::string& path) {
  GameResourceManager* facade = Facade();
  // An unknown key and an asset that comes back null both read as none, while an existing but
  // empty text is still a value.
  if (facade == nullptr || !facade->IsVaildResourceKey(path)) return std::nullopt;
  const pf::TextAsset* text = facade->LoadAsset<pf::TextAsset>(path);
  if (text == nullptr) return std::nullopt;
  return text->text();
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test has to come first: for a 3-character text and ".png" the subtraction 3 - 4 would
  // wrap around, and compare would throw for a position past the end.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Overrides the position and scale stored in the template; the rotation is left as it is.
void Place(pf::SceneObject& object) {
  object.transform().set_localPosition(pf::Vector3::zero());
  object.transform().set_localScale(pf::Vector3::one());
}

}  // namespace

bool LuaUtils::HasImageConfig() { return Mapping().has_value(); }
// From here on GetImagePath returns names unchanged until a configuration is read again.
void LuaUtils::ClearImageConfig() { Mapping().reset(); }

// Every early exit leaves the present mapping in place, so a failed reload does not lose the old
// one.
pf::Task<void> LuaUtils::LoadUIImageConfig() {
  GameResourceManager* facade = Facade();
  const std::string path = kImageConfigPath;
  if (facade == nullptr || !facade->IsVaildResourceKey(path)) co_return;
  // The shared handle lives in the coroutine's frame, which keeps `operation` valid across the
  // wait.
  std::shared_ptr<pf::AssetHandle> handle = facade->LoadAssetAsync<pf::TextAsset>(path);
  if (handle == nullptr) co_return;
  const pf::AssetHandle& operation = *handle;
  auto wait = pf::WaitFor(operation);
  co_await wait;
  const pf::TextAsset* asset = operation.GetAssetObject<pf::TextAsset>();
  if (asset == nullptr) co_return;
  ReplaceImageConfig(asset->text());
}

bool LuaUtils::ReplaceImageConfig(std::string_view text) {
  std::optional<pf::Json> document = pf::JsonUtils::Parse(text, kImageConfigPath);
  // A document that does not read leaves the mapping as it is, as a missing one does.
  if (!document.has_value()) return false;
  // The new mapping is built aside and put in place in one step. It replaces the old one instead
  // of merging, so names missing from the new document are gone. A readable document without a
  // "data" array gives an empty mapping and still returns true.
  std::unordered_map<std::string, std::string> mapping;
  const pf::Json* data = pf::JsonUtils::Find(*document, "data");
  if (data != nullptr && data->is_array()) {
    for (const pf::Json& entry : *data) {
      // An entry with an empty name is skipped, but one with an empty path is kept, and
      // GetImagePath then returns that empty path.
      std::string name = pf::JsonUtils::GetString(entry, "Name");
      std::string target = pf::JsonUtils::GetString(entry, "Path");
      // A repeated name keeps its last path, as adding in file order does.
      if (!name.empty()) mapping[std::move(name)] = std::move(target);
    }
  }
  Mapping() = std::move(mapping);
  return true;
}

// "btn_ok" and "btn_ok.png" both look up "btn_ok.png". When nothing is found the name comes back
// exactly as given, without an added extension.
std::string LuaUtils::GetImagePath(const std::string& name) {
  if (name.empty()) return {};
  const auto& mapping = Mapping();
  if (!mapping.has_value()) return name;
  const std::string key = EndsWith(name, kPng) ? name : name + std::string(kPng);
  auto found = mapping->find(key);
  return found == mapping->end() ? name : found->second;
}

// With folder "skins/a", key "title" and the setting title = t1, this reads
// "skins/a/game.config.txt" and returns "skins/a/UI/t1.png". Whether that image exists is not
// tested; a missing file or value gives an empty string.
std::string LuaUtils::GetPngPath(const std::string& folder, const std::string& key) {
  std::optional<std::string> text = TextOf(folder + std::string(kGameConfig));
  if (!text.has_value()) return {};
  const std::string value = pf::KeyValueSettings::Parse(*text, folder + std::string(kGameConfig)).Get(key);
  if (value.empty()) return {};
  return folder + std::string(kUiFolder) + value + std::string(kPng);
}

std::string LuaUtils::GetClientResVersion() {
  GameResourceManager* facade = Facade();
  return facade ? facade->GetResourceVersion() : std::string();
}

const pf::Template* LuaUtils::LoadPrefab(const std::string& path) {
  GameResourceManager* facade = Facade();
  return facade ? facade->LoadAsset<pf::Template>(path) : nullptr;
}

// The callback runs only on success. After a failed load, or when the parent is gone by then, the
// caller hears nothing.
void LuaUtils::LoadPrefabAsync(pf::SceneObject* parent, const std::string& path,
                               std::function<void(pf::SceneObject*)> callback) {
  GameResourceManager* facade = Facade();
  if (facade == nullptr) return;
  pf::Ref<pf::SceneObject> under(parent);
  // Remembered separately because an empty reference alone cannot tell "no parent was asked for"
  // from "the parent was destroyed during the load". The first still makes an instance, the second
  // must not.
  const bool hasParent = parent != nullptr;
  facade->LoadAssetAsync<pf::Template>(path, [under, hasParent, callback = std::move(callback)](pf::Template* loaded) {
    if (loaded == nullptr || (hasParent && !under)) return;
    pf::SceneObject* copy = loaded->Instantiate(hasParent ? &under->transform() : nullptr);
    if (copy == nullptr) return;
    // Done before the callback, so a position or scale the callback sets is not overwritten.
    Place(*copy);
    if (callback) callback(copy);
  });
}

// Unlike LoadPrefabAsync this takes no parent and does not reset position or scale.
void LuaUtils::LoadSceneObject(const std::string& path, std::function<void(pf::SceneObject*)> callback) {
  GameResourceManager* facade = Facade();
  if (facade == nullptr) return;
  facade->LoadAssetAsync<pf::Template>(path, [callback = std::move(callback)](pf::Template* loaded) {
    // Without someone to take it, no instance is made.
    if (loaded == nullptr || !callback) return;
    callback(loaded->Instantiate());
  });
}

void LuaUtils::LoadSprite(const std::string& name, std::function<void(pf::Sprite*)> callback) {
  GameResourceManager* facade = Facade();
  const std::string path = GetImagePath(name);
  // A sprite of an atlas ("<atlas>[<sprite>]") is there when its atlas is.
  const std::optional<AtlasSpriteKey> atlas = GameResourceManager::SplitAtlasKey(path);
  // For "ui/icons[star]" the test asks for "ui/icons", while the load below still gets the full
  // path with the sprite's name.
  if (facade == nullptr || !facade->IsVaildResourceKey(atlas ? atlas->atlasPath : path)) {
    // A sprite that cannot be found still answers, with none.
    if (callback) callback(nullptr);
    return;
  }
  facade->LoadAssetAsync<pf::Sprite>(path, [callback = std::move(callback)](pf::Sprite* sprite) {
    if (callback) callback(sprite);
  });
}

// The name comes without its extension: "shop" reads "shop.json" in the data folder. A missing
// file and an empty one both give an empty string.
std::string LuaUtils::LoadJsonConfig(const std::string& name) {
  return TextOf(std::string(kDataConfigFolder) + name + ".json").value_or(std::string());
}

std::string LuaUtils::LoadLocalJsonConfig(const std::string& name) {
  return TextOf(std::string(kLocalConfigFolder) + name + ".json").value_or(std::string());
}

// Hands out raw bytes, since the content is not text. Unlike the json loaders it keeps a missing
// file (none) apart from an empty one (no bytes).
std::optional<std::vector<uint8_t>> LuaUtils::LoadProtoBufFileBinary(const std::string& path) {
  GameResourceManager* facade = Facade();
  if (facade == nullptr || !facade->IsVaildResourceKey(path)) return std::nullopt;
  const pf::TextAsset* asset = facade->LoadAsset<pf::TextAsset>(path);
  if (asset == nullptr) return std::nullopt;
  return asset->bytes();
}

void LuaUtils::LoadVideo(pf::VideoPlayer* player, const std::string& path, bool playAfterLoad) {
  GameResourceManager* facade = Facade();
  if (facade == nullptr || player == nullptr) return;
  if (!facade->IsVaildResourceKey(path)) {
    pf::Log::Error(pf::Format(kNoVideo, path));
    return;
  }
  pf::Ref<pf::VideoPlayer> target(player);
  // A clip is a document among the text assets; the player may be gone by the time it arrives.
  facade->LoadAssetAsync<pf::TextAsset>(path, [target, path, playAfterLoad](pf::TextAsset* loaded) {
    if (loaded == nullptr || !target) return;
    std::shared_ptr<pf::VideoClip> clip = pf::VideoClip::Parse(loaded->text(), path);
    // A document that does not parse leaves the player's present clip in place. Otherwise the clip
    // is set before Play, so that playback starts on the new one.
    if (clip == nullptr) return;
    target->set_clip(std::move(clip));
    if (playAfterLoad) target->Play();
  });
}

void LuaUtils::SetMaterialTextureByShortName(std::shared_ptr<pf::Material> material, const std::string& property,
                                             const std::string& imageName) {
  if (material == nullptr) return;
  // The captured shared pointer keeps the material alive until the load answers. LoadSprite may
  // answer with null, and then the material keeps its present texture.
  LoadSprite(imageName, [material, property](pf::Sprite* sprite) {
    if (sprite != nullptr) material->SetTexture(property, sprite->texture());
  });
}

}  // namespace Vantor
