// LuaUtils, the city, the player's data and the interface helpers as the scripts see them.
#include "shell/LuaUtilsScript.h"

#include <optional>
#include <string>

#include "platform/core/Listener.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/CityBackground.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/TargetArt.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Empty tag types. The registry keys a script class by a C++ type, and these three classes have
// static functions only, so the tags carry no data and no object of them is made here.
struct PlayerData {};
struct BoardService {};
struct ViewHelper {};

// Resolved anew on each call instead of being kept, so the answer follows whatever service is
// registered at that moment. It can be null, and the callers below test it before use.
IUserDataService* UserData() { return PlayServices::Resolve<IUserDataService>(); }

// Finds the object at a path below the root. An empty path means the root itself, so a script can
// address the component's own object with "". A null root or an unknown path gives null, which the
// ViewHelper functions turn into false or an empty string.
pf::SceneObject* ChildOf(pf::Component* root, const std::string& path) {
  if (root == nullptr) return nullptr;
  pf::Transform* found = path.empty() ? &root->transform() : root->transform().Find(path);
  return found ? &found->sceneObject() : nullptr;
}

}  // namespace

// Registers the script classes. The quoted names are what scripts look up at run time, so renaming
// one breaks scripts without any compile error. Functions whose types suit the scripts are bound
// directly; lambdas stand where a script function must be wrapped, an enum turned into a number,
// or a missing service answered with a default.
void BindLuaUtilsScripts(pf::ScriptRegistry& registry) {
  registry.Class<LuaUtils>("LuaUtils")
      .Static("GetImagePath", &LuaUtils::GetImagePath)
      .Static("GetPngPath", &LuaUtils::GetPngPath)
      .Static("GetClientResVersion", &LuaUtils::GetClientResVersion)
      .Static("LoadJsonConfig", &LuaUtils::LoadJsonConfig)
      .Static("LoadLocalJsonConfig", &LuaUtils::LoadLocalJsonConfig)
      .Static("OperationMusic", &LuaUtils::OperationMusic)
      .Static("OperationSoundEffect", &LuaUtils::OperationSoundEffect)
      .Static("OperationVibration", &LuaUtils::OperationVibration)
      .Static("OperationHint", &LuaUtils::OperationHint)
      .Static("GetMusicVol", &LuaUtils::GetMusicVol)
      .Static("GetSoundEffVol", &LuaUtils::GetSoundEffVol)
      .Static("GetVibration", &LuaUtils::GetVibration)
      .Static("GetHint", &LuaUtils::GetHint)
      .Static("GetBoolPreferences", &LuaUtils::GetBoolPreferences)
      .Static("GetStringPreferences", &LuaUtils::GetStringPreferences)
      .Static("GetIntPreferences", &LuaUtils::GetIntPreferences)
      .Static("SetBoolPreferences", &LuaUtils::SetBoolPreferences)
      .Static("SetStringPreferences", &LuaUtils::SetStringPreferences)
      .Static("SetIntPreferences", &LuaUtils::SetIntPreferences)
      .Static("GetIsEditor", &LuaUtils::GetIsEditor)
      .Static("IsAndroid", &LuaUtils::IsAndroid)
      .Static("IsIOS", &LuaUtils::IsIOS)
      .Static("GetLanguageCode", &LuaUtils::GetLanguageCode)
      .Static("GetHasNetwork", &LuaUtils::GetHasNetwork)
      .Static("GetTimestamp", &LuaUtils::GetTimestamp)
      .Static("GetClientLocalTimeStamp", &LuaUtils::GetClientLocalTimeStamp)
      .Static("GetTimeStamp", &LuaUtils::GetTimeStamp)
      .Static("GetTimeStampFromStr", &LuaUtils::GetTimeStampFromStr)
      .Static("GetDayOfYearByTimeStamp", &LuaUtils::GetDayOfYearByTimeStamp)
      .Static("changeTimeScale", &LuaUtils::changeTimeScale)
      .Static("SetGetWordFrom",
              [](pf::ScriptFunction lookup) {
                // Stays empty when the script function is not alive, so LuaUtils receives an empty
                // function it can test for, not a wrapper around a dead one. The wrapper captures
                // the script function by value, because it is used long after this call has
                // returned.
                std::function<std::string(const std::string&)> forward;
                if (lookup.IsAlive())
                  forward = [lookup](const std::string& id) { return lookup.Call<std::string>(id).value; };
                LuaUtils::SetGetWordFrom(std::move(forward));
              })
      .Static("GetWordById", &LuaUtils::GetWordById)
      .Static("UserMd5", &LuaUtils::UserMd5)
      .Static("IsReleaseMode", &LuaUtils::IsReleaseMode)
      .Static("IsAutoVideoMode", &LuaUtils::IsAutoVideoMode)
      .Static("SetVersion", &LuaUtils::SetVersion)
      .Static("IsNewVersion", &LuaUtils::IsNewVersion)
      .Static("ExitGame", &LuaUtils::ExitGame)
      .Static("BackToLogin", &LuaUtils::BackToLogin)
      .Static("SendHttpLog", &LuaUtils::SendHttpLog)
      .Static("ChangeLogPrint", &LuaUtils::ChangeLogPrint)
      .Static("ChangeLogStackTrace", &LuaUtils::ChangeLogStackTrace)
      .Static("ChangePrintLogLevel", &LuaUtils::ChangePrintLogLevel)
      .Static("OpenLog", &LuaUtils::OpenLog)
      .Static("GetNetworkName", &LuaUtils::GetNetworkName)
      .Static("OpenAndroidKeyboard", &LuaUtils::OpenAndroidKeyboard)
      .Static("VibrationThePhone", &LuaUtils::VibrationThePhone)
      .Static("VibrationThePhoneTimes", &LuaUtils::VibrationThePhoneTimes)
      .Static("GetSdkShopData", &LuaUtils::GetSdkShopData)
      .Static("LoadVideo", &LuaUtils::LoadVideo)
      .Static("RegisterLuaUpdateCallbacks", [](pf::ScriptFunction update, pf::ScriptFunction lateUpdate) {
        // Both callbacks travel in a single call, so a script that wants to change one passes the
        // other again. Each is wrapped only if alive; a dead one arrives as an empty function and
        // does not stop the other from being registered.
        std::function<void(float, float, float)> perFrame;
        std::function<void()> late;
        if (update.IsAlive())
          perFrame = [update](float deltaTime, float realtime, float time) { update.Call(deltaTime, realtime, time); };
        if (lateUpdate.IsAlive()) late = [lateUpdate] { lateUpdate.Call(); };
        LuaUtils::RegisterLuaUpdateCallbacks(std::move(perFrame), std::move(late));
      });
  // The base class is named so that a player can also be used as a component by the scripts.
  // isPlaying is bound without a setter; playback is changed through Play and Stop.
  registry.Class<pf::VideoPlayer>("VideoPlayer")
      .Base<pf::Component>()
      .Method("Play", &pf::VideoPlayer::Play)
      .Method("Stop", &pf::VideoPlayer::Stop)
      .Property("isPlaying", &pf::VideoPlayer::isPlaying);

  // Without the user data service the getters answer defaults instead of failing: level 1, and 0
  // for life, maximum life and last life time. SubLife asks for exactly one life and answers false
  // when there is no service.
  registry.Class<PlayerData>("PlayerData")
      .Static("GetLastLifeTime", [] { return UserData() ? UserData()->GetLastLifeTime() : 0; })
      .Static("GetLevel", [] { return UserData() ? UserData()->GetLevel() : 1; })
      .Static("GetLife", [] { return UserData() ? UserData()->GetLife() : 0; })
      .Static("GetMaxLife", [] { return UserData() ? UserData()->GetMaxLife() : 0; })
      .Static("SetLevel",
              [](int32_t level) {
                // Levels start at 1: a script passing 0 or -3 changes nothing, and neither does a
                // call without the service.
                if (UserData() != nullptr && level > 0) UserData()->SetLevel(level, true);
              })
      .Static("SubLife", [] { return UserData() != nullptr && UserData()->SubLife(1); });

  // The board service's monitors for the level's windows; nothing without the service.
  registry.Class<BoardService>("BoardService")
      .Static("AddMoveNumMonitor",
              [](pf::ScriptFunction monitor) {
                // The result tells the script whether its monitor was handed over: false without
                // the service or with a function that is no longer alive. The lambda keeps its own
                // copy of the script function for as long as the service holds the lambda.
                IGemServices* services = PlayServices::Resolve<IGemServices>();
                if (services == nullptr || !monitor.IsAlive()) return false;
                services->AddMoveNumMonitor([monitor](int32_t moves) { monitor.Call(moves); });
                return true;
              })
      .Static("AddTargetDataMonitor",
              [](pf::ScriptFunction monitor) {
                IGemServices* services = PlayServices::Resolve<IGemServices>();
                if (services == nullptr || !monitor.IsAlive()) return false;
                services->AddTargetDataMonitor(
                    [monitor](const LevelTargetRecord& targets, int32_t gameState, bool mustReset) {
                      // The runtime is fetched when the targets are reported, not when the monitor
                      // is added, since it may be gone by then. Without one no table can be made,
                      // and the report is dropped.
                      LuaRuntime* runtime = LuaRuntime::Existing();
                      if (runtime == nullptr) return;
                      // The targets as the script reads them: the count still needed by piece type.
                      pf::ScriptTable table = runtime->state().NewTable();
                      // The piece type becomes an integer key, so a record of type 3 with 12 still
                      // needed reads as table[3] == 12. The table is new for each report, so a
                      // script that alters it does not touch the service's record.
                      for (const auto& [type, count] : targets) table.Set(static_cast<int64_t>(type), count);
                      monitor.Call(table, gameState, mustReset);
                    });
                return true;
              })
      .Static("AddGameOverMonitor",
              [](pf::ScriptFunction monitor) {
                // Same conditions as the other two monitors; the script gets the end state as a
                // plain number.
                IGemServices* services = PlayServices::Resolve<IGemServices>();
                if (services == nullptr || !monitor.IsAlive()) return false;
                services->AddGameOverMonitor([monitor](int32_t overState) { monitor.Call(overState); });
                return true;
              })
      // A target's art and name for the level's window.
      .Static("TargetArt", [](int32_t type) { return TargetArt::SpriteOf(type); })
      .Static("TargetName", [](int32_t type) { return TargetArt::NameOf(type); })
      .Static("SetGameTarget",
              [](int32_t id, pf::SceneObject* target) {
                // Nothing is returned here or by FinishLevel, so a script cannot tell from the
                // call whether a service was there to take it.
                if (IGemServices* services = PlayServices::Resolve<IGemServices>()) services->SetGameTarget(id, target);
              })
      .Static("FinishLevel", [] {
        if (IGemServices* services = PlayServices::Resolve<IGemServices>()) services->FinishLevel();
      });

  // The level controller of the city's board: the scripts choose a level, let it enter and leave it. Game types,
  // run types and states travel as their numbers.
  registry.Class<GemManager>("GemManager")
      .Base<pf::Component>()
      .StaticProperty("Instance", [] { return GemManager::Instance(); })
      .Method("selectGame",
              [](GemManager& manager, int32_t level, int32_t gameType, int32_t runType, const std::string& params) {
                // The casts accept any integer, so scripts must pass numbers that the two enums
                // define. NowGameState goes the other way and turns the state into its number.
                manager.selectGame(level, static_cast<Const::GameType>(gameType),
                                   static_cast<Const::GameRunType>(runType), params);
              })
      .Method("CheckEnterScene", &GemManager::CheckEnterScene)
      .Method("exitGame", &GemManager::exitGame)
      .Method("NowGameState", [](const GemManager& manager) { return static_cast<int32_t>(manager.NowGameState()); })
      .Method("CurrentLv", &GemManager::CurrentLv)
      .Method("MoveNum", &GemManager::MoveNum)
      // The level's targets told again to the board service's target monitor.
      .Method("ChangeTarget", [](GemManager& manager, bool mustReset) { manager.ChangeTarget(nullptr, mustReset); });

  // Lets scripts work on a view by component and path without holding references to its children.
  // The path is resolved again on each call, so a child that was renamed or moved is no longer
  // found under its old path. A missing child or component is reported by the return value, not as
  // an error.
  registry.Class<ViewHelper>("ViewHelper")
      .Static("Find", [](pf::Component* root, const std::string& path) { return ChildOf(root, path); })
      .Static("SetText",
              [](pf::Component* root, const std::string& path, const std::string& text) {
                pf::SceneObject* child = ChildOf(root, path);
                // The label may sit on the child or anywhere below it, and inactive objects are
                // searched too. A path to a button thus reaches its caption, and a window can be
                // filled before it is shown.
                auto* label = child ? child->GetComponentInChildren<pf::Text>(true) : nullptr;
                if (label == nullptr) return false;
                label->set_text(text);
                return true;
              })
      .Static("GetText",
              [](pf::Component* root, const std::string& path) {
                pf::SceneObject* child = ChildOf(root, path);
                auto* label = child ? child->GetComponentInChildren<pf::Text>(true) : nullptr;
                // An empty string stands both for a missing label and for a label with no text; a
                // script that must tell them apart can use Find first.
                return label ? label->text() : std::string();
              })
      .Static("SetActive",
              [](pf::Component* root, const std::string& path, bool on) {
                pf::SceneObject* child = ChildOf(root, path);
                if (child == nullptr) return false;
                // True means that the child was found, whichever way it was switched.
                child->SetActive(on);
                return true;
              })
      // Shows the sprite at the key on the child's image; false (the image left empty) when it is not there.
      .Static("SetImage",
              [](pf::Component* root, const std::string& path, const std::string& sprite) {
                pf::SceneObject* child = ChildOf(root, path);
                auto* image = child ? child->GetComponent<pf::Image>() : nullptr;
                // An empty key is turned away before the image is cleared, so the current sprite
                // stays. A key that fails to load, by contrast, leaves the image empty.
                if (image == nullptr || sprite.empty()) return false;
                // Cleared first because the result is read from the image itself: with the old
                // sprite still in place, a failed load would be answered with true.
                image->set_sprite(nullptr);
                InterfaceUtils::LoadImage(image, sprite, false);
                // Read right after LoadImage returns, so only a sprite set by then counts as
                // shown.
                return image->sprite() != nullptr;
              })
      .Static("OnClick",
              [](pf::Component* root, const std::string& path, pf::ScriptFunction handler) {
                pf::SceneObject* child = ChildOf(root, path);
                // The button must be on the child itself; unlike the label search for texts,
                // objects below it are not considered.
                auto* button = child ? child->GetComponent<pf::Button>() : nullptr;
                if (button == nullptr || !handler.IsAlive()) return false;
                // The key is built from the path alone: "Panel/Ok" gives
                // "ViewHelper.OnClick.Panel/Ok". The root is not part of it, but the listener list
                // belongs to the button, so equal paths under different roots add to different
                // lists.
                button->onClick().AddListener(
                    pf::Listener<void()>(pf::ListenerKey("ViewHelper.OnClick." + path), [handler] { handler.Call(); }));
                return true;
              })
      .Static("Click", [](pf::Component* root, const std::string& path) {
        pf::SceneObject* child = ChildOf(root, path);
        auto* button = child ? child->GetComponent<pf::Button>() : nullptr;
        if (button == nullptr) return false;
        // Runs the button's click listeners directly, including those added by other code than
        // OnClick. True means that the button was found, not that a listener was there to run.
        button->onClick().Invoke();
        return true;
      });

  // Instance is bound as a function, not as a value taken now, because the manager need not exist
  // yet when the classes are registered.
  registry.Class<CityManager>("CityManager").Base<pf::Component>().StaticProperty("Instance", [] {
    return CityManager::Instance();
  });
  // Instance is bound as a function here as well, for the same reason.
  registry.Class<CityBackground>("CityBackground")
      .Base<pf::Component>()
      .StaticProperty("Instance", [] { return CityBackground::Instance(); })
      .Method("SetGameBg", &CityBackground::SetGameBg)
      .Method("LoadBgSprite", &CityBackground::LoadBgSprite)
      .Method("LoadCity", &CityBackground::LoadCity)
      .Method("PlayTuoweiMove", [](CityBackground& city, float x, float y, float z) {
        // The scripts pass three plain numbers, which are packed into one position here, so they
        // need no vector value of their own for this call.
        city.PlayTuoweiMove({x, y, z});
      });
}

}  // namespace Vantor
