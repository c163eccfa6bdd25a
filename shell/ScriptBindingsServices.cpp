// The script services, the board's and guide's services, the player's data, the scenes and the transform
// proxy as the scripts see them. Services are reached through the shared container ("Services:Resolve(
// IGemServices)"); what a script keeps finds the registered service again at each call, so one dropped later
// (the player's data at a return to the login) is a script error there, not a dangling pointer.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "assets/GameSetting.h"
#include "online/KLumenSDK.h"
#include "platform/core/Quaternion.h"
#include "platform/framework/WindowContainer.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/script/LuaApi.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/Image.h"
#include "play/GemResult.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IShareDataService.h"
#include "play/IUserDataService.h"
#include "shell/CityBackground.h"
#include "shell/CityManager.h"
#include "shell/EngineProxy.h"
#include "shell/GemServices.h"
#include "shell/GuideNode.h"
#include "shell/GuideService.h"
#include "shell/ISceneService.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaSubWindow.h"
#include "shell/LuaUtils.h"
#include "shell/LuaVariables.h"
#include "shell/NetLuaAdapter.h"
#include "shell/SceneService.h"
#include "shell/ScriptBindingHandles.h"
#include "shell/ScriptBindings.h"
#include "shell/ShareDataService.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {

using ObjectRef = EngineProxy::ObjectRef;

// A fresh table of the running scripts (a dead reference, written to harmlessly, when none runs).
pf::ScriptTable NewScriptTable() {
  // The runtime is looked up at each call instead of being kept, because the monitors bound
  // further down call this long after binding has finished. A null runtime gives a default table,
  // so callers fill and return the result without a check of their own.
  LuaRuntime* runtime = LuaRuntime::Existing();
  return runtime != nullptr ? runtime->state().NewTable() : pf::ScriptTable();
}
using TransformRef = EngineProxy::TransformRef;

// The proxy's operations take either three (or four) numbers or one vector (or rotation): one script name
// serves both, told apart by the first value.
std::optional<pf::Vector3> VectorOf(const pf::ScriptValue& first, std::optional<float> y, std::optional<float> z) {
  // A number means loose components, and missing ones count as 0, so a lone 5 becomes (5, 0, 0).
  // The same rule lets a script leave out trailing zeros.
  if (first.type() == LUA_TNUMBER)
    return pf::Vector3(first.To<float>().value_or(0.0f), y.value_or(0.0f), z.value_or(0.0f));
  // With a vector as the first value, y and z are ignored. A value that is neither a number nor a
  // vector gives an empty optional, which each caller must test before use.
  return first.To<pf::Vector3>();
}

// The rotation counterpart of VectorOf. The four numbers are raw quaternion components, not
// angles; a script that has angles goes through Quaternion.Euler and passes the result as one
// value.
std::optional<pf::Quaternion> RotationOf(const pf::ScriptValue& first, std::optional<float> y, std::optional<float> z,
                                         std::optional<float> w) {
  // A missing w counts as 1 while the others count as 0, so a lone 0 gives (0, 0, 0, 1), the
  // identity rotation. With 0 as the default for w, the same call would give a quaternion that is
  // no rotation at all. Nothing is normalised here.
  if (first.type() == LUA_TNUMBER)
    return pf::Quaternion(first.To<float>().value_or(0.0f), y.value_or(0.0f), z.value_or(0.0f), w.value_or(1.0f));
  return first.To<pf::Quaternion>();
}

// Makes the script-facing function for one proxy operation. The operation is a template argument,
// so the lambda captures nothing, and the parameter's exact type picks the vector overload where
// the proxy has several under one name. Ref decides whether the script hands over an object or a
// transform.
template <typename Ref, void (*Set)(const Ref&, pf::Vector3)>
auto VectorSetter() {
  return [](const Ref& target, pf::ScriptValue first, std::optional<float> y, std::optional<float> z) {
    // When the first value cannot be read as a vector, the operation is skipped and the target
    // keeps its state; no error is raised from here.
    if (auto v = VectorOf(first, y, z)) Set(target, *v);
  };
}

// Same scheme as VectorSetter with a fourth optional number for w. The operation must take the
// reference and a whole quaternion; the loose numbers have been joined by RotationOf before it is
// called.
template <typename Ref, void (*Set)(const Ref&, pf::Quaternion)>
auto RotationSetter() {
  return [](const Ref& target, pf::ScriptValue first, std::optional<float> y, std::optional<float> z,
            std::optional<float> w) {
    // As with vectors, an unreadable first value leaves the target untouched.
    if (auto q = RotationOf(first, y, z, w)) Set(target, *q);
  };
}

// For operations that return a vector instead of changing the target. They go through the same
// reading of arguments, so a script can write either (t, x, y, z) or (t, v).
template <pf::Vector3 (*Map)(const TransformRef&, pf::Vector3)>
auto VectorMap() {
  return [](const TransformRef& target, pf::ScriptValue first, std::optional<float> y, std::optional<float> z) {
    auto v = VectorOf(first, y, z);
    // An unreadable argument yields a default vector instead of an error, so a script cannot tell
    // that case from a real result with the same components.
    return v ? Map(target, *v) : pf::Vector3();
  };
}

// Operations whose first argument may be a number or a whole value go through the helper
// templates. Those bound by plain member address have one fixed signature, so adding an overload
// of such a name to EngineProxy makes the address ambiguous and stops this from compiling.
void BindEngineProxy(pf::ScriptRegistry& registry) {
  // The constructor takes all four components, without the default for w that RotationOf applies.
  // The identity property is produced by value at each read, so a script that changes the
  // quaternion it got does not alter the one the next reader gets.
  registry.Class<pf::Quaternion>("Quaternion")
      .Constructor<float, float, float, float>()
      .Property("x", &pf::Quaternion::x)
      .Property("y", &pf::Quaternion::y)
      .Property("z", &pf::Quaternion::z)
      .Property("w", &pf::Quaternion::w)
      .Static("Euler", [](float x, float y, float z) { return pf::Quaternion::Euler(x, y, z); })
      .StaticProperty("identity", [] { return pf::Quaternion::identity(); });

  using P = EngineProxy;
  // The object and transform versions of an operation share one helper and differ in the Ref type.
  // Type and operation have to be changed together, since the helper's parameter ties the
  // operation's first argument to that Ref.
  registry.Class<EngineProxy>("EngineProxy")
      .Static("SetSceneObjectLocalPosition", VectorSetter<ObjectRef, &P::SetSceneObjectLocalPosition>())
      .Static("SetTransformLocalPosition", VectorSetter<TransformRef, &P::SetTransformLocalPosition>())
      .Static("SetSceneObjectPosition", VectorSetter<ObjectRef, &P::SetSceneObjectPosition>())
      .Static("SetTransformPosition", VectorSetter<TransformRef, &P::SetTransformPosition>())
      .Static("SetSceneObjectLocalScale", VectorSetter<ObjectRef, &P::SetSceneObjectLocalScale>())
      .Static("SetTransformLocalScale", VectorSetter<TransformRef, &P::SetTransformLocalScale>())
      .Static("SetSceneObjectLocalRotation", RotationSetter<ObjectRef, &P::SetSceneObjectLocalRotation>())
      .Static("SetTransformLocalRotation", RotationSetter<TransformRef, &P::SetTransformLocalRotation>())
      .Static("SetSceneObjectRotation", RotationSetter<ObjectRef, &P::SetSceneObjectRotation>())
      .Static("SetTransformRotation", RotationSetter<TransformRef, &P::SetTransformRotation>())
      .Static("SetTransformLocalEulerAngles", &P::SetTransformLocalEulerAngles)
      .Static("SetTransformLocalPositionAndRotation", &P::SetTransformLocalPositionAndRotation)
      .Static("SetTransformPositionAndRotation", &P::SetTransformPositionAndRotation)
      .Static("TransformRotate", &P::TransformRotate)
      .Static("TransformLookAt",
              [](const TransformRef& t, pf::ScriptValue first, std::optional<float> a, std::optional<float> b,
                 std::optional<float> c, std::optional<float> d, std::optional<float> e) {
                // (target), (target, up x, y, z), (x, y, z) or (x, y, z, up x, y, z).
                if (first.type() == LUA_TNUMBER) {
                  // In the number form the optionals shift by one: a and b are y and z, and c, d,
                  // e are the up vector. For (1, 2, 3, 0, 1, 0) the point is (1, 2, 3) and up is
                  // (0, 1, 0).
                  const float x = first.To<float>().value_or(0.0f);
                  // The test asks whether c was given, not whether it is non-zero. An up vector
                  // that starts with 0, as in the call above, is therefore still used; without c
                  // the proxy's own choice of up applies.
                  if (c)
                    P::TransformLookAt(t, x, a.value_or(0.0f), b.value_or(0.0f), *c, d.value_or(0.0f),
                                       e.value_or(0.0f));
                  else
                    P::TransformLookAt(t, x, a.value_or(0.0f), b.value_or(0.0f));
                  // Leaves before the target form, which would try to read the same first number
                  // as a transform.
                  return;
                }
                // Here a, b and c are the up vector and d and e are unused: (target, 0, 1, 0)
                // gives up (0, 1, 0). A first value that is no transform becomes a reference built
                // from null, and the proxy is still called with it.
                const TransformRef target(first.To<pf::Transform*>().value_or(nullptr));
                // As with c above, presence decides, so an up vector whose x is 0 still reaches
                // the longer overload.
                if (a)
                  P::TransformLookAt(t, target, *a, b.value_or(0.0f), c.value_or(0.0f));
                else
                  P::TransformLookAt(t, target);
              })
      .Static("TransformUpLookAt", &P::TransformUpLookAt)
      .Static("TransformDirection", VectorMap<&P::TransformDirection>())
      .Static("TransformPoint", VectorMap<&P::TransformPoint>())
      .Static("TransformVector", VectorMap<&P::TransformVector>())
      .Static("InverseTransformDirection", VectorMap<&P::InverseTransformDirection>())
      .Static("InverseTransformPoint", VectorMap<&P::InverseTransformPoint>())
      .Static("InverseTransformVector", VectorMap<&P::InverseTransformVector>())
      .Static("GetOrAddComponent", [](const ObjectRef& object,
                                      const std::string& typeName) { return P::GetOrAddComponent(object, typeName); })
      .Static("SetContentSize", &P::SetContentSize);
}

// The quoted names are what scripts look up at run time, while the compiler checks just the C++
// member beside them. Renaming a C++ method is harmless as long as its string stays the same;
// changing a string breaks the scripts that use it, with no build error.
void BindScriptServices(pf::ScriptRegistry& registry) {
  // Members that fit the scripts are bound directly; the lambdas adapt the rest. LoadUIImageConfig
  // starts its task and forgets it, so the script goes on at once and gets nothing to wait on: the
  // configuration may not be loaded yet when the call returns.
  registry.Class<LuaUtils>("LuaUtils")
      .Static("GetScreenSize", &LuaUtils::GetScreenSize)
      .Static("SetServerTimeStamp", &LuaUtils::SetServerTimeStamp)
      .Static("RegisterSceneEvent", &LuaUtils::RegisterSceneEvent)
      .Static("RegisterDebugCommand", &LuaUtils::RegisterDebugCommand)
      .Static("RunDebugCommand", &LuaUtils::RunDebugCommand)
      .Static("SetBoolValue", &LuaUtils::SetBoolValue)
      .Static("SeIntValue", &LuaUtils::SeIntValue)
      .Static("SeFloatValue", &LuaUtils::SeFloatValue)
      .Static("HasImageConfig", &LuaUtils::HasImageConfig)
      .Static("LoadPrefabAsync", &LuaUtils::LoadPrefabAsync)
      .Static("LoadSceneObject", &LuaUtils::LoadSceneObject)
      .Static("LoadSprite", &LuaUtils::LoadSprite)
      .Static("OpenRate", [] { kLumenSDK::KLumenSDK::Instance()->OpenRate(); })
      .Static("IsRewardAdReady", [] { return kLumenSDK::KLumenSDK::Instance()->IsRewardAdAvailable(); })
      // A full collection of the scripts' own garbage.
      .Static("GC", pf::ScriptStackFunction{[](lua_State* L) {
                // This runs a whole collection cycle before returning, so the calling script
                // pauses for as long as it takes. The 0 returned below is the number of results
                // left for the script, not a status.
                lua_gc(L, LUA_GCCOLLECT);
                return 0;
              }})
      .Static("ReplaceImageConfig", [](const std::string& text) { return LuaUtils::ReplaceImageConfig(text); })
      .Static("LoadUIImageConfig", [] { LuaUtils::LoadUIImageConfig().Forget(); })
      .Static("LoadProtoBufFileBinary", [](const std::string& path) -> std::optional<std::string> {
        // The bytes travel as a Lua string, which holds any byte.
        auto bytes = LuaUtils::LoadProtoBufFileBinary(path);
        // A failed load stays distinct from an empty file: the first gives no value, the second a
        // string of length 0.
        if (!bytes) return std::nullopt;
        // Built from the byte range instead of a C string, so zero bytes are kept: the two bytes
        // 08 00 give a string of length 2.
        return std::string(bytes->begin(), bytes->end());
      });

  registry.Class<WindowsUtils>("WindowsUtils")
      .StaticProperty("mainContainer", &WindowsUtils::mainContainer, &WindowsUtils::set_mainContainer)
      .StaticProperty("slaveContainer", &WindowsUtils::slaveContainer, &WindowsUtils::set_slaveContainer);

  // The script and variables properties are not plain fields. Reading script gives the inline text
  // when there is one and the file name otherwise; reading variables builds a table, and assigning
  // variables replaces the whole list.
  registry.Class<LuaSubWindow>("LuaSubWindow")
      .Property("Name", &LuaSubWindow::Name, &LuaSubWindow::set_Name)
      .Property(
          "script", [](const LuaSubWindow& w) { return w.script.text ? *w.script.text : w.script.fileName; },
          [](LuaSubWindow& w, const std::string& fileName) {
            w.script.fileName = fileName;
            // The getter prefers the text over the file name, so a text left in place would hide
            // the name just assigned.
            w.script.text.reset();
          })
      .Property(
          "variables",
          [](const LuaSubWindow& w) {
            // The window's variables as a name -> value table.
            pf::ScriptTable table = NewScriptTable();
            // The table is a snapshot. Changing an entry in it does not reach the window; the
            // script has to assign a table back to the property. If two variables share a name,
            // the later one overwrites the earlier in the table.
            for (const LuaVariable& variable : w.variables) {
              if (const auto* number = std::get_if<double>(&variable.value))
                table.Set(variable.name, *number);
              else if (const auto* text = std::get_if<std::string>(&variable.value))
                table.Set(variable.name, *text);
              else if (const auto* object = std::get_if<pf::Ref<pf::Object>>(&variable.value))
                table.Set(variable.name, object->get());
            }
            return table;
          },
          [](LuaSubWindow& w, pf::ScriptTable table) {
            // A script hands the window its variables as a name -> value table (objects, numbers, texts).
            w.variables.clear();
            // The list has already been emptied at this point, so assigning a dead table leaves
            // the window with no variables instead of the old ones.
            if (!table.IsAlive()) return;
            // A Lua table keeps no order of its own, so the order of the resulting list must not
            // be relied on; variables are to be found by name.
            for (const pf::ScriptKey& key : table.Keys()) {
              const auto* name = std::get_if<std::string>(&key);
              // Keys that are not text have no name to store and are passed over: from { 10, hp =
              // 3 } just hp is kept.
              if (name == nullptr) continue;
              LuaVariable variable;
              variable.name = *name;
              // The order of these attempts matters where a value could be read in more than one
              // way: the number wins, then the text, then the object. Numbers are stored as
              // double, so { hp = 3 } comes back from the getter as the double 3.
              if (auto number = table.TryGet<double>(*name))
                variable.value = *number;
              else if (auto text = table.TryGet<std::string>(*name))
                variable.value = *text;
              else if (auto* object = table.TryGet<pf::Object*>(*name).value_or(nullptr))
                variable.value = pf::Ref<pf::Object>(object);
              // The entry is added even when none of the three readings succeeded. The name is
              // then in the list with the value a fresh LuaVariable starts with.
              w.variables.push_back(std::move(variable));
            }
          })
      .Method("Create", &LuaSubWindow::Create)
      .Method("LoadImage", &LuaSubWindow::LoadImage)
      .Method("LoadImageAsync", &LuaSubWindow::LoadImageAsync)
      .Method("GetMetatable", &LuaSubWindow::GetMetatable)
      .Method("CopyLuaWindow", [](LuaSubWindow& w, pf::SceneObject* target) -> LuaSubWindow* {
        // A copy of this window's script and variables on another object (its own fresh script table).
        if (target == nullptr) return nullptr;
        // A window already on the target is reused and its script and variables are overwritten,
        // so calling this twice does not stack up components.
        auto* copy = target->GetComponent<LuaSubWindow>();
        // The component is added before its script is filled in, so whatever runs while it is
        // being added does not see the copied script yet. Create is not called here on the copy.
        if (copy == nullptr) copy = target->AddComponent<LuaSubWindow>();
        copy->script = w.script;
        copy->variables = w.variables;
        return copy;
      });
  registry.Class<LuaVariables>("LuaVariables")
      .Method("GetVariableTable", &LuaVariables::GetVariableTable)
      .Method("RegisterVariable", [](LuaVariables& v, pf::ScriptTable table) { v.RegisterVariable(table); });

  registry.Class<LevelConfig>("LevelConfig")
      .Constructor<>()
      .Property("step_fix", &LevelConfig::step_fix)
      .Property("step_fix_b", &LevelConfig::step_fix_b)
      .Property("difficulty_control", &LevelConfig::difficulty_control)
      .Property("id", &LevelConfig::id)
      .Property("type", &LevelConfig::type)
      .Property("difficulty", &LevelConfig::difficulty);
  registry.Class<ShareDataManager>("ShareDataManager")
      .Static("GetLevelConfig", &ShareDataManager::GetLevelConfig)
      .Static("GetSpecialConfig", &ShareDataManager::GetSpecialConfig);
  registry
      .Class<NetLuaAdapter>("NetLuaAdapter")
      // A script may tell an answer of its own making (no result: an empty answer).
      .Static("netEventDelegate", [](const std::string& cmd) { NetLuaAdapter::netEventDelegate(cmd, nullptr); });

  // Scripts that hold the service by its interface find these methods here; the concrete class
  // below adds its own two and gets these through Base. A new interface method has to be bound
  // once, on the interface.
  registry.Class<ISceneService>("ISceneService")
      .Method("RegisterSceneEvent", &ISceneService::RegisterSceneEvent)
      .Method("LoadScene", &ISceneService::LoadScene)
      .Method("GetCurSceneType", &ISceneService::GetCurSceneType);
  registry.Class<SceneService>("SceneService")
      .Base<ISceneService>()
      .Method("isChanging", &SceneService::isChanging)
      .Method("isLoaded", &SceneService::isLoaded);

  // Every component reaches its transform and its switch, as the scripts write `c.transform`, `c.enabled`.
  registry.Class<pf::Component>("Component")
      .Property("transform", [](const pf::Component& c) { return &c.transform(); })
      .Property("enabled", &pf::Component::enabled, &pf::Component::set_enabled);
  // No members of its own are bound: a script works with a container through what Component gives
  // it, such as transform and enabled.
  registry.Class<pf::WindowContainer>("WindowContainer").Base<pf::Component>();
  registry.Class<pf::Sprite>("Sprite").Base<pf::Object>();
  registry.Class<pf::Camera>("Camera")
      .Base<pf::Component>()
      .Property("orthographic", &pf::Camera::orthographic)
      .Property("orthographicSize", &pf::Camera::orthographicSize, &pf::Camera::set_orthographicSize)
      .Property("cullingMask", &pf::Camera::cullingMask, &pf::Camera::set_cullingMask)
      .Method("ScreenToWorldPoint", &pf::Camera::ScreenToWorldPoint)
      .Method("WorldToScreenPoint", &pf::Camera::WorldToScreenPoint);
  // Init is started and forgotten, so it returns to the script before the city is necessarily
  // ready and reports no completion. The camera and culling mask functions are static and are
  // called on the class, while WinContainer needs an instance.
  registry.Class<CityManager>("CityManager")
      .StaticProperty("Instance", &CityManager::Instance, &CityManager::set_Instance)
      .Method("Init", [](CityManager& city) { city.Init().Forget(); })
      .Static("AddCameraCullingMaskLayer", &CityManager::AddCameraCullingMaskLayer)
      .Static("SubCameraCullingMaskLayer", &CityManager::SubCameraCullingMaskLayer)
      .Static("GetUICamera", &CityManager::GetUICamera)
      .Static("GetMainCamera", &CityManager::GetMainCamera)
      .Static("ScreenPosToSceenPos", &CityManager::ScreenPosToSceenPos)
      .Property("WinContainer", &CityManager::WinContainer);
  registry.Class<CityBackground>("CityBackground")
      .StaticProperty(
          "MapCamera",
          [] {
            // The background may be absent, so the instance is fetched at each read and a script
            // gets a null camera instead of an error.
            CityBackground* city = CityBackground::Instance();
            return city ? city->MapCamera.get() : nullptr;
          },
          [](pf::Camera* camera) {
            // With no background present the assignment is dropped, not remembered: a background
            // that appears later does not receive this camera.
            if (CityBackground* city = CityBackground::Instance()) city->MapCamera = pf::Ref<pf::Camera>(camera);
          })
      .Method("GetCityUIVariables", &CityBackground::GetCityUIVariables)
      .Method("SetBackgroud", &CityBackground::SetBackgroud)
      .Method("LoadBgSpriteAsync", &CityBackground::LoadBgSpriteAsync);
}

// Most methods are bound directly. Lambdas stand where a signature uses records, maps or enums,
// and turn them into handles, tables and integers. GameOver goes the other way: it casts the
// script's integer to Const::OverState without a range check, so the script must pass one of that
// enum's values.
void BindBoardServices(pf::ScriptRegistry& registry) {
  using G = IGemServices;
  registry.Class<IGemServices>("IGemServices")
      .Method("AddMoveNumMonitor", &G::AddMoveNumMonitor)
      .Method("AddFlyMonitor", &G::AddFlyMonitor)
      .Method("AddCollectGem", &G::AddCollectGem)
      .Method("AddPlayTargetEffect", &G::AddPlayTargetEffect)
      .Method("AddGameOverMonitor", &G::AddGameOverMonitor)
      .Method("AddLevelNumMonitor", &G::AddLevelNumMonitor)
      .Method("AddGameStateMonitor", &G::AddGameStateMonitor)
      .Method("AddUseSkillMonitor", &G::AddUseSkillMonitor)
      .Method("AddAutoRunMonitor", &G::AddAutoRunMonitor)
      .Method("AddGameKingTargetNum", &G::AddGameKingTargetNum)
      .Method("AddGameKingDoFly", &G::AddGameKingDoFly)
      .Method("AddGameKingTimeInitFinish", &G::AddGameKingTimeInitFinish)
      // The record goes to the script as its own copy, which outlives the call safely.
      .Method("AddReceiveCoinRewardMonitor",
              [](G& s, pf::ScriptFunction monitor) {
                // A dead function is refused at registration, so the service does not get a
                // monitor that could not call anything. The script is not told.
                if (!monitor.IsAlive()) return;
                // The function reference is captured by value and so lives as long as the service
                // keeps the monitor, beyond the end of this call.
                s.AddReceiveCoinRewardMonitor([monitor](const GemResult& result) {
                  monitor.Call(script_handles::Result{{}, std::make_shared<GemResult>(result)});
                });
              })
      .Method("AddUseButlersGitMonitor", &G::AddUseButlersGitMonitor)
      // Targets and counts reach the script as tables: piece type -> count.
      .Method("AddTargetDataMonitor",
              [](G& s, pf::ScriptFunction monitor) {
                if (!monitor.IsAlive()) return;
                s.AddTargetDataMonitor([monitor](const LevelTargetRecord& targets, int32_t gameState, bool mustReset) {
                  // Each notification builds a new table, so a script may keep or change the one
                  // it got without affecting the targets or the next notification.
                  pf::ScriptTable table = NewScriptTable();
                  // The cast makes each piece type an integer key: targets of 10 pieces of type 3
                  // and 2 of type 7 become { [3] = 10, [7] = 2 }. The keys need not be
                  // consecutive, so scripts should walk the table with pairs, not ipairs.
                  for (const auto& [type, count] : targets) table.Set(static_cast<int64_t>(type), count);
                  monitor.Call(table, gameState, mustReset);
                });
              })
      .Method("AddCountGemStone",
              [](G& s, pf::ScriptFunction monitor) {
                // The same guard as for the targets: without a live function nothing is
                // registered.
                if (!monitor.IsAlive()) return;
                s.AddCountGemStone([monitor](const std::map<int32_t, int32_t>& counts) {
                  pf::ScriptTable table = NewScriptTable();
                  // A type missing from the map is missing from the table too, so a script reads
                  // nil for it, not 0. With no counts at all the monitor is still called, with an
                  // empty table.
                  for (const auto& [type, count] : counts) table.Set(static_cast<int64_t>(type), count);
                  monitor.Call(table);
                });
              })
      .Method("UseButlersGit", &G::UseButlersGit)
      .Method("RegisterGetPlaneActivityFunc", &G::RegisterGetPlaneActivityFunc)
      .Method("RegisterGetGemFilePathFunc", &G::RegisterGetGemFilePathFunc)
      .Method("DoFly", &G::DoFly)
      .Method("DoCollectAni", &G::DoCollectAni)
      .Method("PlayTargetEffect", &G::PlayTargetEffect)
      .Method("GameOver", [](G& s, int32_t state) { s.GameOver(Const::OverState(state)); })
      .Method("SetLevelNum", &G::SetLevelNum)
      .Method("GameState", &G::GameState)
      .Method("UseSkill", &G::UseSkill)
      .Method("AutoRunState", &G::AutoRunState)
      .Method("GetPlaneActivityStatues", &G::GetPlaneActivityStatues)
      .Method("SetGameTarget", &G::SetGameTarget)
      .Method("GetGameTarget", &G::GetGameTarget)
      .Method("ClearGameTarget", &G::ClearGameTarget)
      .Method("GameKingTargetChange", &G::GameKingTargetChange)
      .Method("GameKingDoFly", &G::GameKingDoFly)
      .Method("GetGameKingTime", &G::GetGameKingTime)
      .Method("SetGameKingTime", &G::SetGameKingTime)
      .Method("ForceClearMoveNum", &G::ForceClearMoveNum)
      .Method("ClearMonitor", &G::ClearMonitor)
      .Method("GetGemstoneFilePath", &G::GetGemstoneFilePath)
      .Method("FinishLevel", &G::FinishLevel);
  // The concrete class adds nothing for scripts; it is registered so that an object of this type
  // offers the interface's methods.
  registry.Class<GemServices>("GemServices").Base<IGemServices>();

  using U = IGuideService;
  // The state and operation getters return the enum's number, so renumbering those enums changes
  // what scripts compare against even though this code still compiles.
  registry.Class<IGuideService>("IGuideService")
      .Method("GetIsHasGuide", &U::GetIsHasGuide)
      .Method("SetIsHasGuide", &U::SetIsHasGuide)
      .Method("RemoveGuideNode", &U::RemoveGuideNode)
      .Method("GamePostEventToGuid", &U::GamePostEventToGuid)
      .Method("LuaGuidePostEventToGame", &U::LuaGuidePostEventToGame)
      .Method("GetGuideState", [](U& s) { return static_cast<int32_t>(s.GetGuideState()); })
      .Method("GetCurGuideState", [](U& s) { return static_cast<int32_t>(s.GetCurGuideState()); })
      .Method("AddGamePostEventToGuid", &U::AddGamePostEventToGuid)
      .Method("GetGemPosToGuide", &U::GetGemPosToGuide)
      .Method("GetGemLeftBottomPosToGuide", &U::GetGemLeftBottomPosToGuide)
      .Method("GuideToTriggerEnablee", &U::GuideToTriggerEnablee)
      .Method("WhenHasNewItemGuide", &U::WhenHasNewItemGuide)
      .Method("CloseHint", &U::CloseHint)
      .Method("SetOperationType", &U::SetOperationType)
      .Method("GetOperationType", [](U& s) { return static_cast<int32_t>(s.GetOperationType()); })
      .Method("UpGemstoneTier", &U::UpGemstoneTier)
      .Method("DowGemstoneTier", &U::DowGemstoneTier)
      .Method("EndAllGuide", &U::EndAllGuide)
      .Method("GetCurrentLvHasGuide", &U::GetCurrentLvHasGuide)
      .Method("RegisterGetCurLvHasGuideFunc", &U::RegisterGetCurLvHasGuideFunc)
      .Method("GetIsEndAll", &U::GetIsEndAll)
      .Method("InitCurLvGuide", [](U& s, std::optional<int32_t> level) {
        // Tests whether a level was passed, not its value: InitCurLvGuide(0) starts level 0, while
        // InitCurLvGuide() leaves the choice of level to the service.
        if (level)
          s.InitCurLvGuide(*level);
        else
          s.InitCurLvGuide();
      });
  // GetIsNeedGuide is bound on the concrete class and is not part of the interface's binding
  // above.
  registry.Class<GuideService>("GuideService")
      .Base<IGuideService>()
      .Method("GetIsNeedGuide", &GuideService::GetIsNeedGuide);
  // The C++ type is GuideNodeBase but scripts know it as GuideNode. GuideKey is written through
  // SetGuideKey, not by touching a field.
  registry.Class<GuideNodeBase>("GuideNode")
      .Base<pf::Component>()
      .Property("GuideKey", &GuideNodeBase::GuideKey, &GuideNodeBase::SetGuideKey);

  registry.Class<FreeLife>("FreeLife")
      .Constructor<>()
      .Property("HelpId", &FreeLife::HelpId, &FreeLife::set_HelpId)
      .Property("UserId", &FreeLife::UserId, &FreeLife::set_UserId)
      .Property("UserName", &FreeLife::UserName, &FreeLife::set_UserName);

  using D = IUserDataService;
  // Getters of single values are bound directly. The three collections at the end are copied into
  // tables instead, because a script cannot walk the C++ containers as they are.
  registry.Class<IUserDataService>("IUserDataService")
      .Method("GetUserId", &D::GetUserId)
      .Method("GetUserName", &D::GetUserName)
      .Method("SetUserId", &D::SetUserId)
      .Method("SetRegisterTime", &D::SetRegisterTime)
      .Method("GetRegisterTime", &D::GetRegisterTime)
      .Method("GetGoogleAccount", &D::GetGoogleAccount)
      .Method("SetGoogleAccount", &D::SetGoogleAccount)
      .Method("GetUserABMode", &D::GetUserABMode)
      .Method("GetUserAbility", &D::GetUserAbility)
      .Method("Init", &D::Init)
      .Method("SaveLocalData", &D::SaveLocalData)
      .Method("GetUnlimitedItem", &D::GetUnlimitedItem)
      .Method("SetLevel", &D::SetLevel)
      .Method("GetLevel", &D::GetLevel)
      .Method("SetKingsLevel", &D::SetKingsLevel)
      .Method("GetKingsLevel", &D::GetKingsLevel)
      .Method("SetBulterGiftLevel", &D::SetBulterGiftLevel)
      .Method("GetBulterGiftLevel", &D::GetBulterGiftLevel)
      .Method("SetLife", &D::SetLife)
      .Method("AddLife", &D::AddLife)
      .Method("SubLife", &D::SubLife)
      .Method("GetLife", &D::GetLife)
      .Method("GetMaxLife", &D::GetMaxLife)
      .Method("GetLastLifeTime", &D::GetLastLifeTime)
      .Method("AddBagItem", &D::AddBagItem)
      .Method("SubBagItem", &D::SubBagItem)
      .Method("GetBagItemCount", &D::GetBagItemCount)
      .Method("AddUnlimitedItemTime", &D::AddUnlimitedItemTime)
      .Method("SetUnlimitedItemEnd", &D::SetUnlimitedItemEnd)
      .Method("GetBooster", &D::GetBooster)
      .Method("SetBooster", &D::SetBooster)
      .Method("GetFreeLives", &D::GetFreeLives)
      .Method("UseFreeLife", &D::UseFreeLife)
      .Method("UpdateFreeLifeByJson", &D::UpdateFreeLifeByJson)
      .Method("SetLevelAdRewarded", &D::SetLevelAdRewarded)
      .Method("IsLevelAdRewarded", &D::IsLevelAdRewarded)
      .Method("SetJsonConfig", &D::SetJsonConfig)
      .Method("GetJsonConfig", &D::GetJsonConfig)
      .Method("SetIntConfig", &D::SetIntConfig)
      .Method("GetIntConfig", &D::GetIntConfig)
      .Method("ResetUserData", &D::ResetUserData)
      .Method("SetLightingEventStartTime", &D::SetLightingEventStartTime)
      .Method("GetLightingEventStartTime", &D::GetLightingEventStartTime)
      .Method("GetButlersGitLv", &D::GetButlersGitLv)
      .Method("TempResetButlersGitLv", &D::TempResetButlersGitLv)
      // The bag, the timed items and the piece configuration as tables (id -> count, id -> end, key -> text).
      .Method("GetBagItems",
              [](D& d) {
                pf::ScriptTable table = NewScriptTable();
                // The table is a copy: writing to it does not change the bag, which a script
                // alters through methods such as AddBagItem and SubBagItem. Three of item 12
                // appear as { [12] = 3 }, and ids need not be consecutive.
                for (const auto& [id, count] : d.GetBagItems()) table.Set(static_cast<int64_t>(id), count);
                return table;
              })
      .Method("GetUnlimitedItems",
              [](D& d) {
                pf::ScriptTable table = NewScriptTable();
                // The ends are as they stand at the moment of the call. Later changes do not show
                // in a table a script has kept, so it has to ask again.
                for (const auto& [id, end] : d.GetUnlimitedItems()) table.Set(static_cast<int64_t>(id), end);
                return table;
              })
      .Method("GetGemstoneConfig", [](D& d) {
        pf::ScriptTable table = NewScriptTable();
        // The key is passed without a cast here, since this collection is keyed by text and not by
        // a numeric id.
        for (const auto& [key, text] : d.GetGemstoneConfig()) table.Set(key, text);
        return table;
      });
}

}  // namespace

// The one function here visible outside the file's unnamed namespace. It registers types and
// functions and calls no service, so the services need not exist yet when it runs.
void BindServiceScripts(pf::ScriptRegistry& registry) {
  BindEngineProxy(registry);
  BindScriptServices(registry);
  // Comes after BindScriptServices, which registers Component, the base that GuideNode names in
  // this last group. Keep that order when moving registrations between the groups.
  BindBoardServices(registry);
}

}  // namespace Vantor
