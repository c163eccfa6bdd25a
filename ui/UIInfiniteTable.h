#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// A grid of recycled items on a scroll view (the ScrollRect of its object): `mColumns` items per line, lines
/// down (Vertical) or across (Horizontal), `mTopSpcaing` before the first line and `mAddLength` after the last.
/// Only the lines in view (and one more) have items; an item taken out of view is parked at (10000, 10000,
/// 10000) and used again. Each item made is a copy of `cellItem` under the content, told once through
/// `onGetItemComponent`; each placement on a data index through `onReposition(item, data index, child index)`.
class UIInfiniteTable : public platform::Component {
 public:
  static constexpr const char* kTypeName = "UIInfiniteTable";
  static void Register();
  enum class Layout : int32_t { Horizontal = 0, Vertical = 1 };
  static constexpr float kParked = 10000.0f;

  Layout mLayout = Layout::Vertical;
  int32_t mColumns = 1;
  platform::Vector2 mItemSize{100.0f, 100.0f};
  platform::Vector2 mSpcaing;
  float mTopSpcaing = 0.0f;
  float mAddLength = 0.0f;
  platform::Ref<platform::SceneObject> cellItem;
  std::function<void(platform::SceneObject*, int32_t dataIndex, int32_t childIndex)> onReposition;
  std::function<void(platform::SceneObject*)> onGetItemComponent;

  int32_t TableDataCount() const { return mTableDataCount_; }
  /// Resizes the content to the new count and places the items again.
  void set_TableDataCount(int32_t count);
  void RefreshData();

  // The geometry, for a table of these settings.
  int32_t Lines(int32_t count) const;
  /// The content's length along the scroll axis for `count` items.
  float ContentLength(int32_t count) const;
  /// The local position of data index `k` in the content.
  platform::Vector2 ItemPosition(int32_t k) const;
  /// The first line in view for the content's anchored position along the scroll axis.
  int32_t FirstVisibleLine(float anchoredPosition) const;

  const std::vector<platform::Ref<platform::SceneObject>>& items() const { return mItemList_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void LateUpdate() override;

 private:
  float Along(platform::Vector2 v) const { return mLayout == Layout::Vertical ? v.y : v.x; }
  float ContentScroll() const;
  int32_t VisibleLines() const;

  int32_t mTableDataCount_ = 0;
  int32_t mCurLineIndex_ = -1;
  std::vector<platform::Ref<platform::SceneObject>> mItemList_;
};

}  // namespace Vantor
