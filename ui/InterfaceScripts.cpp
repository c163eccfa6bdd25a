/*
 * Binds list, page, timer, tween and layout classes to the script registry. BindInterfaceScripts
 * is the entry point: it binds Transform and the single classes itself, then hands the registry to
 * BindLists and BindTextAndInputScripts. Callbacks run the other way: a script function is
 * captured by value in a lambda, which is stored in the list, page or tween that will call it.
 * Some cell callbacks go through CallWithCell, which reads the one piece of shared state here, the
 * static lookup set by SetListCellTableLookup.
 */
#include "ui/InterfaceScripts.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/Image.h"
#include "ui/DoBezierTween.h"
#include "ui/InterfaceUtils.h"
#include "ui/PageControl.h"
#include "ui/QXListView.h"
#include "ui/RecycleScrollList.h"
#include "ui/TimeText.h"

namespace Vantor {

namespace pf = platform;

namespace {

// One lookup for all lists, built on first use. It starts as an empty function, which tests false,
// so CallWithCell passes rectangles until a lookup is set.
std::function<std::optional<pf::ScriptTable>(pf::SceneObject&)>& CellTableLookup() {
  static std::function<std::optional<pf::ScriptTable>(pf::SceneObject&)> lookup;
  return lookup;
}

// A list's drawing of a cell for a script: the cell's own script table when it has one, else its rectangle.
void CallWithCell(const pf::ScriptFunction& function, pf::RectTransform* cell, int32_t dataIndex, int32_t cellIndex) {
  // Stays empty in three cases: a null cell, no lookup set, or a lookup that finds no table for
  // this cell. Each of them leads to the Transform call below, where a null cell stays null
  // through the cast.
  std::optional<pf::ScriptTable> table;
  if (cell != nullptr && CellTableLookup()) table = CellTableLookup()(cell->sceneObject());
  if (table)
    function.Call(*table, dataIndex, cellIndex);
  else
    function.Call(static_cast<pf::Transform*>(cell), dataIndex, cellIndex);
}

// Binds the scrolling lists and the page control. Cells are handed to scripts as Transform, the
// type BindInterfaceScripts binds, so the lambdas cast or convert a RectTransform or scene object
// to it first.
void BindLists(pf::ScriptRegistry& registry) {
  // ScrollSize and NumberOfCells are given a getter only, while ScrollPosition can also be set.
  registry.Class<pf::RecyclingScroller>("RecyclingScroller")
      .Base<pf::Component>()
      .Method("ReloadData", &pf::RecyclingScroller::ReloadData)
      .Method("RefreshActiveCellViews", &pf::RecyclingScroller::RefreshActiveCellViews)
      .Property("ScrollPosition", &pf::RecyclingScroller::ScrollPosition, &pf::RecyclingScroller::SetScrollPosition)
      .Property("ScrollSize", &pf::RecyclingScroller::ScrollSize)
      .Property("NumberOfCells", &pf::RecyclingScroller::NumberOfCells);

  registry.Class<RecycleScrollList>("RecycleScrollList")
      .Base<pf::Component>()
      .Method("SetNumberOfCellsFunc",
              [](RecycleScrollList& list, pf::ScriptFunction func) {
                // Nil from the script takes the count function away. It is passed on as an empty
                // std::function, because a lambda around nil would look like a function that is
                // set.
                if (func.IsNil()) {
                  list.SetNumberOfCellsFunc({});
                  return;
                }
                // The captured copy of the script function lives as long as the list keeps this
                // lambda. Each call runs the script and takes its result as an int32_t.
                list.SetNumberOfCellsFunc([func] { return func.Call<int32_t>().value; });
              })
      .Property(
          "getCellViewSizeFunc", [](const RecycleScrollList& list) { return static_cast<bool>(list.getCellViewSizeFunc); },
          [](RecycleScrollList& list, pf::ScriptFunction func) {
            // Assigning replaces the former function, and assigning nil just clears it. Reading
            // the property gives a script only true or false for whether one is set, not the
            // function itself; onInitCell and onRefreshCellView work the same way.
            list.getCellViewSizeFunc = {};
            if (!func.IsNil()) list.getCellViewSizeFunc = [func](int32_t dataIndex) { return func.Call<float>(dataIndex).value; };
          })
      .Property(
          "onInitCell", [](const RecycleScrollList& list) { return static_cast<bool>(list.onInitCell); },
          [](RecycleScrollList& list, pf::ScriptFunction func) {
            // The callback gets the cell's Transform and no index.
            list.onInitCell = {};
            if (!func.IsNil())
              list.onInitCell = [func](pf::RectTransform* cell) { func.Call(static_cast<pf::Transform*>(cell)); };
          })
      .Property(
          "onRefreshCellView", [](const RecycleScrollList& list) { return static_cast<bool>(list.onRefreshCellView); },
          [](RecycleScrollList& list, pf::ScriptFunction func) {
            list.onRefreshCellView = {};
            if (!func.IsNil())
              list.onRefreshCellView = [func](pf::RectTransform* cell, int32_t dataIndex, int32_t cellIndex) {
                // Set through this property, the script function gets the cell's Transform even if
                // the cell has a script table. SetRefreshCellView of RecycleScrollListExtent is
                // the way to get the table.
                func.Call(static_cast<pf::Transform*>(cell), dataIndex, cellIndex);
              };
          })
      .Method("Refresh", [](RecycleScrollList& list, std::optional<float> factor) { list.Refresh(factor.value_or(0.0f)); })
      .Method("RefreshNoMove", &RecycleScrollList::RefreshNoMove)
      .Method("RefreshActiveCellViews", &RecycleScrollList::RefreshActiveCellViews)
      .Method("GetActiveCellByIndex",
              [](const RecycleScrollList& list, int32_t dataIndex) -> pf::Transform* {
                // An index without an active cell gives the script null instead of a Transform, so
                // scripts must test the result.
                RecycleScrollCellView* view = list.GetActiveCellByIndex(dataIndex);
                return view ? &view->transform() : nullptr;
              })
      .Method("GetScroller", &RecycleScrollList::GetScroller)
      .Method("SetVerticalScroll", &RecycleScrollList::SetVerticalScroll)
      .Method("SetHorizontalScroll", &RecycleScrollList::SetHorizontalScroll)
      .Method("JumpToIndex", &RecycleScrollList::JumpToIndex)
      .Method("ScrollToIndex", [](RecycleScrollList& list, int32_t index, float tweenTime, std::optional<int32_t> tweenType) {
        // The tween type arrives as a plain number and is cast to Ease as it stands, so scripts
        // must pass Ease's own values. Left out, it becomes Linear.
        list.ScrollToIndex(index, tweenTime, static_cast<pf::Ease>(tweenType.value_or(static_cast<int32_t>(pf::Ease::Linear))));
      });

  // A static way to set the same onRefreshCellView field as the list's property, so whichever is
  // set last replaces the other. The difference is that the callback goes through CallWithCell.
  registry.Class<RecycleScrollListExtent>("RecycleScrollListExtent")
      .Static("SetRefreshCellView", [](RecycleScrollList* list, pf::ScriptFunction func) {
        // A null list is ignored, since the list comes in as an ordinary argument here.
        if (list == nullptr) return;
        list->onRefreshCellView = {};
        if (!func.IsNil())
          list->onRefreshCellView = [func](pf::RectTransform* cell, int32_t dataIndex, int32_t cellIndex) {
            CallWithCell(func, cell, dataIndex, cellIndex);
          };
      });

  registry.Class<PageControl>("PageControl")
      .Base<pf::Component>()
      .Method("GetScrollRectContent",
              [](const PageControl& page) -> pf::Transform* { return page.GetScrollRectContent(); })
      .Method("UpdatePage", &PageControl::UpdatePage)
      .Method("pageTo", &PageControl::pageTo)
      .Method("GetCurrentPageIndex", &PageControl::GetCurrentPageIndex)
      .Method("GetIndex", &PageControl::GetIndex)
      .Property("smooting", &PageControl::smooting)
      .Property("sensitivity", &PageControl::sensitivity)
      .Property(
          "OnPageChanged", [](const PageControl& page) { return static_cast<bool>(page.OnPageChanged); },
          [](PageControl& page, pf::ScriptFunction func) {
            // The same pattern as the list callbacks: cleared first, then set unless nil. The
            // script gets the new page index as its only argument.
            page.OnPageChanged = {};
            if (!func.IsNil()) page.OnPageChanged = [func](int32_t index) { func.Call(index); };
          });

  // Unlike RecycleScrollList, this view hands its callbacks a scene object, so the lambdas below
  // take the transform from it. Foreach and the other members bound by pointer get no such
  // conversion here.
  registry.Class<QXListView>("QXListView")
      .Base<pf::Component>()
      .Property("Num", &QXListView::Num, &QXListView::set_Num)
      .Method("SetRenderer",
              [](QXListView& view, pf::ScriptFunction func, std::optional<bool> revers) {
                view.SetRenderer(
                    [func](int32_t index, pf::SceneObject* cell) {
                      // The view has one index per cell, so it fills both index arguments: row 4
                      // calls the script with the cell, 4 and 4. The dynamic_cast gives null for a
                      // cell whose transform is not a RectTransform, and the script then gets null
                      // as its cell.
                      CallWithCell(func, cell ? dynamic_cast<pf::RectTransform*>(&cell->transform()) : nullptr, index, index);
                    },
                    revers.value_or(false));
              })
      .Method("SetDelegate",
              [](QXListView& view, pf::ScriptFunction func) {
                view.SetDelegate([func](int32_t index, pf::SceneObject* cell) {
                  // The same arguments as the renderer's, so one script function can serve both.
                  CallWithCell(func, cell ? dynamic_cast<pf::RectTransform*>(&cell->transform()) : nullptr, index, index);
                });
              })
      .Method("SetAnimationEvent",
              [](QXListView& view, pf::ScriptFunction func) {
                // The cell comes last here, after the type and index, and is passed as its
                // Transform without a table lookup. The type can be compared with AnimationShow
                // and AnimationHide, bound below.
                view.SetAnimationEvent(
                    [func](int32_t type, int32_t index, pf::Transform* cell) { func.Call(type, index, cell); });
              })
      .Method("SetTargetClickIndex", &QXListView::SetTargetClickIndex)
      .Method("GetCell",
              [](const QXListView& view, int32_t index) -> pf::Transform* {
                // Null when the view returns no cell for the index; the test keeps transform()
                // from being called on null.
                pf::SceneObject* cell = view.GetCell(index);
                return cell ? &cell->transform() : nullptr;
              })
      .Method("InsertAt", &QXListView::InsertAt)
      .Method("RemoveAt", &QXListView::RemoveAt)
      .Method("Remove", &QXListView::Remove)
      .Method("RemoveAll", &QXListView::RemoveAll)
      .Method("Reload",
              [](QXListView& view, std::optional<pf::ScriptFunction> done) {
                // The script may leave the callback out or pass nil; the view still gets a
                // function to call, which then does nothing. The argument is captured by value
                // because Reload may call it after this binding has returned.
                view.Reload([done] {
                  if (done && !done->IsNil()) done->Call();
                });
              })
      .Method("UpdateRender",
              [](QXListView& view, std::optional<pf::ScriptFunction> done) {
                // The callback is optional in the same way as for Reload.
                view.UpdateRender([done] {
                  if (done && !done->IsNil()) done->Call();
                });
              })
      .Method("Foreach", &QXListView::Foreach)
      .Method("SetChildrenUniform", &QXListView::SetChildrenUniform)
      .Method("ForceRebuildLayoutImmediate", &QXListView::ForceRebuildLayoutImmediate)
      .StaticProperty("AnimationShow", [] { return QXListView::AnimationShow; })
      .StaticProperty("AnimationHide", [] { return QXListView::AnimationHide; });
}

}  // namespace

// Replaces the lookup for all lists at once. Callbacks that are already bound follow it too,
// because CallWithCell asks for the lookup at each call; an empty function brings the rectangles
// back.
void SetListCellTableLookup(std::function<std::optional<pf::ScriptTable>(pf::SceneObject&)> lookup) {
  CellTableLookup() = std::move(lookup);
}

void BindInterfaceScripts(pf::ScriptRegistry& registry) {
  // Only Find and a position getter are bound, so scripts can read a position through this class
  // but not assign it here.
  registry.Class<pf::Transform>("Transform")
      .Method("Find", [](pf::Transform& t, const std::string& path) { return t.Find(path); })
      .Property("position", [](pf::Transform& t) { return t.position(); });
  // Bound only if the registry does not know Image yet, so a fuller binding made earlier is not
  // replaced. SetImageGray below takes this type as its argument.
  if (registry.Find(typeid(pf::Image)) == nullptr) registry.Class<pf::Image>("Image").Base<pf::Component>();

  // The layout constants are served by getters without setters, so a script reads the C++ values,
  // which stay defined in one place. They are meant for the layout argument of AutoLayout.
  registry.Class<InterfaceUtils>("InterfaceUtils")
      .StaticProperty("LAYOUT_LEFT_INSIDE", [] { return InterfaceUtils::LAYOUT_LEFT_INSIDE; })
      .StaticProperty("LAYOUT_RIGHT_INSIDE", [] { return InterfaceUtils::LAYOUT_RIGHT_INSIDE; })
      .StaticProperty("LAYOUT_TOP_INSIDE", [] { return InterfaceUtils::LAYOUT_TOP_INSIDE; })
      .StaticProperty("LAYOUT_BOTTOM_INSIDE", [] { return InterfaceUtils::LAYOUT_BOTTOM_INSIDE; })
      .StaticProperty("LAYOUT_CENTER_X", [] { return InterfaceUtils::LAYOUT_CENTER_X; })
      .StaticProperty("LAYOUT_CENTER_Y", [] { return InterfaceUtils::LAYOUT_CENTER_Y; })
      .StaticProperty("LAYOUT_LEFT_OUTSIDE", [] { return InterfaceUtils::LAYOUT_LEFT_OUTSIDE; })
      .StaticProperty("LAYOUT_RIGHT_OUTSIDE", [] { return InterfaceUtils::LAYOUT_RIGHT_OUTSIDE; })
      .StaticProperty("LAYOUT_TOP_OUTSIDE", [] { return InterfaceUtils::LAYOUT_TOP_OUTSIDE; })
      .StaticProperty("LAYOUT_BOTTOM_OUTSIDE", [] { return InterfaceUtils::LAYOUT_BOTTOM_OUTSIDE; })
      .Static("AutoLayout",
              [](pf::Transform* transform1, pf::Transform* transform2, int32_t layout, float offsetX, float offsetY) {
                // Forwards its arguments unchanged: scripts must pass both offsets, as neither is
                // optional here.
                InterfaceUtils::AutoLayout(transform1, transform2, layout, offsetX, offsetY);
              })
      .Static("UIAreaLimit", [](pf::Transform* target) { return InterfaceUtils::UIAreaLimit(target); })
      .Static("SetImageGray", [](pf::Image* image, bool enable) { InterfaceUtils::SetImageGray(image, enable); })
      .Static("SetAnchoredPosition",
              [](pf::Transform* transform, float x, float y) { InterfaceUtils::SetAnchoredPosition(transform, x, y); })
      .Static("SetRectTransformWidth",
              [](pf::Transform* rect, float width) { InterfaceUtils::SetRectTransformWidth(rect, width); })
      .Static("CloseAllEventCheck", &InterfaceUtils::CloseAllEventCheck)
      .Static("OpenAllEventCheck", &InterfaceUtils::OpenAllEventCheck)
      .Static("ClearCache", &InterfaceUtils::ClearCache);

  // The two properties go through the setters instead of the fields, so whatever set_TickInterval
  // and set_IgnoreSecWhileDay do also happens for scripts.
  registry.Class<TimeText>("TimeText")
      .Base<pf::Component>()
      .Method("SetTime", &TimeText::SetTime)
      .Method("SetFormatText", &TimeText::SetFormatText)
      .Method("SetText", &TimeText::SetText)
      .Property("TickInterval", &TimeText::TickInterval, &TimeText::set_TickInterval)
      .Property("IgnoreSecWhileDay", &TimeText::IgnoreSecWhileDay, &TimeText::set_IgnoreSecWhileDay);

  registry.Class<DoBezierTween>("DoBezierTween")
      .Base<pf::Component>()
      .Method("SetDestPosition", &DoBezierTween::SetDestPosition)
      .Method("SetSourceSceneObject", &DoBezierTween::SetSourceSceneObject)
      .Method("SetDestSceneObject", &DoBezierTween::SetDestSceneObject)
      .Method("Play", &DoBezierTween::Play)
      .Method("Reset", &DoBezierTween::Reset)
      .Method("CalcControlPos", &DoBezierTween::CalcControlPos)
      .Method("AddCompleteCallback",
              [](DoBezierTween& tween, pf::ScriptFunction action) {
                // The script function is held by the lambda for as long as the tween keeps the
                // callback, and it is called without arguments.
                tween.AddCompleteCallback([action] { action.Call(); });
              })
      .Property("moveTime", &DoBezierTween::moveTime)
      .Property("f_param1", &DoBezierTween::f_param1)
      .Property("f_param2", &DoBezierTween::f_param2)
      .Property("f_param3", &DoBezierTween::f_param3);

  // Both helpers add to the same registry, so this one call from the program covers the list, text
  // and input classes too.
  BindLists(registry);
  BindTextAndInputScripts(registry);
}

}  // namespace Vantor
