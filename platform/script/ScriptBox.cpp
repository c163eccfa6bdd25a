/*
 * Carries C++ instances into Lua as userdata and routes what scripts do with them back to C++
 * calls. The Push functions create or reuse a Box under its class's metatable; the metamethods
 * further down look members up in tables held as upvalues, and ReadBox turns a userdata back into
 * a BoxView. Thunks run through CallThunk, which turns a C++ exception into a Lua error. What is
 * shared hangs on the Lua state: the ScriptCore that CoreOf reaches, and registry entries for
 * class metatables, the object cache and the metatable of owned thunks.
 */
#include "platform/script/ScriptBox.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/core/Format.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/script/ScriptBinder.h"
#include "platform/script/ScriptCore.h"
#include "platform/script/ScriptNames.h"
#include "platform/script/ScriptRegistry.h"

namespace Vantor::platform {

// Lua copies the main thread's extra space into each new coroutine, so this finds the same core
// from inside one. The pointer must be stored in the main state before the first call.
ScriptCore* CoreOf(lua_State* L) { return *static_cast<ScriptCore**>(lua_getextraspace(L)); }

namespace script_detail {

const char kBoxMarker = 0;
const char kClassMarker = 0;
const char kObjectCache = 0;

namespace {

/// Where a service handle finds its service: the container (which may go first) and the key it was resolved by.
struct ServiceLink {
  std::weak_ptr<const ServiceContainer> services;
  std::optional<std::string> name;  // none: by the class's own type
};

/// The userdata of one bound instance; a value's payload follows at kPayload.
struct Box {
  const ScriptClassInfo* cls = nullptr;
  BoxKind kind = BoxKind::Pointer;
  bool built = false;  // a value box's payload has been constructed
  // The borrowed address in a Pointer box, the payload's own address in a Value box. It stays null
  // for Object and Service boxes, which use the two fields below.
  void* pointer = nullptr;
  Ref<Object> object;
  std::unique_ptr<ServiceLink> service;  // Service boxes
};
// sizeof(Box) rounded up to a multiple of the pointer alignment: with an alignment of 8, a size of
// 48 gives (48 + 7) / 8 * 8 = 48, and 50 would give 56.
constexpr size_t kPayload = (sizeof(Box) + alignof(void*) - 1) / alignof(void*) * alignof(void*);

void* PayloadOf(Box* box) { return reinterpret_cast<char*>(box) + kPayload; }

/// The pointer a box stands for now: a service handle asks its container again (null once it is gone).
void* PointerOf(const Box& box) {
  if (box.kind != BoxKind::Service) return box.pointer;
  // The container is held just for this lookup. The result is a raw pointer, so ReadBox asks again
  // on each read instead of storing it in the box.
  std::shared_ptr<const ServiceContainer> services = box.service->services.lock();
  if (!services) return nullptr;
  return box.cls->findService(*services, box.service->name ? &*box.service->name : nullptr);
}

// __cxa_demangle returns malloc'ed memory, hence the copy into out and the free. If it fails, the
// mangled name is used as it is, and free accepts the null.
std::string Demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && readable != nullptr ? readable : name;
  std::free(readable);
  return out;
}

// Leaves the new box on top of the stack. size covers the Box and, for a value, the payload behind
// it; the payload is still raw memory on return, and built stays false until the caller has filled
// the box in.
Box* NewBox(lua_State* L, size_t size, const ScriptClassInfo& cls, BoxKind kind) {
  void* memory = lua_newuserdatauv(L, size, 0);
  Box* box = new (memory) Box();
  box->cls = &cls;
  box->kind = kind;
  // The metatable goes on after the Box constructor has run, because from then on BoxGc may be
  // called on this memory and will destroy the Box.
  PushMetatable(L, cls);
  lua_setmetatable(L, -2);
  return box;
}

// Both texts are taken before any C++ string exists: luaL_tolstring may itself raise an error.
int RaiseNoSetter(lua_State* L) {
  const char* key = luaL_tolstring(L, 2, nullptr);
  const char* cls = lua_tostring(L, lua_upvalueindex(2));
  PushText(L, Format(ScriptNames::kNoSetter, cls, key));
  return RaiseHere(L);
}

}  // namespace

// Counts 0, 1, 2 and so on across the whole process. A second call gives a new number, so a type
// has to keep the one it was given.
int NextTypeSlot() {
  static int next = 0;
  return next++;
}

void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

int RaiseHere(lua_State* L) {
  // The nearest script line: a member reached through a metamethod has C functions in between.
  lua_Debug ar;
  bool found = false;
  // Level 0 is the running C function itself, so the search starts at 1. C functions report a
  // currentline of -1 and are passed over; if levels 1 to 4 hold no script line, the prefix is
  // empty.
  for (int level = 1; level <= 4 && !found && lua_getstack(L, level, &ar) != 0; ++level) {
    lua_getinfo(L, "Sl", &ar);
    if (ar.currentline > 0) {
      lua_pushfstring(L, "%s:%d: ", ar.short_src, ar.currentline);
      found = true;
    }
  }
  if (!found) lua_pushliteral(L, "");
  // Moves the position below the message, so that the two join in reading order: "menu.lua:12: "
  // and "no such thing" become "menu.lua:12: no such thing".
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

const ScriptClassInfo* FindClass(lua_State* L, int slot) { return CoreOf(L)->registry->Find(slot); }

// Reports an unbound type by throwing, so inside a thunk it is CallThunk that makes a Lua error of
// it. FindClass is the variant that returns null instead.
const ScriptClassInfo& ClassOf(lua_State* L, int slot, const std::type_info& type) {
  if (const ScriptClassInfo* cls = FindClass(L, slot)) return *cls;
  throw ScriptError(Format(ScriptNames::kNotBound, Demangle(type.name())));
}

std::string ExpectedName(const ScriptClassInfo* cls, const std::type_info& type) {
  return cls != nullptr ? cls->name : Demangle(type.name());
}

const std::string& ClassName(const ScriptClassInfo& cls) { return cls.name; }

void PushMetatable(lua_State* L, const ScriptClassInfo& cls) { lua_rawgetp(L, LUA_REGISTRYINDEX, &cls); }

bool ReadBox(lua_State* L, int idx, BoxView* out) {
  // Userdata made by other code has no kBoxMarker entry in its metatable and is turned away before
  // anything is cast to Box.
  if (lua_type(L, idx) != LUA_TUSERDATA || !lua_getmetatable(L, idx)) return false;
  const bool ours = lua_rawgetp(L, -1, &kBoxMarker) == LUA_TLIGHTUSERDATA;
  // Both pushed values go before idx is used again, so a negative idx still means the same slot.
  lua_pop(L, 2);
  if (!ours) return false;
  auto* box = static_cast<Box*>(lua_touserdata(L, idx));
  out->kind = box->kind;
  out->cls = box->cls;
  out->pointer = PointerOf(*box);
  out->object = box->kind == BoxKind::Object ? box->object.get() : nullptr;
  return true;
}

// Climbs from the box's class towards wanted, converting the address at each step, since a base
// may lie at another address than the derived object. If toBase adds 16, a box at 0x1000 comes out
// as 0x1010. Null means that wanted is not an ancestor or that a step has no conversion.
void* Upcast(const BoxView& box, const ScriptClassInfo& wanted) {
  void* p = box.pointer;
  for (const ScriptClassInfo* c = box.cls; c != nullptr; c = c->base) {
    if (c == &wanted) return p;
    if (c->toBase == nullptr) return nullptr;
    p = c->toBase(p);
  }
  return nullptr;
}

// Pushes one userdata per live object, so that a script gets the same value each time it meets the
// object. Null and destroyed objects become nil. The cache table must already be in the registry
// under kObjectCache.
void PushObject(lua_State* L, Object* object, const ScriptClassInfo* cls, const std::type_info& type) {
  if (object == nullptr || !object->IsAlive()) return lua_pushnil(L);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectCache);
  const lua_Integer id = object->GetInstanceID();
  if (lua_rawgeti(L, -1, id) == LUA_TUSERDATA) {
    auto* box = static_cast<Box*>(lua_touserdata(L, -1));
    // The box only ever moves to a more derived class. If it was made as a base and is now pushed
    // as a derived class, it gains that class's metatable; pushed as the base again, it keeps the
    // derived one.
    if (cls != nullptr && box->cls != cls && cls->IsA(*box->cls)) {  // first seen through a base: now known better
      box->cls = cls;
      PushMetatable(L, *cls);
      lua_setmetatable(L, -2);
    }
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  // The object's own class when it is bound (C++ has it derive from the static type, declared or not).
  const ScriptClassInfo* dynamic = CoreOf(L)->registry->Find(typeid(*object));
  const ScriptClassInfo* use = dynamic != nullptr ? dynamic : cls;
  if (use == nullptr) {
    lua_pop(L, 1);
    throw ScriptError(Format(ScriptNames::kNotBound, Demangle(type.name())));
  }
  Box* box = NewBox(L, sizeof(Box), *use, BoxKind::Object);
  box->object = Ref<Object>(object);
  box->built = true;
  // The stack is now cache, box, box. rawseti takes the copy and stores it in the cache at -3, and
  // the remove then drops the cache, leaving just the box.
  lua_pushvalue(L, -1);
  lua_rawseti(L, -3, id);
  lua_remove(L, -2);
}

void PushPointer(lua_State* L, void* pointer, const ScriptClassInfo& cls) {
  if (pointer == nullptr) return lua_pushnil(L);
  Box* box = NewBox(L, sizeof(Box), cls, BoxKind::Pointer);
  box->pointer = pointer;
  box->built = true;
}

// The handle watches the container without keeping it alive, and stores how to find the service
// rather than its address. A null name means the lookup goes by type.
void PushService(lua_State* L, const ServiceContainer& services, const std::string* name, const ScriptClassInfo& cls) {
  auto link = std::make_unique<ServiceLink>();
  link->services = services.Watch();
  if (name != nullptr) link->name = *name;
  Box* box = NewBox(L, sizeof(Box), cls, BoxKind::Service);
  box->service = std::move(link);
  box->built = true;
}

void PushValue(lua_State* L, const void* value, const ScriptClassInfo& cls) {
  if (cls.copyValue == nullptr) throw ScriptError(cls.name + " cannot go to scripts by value");
  Box* box = NewBox(L, kPayload + cls.valueSize, cls, BoxKind::Value);
  box->pointer = PayloadOf(box);
  cls.copyValue(box->pointer, value);
  // Set only after copyValue has returned. If the copy throws, the box is left with built false
  // and BoxGc does not destroy a payload that was never constructed.
  box->built = true;
}

std::string TypeNameAt(lua_State* L, int idx) {
  BoxView box;
  if (ReadBox(L, idx, &box)) {
    // The class of a box stays known after its target is gone, so the message can say what the
    // handle used to be.
    if (box.kind == BoxKind::Object && box.object == nullptr) return box.cls->name + " (destroyed)";
    if (box.kind == BoxKind::Service && box.pointer == nullptr) return box.cls->name + " (no longer registered)";
    return box.cls->name;
  }
  return lua_typename(L, lua_type(L, idx));
}

void ThrowTypeError(lua_State* L, int idx, std::string_view expected) {
  throw ScriptTypeError(std::string(expected) + " expected, got " + TypeNameAt(L, idx));
}

void ThrowServiceGone(const BoxView& box) { throw ScriptError(Format(ScriptNames::kServiceGone, box.cls->name)); }

std::string BadArgument(int position, const std::string& function, const char* why) {
  return Format(ScriptNames::kBadArgument, position, function, why);
}

std::string BadSelf(const std::string& function, const char* why) {
  return Format(ScriptNames::kBadSelf, function, why);
}

// Runs a thunk with core->running set to the calling state, which may be a coroutine, and puts the
// previous value back afterwards so that nested calls unwind in order.
int CallThunk(lua_State* L, const ScriptThunk& thunk) {
  ScriptCore* core = CoreOf(L);
  lua_State* previous = core->running;
  core->running = L;
  // Stays -1 when the thunk throws, in which case the message lies on top of the stack. Zero is a
  // normal return without results.
  int results = -1;
  try {
    results = thunk.Call(L);
  } catch (const std::exception& error) {
    lua_pushstring(L, error.what());
  } catch (...) {
    lua_pushliteral(L, "unknown C++ exception");
  }
  core->running = previous;
  if (results >= 0) return results;
  // Raised outside the catch blocks, once the exception object has been destroyed and running
  // restored, because lua_error does not return.
  return RaiseHere(L);
}

namespace {
int ThunkEntry(lua_State* L) {
  return CallThunk(L, *static_cast<const ScriptThunk*>(lua_touserdata(L, lua_upvalueindex(1))));
}
}  // namespace

// The closure holds just the address, so the thunk must outlive every use of it. PushOwnedThunk is
// for thunks that nobody else keeps.
void PushThunk(lua_State* L, const ScriptThunk& thunk) {
  lua_pushlightuserdata(L, const_cast<ScriptThunk*>(&thunk));
  lua_pushcclosure(L, ThunkEntry, 1);
}

namespace {

const char kOwnedThunk = 0;  // registry key of the metatable of owned thunks

int OwnedThunkGc(lua_State* L) {
  auto** slot = static_cast<ScriptThunk**>(lua_touserdata(L, 1));
  delete *slot;
  *slot = nullptr;
  return 0;
}

int OwnedThunkEntry(lua_State* L) {
  auto* const* slot = static_cast<ScriptThunk* const*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (*slot == nullptr) {  // only a finalizer running in the same collection can still reach it
    PushText(L, ScriptNames::kReleasedCallback);
    return RaiseHere(L);
  }
  return CallThunk(L, **slot);
}

}  // namespace

void PushOwnedThunk(lua_State* L, std::unique_ptr<ScriptThunk> thunk) {
  auto** slot = static_cast<ScriptThunk**>(lua_newuserdatauv(L, sizeof(ScriptThunk*), 0));
  *slot = nullptr;
  // The metatable is made on the first call in a state and then found in the registry by later
  // ones.
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kOwnedThunk) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, OwnedThunkGc);
    lua_setfield(L, -2, "__gc");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kOwnedThunk);
  }
  // The metatable with __gc is attached while the slot is still null, and the thunk is handed over
  // after that. From then on the userdata owns it, and collecting the closure's upvalue deletes
  // it.
  lua_setmetatable(L, -2);
  *slot = thunk.release();
  lua_pushcclosure(L, OwnedThunkEntry, 1);
}

// Methods are looked up first, so a method hides a getter of the same name. A method is returned
// as a function for the script to call, while a getter is called here at once.
int BoxIndex(lua_State* L) {
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;  // a method
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(2)) == LUA_TNIL) return 1;  // no such member: nil
  auto* box = static_cast<Box*>(lua_touserdata(L, 1));
  if (box->kind == BoxKind::Object && !box->object) {  // a destroyed object reads as nil
    lua_pushnil(L);
    return 1;
  }
  // The stack is box, key, getter; pushing the box again makes it the getter's single argument.
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

int BoxNewIndex(lua_State* L) {
  lua_settop(L, 3);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TNIL) {
    return RaiseNoSetter(L);
  }
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 3);
  lua_call(L, 2, 0);
  return 0;
}

int BoxGc(lua_State* L) {
  auto* box = static_cast<Box*>(lua_touserdata(L, 1));
  if (box->kind == BoxKind::Value && box->built && box->cls->destroyValue != nullptr)
    box->cls->destroyValue(box->pointer);
  // Releases the object reference and the service link. The memory itself belongs to Lua, so only
  // the destructor is run.
  box->~Box();
  return 0;
}

int BoxEq(lua_State* L) {
  BoxView a, b;
  bool equal = false;
  // A service handle and a borrowed pointer to the same service are the same object.
  const auto same = [](BoxKind k) { return k == BoxKind::Service ? BoxKind::Pointer : k; };
  if (ReadBox(L, 1, &a) && ReadBox(L, 2, &b) && same(a.kind) == same(b.kind)) {
    switch (same(a.kind)) {
      case BoxKind::Object: equal = a.object == b.object; break;  // two destroyed objects compare equal
      case BoxKind::Service:                                      // not reached: compared as pointers
      case BoxKind::Pointer: {
        // Nulls are settled here because Upcast also answers null for unrelated classes, and the
        // comparison below would confuse the two. Two handles that find nothing are equal if their
        // classes match.
        if (a.pointer == nullptr || b.pointer == nullptr) {  // a service no longer registered
          equal = a.pointer == b.pointer && a.cls == b.cls;
          break;
        }
        // Either box may be the more derived one, so both directions are tried. For unrelated
        // classes both casts give null, which cannot equal a.pointer here.
        void* pa = Upcast(a, *b.cls);
        equal = pa != nullptr ? pa == b.pointer : Upcast(b, *a.cls) == a.pointer;
        break;
      }
      case BoxKind::Value:
        // A value class without equalValue has no two equal boxes; Lua itself settles a box
        // compared with itself before calling this.
        equal = a.cls == b.cls && a.cls->equalValue != nullptr && a.cls->equalValue(a.pointer, b.pointer);
        break;
    }
  }
  lua_pushboolean(L, equal ? 1 : 0);
  return 1;
}

int BoxToString(lua_State* L) {
  auto* box = static_cast<Box*>(lua_touserdata(L, 1));
  switch (box->kind) {
    case BoxKind::Object:
      if (Object* object = box->object.get())
        lua_pushfstring(L, "%s (%s)", object->name().c_str(), box->cls->name.c_str());
      else
        lua_pushliteral(L, "null");
      break;
    case BoxKind::Pointer: lua_pushfstring(L, "%s: %p", box->cls->name.c_str(), box->pointer); break;
    case BoxKind::Service:
      if (void* service = PointerOf(*box))
        lua_pushfstring(L, "%s: %p", box->cls->name.c_str(), service);
      else
        lua_pushfstring(L, "%s (no longer registered)", box->cls->name.c_str());
      break;
    case BoxKind::Value: lua_pushstring(L, box->cls->name.c_str()); break;
  }
  return 1;
}

// Upvalue 1 holds the static functions and upvalue 2 the static getters. Unlike in BoxIndex, a
// getter gets no arguments, as there is no instance.
int StaticIndex(lua_State* L) {
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;  // a static function
  lua_pop(L, 1);
  if (lua_rawget(L, lua_upvalueindex(2)) == LUA_TNIL) return 1;
  lua_call(L, 0, 1);
  return 1;
}

int StaticNewIndex(lua_State* L) {
  lua_settop(L, 3);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TNIL) {
    return RaiseNoSetter(L);
  }
  lua_pushvalue(L, 3);
  lua_call(L, 1, 0);
  return 0;
}

int StaticCall(lua_State* L) {
  if (lua_isnil(L, lua_upvalueindex(1))) {
    PushText(L, Format(ScriptNames::kNoConstructor, lua_tostring(L, lua_upvalueindex(2))));
    return RaiseHere(L);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_replace(L, 1);  // the constructor in place of the class table
  // For Class(a, b) the stack is constructor, a, b: the top is 3, so 2 arguments are passed. The
  // call replaces all of them with its results, and the new top is their count.
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int ReadOnlyNewIndex(lua_State* L) {
  PushText(L, Format(ScriptNames::kReadOnlyEnum, lua_tostring(L, lua_upvalueindex(1))));
  return RaiseHere(L);
}

}  // namespace script_detail
}  // namespace Vantor::platform
