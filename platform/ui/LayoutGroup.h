#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Vantor::platform {

/// The inner margins of a layout, in rectangle units.
struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

/// Lines up the active children of its rectangle one after the other, in sibling order, each at its own size,
/// `spacing` apart and inside `padding`; left to right (horizontal) or top to bottom (vertical). Across the
/// line and along it when the children leave room, `childAlignment` places them. Each child is anchored at the
/// rectangle's top-left corner. The layout is rebuilt at the end of a frame in which the children changed
/// (their number, activity or size), or at once by SetLayout.
class LayoutGroup : public Component {
 public:
  float spacing = 0.0f;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Places the children now.
  void SetLayout();
  /// Rebuilds the layout of `rect` at once when it carries a layout group.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);

  void Serialize(FieldSet& fields) override;

 protected:
  explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  void LateUpdate() override;

 private:
  bool horizontal_;
  std::vector<float> shape_;  // what the last layout saw: per child its activity and size
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "HorizontalLayoutGroup";
  HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "VerticalLayoutGroup";
  VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Vantor::platform
