#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

/// A described object tree that copies are made from. The document is JSON:
///
///     {"name": "Piece", "tag": "Untagged", "layer": 0, "active": true,
///      "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],   // local; rotation in Euler degrees
///      "rect": {"anchorMin": [0.5, 0.5], "sizeDelta": [100, 100], ...},    // optional: a RectTransform
///      "components": [{"type": "Spinner", "enabled": true, "fields": {"speed": 90}}],
///      "children": [ ...objects of the same form... ]}
///
/// Component types come from the ComponentRegistry; fields are those the component declares in Serialize.
/// An unknown type or a malformed entry is logged as an error and skipped; the rest of the tree is built.
/// Objects nested deeper than kMaxDepth levels are skipped with one error (a document's text is also held
/// to the JSON module's nesting limit).
class Template : public Object {
 public:
  static constexpr int32_t kMaxDepth = 64;

  /// Parses a template document; logs an error and gives null for text that is not a JSON object.
  static std::unique_ptr<Template> Parse(std::string_view text, std::string name = "");
  static std::unique_ptr<Template> FromJson(nlohmann::json document, std::string name = "");

  const nlohmann::json& document() const { return document_; }

  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template() override;

  /// A copy named after the template with "(Clone)". Under a parent, its placement in the document is taken as
  /// local to the parent, or, with worldPositionStays, as the world placement.
  SceneObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
  SceneObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
  /// How many freed copies wait to be made again (copies that are plain trees, with no components but the
  /// transforms, are freed to the template's shelf when they still have the shape they were made with).
  size_t SpareCopies() const;

  /// Builds one object tree of the template form into a scene (or under a parent), without "(Clone)".
  /// The components wake only after the whole tree and its fields are in place.
  static SceneObject* Build(const nlohmann::json& object, Scene scene, Transform* parent, const std::string& context);

 private:
  friend SceneObject* Instantiate(const SceneObject&, Transform*, bool);
  friend SceneObject* Instantiate(const SceneObject&, Vector3, Quaternion, Transform*);
  Template() = default;
  static SceneObject* Copy(const SceneObject& original, Transform* parent, bool worldSpace, const Vector3* position,
                           const Quaternion* rotation);
  nlohmann::json document_;
  // The document read once into a tree of plain values, made at the first copy of a document that reads
  // without a fault (one with a fault is built from the text each time, so each copy reports it).
  struct Prepared;
  const Prepared* prepared() const;
  /// Puts a newly made component on the object, as AddComponent by type name does.
  static void AttachMade(SceneObject& object, std::unique_ptr<Component> component) {
    object.Attach(std::move(component), nullptr);
  }
  mutable std::unique_ptr<const Prepared> prepared_;
  mutable bool preparedTried_ = false;
  mutable std::string preparedFor_;
};

/// A deep copy of a live object with its components, their declared fields and its children, named with
/// "(Clone)". References inside the copied tree point to the copies; others stay as they were. Under a parent
/// the local placement is kept, or with instantiateInWorldSpace the world placement.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool instantiateInWorldSpace = false);
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
inline SceneObject* Instantiate(const Template& original, Transform* parent = nullptr,
                                bool worldPositionStays = false) {
  return original.Instantiate(parent, worldPositionStays);
}
/// Copies the component's object and gives the copy's matching component.
template <typename T>
T* Instantiate(const T& original, Transform* parent = nullptr,
               bool instantiateInWorldSpace = false) requires std::is_base_of_v<Component, T> {
  const SceneObject& object = original.sceneObject();
  size_t index = 0;
  while (index < object.componentCount() && object.componentAt(index) != &original) ++index;
  SceneObject* copy = Instantiate(object, parent, instantiateInWorldSpace);
  if (copy == nullptr || index >= copy->componentCount()) return nullptr;
  return dynamic_cast<T*>(copy->componentAt(index));
}

}  // namespace Vantor::platform
