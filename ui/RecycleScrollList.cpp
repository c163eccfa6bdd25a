/*
 * Feeds a recycling scroller with rows described by callbacks that the owner sets. Attach makes
 * the list the scroller's delegate; from then on the scroller asks it for the row count, a row's
 * length and a view, and GetCellView fills that view and draws it through onRefreshCellView. The
 * refresh, jump and lookup calls go on to the scroller, and without one they do nothing or give
 * null.
 */
#include "ui/RecycleScrollList.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"

namespace Vantor {

namespace pf = platform;

void RecycleScrollCellView::Register() {
  pf::ComponentRegistry::Register<RecycleScrollCellView>(kTypeName);
}

void RecycleScrollCellView::RefreshCellView() {
  if (onRefreshCellView) onRefreshCellView(rectTransform(), dataIndex, cellIndex);
}

void RecycleScrollList::Register() { pf::ComponentRegistry::Register<RecycleScrollList>(kTypeName); }

void RecycleScrollList::Serialize(pf::FieldSet& fields) {
  fields.Field("scroller", scroller);
  fields.Field("cellViewPrefabs", cellViewPrefabs);
}

void RecycleScrollList::Awake() { Attach(); }
void RecycleScrollList::Start() { Attach(); }

// Runs from both Awake and Start. The delegate and the callback are assigned, not added, so a
// second run doubles nothing, and it picks up a scroller or templates set in between.
void RecycleScrollList::Attach() {
  if (!scroller) scroller = pf::Ref<pf::RecyclingScroller>(sceneObject().GetComponent<pf::RecyclingScroller>());
  if (scroller) {
    scroller->delegate = this;
    scroller->cellViewInstantiated = [this](pf::RecyclingCellView* view) { CellViewInstantiated(view); };
  }
  for (auto& prefab : cellViewPrefabs)
    if (prefab) prefab->sceneObject().SetActive(false);
}

float RecycleScrollList::DefaultGetCellViewSize(int32_t dataIndex) {
  RecycleScrollCellView* prefab = GetCellViewPrefab(dataIndex);
  pf::RectTransform* rect = prefab ? prefab->rectTransform() : nullptr;
  if (rect == nullptr) {
    pf::Log::Error("DefaultGetCellViewSize get cellView null!!!");
    return kDefaultCellSize;
  }
  // The length is taken along the scroll axis: a template 300 wide and 80 high gives 80 in a
  // vertical list and 300 in a horizontal one. Without a scroller the height is used.
  const bool horizontal = scroller && !scroller->vertical();
  return horizontal ? rect->rect().width : rect->rect().height;
}

RecycleScrollCellView* RecycleScrollList::GetCellViewPrefab(int32_t dataIndex) {
  // A chooser, when set, has the last word: even a null from it is returned, and the first
  // template is not tried instead.
  if (getCellPrefabFunc) return getCellPrefabFunc(cellViewPrefabs, dataIndex);
  return cellViewPrefabs.empty() ? nullptr : cellViewPrefabs.front().get();
}

void RecycleScrollList::CellViewInstantiated(pf::RecyclingCellView* cellView) {
  if (onInitCell && cellView != nullptr) onInitCell(cellView->rectTransform());
}

int32_t RecycleScrollList::GetNumberOfCells(pf::RecyclingScroller&) {
  return getNumberOfCellsFunc ? getNumberOfCellsFunc() : 0;
}

float RecycleScrollList::GetCellViewSize(pf::RecyclingScroller&, int32_t dataIndex) {
  return getCellViewSizeFunc ? getCellViewSizeFunc(dataIndex) : DefaultGetCellViewSize(dataIndex);
}

pf::RecyclingCellView* RecycleScrollList::GetCellView(pf::RecyclingScroller& from, int32_t dataIndex,
                                                      int32_t cellIndex) {
  // A view of another type fails the cast and gives null, just as a missing view does.
  auto* view = dynamic_cast<RecycleScrollCellView*>(from.GetCellView(GetCellViewPrefab(dataIndex)));
  if (view == nullptr) return nullptr;
  view->sceneObject().SetActive(true);
  view->sceneObject().set_name("Cell " + std::to_string(dataIndex));
  // RefreshCellView reads these three fields, so they are set before the draw. The view holds its
  // own copy of the handler: one assigned to the list later reaches this view the next time
  // GetCellView hands it out.
  view->onRefreshCellView = onRefreshCellView;
  view->dataIndex = dataIndex;
  view->cellIndex = cellIndex;
  view->RefreshCellView();
  return view;
}

void RecycleScrollList::Refresh(float scrollPositionFactor) {
  if (scroller) scroller->ReloadData(scrollPositionFactor);
}

void RecycleScrollList::RefreshNoMove() {
  if (scroller) scroller->ReloadDataInPlace();
}

void RecycleScrollList::RefreshActiveCellViews() {
  if (scroller) scroller->RefreshActiveCellViews();
}

RecycleScrollCellView* RecycleScrollList::GetActiveCellByIndex(int32_t dataIndex) const {
  return scroller ? dynamic_cast<RecycleScrollCellView*>(scroller->GetCellViewAtDataIndex(dataIndex)) : nullptr;
}

void RecycleScrollList::SetVerticalScroll(bool enable) {
  if (pf::ScrollRect* scroll = scroller ? scroller->scrollRect() : nullptr) scroll->vertical = enable;
}

void RecycleScrollList::SetHorizontalScroll(bool enable) {
  if (pf::ScrollRect* scroll = scroller ? scroller->scrollRect() : nullptr) scroll->horizontal = enable;
}

void RecycleScrollList::JumpToIndex(int32_t index) {
  if (scroller) scroller->JumpToDataIndex(index, 0.0f, 0.0f, true);
}

void RecycleScrollList::ScrollToIndex(int32_t index, float tweenTime, pf::Ease tweenType) {
  if (scroller) scroller->JumpToDataIndex(index, 0.0f, 0.0f, true, tweenType, tweenTime);
}

}  // namespace Vantor
