#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

/// The serialisable fields of a component, read from a template or written out for a copy.
/// A component lists them once in `Serialize(FieldSet&)`; the same list serves both directions:
///
///     void Serialize(FieldSet& f) override { f.Field("speed", speed); f.Field("target", target); }
///
/// Supported: bool, integers, enums (as numbers), float, double, std::string, Vector2/3/4, Vector2Int,
/// Color, Quaternion (as [x, y, z, w]), std::vector of these, Ref<T> to scene objects or components, and
/// nlohmann::json for a document kept as it stands (a timeline, say). `Records` reads and writes a list of
/// plain records that list their own fields.
/// In a template a reference is {"ref": "child/path"} (relative to the template's root, "" for the root)
/// with "component": "TypeName" for a component ("Transform" or "RectTransform" for the object's transform). A field missing from the document keeps its value;
/// a field of the wrong type is logged as an error and keeps its value.
class FieldSet {
 public:
  enum class Mode : int32_t { Read = 0, Write = 1 };
  using RefWriter = std::function<nlohmann::json(const Object* target)>;
  using RefReader = std::function<Object*(const nlohmann::json& ref)>;

  FieldSet(Mode mode, nlohmann::json& data, std::string context, RefReader reader = {}, RefWriter writer = {})
      : mode_(mode),
        data_(data),
        context_(std::move(context)),
        reader_(std::move(reader)),
        writer_(std::move(writer)) {}

  Mode mode() const { return mode_; }
  bool reading() const { return mode_ == Mode::Read; }
  /// Logs that a read field held `value`, past what the component takes, and now holds `limit`.
  void ReportClamped(std::string_view field, double value, double limit) const;

  template <typename T>
  void Field(std::string_view name, T& value) {
    std::string key(name);
    if (mode_ == Mode::Write) {
      data_[key] = ToJson(value);
      return;
    }
    if (!data_.is_object()) return;
    auto it = data_.find(key);
    if (it == data_.end()) return;
    try {
      FromJson(*it, value);
    } catch (const std::exception& error) {
      ReportError(key, error.what());
    }
  }

  /// A list of plain records as an array of objects: each record lists its fields in its own
  /// `Serialize(FieldSet&)`, and references inside resolve as this set's do. A document that is no array is
  /// logged and keeps the list.
  template <typename T>
  void Records(std::string_view name, std::vector<T>& items) {
    std::string key(name);
    if (mode_ == Mode::Write) {
      nlohmann::json out = nlohmann::json::array();
      for (T& item : items) {
        nlohmann::json one = nlohmann::json::object();
        FieldSet inner(mode_, one, context_, reader_, writer_);
        item.Serialize(inner);
        out.push_back(std::move(one));
      }
      data_[key] = std::move(out);
      return;
    }
    if (!data_.is_object()) return;
    auto it = data_.find(key);
    if (it == data_.end()) return;
    if (!it->is_array()) {
      ReportError(key, "an array");
      return;
    }
    std::vector<T> read(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
      FieldSet inner(mode_, (*it)[i], context_ + " " + key + "[" + std::to_string(i) + "]", reader_, writer_);
      read[i].Serialize(inner);
    }
    items = std::move(read);
  }

 private:
  template <typename T>
  struct IsVector : std::false_type {};
  template <typename T>
  struct IsVector<std::vector<T>> : std::true_type {};
  template <typename T>
  struct IsRef : std::false_type {};
  template <typename T>
  struct IsRef<Ref<T>> : std::true_type {};

  void ReportError(const std::string& field, const std::string& what) const;
  [[noreturn]] static void Fail(const char* expected);
  static float Number(const nlohmann::json& j) {
    if (!j.is_number()) Fail("a number");
    return j.get<float>();
  }
  static void ReadFloats(const nlohmann::json& j, float* out, size_t count) {
    if (!j.is_array() || j.size() != count) Fail("an array of numbers");
    for (size_t i = 0; i < count; ++i) out[i] = Number(j[i]);
  }
  nlohmann::json WriteRef(const Object* target) const;
  Object* ReadRef(const nlohmann::json& j) const;

  template <typename T>
  nlohmann::json ToJson(const T& v) const {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, nlohmann::json>) {
      return v;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(v);
    } else if constexpr (std::is_same_v<T, Vector2>) {
      return nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
      return nlohmann::json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Vector4>) {
      return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
      return nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Color>) {
      return nlohmann::json::array({v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (IsVector<T>::value) {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& item : v) out.push_back(ToJson(item));
      return out;
    } else if constexpr (IsRef<T>::value) {
      return WriteRef(v.get());
    } else {
      static_assert(sizeof(T) == 0, "unsupported field type");
    }
  }

  template <typename T>
  void FromJson(const nlohmann::json& j, T& v) const {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      v = j;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) Fail("true or false");
      v = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) Fail("a whole number");
      v = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) Fail("a number");
      v = j.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
      if (!j.is_number_integer()) Fail("a whole number");
      v = static_cast<T>(j.get<int64_t>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) Fail("a text");
      v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
      ReadFloats(j, &v.x, 2);
    } else if constexpr (std::is_same_v<T, Vector3>) {
      ReadFloats(j, &v.x, 3);
    } else if constexpr (std::is_same_v<T, Vector4>) {
      ReadFloats(j, &v.x, 4);
    } else if constexpr (std::is_same_v<T, Color>) {
      ReadFloats(j, &v.r, 4);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      ReadFloats(j, &v.x, 4);
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
      if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        Fail("two whole numbers");
      v = {j[0].get<int32_t>(), j[1].get<int32_t>()};
    } else if constexpr (IsVector<T>::value) {
      if (!j.is_array()) Fail("an array");
      T out;
      out.resize(j.size());
      for (size_t i = 0; i < j.size(); ++i) FromJson(j[i], out[i]);
      v = std::move(out);
    } else if constexpr (IsRef<T>::value) {
      using Target = std::remove_pointer_t<decltype(v.get())>;
      if (j.is_null()) {
        v = nullptr;
        return;
      }
      Object* object = ReadRef(j);
      Target* typed = dynamic_cast<Target*>(object);
      if (object != nullptr && typed == nullptr) Fail("a reference of the field's type");
      v = typed;
    } else {
      static_assert(sizeof(T) == 0, "unsupported field type");
    }
  }

  Mode mode_;
  nlohmann::json& data_;
  std::string context_;
  RefReader reader_;
  RefWriter writer_;
};

}  // namespace Vantor::platform
