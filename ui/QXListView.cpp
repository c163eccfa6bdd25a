/*
 * Shows a number of cells made from a template and hands each to a renderer callback with its
 * index. In infinite mode mInfinite supplies and recycles the cells, while this class keeps the
 * selection by data index and renders on reposition. Otherwise UpdateRender hides the listed cells
 * and RenderItem reuses, adopts or creates one per index, with cellList_ as the shared record.
 * Cells may sit inside holder objects named kCellParent, which is why lookups go through CellOf.
 * The renderer has to be set before UpdateRender for the cells to be filled.
 */
#include "ui/QXListView.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/Listener.h"
#include "platform/physics/Raycast.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Toggle.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Null for a null transform as well as for one that is not a rect transform.
pf::RectTransform* RectOf(pf::Transform* t) { return dynamic_cast<pf::RectTransform*>(t); }

// One cell that moves while a removed cell's place closes.
struct MovingCell {
  // The cell's place in cellList_ after the removal, which is the index the animation handler
  // receives.
  int32_t index = 0;
  // The object the cell has to return to; its parent link is lost while it is outside.
  pf::Ref<pf::SceneObject> parent;
  pf::Ref<pf::SceneObject> cell;
  pf::Vector3 prevLocalPosition;
};

}  // namespace

void QXListView::Register() { pf::ComponentRegistry::Register<QXListView>(kTypeName); }

void QXListView::Serialize(pf::FieldSet& fields) {
  fields.Field("useContentMode", useContentMode);
  fields.Field("parentGo", parentGo);
  fields.Field("cellGoTemp", cellGoTemp);
  fields.Field("num", num_);
  fields.Field("isRevers", isRevers);
  fields.Field("selectGroup", selectGroup);
  fields.Field("isRadiosList", isRadiosList);
  fields.Field("animationMode", animationMode);
  fields.Field("createBlankItemParent", createBlankItemParent);
}

void QXListView::Awake() {
  if (!parentGo) parentGo = pf::Ref<pf::SceneObject>(&sceneObject());
  if (cellGoTemp) cellGoTemp->SetActive(false);
  // The removal animation needs holders: the layout moves them while the cells inside stay where
  // they were.
  if (animationMode) createBlankItemParent = true;
}

void QXListView::Start() {
  // The table's hooks are installed only in infinite mode; a plain list creates its cells in
  // UpdateRender.
  if (!isInfinite || !mInfinite) return;
  mInfinite->onGetItemComponent = [this](pf::SceneObject* cell) {
    mListItem_.emplace_back(cell);
    // A cell without a button still adds an empty entry, so both lists keep matching indexes.
    mSelectBtn_.emplace_back(cell != nullptr ? cell->GetComponent<SelectBtn>() : nullptr);
  };
  // The same cell object comes back for different rows, so its listener, index and selected state
  // are all set again before the renderer fills it.
  mInfinite->onReposition = [this](pf::SceneObject* cell, int32_t dataIndex, int32_t) {
    if (isRadiosList && cell != nullptr)
      if (auto* button = cell->GetComponent<SelectBtn>()) {
        button->SetValueChangeListener([this](bool isChange, int32_t index) { OnBtnsValueChanges(isChange, index); });
        button->curIndex = dataIndex;
        button->set_IsSelect(IsSelectedInInfinite(dataIndex));
      }
    if (luaRenderer_) luaRenderer_(dataIndex, cell);
  };
}

void QXListView::set_Num(int32_t num) {
  // A plain list only stores the number here; its cells change at the next UpdateRender.
  num_ = num;
  if (mInfinite) mInfinite->set_TableDataCount(num);
}

bool QXListView::IsSelectedInInfinite(int32_t index) const {
  // Looks up with find because operator[] would add an entry for an unknown row; such a row counts
  // as unselected.
  auto found = infiSelect_.find(index);
  return found != infiSelect_.end() && found->second;
}

// Keeps one row selected. The marks are held by data index, so rows scrolled out of view are
// covered too and take their state from the map when a cell is placed on them; the buttons in hand
// are switched off directly unless they show the chosen row.
void QXListView::OnBtnsValueChanges(bool isChange, int32_t index) {
  (void)isChange;
  for (auto& [at, selected] : infiSelect_)
    if (at < num_) selected = false;
  infiSelect_[index] = true;
  for (const pf::Ref<SelectBtn>& button : mSelectBtn_)
    if (button && button->curIndex != index) button->set_IsSelect(false);
}

void QXListView::OnDestroy() {
  luaRenderer_ = nullptr;
  luaDelegate_ = nullptr;
}

void QXListView::SetRenderer(Renderer renderer, bool revers) {
  luaRenderer_ = std::move(renderer);
  isRevers = revers;
}

void QXListView::SetTargetClickIndex(int32_t index) {
  // A negative index leaves the earlier choice in place; ClickFirstCell acts on it during
  // UpdateRender.
  if (index >= 0) firstClickIndex_ = index;
}

pf::Transform* QXListView::Container() const { return parentGo ? &parentGo->transform() : nullptr; }

// Accepts either a holder or a bare cell, since cellList_ stores the cells while the container's
// children may be holders. A holder that does not have exactly one child is returned as it is.
pf::SceneObject* QXListView::CellOf(pf::SceneObject* entry) const {
  if (entry == nullptr) return nullptr;
  if (createBlankItemParent && entry->name() == kCellParent && entry->transform().childCount() == 1)
    return &entry->transform().GetChild(0)->sceneObject();
  return entry;
}

pf::SceneObject* QXListView::GetCell(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= cellList_.size()) return nullptr;
  return cellList_[static_cast<size_t>(index)].get();
}

pf::SceneObject* QXListView::CreateNewItem() {
  if (!cellGoTemp) return nullptr;
  pf::SceneObject* copy = pf::Instantiate(*cellGoTemp);
  if (copy == nullptr) return nullptr;
  // Awake switched the template off, so the copy is switched on explicitly. It has no place in the
  // list until AddCellItem is called.
  copy->SetActive(true);
  if (copy->GetComponent<pf::BoxCollider>() != nullptr)
    if (auto* button = copy->GetComponent<pf::Button>())
      button->onClick().AddListener(pf::Listener<void()>(pf::ListenerKey(this, "QXListView.OnItemClick"), [] {}));
  return copy;
}

void QXListView::AddCellItem(int32_t index, pf::SceneObject* cell) {
  pf::Transform* container = Container();
  if (cell == nullptr || container == nullptr) return;
  if (createBlankItemParent) {
    // The holder gets a rect transform only when the cell has one, and then takes the cell's size,
    // so the layout gives it the same room as the cell.
    pf::SceneObject* holder = RectOf(&cell->transform()) != nullptr ? pf::SceneObject::CreateWithRect(kCellParent)
                                                                    : pf::SceneObject::Create(kCellParent);
    holder->transform().SetParent(container, false);
    holder->transform().set_localScale(pf::Vector3::one());
    if (pf::RectTransform* rect = RectOf(&cell->transform()))
      if (pf::RectTransform* made = RectOf(&holder->transform())) made->set_sizeDelta(rect->rect().size());
    cell->transform().SetParent(&holder->transform(), false);
  } else {
    cell->transform().SetParent(container, false);
  }
  // Done after parenting, so the cell ends with the template's local scale under either kind of
  // parent.
  if (cellGoTemp) cell->transform().set_localScale(cellGoTemp->transform().localScale());
  // Clamped to the list: a negative index inserts at the front, and index 9 in a list of 4 appends
  // at 4.
  const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), cellList_.size());
  cellList_.insert(cellList_.begin() + static_cast<std::ptrdiff_t>(at), pf::Ref<pf::SceneObject>(cell));
}

// Finds the cell for an index in three steps: a listed cell is reused, an index past the
// container's children gets a new copy, and otherwise the child already at that place is adopted.
// Adoption needs the template's exact name and must not take the template itself, which may lie in
// the same container.
pf::SceneObject* QXListView::RenderItem(int32_t index) {
  pf::Transform* container = Container();
  pf::SceneObject* cell = nullptr;
  if (index >= 0 && static_cast<size_t>(index) < cellList_.size()) {
    cell = CellOf(cellList_[static_cast<size_t>(index)].get());
    if (cell != nullptr) cell->SetActive(true);
  } else if (container == nullptr || index >= container->childCount()) {
    cell = CreateNewItem();
    AddCellItem(index, cell);
  } else {
    pf::SceneObject* child = CellOf(&container->GetChild(index)->sceneObject());
    if (child == nullptr || !cellGoTemp || child->name() != cellGoTemp->name() || child == cellGoTemp.get())
      child = CreateNewItem();
    cell = child;
    if (cell != nullptr) cell->SetActive(true);
    AddCellItem(index, cell);
    if (isRadiosList && selectGroup && cell != nullptr)
      if (auto* button = cell->GetComponent<SelectBtn>()) selectGroup->AddSeletBtnToGroup(index, button);
  }
  // Each cell moves to the front as it is rendered, so indexes 0, 1, 2 end in the order 2, 1, 0.
  // Where there is a holder, the holder moves, as it is the container's direct child.
  if (isRevers && cell != nullptr) {
    pf::Transform& placed = cell->transform().parent() != nullptr && createBlankItemParent &&
                                    cell->transform().parent()->sceneObject().name() == kCellParent
                                ? *cell->transform().parent()
                                : cell->transform();
    placed.SetAsFirstSibling();
  }
  return cell;
}

void QXListView::UpdateRender(std::function<void()> callBack) {
  renderFinishCallBack_ = std::move(callBack);
  if (isInfinite && mInfinite) {
    // An earlier selection does not survive: the marks are rebuilt for the current count and row 0
    // is selected.
    infiSelect_.clear();
    for (int32_t i = 0; i < num_; ++i) infiSelect_[i] = false;
    infiSelect_[0] = true;
    // Setting the count refreshes the table once, with the selection already marked.
    mInfinite->set_TableDataCount(num_);
    ForceRebuildLayoutImmediate();
    if (renderFinishCallBack_) renderFinishCallBack_();
    return;
  }
  // Returns without running the callback, and leaves the listed cells as they are.
  if (!cellGoTemp && num_ == 0) return;
  // Hides everything first, and RenderItem then shows what is needed: going from 5 to 3 leaves
  // cells 3 and 4 hidden but listed, ready for a later larger count.
  for (const pf::Ref<pf::SceneObject>& entry : cellList_)
    if (pf::SceneObject* cell = CellOf(entry.get())) cell->SetActive(false);
  for (int32_t i = 0; i < num_; ++i) {
    pf::SceneObject* cell = RenderItem(i);
    if (luaRenderer_) luaRenderer_(i, cell);
  }
  ClickFirstCell();
  if (isRadiosList && selectGroup) selectGroup->SelectItemByIndex(0);
  // The layout is settled before the finish callback runs, so the callback can read final
  // positions.
  ForceRebuildLayoutImmediate();
  if (renderFinishCallBack_) renderFinishCallBack_();
}

void QXListView::ClickFirstCell() {
  pf::Transform* container = Container();
  // The index counts the container's children, not cellList_; a negative or too large one clicks
  // nothing.
  if (container == nullptr || firstClickIndex_ < 0 || firstClickIndex_ > container->childCount() - 1) return;
  pf::SceneObject& child = container->GetChild(firstClickIndex_)->sceneObject();
  if (luaDelegate_) luaDelegate_(firstClickIndex_, &child);
  auto* toggle = child.GetComponent<pf::Toggle>();
  // A child without a toggle is given one, so the chosen entry can be marked as on.
  if (toggle == nullptr) toggle = child.AddComponent<pf::Toggle>();
  toggle->set_isOn(true);
}

void QXListView::InsertAt(int32_t index) {
  if (!cellGoTemp) return;
  pf::SceneObject* cell = CreateNewItem();
  AddCellItem(index, cell);
  // The count grows before the renderer runs, so the renderer sees the new number. Only the new
  // cell is rendered; those after it are not called again.
  set_Num(num_ + 1);
  if (luaRenderer_) luaRenderer_(index, cell);
}

// Takes the cell off the list and hides it without destroying it. num_ stays unchanged, unlike in
// RemoveAt, and Reload depends on that.
void QXListView::Remove(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= cellList_.size()) return;
  pf::SceneObject* cell = CellOf(cellList_[static_cast<size_t>(index)].get());
  cellList_.erase(cellList_.begin() + index);
  if (cell == nullptr) return;
  cell->SetActive(false);
  // The holder is hidden with its cell, so that no empty holder stays active in the container.
  if (createBlankItemParent && cell->transform().parent() != nullptr &&
      cell->transform().parent()->sceneObject().name() == kCellParent)
    cell->transform().parent()->sceneObject().SetActive(false);
}

// Works from the end, so no remaining entry shifts. Remove erases the entry even when its cell is
// gone, which guarantees that the loop ends.
void QXListView::RemoveAll() {
  while (!cellList_.empty()) Remove(static_cast<int32_t>(cellList_.size()) - 1);
}

// Removes one cell, lowers the count and, in animation mode, lets the handler slide the later
// cells into the gap. Removing the last cell leaves nothing to slide, so it returns before that
// step.
void QXListView::RemoveAt(int32_t index) {
  pf::Transform* container = Container();
  if (index < 0 || container == nullptr || static_cast<size_t>(index) >= cellList_.size()) return;
  pf::SceneObject* cell = CellOf(cellList_[static_cast<size_t>(index)].get());
  cellList_.erase(cellList_.begin() + index);
  --num_;
  if (cell != nullptr && cellGoTemp) {
    const std::string& base = cellGoTemp->name();
    // Hides only names that extend the template's: for a template "Row", "Row_1" is hidden, while
    // "Row" and "Cell" are not.
    if (cell->name() != base && cell->name().rfind(base, 0) == 0) {
      cell->SetActive(false);
      if (createBlankItemParent && cell->transform().parent() != nullptr &&
          cell->transform().parent()->sceneObject().name() == kCellParent)
        cell->transform().parent()->sceneObject().SetActive(false);
    }
  }
  if (!createBlankItemParent || !animationMode || static_cast<size_t>(index) >= cellList_.size() || !luaAnimationEvent_)
    return;
  // The cells after the gap step out of their parents, the parents close up, and the cells go back keeping
  // where they stand on screen, for the handler to slide them into their new place.
  pf::Transform* outside = container->parent();
  std::vector<MovingCell> moving;
  for (size_t i = static_cast<size_t>(index); i < cellList_.size(); ++i) {
    pf::SceneObject* moved = CellOf(cellList_[i].get());
    if (moved == nullptr || moved->transform().parent() == nullptr) continue;
    MovingCell record;
    record.index = static_cast<int32_t>(i);
    record.cell = pf::Ref<pf::SceneObject>(moved);
    // Has to be read before the cell is moved outside on the next lines.
    record.parent = pf::Ref<pf::SceneObject>(&moved->transform().parent()->sceneObject());
    record.prevLocalPosition = moved->transform().localPosition();
    moved->transform().SetParent(outside, true);
    moving.push_back(std::move(record));
  }
  // Must run while the cells are outside: the holders take their new places and the cells do not
  // follow. After removing index 1 of 4, the handler is called for indexes 1 and 2, formerly 2 and
  // 3.
  ForceRebuildLayoutImmediate();
  for (const MovingCell& record : moving) {
    // Tested again on each turn, because the handler runs between turns and could destroy an
    // object.
    if (!record.cell || !record.parent) continue;
    record.cell->transform().SetParent(&record.parent->transform(), true);
    luaAnimationEvent_(AnimationHide, record.index, &record.cell->transform());
  }
}

void QXListView::Reload(std::function<void()> callBack) {
  if (!luaRenderer_ || Container() == nullptr) return;
  // RemoveAll leaves num_ alone, so UpdateRender draws the same number again. Without a renderer
  // or container nothing happens, and the callback is not run.
  RemoveAll();
  UpdateRender(std::move(callBack));
}

void QXListView::Foreach() {
  if (!luaRenderer_) return;
  // Covers every listed cell, including those hidden after the count shrank, and creates none.
  for (size_t i = 0; i < cellList_.size(); ++i) luaRenderer_(static_cast<int32_t>(i), CellOf(cellList_[i].get()));
}

void QXListView::AddItemRender(Renderer renderer) {
  // The list's size is one past its last entry, so RenderItem adopts or creates a cell instead of
  // reusing a listed one. The renderer passed in serves this cell only and is not stored; num_
  // does not change.
  const auto index = static_cast<int32_t>(cellList_.size());
  pf::SceneObject* cell = RenderItem(index);
  if (renderer) renderer(index, cell);
}

void QXListView::ForceRebuildLayoutImmediate() {
  // The container goes first, as this object's own layout may depend on its size. When both are
  // the same rect, it is rebuilt once.
  if (pf::Transform* container = Container()) pf::LayoutGroup::ForceRebuildLayoutImmediate(RectOf(container));
  if (RectOf(&transform()) != RectOf(Container())) pf::LayoutGroup::ForceRebuildLayoutImmediate(RectOf(&transform()));
}

void QXListView::SetChildrenUniform() {
  auto* group = sceneObject().GetComponent<pf::HorizontalLayoutGroup>();
  pf::RectTransform* own = RectOf(&transform());
  if (cellList_.empty() || group == nullptr || own == nullptr) return;
  float widths = 0.0f;
  for (const pf::Ref<pf::SceneObject>& entry : cellList_)
    if (entry)
      if (pf::RectTransform* rect = RectOf(&entry->transform())) widths += rect->rect().width;
  // The free width is split into one share more than there are entries: 500 wide with four cells
  // of 80 gives (500 - 320) / 5 = 36. Cells wider in total than the view make the spacing
  // negative.
  group->spacing = (own->rect().width - widths) / static_cast<float>(cellList_.size() + 1);
}

void QXListView::OnClick(pf::SceneObject* cell, int32_t index) {
  if (luaDelegate_) luaDelegate_(index, cell);
}

}  // namespace Vantor
