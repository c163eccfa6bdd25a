#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RecyclingScroller.h"

namespace Vantor {

/// A cell view of the recycled list: drawing it tells `onRefreshCellView` its rectangle and indices.
class RecycleScrollCellView : public platform::RecyclingCellView {
 public:
  static constexpr const char* kTypeName = "RecycleScrollCellView";
  static void Register();
  std::function<void(platform::RectTransform*, int32_t dataIndex, int32_t cellIndex)> onRefreshCellView;
  void RefreshCellView() override;
};

/// A script-driven list of many rows on the recycling scroller of its object. The owner gives the row count,
/// and may give each row's length, each row's template and what to draw on a cell; the list answers the
/// scroller with views of its templates named "Cell " + data index.
class RecycleScrollList : public platform::Component, public platform::IRecyclingScrollerDelegate {
 public:
  static constexpr const char* kTypeName = "RecycleScrollList";
  static void Register();
  /// The length a row gets without a template to measure.
  static constexpr float kDefaultCellSize = 60.0f;

  platform::Ref<platform::RecyclingScroller> scroller;
  std::vector<platform::Ref<RecycleScrollCellView>> cellViewPrefabs;
  std::function<void(platform::RectTransform*, int32_t dataIndex, int32_t cellIndex)> onRefreshCellView;
  std::function<int32_t()> getNumberOfCellsFunc;
  std::function<void(platform::RectTransform*)> onInitCell;
  std::function<float(int32_t dataIndex)> getCellViewSizeFunc;
  std::function<RecycleScrollCellView*(const std::vector<platform::Ref<RecycleScrollCellView>>&, int32_t dataIndex)>
      getCellPrefabFunc;

  void SetNumberOfCellsFunc(std::function<int32_t()> func) { getNumberOfCellsFunc = std::move(func); }
  /// The template's length along the scroll axis; 60 with an error logged when there is no template.
  float DefaultGetCellViewSize(int32_t dataIndex);
  RecycleScrollCellView* GetCellViewPrefab(int32_t dataIndex);
  void CellViewInstantiated(platform::RecyclingCellView* cellView);

  void Refresh(float scrollPositionFactor = 0.0f);
  void RefreshNoMove();
  void RefreshActiveCellViews();
  RecycleScrollCellView* GetActiveCellByIndex(int32_t dataIndex) const;
  platform::RecyclingScroller* GetScroller() const { return scroller.get(); }
  void SetVerticalScroll(bool enable);
  void SetHorizontalScroll(bool enable);
  /// Puts row `index` at the view's start at once; `ScrollToIndex` moves there over `tweenTime`.
  void JumpToIndex(int32_t index);
  void ScrollToIndex(int32_t index, float tweenTime, platform::Ease tweenType);

  // The scroller's questions.
  int32_t GetNumberOfCells(platform::RecyclingScroller& scroller) override;
  float GetCellViewSize(platform::RecyclingScroller& scroller, int32_t dataIndex) override;
  platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int32_t dataIndex,
                                           int32_t cellIndex) override;

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Takes the scroller of the object when none is set and becomes its data source; hides the templates.
  void Attach();
};

/// The scripts' extension of the list ("RecycleScrollListExtent.SetRefreshCellView(list, function)"): the
/// function is called with the cell's script table when the cell has one, else its rectangle, then the data
/// and cell indices.
struct RecycleScrollListExtent {};

}  // namespace Vantor
