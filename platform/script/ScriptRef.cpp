#include "platform/script/ScriptRef.h"

#include <algorithm>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/script/ScriptCallbacks.h"
#include "platform/script/ScriptCore.h"
#include "platform/script/ScriptNames.h"

namespace Vantor::platform {

std::string ScriptTraits<std::string>::Read(lua_State* L, int idx) {
  size_t length = 0;
  switch (lua_type(L, idx)) {
    case LUA_TSTRING: {
      const char* text = lua_tolstring(L, idx, &length);
      return std::string(text, length);
    }
    case LUA_TNUMBER: {  // converted on a copy: lua_tolstring changes the value it reads
      lua_pushvalue(L, idx);
      const char* text = lua_tolstring(L, -1, &length);
      std::string out(text, length);
      lua_pop(L, 1);
      return out;
    }
    case LUA_TNIL:
    case LUA_TNONE: return {};
    default: script_detail::ThrowTypeError(L, idx, "string");
  }
}

// ---- references ----

ScriptRef::ScriptRef(lua_State* L, int idx) {
  type_ = lua_type(L, idx);
  if (type_ == LUA_TNIL || type_ == LUA_TNONE) {
    type_ = LUA_TNIL;
    return;
  }
  ScriptCore* core = CoreOf(L);
  core_ = core->shared_from_this();
  generation_ = core->generation;
  lua_pushvalue(L, idx);
  ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

ScriptRef::ScriptRef(const ScriptRef& other) { *this = other; }

ScriptRef::ScriptRef(ScriptRef&& other) noexcept
    : core_(std::move(other.core_)), generation_(other.generation_), ref_(other.ref_), type_(other.type_) {
  other.ref_ = LUA_NOREF;
  other.type_ = LUA_TNIL;
}

ScriptRef& ScriptRef::operator=(const ScriptRef& other) {
  if (this == &other) return *this;
  Release();
  if (lua_State* L = other.Stack()) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, other.ref_);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    core_ = other.core_;
    generation_ = other.generation_;
    type_ = other.type_;
  }
  return *this;
}

ScriptRef& ScriptRef::operator=(ScriptRef&& other) noexcept {
  if (this == &other) return *this;
  Release();
  core_ = std::move(other.core_);
  generation_ = other.generation_;
  ref_ = other.ref_;
  type_ = other.type_;
  other.ref_ = LUA_NOREF;
  other.type_ = LUA_TNIL;
  return *this;
}

ScriptRef::~ScriptRef() { Release(); }

void ScriptRef::Release() {
  if (lua_State* L = Stack()) luaL_unref(L, LUA_REGISTRYINDEX, ref_);
  core_.reset();
  ref_ = LUA_NOREF;
  type_ = LUA_TNIL;
}

bool ScriptRef::IsAlive() const { return core_ && core_->L != nullptr && core_->generation == generation_; }

lua_State* ScriptRef::Stack() const { return IsAlive() ? core_->Stack() : nullptr; }

bool ScriptRef::BelongsTo(lua_State* L) const { return IsAlive() && CoreOf(L) == core_.get(); }

void ScriptRef::PushOnto(lua_State* L) const {
  if (BelongsTo(L))
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
  else
    lua_pushnil(L);
}

bool ScriptRef::operator==(const ScriptRef& other) const {
  lua_State* L = Stack();
  if (L == nullptr || !other.IsAlive()) return L == nullptr && !other.IsAlive();
  if (other.core_ != core_) return false;
  PushOnto(L);
  other.PushOnto(L);
  const bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

// ---- tables ----

ScriptTable ScriptTable::FromStack(lua_State* L, int idx) {
  return lua_type(L, idx) == LUA_TTABLE ? ScriptTable(L, idx) : ScriptTable();
}

namespace {

int ProtectedGet(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int ProtectedSet(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

std::string KeyText(script_detail::KeyView key) {
  return key.integer ? std::to_string(key.number) : std::string(key.text);
}

using script_detail::ErrorText;
using script_detail::LogScriptError;

}  // namespace

void ScriptTable::PushKey(lua_State* L, script_detail::KeyView key) {
  if (key.integer)
    lua_pushinteger(L, key.number);
  else
    lua_pushlstring(L, key.text.data(), key.text.size());
}

lua_State* ScriptTable::PushField(script_detail::KeyView key) const {
  lua_State* L = Stack();
  if (L == nullptr) return nullptr;
  PushOnto(L);
  if (!lua_getmetatable(L, -1)) {  // a plain table: nothing can fail
    PushKey(L, key);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    return L;
  }
  lua_pop(L, 1);
  lua_pushcfunction(L, ProtectedGet);
  lua_insert(L, -2);
  PushKey(L, key);
  if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
    LogScriptError(Format(ScriptNames::kBadField, KeyText(key), ErrorText(L)));
    lua_pop(L, 1);
    return nullptr;
  }
  return L;
}

bool ScriptTable::FinishSet(lua_State* L, int base) const {
  if (!lua_getmetatable(L, base + 1)) {
    lua_rawset(L, base + 1);
    lua_settop(L, base);
    return true;
  }
  lua_pop(L, 1);
  lua_pushcfunction(L, ProtectedSet);
  lua_insert(L, base + 1);
  const bool ok = lua_pcall(L, 3, 0, 0) == LUA_OK;
  if (!ok) LogScriptError(ErrorText(L));
  lua_settop(L, base);
  return ok;
}

int64_t ScriptTable::Length() const {
  lua_State* L = Stack();
  if (L == nullptr) return 0;
  PushOnto(L);
  const auto length = static_cast<int64_t>(lua_rawlen(L, -1));
  lua_pop(L, 1);
  return length;
}

std::vector<ScriptKey> ScriptTable::Keys() const {
  std::vector<ScriptKey> keys;
  lua_State* L = Stack();
  if (L == nullptr) return keys;
  PushOnto(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TNUMBER && lua_isinteger(L, -2)) {
      keys.emplace_back(static_cast<int64_t>(lua_tointeger(L, -2)));
    } else if (lua_type(L, -2) == LUA_TSTRING) {
      size_t length = 0;
      const char* text = lua_tolstring(L, -2, &length);
      keys.emplace_back(std::string(text, length));
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  std::sort(keys.begin(), keys.end());  // variant order: every integer before every string
  return keys;
}

// ---- functions and calls ----

ScriptFunction::ScriptFunction(lua_State* L, int idx) : ScriptRef(L, idx), identity_(lua_topointer(L, idx)) {}

ScriptFunction ScriptFunction::FromStack(lua_State* L, int idx) {
  return lua_type(L, idx) == LUA_TFUNCTION ? ScriptFunction(L, idx) : ScriptFunction();
}

namespace script_detail {

namespace {

/// The message handler of every protected call: the error text, then Lua's traceback from where it rose.
int Traceback(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (message == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      message = lua_tostring(L, -1);
    } else {
      message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, message, 1);
  return 1;
}

void SplitTraceback(std::string text, std::string* error, std::string* traceback) {
  const size_t at = text.find(ScriptNames::kTracebackHeader);
  if (at == std::string::npos) {
    *error = std::move(text);
    traceback->clear();
    return;
  }
  *traceback = text.substr(at + 1);
  text.resize(at);
  *error = std::move(text);
}

}  // namespace

std::string ErrorText(lua_State* L) {
  const char* text = lua_tostring(L, -1);
  return text != nullptr ? std::string(text) : std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
}

void LogScriptError(std::string_view text) {
  std::string line(ScriptNames::kLogPrefix);
  line += text;
  Log::Error(line);
}

std::string ListenerName(const ScriptFunction& function) {
  return "script function #" + std::to_string(function.generation());
}

void LogBadField(KeyView key, std::string_view why) {
  LogScriptError(Format(ScriptNames::kBadField, KeyText(key), std::string(why)));
}

void LogFailure(std::string_view error, std::string_view traceback) {
  std::string line(error);
  if (!traceback.empty()) {
    line += '\n';
    line += traceback;
  }
  LogScriptError(line);
}

bool BeginCall(const ScriptRef& function, CallFrame* frame, std::string* error) {
  ScriptCore* core = ScriptCoreAccess::Of(function);
  if (core == nullptr) {
    *error = ScriptNames::kDeadReference;
    return false;
  }
  if (function.type() != LUA_TFUNCTION) {
    *error = ScriptNames::kNotAFunction;
    return false;
  }
  frame->core = core;
  frame->L = core->Stack();
  frame->base = lua_gettop(frame->L);
  lua_pushcfunction(frame->L, Traceback);
  function.PushOnto(frame->L);
  return true;
}

bool RunCall(CallFrame& frame, int nargs, int nresults, std::string* error, std::string* traceback) {
  ++frame.core->callDepth;
  const int status = lua_pcall(frame.L, nargs, nresults, frame.base + 1);
  --frame.core->callDepth;
  if (status == LUA_OK) return true;
  size_t length = 0;
  const char* text = lua_tolstring(frame.L, -1, &length);
  SplitTraceback(text != nullptr ? std::string(text, length) : std::string("(no error text)"), error, traceback);
  return false;
}

void EndCall(CallFrame& frame) { lua_settop(frame.L, frame.base); }

}  // namespace script_detail

}  // namespace Vantor::platform
