/*
 * Runs a panel's script class and passes the panel's life cycle on to it. Initialize runs the
 * chunk and keeps the four functions it finds; later events reach them through CallWithSelf, which
 * skips a function that is not alive. Sprites are recorded under Name() when loaded and released
 * under Name() by Hide, so the name has to stay the same in between.
 */
#include "shell/LuaSubWindow.h"

#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptText.h"
#include "platform/script/ScriptTraits.h"
#include "shell/LuaRuntime.h"

namespace Vantor {

// The chunk reads "target" as a global, so it needs an environment in which Initialize has set it.
std::string LuaSubWindow::ChunkForFile(const std::string& fileName) {
  return "require(\"framework.System\");local cls = require(" + platform::ScriptLiteral(fileName) +
         ");return extends(target,cls);";
}

std::string LuaSubWindow::Name() const { return name_.empty() ? sceneObject().name() : name_; }

void LuaSubWindow::Initialize() {
  if (initialized) return;
  // Set before the chunk runs, so a nested call does not start it twice and a chunk that failed is
  // not run again by a later OnCreate.
  initialized = true;
  platform::ScriptState& state = LuaRuntime::Instance().state();
  scriptEnv = state.NewEnvironment();
  // Has to come before DoString, since the chunk hands "target" to extends while it runs.
  scriptEnv.Set("target", this);
  const std::string code = script.text ? *script.text : ChunkForFile(script.fileName);
  const std::string chunkName = platform::Format("{0}({1})", "LuaSubWindow", sceneObject().name());
  auto result = state.DoString(code, chunkName, scriptEnv);
  if (!result || result.value.size() != 1 || result.value[0].type() != LUA_TTABLE)
    throw platform::ScriptError("");
  metatable = *result.value[0].To<platform::ScriptTable>();
  SetTableByVariables(metatable, variables);
  // A class may leave out any of the four; an empty function then takes its place, and the IsAlive
  // checks guard the later calls.
  onCreate = metatable.TryGet<platform::ScriptFunction>("onCreate").value_or(platform::ScriptFunction());
  onShow = metatable.TryGet<platform::ScriptFunction>("onShow").value_or(platform::ScriptFunction());
  onHide = metatable.TryGet<platform::ScriptFunction>("onHide").value_or(platform::ScriptFunction());
  onDismiss = metatable.TryGet<platform::ScriptFunction>("onDismiss").value_or(platform::ScriptFunction());
}

void LuaSubWindow::SetTableByVariables(const platform::ScriptTable& table, const std::vector<LuaVariable>& list) {
  // An empty list leaves the table untouched.
  if (list.empty()) return;
  LuaVariables::RegisterVariable(table, &list, &sceneObject());
}

void LuaSubWindow::CallWithSelf(const platform::ScriptFunction& function) {
  if (function.IsAlive()) function.Call(this);
}

void LuaSubWindow::Create(const platform::ScriptValue& bundle) {
  // Activated first, so that onCreate and onShow both run with the object already switched on.
  sceneObject().SetActive(true);
  OnCreate(bundle);
  CallWithSelf(onShow);
}

void LuaSubWindow::OnCreate(const platform::ScriptValue& bundle) {
  Initialize();
  if (onCreate.IsAlive()) onCreate.Call(this, bundle);
}

void LuaSubWindow::Show() {
  sceneObject().SetActive(true);
  CallWithSelf(onShow);
}

void LuaSubWindow::OnShow() { CallWithSelf(onShow); }

void LuaSubWindow::OnHide() { CallWithSelf(onHide); }

void LuaSubWindow::Hide() {
  // A panel under an inactive parent counts as hidden too: it gets no onHide and its sprites are
  // not released here.
  if (!sceneObject().activeInHierarchy()) return;
  CallWithSelf(onHide);
  // Released after onHide, so the script's handler runs while the sprites are still recorded.
  if (spriteCache != nullptr) spriteCache->Release(Name());
}

void LuaSubWindow::LoadImage(platform::Image* image, const std::string& path, bool setNativeSize) {
  if (spriteCache != nullptr) spriteCache->LoadImage(image, path, setNativeSize, Name());
}

void LuaSubWindow::LoadImageAsync(platform::Image* image, const std::string& path, bool setNativeSize) {
  if (spriteCache != nullptr) spriteCache->LoadImageAsync(image, path, setNativeSize, Name());
}

void LuaSubWindow::OnDismiss() {
  // The script is told first, while its functions, class table and environment are still held.
  CallWithSelf(onDismiss);
  onCreate = {};
  onShow = {};
  onHide = {};
  onDismiss = {};
  metatable = {};
  scriptEnv = {};
}

}  // namespace Vantor
