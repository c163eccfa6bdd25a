/*
 * Wires the start-up together in two parts. RegisterShellComponents makes the component types
 * known by name and hands the lower layers the functions they need from the game: words, cameras,
 * sprites and materials. Those functions look up their manager or scene object at each call, so
 * they can be installed before it exists and give null while it is missing. Launcher::Awake then
 * fills the state machine host and enters the first state.
 */
#include "shell/Launcher.h"

#include <memory>
#include <optional>

#include "foundation/DontDestory.h"
#include "foundation/FollowTransform.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "foundation/GameStateMachineMgr.h"
#include "platform/assets/DocumentAsset.h"
#include "platform/framework/GlobalWindowManager.h"
#include "platform/render/MaterialDocument.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/InterfaceSystem.h"
#include "shell/BGAdapter.h"
#include "shell/ButtonScale.h"
#include "shell/CityBackground.h"
#include "shell/CityManager.h"
#include "shell/CreateDownloaderState.h"
#include "shell/DownloadFileState.h"
#include "shell/DownloadOverState.h"
#include "shell/ImageVideoPlay.h"
#include "shell/InitState.h"
#include "shell/NotchAdapter.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/LoginState.h"
#include "shell/PatchState.h"
#include "shell/PrefabSpriteManager.h"
#include "shell/SFXPlayer.h"
#include "shell/SettingsWindow.h"
#include "shell/SpriteScaler.h"
#include "shell/StartupManagerBase.h"
#include "shell/UpdateManifestState.h"
#include "shell/UpdateVersionState.h"
#include "shell/WindowsUtilsScript.h"
#include "ui/BlurEffectCtrl.h"
#include "ui/InputComponents.h"
#include "ui/InterfaceComponents.h"
#include "ui/InterfaceUtils.h"
#include "ui/TextEffects.h"
#include "ui/TimelineDirector.h"

namespace Vantor {

// The states refer to each other by name, so all of them are added before ChangeMode; entering
// "Init" starts its job at once, and that job leads on to the others.
void Launcher::Awake() {
  GameStateMachineMgr* host = GameStateMachineMgr::instance();
  host->AddState(std::make_shared<InitState>());
  host->AddState(std::make_shared<LoginState>());
  host->AddState(std::make_shared<PatchState>());
  host->AddState(std::make_shared<InGameState>());
  host->AddState(std::make_shared<CreateDownloaderState>());
  host->AddState(std::make_shared<DownloadFileState>());
  host->AddState(std::make_shared<UpdateVersionState>());
  host->AddState(std::make_shared<UpdateManifestState>());
  host->AddState(std::make_shared<DownloadOverState>());
  host->ChangeMode(GameStateDefine::Init);
}

void RegisterShellComponents() {
  platform::RegisterRenderComponents();
  platform::RegisterInterfaceComponents();
  platform::RegisterFrameworkComponents();
  // This is the game's own function in this namespace, not the platform function of the same name
  // called above.
  RegisterInterfaceComponents();
  // Localized labels, the key watcher's safe-area shortcut and the cut scene's flights read the game's own.
  WordText::SetWordSource([](const std::string& id) { return LuaUtils::GetWordById(id); });
  // Passes the flag's address, not its value, so the watcher and the rest of the game work on the
  // same variable.
  InputCtrl::SetSafeAreaFlag(&Global::TestSafeArea);
  TimelineDirector::SetMapCameraSource([]() -> platform::Camera* {
    CityBackground* background = CityBackground::Instance();
    return background != nullptr ? background->MapCamera.get() : nullptr;
  });
  // The interface helpers load their sprites through the resource manager.
  // A sprite of an atlas ("<atlas>[<sprite>]") is there when its atlas is.
  static constexpr auto spriteThere = [](GameResourceManager& facade, const std::string& path) {
    // For "GemArt.spriteatlas[bomb]" the key checked is the atlas path "GemArt.spriteatlas"; a
    // path that does not split is checked as it stands. Only the atlas is tested here, not whether
    // it holds the sprite.
    const std::optional<AtlasSpriteKey> atlas = GameResourceManager::SplitAtlasKey(path);
    return facade.IsVaildResourceKey(atlas ? atlas->atlasPath : path);
  };
  // Two loaders with the same check: the first returns the sprite or null directly, the second
  // reports through its callback.
  InterfaceUtils::SetSpriteLoaders(
      [](const std::string& path) -> platform::Sprite* {
        GameResourceManager* facade = GameResourceManager::instance();
        return facade && spriteThere(*facade, path) ? facade->LoadAsset<platform::Sprite>(path) : nullptr;
      },
      [](const std::string& path, std::function<void(platform::Sprite*)> arrived) {
        GameResourceManager* facade = GameResourceManager::instance();
        if (facade == nullptr || !spriteThere(*facade, path)) {
          // With no manager or an unknown path the callback runs with null before the loader
          // returns, so a caller must be ready for an answer during its own call.
          arrived(nullptr);
          return;
        }
        facade->LoadAssetAsync<platform::Sprite>(path, std::move(arrived));
      });
  // Material assets (the grey image, line materials) come the same way; the blur's camera is the city's.
  InterfaceUtils::SetMaterialLoaders(
      [](const std::string& path) -> std::shared_ptr<platform::Material> {
        GameResourceManager* facade = GameResourceManager::instance();
        if (facade == nullptr || !facade->IsVaildResourceKey(path)) return nullptr;
        // A material is stored as a document asset, so the document is loaded first and the
        // material built from it; a failed load gives null.
        const auto* asset = facade->LoadAsset<platform::DocumentAsset>(path);
        return asset ? platform::MaterialFromDocument(asset->document(), path) : nullptr;
      },
      [](const std::string& path, std::function<void(std::shared_ptr<platform::Material>)> arrived) {
        GameResourceManager* facade = GameResourceManager::instance();
        if (facade == nullptr || !facade->IsVaildResourceKey(path)) {
          arrived(nullptr);
          return;
        }
        // The path is copied into the callback because it is needed again when the document
        // arrives, by which time the caller's string may be gone. The caller's callback is moved
        // in and runs with null if the load fails.
        facade->LoadAssetAsync<platform::DocumentAsset>(
            path, [path, arrived = std::move(arrived)](platform::DocumentAsset* asset) {
              arrived(asset ? platform::MaterialFromDocument(asset->document(), path) : nullptr);
            });
      });
  // Hands over the function itself, so the camera is looked up when the blur asks for it, not at
  // registration.
  BlurEffectCtrl::SetDefaultCameraSource(&CityManager::GetMainCamera);
  DontDestory::Register();
  // Launcher and StartupManager are registered here directly by type and name; the others do it in
  // their own Register functions.
  platform::ComponentRegistry::Register<Launcher>(Launcher::kTypeName);
  platform::ComponentRegistry::Register<StartupManager>("StartupManager");
  // The city scene's components and the window stack the scripts open their windows through.
  FollowTransform::Register();
  SpriteScaler::Register();
  CityBackground::Register();
  CityManager::Register();
  PrefabSpriteManager::Register();
  BGAdapter::Register();
  ButtonScale::Register();
  NotchAdapter::Register();
  ImageVideoPlay::Register();
  SFXPlayer::Register();
  SettingsPanel::Register();
  RegisterLuaComponents();
  InstallWindowStack();
}

}  // namespace Vantor
