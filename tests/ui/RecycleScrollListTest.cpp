// The recycled list: a few views over many rows, given back as rows leave the view and reused per template;
// reload at a factor and in place, jumps at once and over time. Rows are 80 long with 20 between them, so
// row k starts at 100·k and ten rows make 980; the view is 250 long, leaving 730 to scroll.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/ScrollRect.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/script/ScriptState.h"
#include "support/SceneFixture.h"
#include "ui/InterfaceScripts.h"
#include "ui/RecycleScrollList.h"

namespace Vantor {
namespace {

namespace pf = platform;
using pf::SceneObject;

pf::RectTransform* RectOf(SceneObject* object) { return dynamic_cast<pf::RectTransform*>(&object->transform()); }

class RecycleScrollListTest : public pf::SceneTest {
 protected:
  void SetUp() override {
    pf::SceneTest::SetUp();
    SceneObject* view = SceneObject::CreateWithRect("View");
    RectOf(view)->set_sizeDelta({100.0f, 250.0f});
    SceneObject* content = SceneObject::CreateWithRect("Content");
    content_ = RectOf(content);
    content_->SetParent(&view->transform(), false);
    content_->set_anchorMin({0.0f, 1.0f});
    content_->set_anchorMax({0.0f, 1.0f});
    content_->set_pivot({0.0f, 1.0f});
    content_->set_sizeDelta({100.0f, 0.0f});
    scroll_ = view->AddComponent<pf::ScrollRect>();
    scroll_->set_content(content_);
    scroll_->horizontal = false;
    scroller_ = view->AddComponent<pf::RecyclingScroller>();
    scroller_->spacing = 20.0f;
    list_ = view->AddComponent<RecycleScrollList>();
    list_->SetNumberOfCellsFunc([this] { return rows_; });
    list_->onInitCell = [this](pf::RectTransform*) { ++made_; };
    list_->onRefreshCellView = [this](pf::RectTransform* rect, int32_t dataIndex, int32_t cellIndex) {
      drawn_.emplace_back(rect->sceneObject().name(), dataIndex, cellIndex);
    };
  }

  RecycleScrollCellView* AddTemplate(const std::string& name, float width, float height) {
    SceneObject* object = SceneObject::CreateWithRect(name);
    RectOf(object)->set_sizeDelta({width, height});
    auto* view = object->AddComponent<RecycleScrollCellView>();
    list_->cellViewPrefabs.emplace_back(view);
    return view;
  }

  std::vector<int32_t> Shown() const {
    std::vector<int32_t> rows;
    for (const auto& view : scroller_->activeCellViews()) rows.push_back(view->dataIndex);
    return rows;
  }

  pf::RectTransform* content_ = nullptr;
  pf::ScrollRect* scroll_ = nullptr;
  pf::RecyclingScroller* scroller_ = nullptr;
  RecycleScrollList* list_ = nullptr;
  int32_t rows_ = 10;
  int32_t made_ = 0;
  std::vector<std::tuple<std::string, int32_t, int32_t>> drawn_;
};

TEST_F(RecycleScrollListTest, RowsInViewGetNamedViewsThatAreGivenBackAndReused) {
  RecycleScrollCellView* cell = AddTemplate("Row", 100.0f, 80.0f);
  Step();
  EXPECT_FALSE(cell->sceneObject().activeSelf()) << "templates are hidden";

  list_->Refresh(0.0f);
  EXPECT_FLOAT_EQ(980.0f, content_->rect().height);
  using Drawn = std::tuple<std::string, int32_t, int32_t>;
  // [0, 250] meets rows 0 (0–80), 1 (100–180) and 2 (200–280).
  EXPECT_EQ((std::vector<Drawn>{{"Cell 0", 0, 0}, {"Cell 1", 1, 1}, {"Cell 2", 2, 2}}), drawn_);
  EXPECT_EQ(3, made_);
  SceneObject* firstView = &scroller_->GetCellViewAtDataIndex(0)->sceneObject();
  EXPECT_FLOAT_EQ(-100.0f, RectOf(&scroller_->GetCellViewAtDataIndex(1)->sceneObject())->anchoredPosition().y);

  // 130 in: row 0 ended at 80 and leaves; row 3 (300–380) comes in on row 0's view, third on screen.
  drawn_.clear();
  scroller_->SetScrollPosition(130.0f);
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Shown());
  EXPECT_EQ((std::vector<Drawn>{{"Cell 3", 3, 2}}), drawn_);
  EXPECT_EQ(firstView, &scroller_->GetCellViewAtDataIndex(3)->sceneObject());
  EXPECT_EQ(3, made_) << "no view made for a row when one was given back";
  EXPECT_EQ(nullptr, list_->GetActiveCellByIndex(0));

  // The view resting in the gap after row 0 (85) does not keep row 0.
  scroller_->SetScrollPosition(85.0f);
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Shown());

  // A drag moves the content; the next frame follows it.
  scroll_->set_verticalNormalizedPosition(1.0f - 430.0f / 730.0f);
  Step();
  EXPECT_EQ((std::vector<int32_t>{4, 5, 6}), Shown());

  drawn_.clear();
  list_->RefreshActiveCellViews();
  EXPECT_EQ((std::vector<Drawn>{{"Cell 4", 4, 0}, {"Cell 5", 5, 1}, {"Cell 6", 6, 2}}), drawn_);
}

TEST_F(RecycleScrollListTest, ReloadAtAFactorInPlaceAndJumps) {
  AddTemplate("Row", 100.0f, 80.0f);
  Step();
  list_->Refresh(1.0f);
  EXPECT_FLOAT_EQ(730.0f, scroller_->ScrollPosition());
  EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), Shown());

  // Five rows make 480, so the view can go 230 in at most.
  rows_ = 5;
  list_->RefreshNoMove();
  EXPECT_FLOAT_EQ(230.0f, scroller_->ScrollPosition());
  EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), Shown());

  rows_ = 10;
  list_->Refresh(0.0f);
  // Row 5 starts at 500; the gap before it shows too.
  list_->JumpToIndex(5);
  EXPECT_FLOAT_EQ(480.0f, scroller_->ScrollPosition());
  list_->JumpToIndex(9);
  EXPECT_FLOAT_EQ(730.0f, scroller_->ScrollPosition()) << "no further than the end";
  list_->JumpToIndex(0);
  EXPECT_FLOAT_EQ(0.0f, scroller_->ScrollPosition());

  list_->ScrollToIndex(5, 0.5f, pf::Ease::Linear);
  Step(0.25f);
  EXPECT_NEAR(240.0f, scroller_->ScrollPosition(), 0.01f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(480.0f, scroller_->ScrollPosition());
  EXPECT_FALSE(scroller_->IsTweening());
  EXPECT_EQ((std::vector<int32_t>{5, 6, 7}), Shown()) << "row 4 ends where the view starts and is not in it";
}

TEST_F(RecycleScrollListTest, EachRowTakesItsTemplateAndViewsAreReusedOnlyForTheirOwn) {
  AddTemplate("A", 100.0f, 80.0f);
  AddTemplate("B", 100.0f, 80.0f);
  list_->getCellPrefabFunc = [](const std::vector<pf::Ref<RecycleScrollCellView>>& prefabs, int32_t dataIndex) {
    return prefabs[static_cast<size_t>(dataIndex % 2)].get();
  };
  Step();
  list_->Refresh(0.0f);
  EXPECT_EQ(3, made_);  // A, B, A
  scroller_->SetScrollPosition(130.0f);
  EXPECT_EQ(4, made_) << "row 3 wants a B; the A given back by row 0 does not serve";
  scroller_->SetScrollPosition(230.0f);
  EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), Shown());
  EXPECT_EQ(4, made_) << "row 4 takes the A of row 0";
}

TEST_F(RecycleScrollListTest, RowLengthsFromTheTemplateTheOwnerOrTheDefault) {
  pf::LogCapture log;
  EXPECT_FLOAT_EQ(60.0f, list_->DefaultGetCellViewSize(0));
  EXPECT_TRUE(log.Contains(pf::LogType::Error, "DefaultGetCellViewSize get cellView null!!!"));

  AddTemplate("Row", 40.0f, 80.0f);
  EXPECT_FLOAT_EQ(80.0f, list_->DefaultGetCellViewSize(0));
  scroller_->scrollDirection = pf::RecyclingScroller::ScrollDirection::Horizontal;
  EXPECT_FLOAT_EQ(40.0f, list_->DefaultGetCellViewSize(0));
  scroller_->scrollDirection = pf::RecyclingScroller::ScrollDirection::Vertical;

  // Rows of 30 + 20 between: 10·30 + 9·20 = 480.
  list_->getCellViewSizeFunc = [](int32_t) { return 30.0f; };
  Step();
  list_->Refresh(0.0f);
  EXPECT_FLOAT_EQ(480.0f, content_->rect().height);
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4}), Shown()) << "row 4 starts at 200, row 5 at 250";

  rows_ = 0;
  list_->SetNumberOfCellsFunc({});
  list_->Refresh(0.0f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(RecycleScrollListTest, AScriptDrawsTheRowsAndGetsTheCellsTableWhenItHasOne) {
  pf::ScriptRegistry registry;
  registry.Class<pf::Component>("Component").Base<pf::Object>();
  registry.Class<SceneObject>("GameObject").Base<pf::Object>();
  registry.Class<pf::Transform>("Transform").Base<pf::Component>();
  BindInterfaceScripts(registry);
  auto state = std::make_unique<pf::ScriptState>(pf::ScriptStateDef{&registry, nullptr});
  AddTemplate("Row", 100.0f, 80.0f);
  Step();
  list_->onInitCell = {};
  state->SetGlobal("list", static_cast<pf::Component*>(list_));
  // Cells named "Cell 1" carry a table of their own; the others are handed over as rectangles.
  SetListCellTableLookup([&state](SceneObject& cell) -> std::optional<pf::ScriptTable> {
    if (cell.name() != "Cell 1") return std::nullopt;
    pf::ScriptTable table = state->NewTable();
    table.Set("kind", std::string("table"));
    return table;
  });
  auto result = state->DoString(R"(
    drawn = {}
    list:SetNumberOfCellsFunc(function() return 4 end)
    list.getCellViewSizeFunc = function(dataIndex) return 100 end
    RecycleScrollListExtent.SetRefreshCellView(list, function(cell, dataIndex, cellIndex)
      local what = type(cell) == "table" and cell.kind or "rect"
      drawn[#drawn + 1] = what .. dataIndex .. cellIndex
    end)
    list:Refresh(0)
    list:JumpToIndex(3)
    return table.concat(drawn, " "), list:GetScroller().ScrollPosition
  )",
                                "list");
  SetListCellTableLookup({});
  ASSERT_TRUE(result) << result.error;
  // Four rows of 100 and three gaps of 20: 460, so the end is 210 in; [0, 250] shows rows 0–2, [210, 460]
  // rows 1–3 with row 3 new on the view row 0 gave back.
  EXPECT_EQ("rect00 table11 rect22 rect32", result.value.at(0).To<std::string>().value_or(""));
  EXPECT_FLOAT_EQ(210.0f, result.value.at(1).To<float>().value_or(-1.0f));
}

}  // namespace
}  // namespace Vantor
