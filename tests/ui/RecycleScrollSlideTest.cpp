// The slide of a recycled list when a row leaves: rows of 80 with 20 between (row k starts 100·k down the
// content) in a view 250 long.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/ScrollRect.h"
#include "support/SceneFixture.h"
#include "ui/RecycleScrollList.h"
#include "ui/RecycleScrollSlide.h"

namespace Vantor {
namespace {

namespace pf = platform;
using pf::SceneObject;

pf::RectTransform* RectOf(SceneObject* object) { return dynamic_cast<pf::RectTransform*>(&object->transform()); }

class RecycleScrollSlideTest : public pf::SceneTest {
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
    auto* scroll = view->AddComponent<pf::ScrollRect>();
    scroll->set_content(content_);
    scroll->horizontal = false;
    scroller_ = view->AddComponent<pf::RecyclingScroller>();
    scroller_->spacing = 20.0f;
    list_ = view->AddComponent<RecycleScrollList>();
    list_->SetNumberOfCellsFunc([this] { return rows_; });
    SceneObject* row = SceneObject::CreateWithRect("Row");
    RectOf(row)->set_sizeDelta({100.0f, 80.0f});
    list_->cellViewPrefabs.emplace_back(row->AddComponent<RecycleScrollCellView>());
    Step();
    list_->Refresh(0.0f);
  }

  // The row's place down the content (its start), or -1 when it has no view.
  float StartOf(int32_t row) const {
    pf::RecyclingCellView* view = scroller_->GetCellViewAtDataIndex(row);
    return view != nullptr ? -view->rectTransform()->anchoredPosition().y : -1.0f;
  }

  pf::RectTransform* content_ = nullptr;
  pf::RecyclingScroller* scroller_ = nullptr;
  RecycleScrollList* list_ = nullptr;
  int32_t rows_ = 10;
};

TEST_F(RecycleScrollSlideTest, TheRowsBelowTheGapGlideUpAndTheRowsAboveStay) {
  // Rows 0 to 2 in view; row 0 leaves.
  --rows_;
  RecycleScrollSlide* slide = RecycleScrollSlide::RemoveRow(*list_, 0);
  ASSERT_NE(slide, nullptr);
  EXPECT_TRUE(slide->sliding());
  // Each row starts where the row after it stood: old rows 1, 2 at 100, 200; the new row 2 (old row 3, out of
  // view before) one gap (80 + 20) below its place.
  EXPECT_FLOAT_EQ(StartOf(0), 100.0f);
  EXPECT_FLOAT_EQ(StartOf(1), 200.0f);
  EXPECT_FLOAT_EQ(StartOf(2), 300.0f);
  // A fifth of the way (0.05 s of 0.25): an ease-out has covered 1 - 0.8² = 0.36 of the 100.
  Step(0.05f);
  EXPECT_NEAR(StartOf(0), 64.0f, 1e-3f);
  EXPECT_NEAR(StartOf(2), 264.0f, 1e-3f);
  Step(0.2f);
  EXPECT_FLOAT_EQ(StartOf(0), 0.0f);
  EXPECT_FLOAT_EQ(StartOf(1), 100.0f);
  EXPECT_FALSE(slide->sliding());

  // The last row in view leaves: the rows above it stay, the row after it comes up from below the view.
  --rows_;
  RecycleScrollSlide::RemoveRow(*list_, 2);
  EXPECT_FLOAT_EQ(StartOf(0), 0.0f);
  EXPECT_FLOAT_EQ(StartOf(1), 100.0f);
  EXPECT_FLOAT_EQ(StartOf(2), 300.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(StartOf(2), 200.0f);
}

TEST_F(RecycleScrollSlideTest, AListAtItsEndKeepsItsRowsOnScreenWhereTheyStood) {
  // Scrolled to the end (980 - 250 = 730): rows 7 to 9 in view. Row 1 leaves: the list is 100 shorter, the
  // view moves up with it, and rows 6 to 8 (the old 7 to 9) stand on screen where they stood.
  scroller_->SetScrollPosition(730.0f);
  Step();
  --rows_;
  RecycleScrollSlide* slide = RecycleScrollSlide::RemoveRow(*list_, 1);
  EXPECT_FALSE(slide->sliding());
  EXPECT_FLOAT_EQ(scroller_->ScrollPosition(), 630.0f);
  EXPECT_FLOAT_EQ(StartOf(6), 600.0f);
  EXPECT_FLOAT_EQ(StartOf(8), 800.0f);
}

TEST_F(RecycleScrollSlideTest, ARowGivenBackMidWayStopsSliding) {
  --rows_;
  RecycleScrollSlide* slide = RecycleScrollSlide::RemoveRow(*list_, 0);
  Step(0.05f);
  // Scrolled on so that row 0 leaves the view: its view goes back, and the slide no longer moves it.
  scroller_->SetScrollPosition(150.0f);
  Step(0.0f);
  pf::RecyclingCellView* reused = scroller_->GetCellViewAtDataIndex(3);
  ASSERT_NE(reused, nullptr);
  const float placed = StartOf(3);
  EXPECT_FLOAT_EQ(placed, 300.0f);
  Step(0.2f);
  EXPECT_FLOAT_EQ(StartOf(3), 300.0f);
  EXPECT_FALSE(slide->sliding());
}

}  // namespace
}  // namespace Vantor
