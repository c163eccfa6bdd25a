#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "assets/ResourceModule.h"
#include "assets/ResourceTexts.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/assets/SceneHandle.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/runtime/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Which type the atlas keys "<atlas>.spriteatlas[<sprite>]" give, the atlas type it is cut from, and how a
/// sprite is found in its atlas by name. Only a type with a specialisation is a sprite here (the drawing
/// module's Sprite, below); every other type takes an atlas key as a plain location.
template <typename T>
struct AtlasSpriteOf {
  static constexpr bool kIsSprite = false;
};
template <>
struct AtlasSpriteOf<pf::Sprite> {
  static constexpr bool kIsSprite = true;
  using Atlas = pf::SpriteAtlas;
  static pf::Sprite* Find(const Atlas& atlas, std::string_view name) { return atlas.GetSprite(name); }
};

/// An atlas key split into its atlas location and sprite name.
struct AtlasSpriteKey {
  std::string atlasPath;
  std::string spriteName;
};

/// The loading facade game code calls to get assets by location: it checks the location against the asset
/// system, resolves sprites inside atlases, and hands everything else to ResourceModule. Failures are logged as
/// errors and give null (or no callback); nothing is thrown.
class GameResourceManager : public pf::Component {
 public:
  static constexpr const char* LEVEL_CFG = "Assets/Config/Level/";
  static constexpr const char* GEM_ATLAS_URL = "Assets/GameResources/Gem/GemAtlas/";
  static constexpr const char* AUDIO_CLIP_URL = "Assets/ArtRes/Sound/";
  static constexpr const char* HotFix_URL = "Assets/GameResources/Config/HotFix/";
  static constexpr const char* TEXTURE_UI_ITEM = "Assets/GameResources/UI/Texture/item/";
  static constexpr const char* TEXTURE_UI_ITEM_SHADOW = "Assets/GameResources/UI/Texture/item_shadow/";
  static constexpr const char* GEM_URL = "Assets/GameResources/Gem/Prefabs/";
  static constexpr const char* NEW_GEM_URL = "Assets/ArtRes/Gem/Prefab/";
  static constexpr const char* TEXTURE_GEM_URL = "Assets/ArtRes/Gem/Texture/";
  static constexpr const char* GEM_EFFECT_URL = "Assets/ArtRes/Gem/Broke/Prefab/";
  static constexpr const char* NEW_EFFECT_URL = "Assets/ArtRes/Effect/Prefab/";
  static constexpr const char* EFFECT_GEM_URL = "Assets/GameResources/Gem/Prefabs/Effects/";
  static constexpr const char* EFFECT_GEM_BORKE_URL = "Assets/GameResources/Gem/Prefabs/Effects/ItemBroking/";
  static constexpr const char* EFFECT_URL = "Assets/GameResources/Effects/Prefab/";
  static constexpr const char* EFFECT_TEX_URL = "Assets/GameResources/Effects/commonTex/";
  static constexpr const char* SOUND_URL = "external_res/sounds/";
  static constexpr const char* SOUND_MUSIC_URL = "external_res/sounds/music";
  static constexpr const char* SKILL_CFG_URL = "Assets/Config/Skill/";
  static constexpr const char* CFG_URL = "Assets/Config/Batch/";
  static constexpr const char* SPINE_URL = "Assets/ArtRes/Spine/";
  static constexpr const char* EFFECT_NORMAL_URL = "Assets/GameResources/Gem/Prefabs/Effects/NormalEffect/";
  static inline std::string atlasSuffix = ResourceTexts::kAtlasSuffix;

  /// The facade; made on Global's persistent object when there is none (or it was destroyed).
  static GameResourceManager* instance();

  /// The version of the module's package.
  std::string GetResourceVersion();
  /// Opens a scene through the default package (priority 100); null before the module is set up.
  std::shared_ptr<pf::SceneHandle> LoadScene(const std::string& levelPath, bool isAdditive);
  /// "<item broking effects>/<name>.prefab" and "<normal effects>/<name>.prefab" as templates.
  pf::Template* LoadBrokineEffect(const std::string& effectName);
  pf::Template* LoadPropsEffect(const std::string& effectName);

  /// The atlas key of `resPath` when it is one: the last ".spriteatlas" stands past index 0 and is followed by
  /// "[<sprite>]" to the end. Anything else is a plain location.
  static std::optional<AtlasSpriteKey> SplitAtlasKey(const std::string& resPath);

  /// A synchronous load; the asset as T, or null. A sprite type takes atlas keys.
  template <typename T>
  T* LoadAsset(const std::string& resPath);
  /// The module's synchronous handle, complete when returned; no check of the location.
  template <typename T>
  std::shared_ptr<pf::AssetHandle> LoadAssetAsync(const std::string& resPath) {
    return ResourceModule::Instance()->GetHandleSync<T>(resPath, "");
  }
  /// The same load, handing the asset as T (null when it is of another type) to the callback; nothing is
  /// called for an unknown location or a missing atlas sprite.
  template <typename T>
  void LoadAssetAsync(const std::string& resPath, std::function<void(T*)> callback);

  /// Whether the asset system knows the location.
  bool IsVaildResourceKey(const std::string& key);
  /// Assets stay with the resource module; nothing to do here.
  void UnLoadAsset(const std::string& assetPath) { (void)assetPath; }
  /// A routine that yields once and ends.
  static pf::Coroutine CheckAssetsUpdate();

 private:
  static void LogInvalidKey(const std::string& key) { pf::Log::Error(ResourceTexts::kInvalidResourceKey + key); }
  // A function-local static: the class is still incomplete inside its own body.
  static pf::Ref<GameResourceManager>& _instance();
};

/// Makes a handle finish now (the asset system's synchronous completion) and gives it back.
struct AssetOperationHandleExtension {
  static std::shared_ptr<pf::AssetHandle> WaitForAsyncOperationComplete(std::shared_ptr<pf::AssetHandle> handle) {
    if (handle) handle->WaitForAsyncComplete();
    return handle;
  }
};

/// Awaits a sent web request: `auto wait = WebRequestAsyncExtends::GetAwaiter(*request); co_await wait;`.
/// The request must outlive the wait.
struct WebRequestAsyncExtends {
  static pf::Task<void> GetAwaiter(const pf::WebRequest& operation, pf::CancellationToken token = {}) {
    auto wait = pf::WaitFor(operation, std::move(token));
    co_await wait;
  }
};

/// Loads every asset of a tag of the default package, in the order the package lists them. Succeeds with the
/// assets as T; fails with the first failed handle's error, or "资源类型转换失败：<name>" for an asset of
/// another type. The handles stay held until ReleaseHandle.
template <typename T>
class LoadAssetsByTagOperation : public pf::AsyncOperation {
 public:
  enum class ESteps : int32_t { None = 0, LoadAssets = 1, CheckResult = 2, Done = 3 };

  explicit LoadAssetsByTagOperation(std::string tag) : _tag(std::move(tag)) {}
  /// Makes and starts the operation; it advances in the asset system's update.
  static std::shared_ptr<LoadAssetsByTagOperation> Run(std::string tag) {
    auto operation = std::make_shared<LoadAssetsByTagOperation>(std::move(tag));
    operation->_steps = ESteps::LoadAssets;
    Start(operation);
    return operation;
  }
  void ReleaseHandle() {
    for (auto& handle : _handles) handle->Release();
    _handles.clear();
  }

  std::vector<T*> AssetObjects;

 protected:
  void OnUpdate() override {
    if (_steps == ESteps::None || _steps == ESteps::Done) return;
    if (_steps == ESteps::LoadAssets) {
      auto package = pf::AssetSystem::DefaultPackage();
      if (package) {
        for (const pf::AssetInfo& info : package->GetAssetInfos(_tag))
          _handles.push_back(package->LoadAssetAsync(info, 0));
      }
      _steps = ESteps::CheckResult;
    }
    for (size_t index = 0; index < _handles.size(); ++index) {
      if (!_handles[index]->isDone()) {
        set_progress(static_cast<float>(index) / static_cast<float>(_handles.size()));
        return;
      }
    }
    std::vector<T*> result;
    for (const auto& handle : _handles) {
      if (handle->status() != pf::OperationStatus::Succeed) {
        SetFinish(false, handle->lastError());
        return;
      }
      T* asset = handle->GetAssetObject<T>();
      if (asset == nullptr) {
        pf::Object* object = handle->AssetObject();
        SetFinish(false, ResourceTexts::kTypeCastFailed + (object ? object->name() : handle->GetAssetInfo().assetPath));
        return;
      }
      result.push_back(asset);
    }
    AssetObjects = std::move(result);
    SetFinish(true, {});
  }

 private:
  void SetFinish(bool succeed, std::string error) {
    _steps = ESteps::Done;
    Finish(succeed, std::move(error));
  }

  std::string _tag;
  ESteps _steps = ESteps::None;
  std::vector<std::shared_ptr<pf::AssetHandle>> _handles;
};

// ---------------------------------------------------------------- template members

template <typename T>
T* GameResourceManager::LoadAsset(const std::string& resPath) {
  ResourceModule* module = ResourceModule::Instance();
  if constexpr (AtlasSpriteOf<T>::kIsSprite) {
    if (auto key = SplitAtlasKey(resPath)) {
      using Atlas = typename AtlasSpriteOf<T>::Atlas;
      if (!IsVaildResourceKey(key->atlasPath)) {
        LogInvalidKey(key->atlasPath);
        return nullptr;
      }
      std::shared_ptr<pf::AssetHandle> handle = module->GetHandleSync<Atlas>(key->atlasPath, "");
      const Atlas* atlas = handle ? handle->GetAssetObject<Atlas>() : nullptr;
      if (atlas == nullptr) {
        pf::Log::Error(ResourceTexts::kAtlasNotFound + resPath);
        return nullptr;
      }
      T* sprite = AtlasSpriteOf<T>::Find(*atlas, key->spriteName);
      if (sprite == nullptr) pf::Log::Error(ResourceTexts::kAtlasSpriteNotFound + resPath);
      return sprite;
    }
  }
  if (!IsVaildResourceKey(resPath)) {
    LogInvalidKey(resPath);
    return nullptr;
  }
  std::shared_ptr<pf::AssetHandle> handle = module->GetHandleSync<T>(resPath, "");
  return handle ? handle->GetAssetObject<T>() : nullptr;
}

template <typename T>
void GameResourceManager::LoadAssetAsync(const std::string& resPath, std::function<void(T*)> callback) {
  if constexpr (AtlasSpriteOf<T>::kIsSprite) {
    if (auto key = SplitAtlasKey(resPath)) {
      using Atlas = typename AtlasSpriteOf<T>::Atlas;
      if (!IsVaildResourceKey(key->atlasPath)) {
        LogInvalidKey(key->atlasPath);
        return;
      }
      std::shared_ptr<pf::AssetHandle> handle = LoadAssetAsync<Atlas>(key->atlasPath);
      if (!handle) return;
      handle->Completed([callback = std::move(callback), resPath, spriteName = key->spriteName](pf::AssetHandle& done) {
        const Atlas* atlas = done.GetAssetObject<Atlas>();
        if (atlas == nullptr) {
          pf::Log::Error(ResourceTexts::kAtlasNotFound + resPath);
          return;
        }
        T* sprite = AtlasSpriteOf<T>::Find(*atlas, spriteName);
        if (sprite == nullptr) {
          pf::Log::Error(ResourceTexts::kAtlasSpriteNotFound + resPath);
          return;
        }
        if (callback) callback(sprite);
      });
      return;
    }
  }
  if (!IsVaildResourceKey(resPath)) {
    LogInvalidKey(resPath);
    return;
  }
  std::shared_ptr<pf::AssetHandle> handle = LoadAssetAsync<T>(resPath);
  if (!handle) return;
  handle->Completed([callback = std::move(callback)](pf::AssetHandle& done) {
    if (callback) callback(done.GetAssetObject<T>());
  });
}

}  // namespace Vantor
