/*
 * Runs one Lua state at a time behind a core object that outlives it. Open creates the state,
 * trims its libraries, installs the registry and publishes the services; Close undoes this, and
 * Reset does both on the same core. A script's require reaches the core's loaders through
 * Searcher. Load compiles text into a function, and DoString calls what Load returns.
 */
#include "platform/script/ScriptState.h"

#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/script/ScriptBox.h"
#include "platform/script/ScriptCore.h"
#include "platform/script/ScriptNames.h"

namespace Vantor::platform {

namespace {

using script_detail::ErrorText;
using script_detail::PushText;

// A log line that fails, say for lack of memory, is dropped here, so no C++ exception passes into
// the Lua call that Print runs in.
void WriteInfo(std::string_view text) noexcept {
  try {
    std::string line(ScriptNames::kLogPrefix);
    line += text;
    Log::Info(line);
  } catch (...) {
  }
}

/// `print(...)`: the values as tostring gives them, tab-separated, as one info line.
int Print(lua_State* L) {
  const int count = lua_gettop(L);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addchar(&buffer, '\t');
    // Leaves the text on top of the stack, honouring __tostring, and luaL_addvalue takes it off
    // again; print(1, nil) gives 1, a tab, then nil.
    luaL_tolstring(L, i, nullptr);
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  WriteInfo(std::string_view(text, length));
  return 0;
}

/// Asks the loaders for the module named at index 1. Pushes the compiled chunk and its path (2), a "not
/// found" text (1), or an error text to raise (-1).
int FindModule(lua_State* L) noexcept {
  try {
    ScriptCore* core = CoreOf(L);
    size_t length = 0;
    const char* text = lua_tolstring(L, 1, &length);
    const std::string module = text != nullptr ? std::string(text, length) : std::string();
    for (size_t i = 0; i < core->loaders.size(); ++i) {
      const ScriptLoader loader = core->loaders[i];  // a copy: a loader may add loaders
      // Made anew for each loader, so a change to it while one loader runs does not reach the
      // next.
      std::string path = module;
      const std::optional<std::string> bytes = loader(path);
      // Only an empty optional moves on to the next loader; an empty string counts as found and
      // compiles to a chunk that does nothing.
      if (!bytes) continue;
      // The leading @ marks the chunk name as a file name, so Lua's messages show it as path:line.
      const std::string chunk = "@" + path;
      // A module that is found but does not compile ends the search with an error; later loaders
      // are not asked.
      if (luaL_loadbufferx(L, bytes->data(), bytes->size(), chunk.c_str(), "t") != LUA_OK) {
        const std::string why = ErrorText(L);
        lua_pop(L, 1);
        PushText(L, Format(ScriptNames::kLoadModuleFailed, module, why));
        return -1;
      }
      PushText(L, path);
      return 2;
    }
    PushText(L, Format(ScriptNames::kNoModule, module));
    return 1;
  } catch (const std::exception& error) {
    lua_pushstring(L, error.what());
    return -1;
  } catch (...) {
    lua_pushliteral(L, "a script loader failed");
    return -1;
  }
}

int Searcher(lua_State* L) {
  const int results = FindModule(L);
  // lua_error may leave by longjmp, which skips destructors. FindModule has returned by now, so
  // its strings and its loader copy are already destroyed.
  if (results < 0) return lua_error(L);
  return results;
}

// Leaves the stack as it was, also when the library is not a table, since lua_getglobal pushes a
// value either way.
void ClearField(lua_State* L, const char* library, const char* field) {
  if (lua_getglobal(L, library) == LUA_TTABLE) {
    lua_pushnil(L);
    lua_setfield(L, -2, field);
  }
  lua_pop(L, 1);
}

/// `load` from scripts compiles text only, whatever mode it is asked for.
int LoadText(lua_State* L) {
  lua_settop(L, 4);
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 4, LUA_MULTRET);
  return lua_gettop(L);
}

/// Modules come from our loaders only, as text; scripts get no way to read chunks from files, run commands,
/// load native code or end the program.
void TrimLibraries(lua_State* L) {
  ClearField(L, "os", "exit");
  ClearField(L, "os", "execute");
  ClearField(L, "io", "popen");
  ClearField(L, "package", "loadlib");
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_getglobal(L, "load");
  // The built-in load, on top of the stack, becomes upvalue 1, where LoadText picks it up.
  lua_pushcclosure(L, LoadText, 1);
  lua_setglobal(L, "load");
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "searchers");  // preload, Lua files, C libraries, C roots
  lua_pushcfunction(L, Searcher);
  // require walks this list from 1 to the first nil, so it now ends after Searcher. Slot 1 stays,
  // and package.preload entries still win over the loaders.
  lua_rawseti(L, -2, 2);
  lua_pushnil(L);
  lua_rawseti(L, -2, 3);
  lua_pushnil(L);
  lua_rawseti(L, -2, 4);
  lua_pop(L, 2);
}

}  // namespace

ScriptState::ScriptState(ScriptStateDef def) : core_(std::make_shared<ScriptCore>()) {
  // Registry and services are set before Open, which reads both; a Reset opens again with the same
  // two.
  core_->registry = def.registry != nullptr ? def.registry : &ScriptRegistry::Platform();
  core_->services = def.services;
  Open();
}

ScriptState::~ScriptState() { Close(); }

void ScriptState::Open() {
  lua_State* L = luaL_newstate();
  if (L == nullptr) throw std::bad_alloc();
  *static_cast<ScriptCore**>(lua_getextraspace(L)) = core_.get();
  core_->L = L;
  core_->running = nullptr;
  core_->callDepth = 0;
  // Rises with each Open, so a number noted before a Reset no longer matches after it, though the
  // core is the same object.
  ++core_->generation;
  try {
    luaL_openlibs(L);
    TrimLibraries(L);
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");
    lua_newtable(L);  // instance id -> userdata, weak: a script that drops an object lets its box go
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    // Keyed by the address of kObjectCache, which cannot clash with string or integer keys in the
    // Lua registry.
    lua_rawsetp(L, LUA_REGISTRYINDEX, &script_detail::kObjectCache);
    InstallRegistry(L, *core_->registry);
    if (core_->services != nullptr) {
      ScriptTraits<ServiceContainer*>::Push(L, core_->services);
      lua_setglobal(L, ScriptNames::kServicesGlobal);
    }
  } catch (...) {
    // Needed because a constructor that throws never gets its destructor run; core_->L is already
    // set, so Close can free the half-built state.
    Close();
    throw;
  }
}

void ScriptState::Close() {
  lua_State* L = core_->L;
  if (L == nullptr) return;
  // Moved to a local first, so a Dispose that touches the core's list cannot disturb the loop.
  std::vector<Subscription> subscriptions = std::move(core_->subscriptions);
  core_->subscriptions.clear();
  for (Subscription& subscription : subscriptions) subscription.Dispose();
  // Dead before the close: whatever a finalizer releases must not touch the closing state.
  core_->L = nullptr;
  core_->running = nullptr;
  lua_close(L);
  // PushThunk was given references to these, so they stay until lua_close has run the last
  // finalizers.
  core_->thunks.clear();
}

bool ScriptState::Reset() {
  // Closing during a call would free the Lua state that the call still has to return through.
  if (core_->callDepth > 0) {
    Log::Error(ScriptNames::kResetInCall);
    return false;
  }
  Close();
  // After a successful Reset the loaders must be added again before require can find their
  // modules.
  core_->loaders.clear();
  Open();
  return true;
}

void ScriptState::AddLoader(ScriptLoader loader) {
  if (loader) core_->loaders.push_back(std::move(loader));
}

ScriptResult<ScriptFunction> ScriptState::Load(std::string_view code, std::string_view chunkName,
                                               const ScriptTable& env) {
  ScriptResult<ScriptFunction> result;
  if (env.IsDead()) {  // running it in the real globals instead would silently break its isolation
    result.error = ScriptNames::kDeadReference;
    script_detail::LogFailure(result.error, {});
    return result;
  }
  lua_State* L = core_->Stack();
  // The later exits go back to this top, so values already on the stack stay in place.
  const int top = lua_gettop(L);
  const std::string name(chunkName);
  if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
    result.error = ErrorText(L);
    lua_settop(L, top);
    script_detail::LogFailure(result.error, {});
    return result;
  }
  // An env that is neither dead nor alive leaves the chunk with the real globals, which Lua sets
  // as its _ENV on loading.
  if (env.IsAlive()) {
    env.PushOnto(L);
    if (lua_setupvalue(L, -2, 1) == nullptr) lua_pop(L, 1);  // a chunk's first upvalue is its _ENV
  }
  result.value = ScriptFunction::FromStack(L, -1);
  result.ok = true;
  lua_settop(L, top);
  return result;
}

ScriptResult<ScriptValues> ScriptState::DoString(std::string_view code, std::string_view chunkName,
                                                 const ScriptTable& env) {
  ScriptResult<ScriptFunction> loaded = Load(code, chunkName, env);
  if (!loaded) {
    ScriptResult<ScriptValues> failed;
    // Load has already logged this failure, so it is only passed on.
    failed.error = std::move(loaded.error);
    return failed;
  }
  return loaded.value.Call<ScriptValues>();
}

ScriptResult<ScriptValue> ScriptState::Require(std::string_view module) {
  // Uses the global require, so a module runs once and later calls get the value kept in
  // package.loaded.
  return Globals().Get<ScriptFunction>("require").Call<ScriptValue>(std::string(module));
}

ScriptTable ScriptState::Globals() const {
  lua_State* L = core_->Stack();
  lua_pushglobaltable(L);
  ScriptTable globals = ScriptTable::FromStack(L, -1);
  lua_pop(L, 1);
  return globals;
}

ScriptTable ScriptState::NewTable() {
  lua_State* L = core_->Stack();
  lua_newtable(L);
  ScriptTable table = ScriptTable::FromStack(L, -1);
  lua_pop(L, 1);
  return table;
}

// Reads fall through to the globals while new names stay in the environment: x = 1 leaves the
// global x alone, but string.x = 1 changes the shared string table.
ScriptTable ScriptState::NewEnvironment() {
  lua_State* L = core_->Stack();
  lua_newtable(L);
  lua_newtable(L);
  lua_pushglobaltable(L);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  ScriptTable env = ScriptTable::FromStack(L, -1);
  lua_pop(L, 1);
  return env;
}

void ScriptState::SetThunk(std::string_view name, std::unique_ptr<ScriptThunk> thunk) {
  lua_State* L = core_->Stack();
  script_detail::PushThunk(L, *thunk);
  // The move leaves the thunk at the same address. A thunk replaced under the same name is kept
  // too, until Close, as scripts may still hold it.
  core_->thunks.push_back(std::move(thunk));
  lua_setglobal(L, std::string(name).c_str());
}

lua_State* ScriptState::lua() const { return core_->L; }
uint64_t ScriptState::generation() const { return core_->generation; }
const ScriptRegistry& ScriptState::registry() const { return *core_->registry; }
// A full cycle, which also clears object cache entries whose userdata nothing else holds.
void ScriptState::CollectGarbage() { lua_gc(core_->L, LUA_GCCOLLECT); }

}  // namespace Vantor::platform
