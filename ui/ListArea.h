#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Lays out copies of an item template evenly along one axis of a rectangular area centred on its object:
/// `itemCount` copies named "<template>_1", "<template>_2", ... under the object, the n + 1 gaps between
/// them and the area's ends equal once `padding` (the share of the area left free) is taken off. The colours
/// and `showArea` only describe how a tool draws the area.
class ListAreaBase : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> listItemTemplate;
  platform::Vector2 itemSize{1.0f, 1.0f};
  int32_t itemCount = 3;
  bool horizontal = true;
  float padding = 0.1f;
  platform::Vector2 areaSize{10.0f, 5.0f};
  platform::Color areaColor{0.2f, 0.8f, 0.2f, 0.3f};
  platform::Color borderColor{0.0f, 1.0f, 0.0f, 1.0f};
  bool showArea = true;
  bool showItems = true;
  std::vector<platform::Ref<platform::SceneObject>> currentItems;
  /// Top-left, top-right, bottom-right, bottom-left, in world space.
  std::array<platform::Vector3, 4> areaCorners{};

  /// Clears, makes the items again, places them and works out the corners, in that order.
  void RefreshLayout();
  /// Destroys every item made (at once) and empties the list; also when the component is disabled.
  void ClearItems();
  /// With a template, a count above 0 and `showItems`: the copies, active, in order.
  void CreateItems();
  /// Item i (from 0) at (L - s n) / (n + 1) (i + 1) - L / 2 + (i + 0.5) s on the axis, 0 on the others, with L
  /// the area's length less the padding and s the item's length.
  void UpdateLayout();
  void UpdateAreaCorners();

  /// The item at `index`, or null.
  platform::SceneObject* GetItem(int32_t index) const;
  const std::vector<platform::Ref<platform::SceneObject>>& GetItems() const { return currentItems; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void OnDisable() override;
};

/// The list area as a component of its own.
class ListArea : public ListAreaBase {
 public:
  static constexpr const char* kTypeName = "ListArea";
  static void Register();
};

}  // namespace Vantor
