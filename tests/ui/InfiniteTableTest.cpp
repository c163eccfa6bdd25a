// The recycled grid of the list view's infinite mode: its geometry worked by hand, its items following the
// scroll position with the spare ones parked, and the list view drawing on it with one data index selected.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "support/SceneFixture.h"
#include "ui/QXListView.h"
#include "ui/SelectBtn.h"
#include "ui/UIInfiniteTable.h"

namespace Vantor {
namespace {

namespace pf = platform;
using pf::SceneObject;
using pf::Vector2;

// Calls the geometry methods directly, with no scroll view and no fixture. Sizes and gaps differ
// in x and y so that mixing up the axes would show.
TEST(InfiniteTableGeometryTest, LinesItemsAndTheFirstLineInView) {
  SceneObject* object = SceneObject::Create("Table");
  auto* table = object->AddComponent<UIInfiniteTable>();
  table->mColumns = 3;
  table->mItemSize = {100.0f, 80.0f};
  table->mSpcaing = {10.0f, 20.0f};
  table->mTopSpcaing = 30.0f;
  table->mAddLength = 40.0f;
  // 7 items in 3 lines: 80 x 3 + 20 x 2 = 280, and 30 + 40 around.
  EXPECT_EQ(3, table->Lines(7));
  EXPECT_FLOAT_EQ(350.0f, table->ContentLength(7));
  // Without items the 30 before the first line and the 40 added after the last still count.
  EXPECT_FLOAT_EQ(70.0f, table->ContentLength(0));
  const std::pair<int32_t, Vector2> vertical[] = {
      {0, {-110.0f, -70.0f}}, {4, {0.0f, -170.0f}}, {5, {110.0f, -170.0f}}, {6, {-110.0f, -270.0f}}};
  for (const auto& [k, at] : vertical) EXPECT_EQ(at, table->ItemPosition(k)) << k;
  // One line is 100 along: 250 in, less the 30 before the first line, is line 2; before the start, line 0.
  EXPECT_EQ(2, table->FirstVisibleLine(250.0f));
  EXPECT_EQ(0, table->FirstVisibleLine(-20.0f));
  EXPECT_EQ(0, table->FirstVisibleLine(100.0f));

  // Lines now run along x and mColumns counts the items stacked within one. Item 0 lies at x = 30
  // + 100 / 2 = 80, and the next line is 100 + 10 further, at 190. Two rows with a step of 80 + 20
  // are centred on 0, so y is 50 or -50.
  table->mLayout = UIInfiniteTable::Layout::Horizontal;
  table->mColumns = 2;
  const std::pair<int32_t, Vector2> horizontal[] = {{0, {80.0f, 50.0f}}, {3, {190.0f, -50.0f}}};
  for (const auto& [k, at] : horizontal) EXPECT_EQ(at, table->ItemPosition(k)) << k;
  // There is no fixture around this test, so it destroys its object itself.
  pf::DestroyImmediate(object);
}

class InfiniteTableTest : public pf::SceneTest {};

TEST_F(InfiniteTableTest, ItemsFollowTheScrollAndTheSpareOnesAreParked) {
  SceneObject* view = SceneObject::CreateWithRect("View");
  dynamic_cast<pf::RectTransform*>(&view->transform())->set_sizeDelta({100.0f, 250.0f});
  SceneObject* content = SceneObject::CreateWithRect("Content");
  auto* contentRect = dynamic_cast<pf::RectTransform*>(&content->transform());
  contentRect->SetParent(&view->transform(), false);
  // Anchors and pivot at the top left make the content's height its own and not the view's, and
  // put the start of the list at its top edge.
  contentRect->set_anchorMin({0.0f, 1.0f});
  contentRect->set_anchorMax({0.0f, 1.0f});
  contentRect->set_pivot({0.0f, 1.0f});
  auto* scroll = view->AddComponent<pf::ScrollRect>();
  scroll->set_content(contentRect);
  scroll->horizontal = false;
  SceneObject* cell = SceneObject::CreateWithRect("Cell");
  // The cell is the template that the items are made from, so it stays inactive itself.
  cell->SetActive(false);
  auto* table = view->AddComponent<UIInfiniteTable>();
  table->cellItem = pf::Ref<SceneObject>(cell);
  table->mItemSize = {100.0f, 80.0f};
  table->mSpcaing = {0.0f, 20.0f};
  int32_t made = 0;
  std::vector<int32_t> placed;
  // Both callbacks must be in place before the count is set, because setting it makes and places
  // the items at once.
  table->onGetItemComponent = [&made](SceneObject*) { ++made; };
  table->onReposition = [&placed](SceneObject*, int32_t dataIndex, int32_t) { placed.push_back(dataIndex); };

  // 250 tall over lines of 100: three lines in view and one more.
  table->set_TableDataCount(10);
  // One column of ten: 80 x 10 + 20 x 9 = 980.
  EXPECT_FLOAT_EQ(980.0f, contentRect->rect().height);
  EXPECT_EQ(4, made);
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), placed);
  // The centre of data index 3 lies 80 / 2 + 3 x 100 = 340 below the top.
  EXPECT_FLOAT_EQ(-340.0f, table->items()[3]->transform().localPosition().y);

  placed.clear();
  // The normalised position is 1 at the top and 0 at the bottom, over a range of 980 - 250 = 730,
  // so moving up by 250 gives 1 - 250 / 730.
  scroll->set_verticalNormalizedPosition(1.0f - 250.0f / (980.0f - 250.0f));  // content moved up by 250
  Step();
  EXPECT_EQ((std::vector<int32_t>{2, 3, 4, 5}), placed);
  // items()[0] now shows data index 2, at -(40 + 2 x 100). An item's place in items() therefore
  // says nothing about its data index once the list is scrolled.
  EXPECT_FLOAT_EQ(-240.0f, table->items()[0]->transform().localPosition().y);
  EXPECT_EQ(4, made) << "the same items, used again";

  placed.clear();
  scroll->set_verticalNormalizedPosition(1.0f);
  table->set_TableDataCount(3);
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), placed);
  // Three data need three items. The fourth is kept and moved out of sight along x, ready for a
  // later, larger count.
  EXPECT_FLOAT_EQ(UIInfiniteTable::kParked, table->items()[3]->transform().localPosition().x);
}

TEST_F(InfiniteTableTest, AnInfiniteRadioListDrawsWhatIsInViewAndSelectsOneDataIndex) {
  SceneObject* view = SceneObject::CreateWithRect("View");
  dynamic_cast<pf::RectTransform*>(&view->transform())->set_sizeDelta({100.0f, 250.0f});
  SceneObject* content = SceneObject::CreateWithRect("Content");
  auto* contentRect = dynamic_cast<pf::RectTransform*>(&content->transform());
  contentRect->SetParent(&view->transform(), false);
  contentRect->set_anchorMin({0.0f, 1.0f});
  contentRect->set_anchorMax({0.0f, 1.0f});
  contentRect->set_pivot({0.0f, 1.0f});
  view->AddComponent<pf::ScrollRect>()->set_content(contentRect);
  SceneObject* cell = SceneObject::CreateWithRect("Cell");
  cell->AddComponent<pf::Button>();
  // The button and the select state must be on the template before the list fills, since the items
  // get them from it.
  cell->AddComponent<SelectBtn>();
  cell->SetActive(false);
  auto* table = view->AddComponent<UIInfiniteTable>();
  table->cellItem = pf::Ref<SceneObject>(cell);
  table->mItemSize = {100.0f, 80.0f};
  table->mSpcaing = {0.0f, 20.0f};
  auto* list = view->AddComponent<QXListView>();
  list->isInfinite = true;
  list->isRadiosList = true;
  list->mInfinite = pf::Ref<UIInfiniteTable>(table);
  std::vector<int32_t> drawn;
  list->SetRenderer([&drawn](int32_t index, SceneObject*) { drawn.push_back(index); }, false);
  // Lets the components start before the list is given its count.
  Step();

  list->set_Num(10);
  // Drops whatever set_Num() may have drawn, so that the check sees the draws of UpdateRender()
  // alone.
  drawn.clear();
  list->UpdateRender({});
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), drawn);
  ASSERT_EQ(4u, table->items().size());
  // The list has not been scrolled, so an item's place in items() is also its data index here.
  auto* first = table->items()[0]->GetComponent<SelectBtn>();
  auto* third = table->items()[2]->GetComponent<SelectBtn>();
  EXPECT_TRUE(first->IsSelect()) << "data index 0 starts selected";
  EXPECT_FALSE(third->IsSelect());

  table->items()[2]->GetComponent<pf::Button>()->onClick().Invoke();
  EXPECT_TRUE(third->IsSelect());
  EXPECT_FALSE(first->IsSelect());
  // Selection is kept by data index and not by item, because an item is used again for other data
  // as the list scrolls.
  EXPECT_TRUE(list->IsSelectedInInfinite(2));
  EXPECT_FALSE(list->IsSelectedInInfinite(0));
}

}  // namespace
}  // namespace Vantor
