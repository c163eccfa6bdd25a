#include "platform/script/ScriptPlatformTypes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Format.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/script/ScriptBox.h"
#include "platform/script/ScriptCore.h"
#include "platform/script/ScriptRegistry.h"

namespace Vantor::platform::script_detail {

namespace {

/// `v * s` and `s * v`.
template <typename V>
ScriptStackFunction Scale() {
  return {[](lua_State* L) {
    const bool numberFirst = lua_type(L, 1) == LUA_TNUMBER;
    const V v = ScriptTraits<V>::Read(L, numberFirst ? 2 : 1);
    const float s = ScriptTraits<float>::Read(L, numberFirst ? 1 : 2);
    ScriptTraits<V>::Push(L, v * s);
    return 1;
  }};
}

/// What the float vectors share: arithmetic, length, the usual statics and text as "(1.00, 2.00)".
template <typename V>
void BindVectorCommon(ScriptClass<V>& cls) {
  cls.Property("magnitude", &V::magnitude)
      .Property("sqrMagnitude", &V::sqrMagnitude)
      .Property("normalized", &V::normalized)
      .StaticProperty("zero", &V::zero)
      .StaticProperty("one", &V::one)
      .Static("Dot", &V::Dot)
      .Static("Distance", &V::Distance)
      .Static("Lerp", &V::Lerp)
      .Static("LerpUnclamped", &V::LerpUnclamped)
      .Static("Scale", &V::Scale)
      .Meta("__add", [](const V& a, const V& b) { return a + b; })
      .Meta("__sub", [](const V& a, const V& b) { return a - b; })
      .Meta("__unm", [](const V& v) { return -v; })
      .Meta("__div", [](const V& v, float s) { return v / s; })
      .Meta("__mul", Scale<V>());
}

void BindVectors(ScriptRegistry& registry) {
  auto v2 = registry.Class<Vector2>("Vector2");
  v2.Factory([](std::optional<float> x, std::optional<float> y) { return Vector2(x.value_or(0), y.value_or(0)); })
      .Property("x", &Vector2::x)
      .Property("y", &Vector2::y)
      .Method("Normalize", &Vector2::Normalize)
      .StaticProperty("up", &Vector2::up)
      .StaticProperty("down", &Vector2::down)
      .StaticProperty("left", &Vector2::left)
      .StaticProperty("right", &Vector2::right)
      .Static("Angle", &Vector2::Angle)
      .Static("MoveTowards", &Vector2::MoveTowards)
      .Meta("__tostring", [](const Vector2& v) { return Format("({0:F2}, {1:F2})", v.x, v.y); });
  BindVectorCommon(v2);

  auto v3 = registry.Class<Vector3>("Vector3");
  v3.Factory([](std::optional<float> x, std::optional<float> y, std::optional<float> z) {
      return Vector3(x.value_or(0), y.value_or(0), z.value_or(0));
    })
      .Property("x", &Vector3::x)
      .Property("y", &Vector3::y)
      .Property("z", &Vector3::z)
      .Method("Normalize", &Vector3::Normalize)
      .StaticProperty("up", &Vector3::up)
      .StaticProperty("down", &Vector3::down)
      .StaticProperty("left", &Vector3::left)
      .StaticProperty("right", &Vector3::right)
      .StaticProperty("forward", &Vector3::forward)
      .StaticProperty("back", &Vector3::back)
      .Static("Cross", &Vector3::Cross)
      .Static("Angle", &Vector3::Angle)
      .Static("MoveTowards", &Vector3::MoveTowards)
      .Meta("__tostring", [](const Vector3& v) { return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); });
  BindVectorCommon(v3);

  auto v4 = registry.Class<Vector4>("Vector4");
  v4.Factory([](std::optional<float> x, std::optional<float> y, std::optional<float> z, std::optional<float> w) {
      return Vector4(x.value_or(0), y.value_or(0), z.value_or(0), w.value_or(0));
    })
      .Property("x", &Vector4::x)
      .Property("y", &Vector4::y)
      .Property("z", &Vector4::z)
      .Property("w", &Vector4::w)
      .Meta("__tostring",
            [](const Vector4& v) { return Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", v.x, v.y, v.z, v.w); });
  BindVectorCommon(v4);

  registry.Class<Vector2Int>("Vector2Int")
      .Factory(
          [](std::optional<int32_t> x, std::optional<int32_t> y) { return Vector2Int(x.value_or(0), y.value_or(0)); })
      .Property("x", &Vector2Int::x)
      .Property("y", &Vector2Int::y)
      .Property("magnitude", &Vector2Int::magnitude)
      .StaticProperty("zero", &Vector2Int::zero)
      .StaticProperty("one", &Vector2Int::one)
      .Meta("__add", [](const Vector2Int& a, const Vector2Int& b) { return a + b; })
      .Meta("__sub", [](const Vector2Int& a, const Vector2Int& b) { return a - b; })
      .Meta("__tostring", [](const Vector2Int& v) { return Format("({0}, {1})", v.x, v.y); });

  registry.Class<Color>("Color")
      .Factory([](std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a) {
        return Color(r.value_or(0), g.value_or(0), b.value_or(0), a.value_or(1));
      })
      .Property("r", &Color::r)
      .Property("g", &Color::g)
      .Property("b", &Color::b)
      .Property("a", &Color::a)
      .StaticProperty("white", &Color::white)
      .StaticProperty("black", &Color::black)
      .StaticProperty("clear", &Color::clear)
      .StaticProperty("red", &Color::red)
      .StaticProperty("green", &Color::green)
      .StaticProperty("blue", &Color::blue)
      .StaticProperty("yellow", &Color::yellow)
      .StaticProperty("gray", &Color::gray)
      .Static("Lerp", &Color::Lerp)
      .Meta("__tostring",
            [](const Color& c) { return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a); });
}

/// `messenger:Subscribe(channel, handler [, owner])`: the handler hears text payloads. The subscription ends
/// when the owner is destroyed, when the script disposes it, or when the state closes.
Subscription SubscribeFromScript(Messenger& messenger, const std::string& channel, ScriptFunction handler,
                                 std::optional<Ref<Object>> owner) {
  ScriptCore* core = ScriptCoreAccess::Of(handler);
  if (core == nullptr) throw ScriptError(BadArgument(2, "Messenger.Subscribe", "function expected, got nil"));
  auto call = [handler](const std::string& payload) { handler.Call(payload); };
  Subscription subscription = owner ? messenger.Subscribe<std::string>(channel, *owner, std::move(call))
                                    : messenger.Subscribe<std::string>(channel, std::move(call));
  auto& kept = core->subscriptions;
  kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Subscription& s) { return !s.IsActive(); }), kept.end());
  kept.push_back(subscription);
  return subscription;
}

/// `services:Resolve(name)` or `services:Resolve(Class)`: the service as its bound class, nil when none.
int ResolveFromScript(lua_State* L) {
  const ServiceContainer* services = ReadSelf<ServiceContainer>(L, "ServiceContainer.Resolve");
  const ScriptRegistry& registry = *CoreOf(L)->registry;
  if (lua_type(L, 2) == LUA_TSTRING) {
    const std::string name = ScriptTraits<std::string>::Read(L, 2);
    for (const auto& cls : registry.classes())
      if (cls->resolve(L, *services, &name)) return 1;
  } else if (lua_type(L, 2) == LUA_TTABLE && lua_rawgetp(L, 2, &kClassMarker) == LUA_TLIGHTUSERDATA) {
    const auto* cls = static_cast<const ScriptClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (cls->resolve(L, *services, nullptr)) return 1;
  } else {
    throw ScriptError(BadArgument(1, "ServiceContainer.Resolve",
                                  ("a name or a bound class expected, got " + TypeNameAt(L, 2)).c_str()));
  }
  lua_pushnil(L);
  return 1;
}

void BindFramework(ScriptRegistry& registry) {
  // The root of every engine object; its name is read-only here, as a scene object renames itself its own way.
  registry.Class<Object>("Object")
      .Property("name", [](const Object& object) { return object.name(); })
      .Method("GetInstanceID", &Object::GetInstanceID);
  registry.Class<Subscription>("Subscription")
      .Method("Dispose", &Subscription::Dispose)
      .Method("IsActive", &Subscription::IsActive);
  registry.Class<Messenger>("Messenger")
      .StaticProperty("Default", [] { return &Messenger::Default(); })
      .Method("Subscribe", &SubscribeFromScript)
      .Method("Publish",
              [](Messenger& messenger, const std::string& channel, std::optional<std::string> payload) {
                if (payload)
                  messenger.Publish(channel, *payload);
                else
                  messenger.Publish(channel);
              })
      .Method("Count", &Messenger::Count);
  registry.Class<ServiceContainer>("ServiceContainer")
      .Method("Resolve", ScriptStackFunction{ResolveFromScript})
      .Method("IsRegistered",
              [](const ServiceContainer& services, const std::string& name) { return services.IsRegistered(name); });
}

}  // namespace

void BindPlatformTypes(ScriptRegistry& registry) {
  BindVectors(registry);
  BindFramework(registry);
}

}  // namespace Vantor::platform::script_detail
