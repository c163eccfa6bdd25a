// The list helpers and small widgets: the list area's layout, page stops and snapping, item slot labels,
// the input filter, select buttons and their group, the button cooldown. Expected values worked by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/Messenger.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/ButtonController.h"
#include "ui/InputTypeCtrl.h"
#include "ui/ItemObj.h"
#include "ui/ListArea.h"
#include "ui/PageControl.h"
#include "ui/QXListView.h"
#include "ui/SelectBtn.h"

namespace Vantor {
namespace {

namespace pf = platform;
using pf::SceneObject;
using pf::Vector2;
using pf::Vector3;

class ListWidgetsTest : public pf::SceneTest {};

TEST_F(ListWidgetsTest, AListAreaSpacesItsItemsWithEqualGaps) {
  SceneObject* area = SceneObject::Create("Area");
  area->transform().set_position({1.0f, 2.0f, 0.0f});
  SceneObject* item = SceneObject::Create("Item");
  item->SetActive(false);
  auto* list = area->AddComponent<ListArea>();
  list->listItemTemplate = pf::Ref<SceneObject>(item);
  // L = 10 x 0.9 = 9, s = 1, n = 3: gaps of (9 - 3) / 4 = 1.5.
  list->RefreshLayout();
  ASSERT_EQ(3u, list->GetItems().size());
  const float expected[] = {-2.5f, 0.0f, 2.5f};
  for (int32_t i = 0; i < 3; ++i) {
    SceneObject* made = list->GetItem(i);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("Item_" + std::to_string(i + 1), made->name());
    EXPECT_TRUE(made->activeSelf());
    EXPECT_FLOAT_EQ(expected[i], made->transform().localPosition().x);
    EXPECT_FLOAT_EQ(0.0f, made->transform().localPosition().y);
  }
  EXPECT_EQ(nullptr, list->GetItem(3));
  EXPECT_EQ(Vector3(-4.0f, 4.5f, 0.0f), list->areaCorners[0]);
  EXPECT_EQ(Vector3(6.0f, 4.5f, 0.0f), list->areaCorners[1]);
  EXPECT_EQ(Vector3(6.0f, -0.5f, 0.0f), list->areaCorners[2]);
  EXPECT_EQ(Vector3(-4.0f, -0.5f, 0.0f), list->areaCorners[3]);

  // Vertical, two items of height 2 in 5 x (1 - 0.2) = 4: gaps of 0, so they touch, centred.
  list->horizontal = false;
  list->itemCount = 2;
  list->itemSize = {1.0f, 2.0f};
  list->padding = 0.2f;
  list->RefreshLayout();
  ASSERT_EQ(2u, list->GetItems().size());
  EXPECT_FLOAT_EQ(-1.0f, list->GetItem(0)->transform().localPosition().y);
  EXPECT_FLOAT_EQ(1.0f, list->GetItem(1)->transform().localPosition().y);

  list->itemCount = 0;
  list->RefreshLayout();
  EXPECT_TRUE(list->GetItems().empty());
  EXPECT_EQ(0u, area->transform().childCount());
}

// A view 100 wide over a content of `pages` children, pivoted at the view's top-left.
struct Pager {
  SceneObject* view = nullptr;
  pf::ScrollRect* scroll = nullptr;
  PageControl* pages = nullptr;
  std::vector<int32_t> changes;
};

Pager MakePager(int32_t count) {
  Pager pager;
  pager.view = SceneObject::CreateWithRect("Pager");
  auto* viewRect = dynamic_cast<pf::RectTransform*>(&pager.view->transform());
  viewRect->set_sizeDelta({100.0f, 50.0f});
  SceneObject* content = SceneObject::CreateWithRect("Content");
  auto* contentRect = dynamic_cast<pf::RectTransform*>(&content->transform());
  contentRect->SetParent(viewRect, false);
  contentRect->set_anchorMin({0.0f, 1.0f});
  contentRect->set_anchorMax({0.0f, 1.0f});
  contentRect->set_pivot({0.0f, 1.0f});
  for (int32_t i = 0; i < count; ++i) SceneObject::CreateWithRect("Page")->transform().SetParent(contentRect, false);
  pager.scroll = pager.view->AddComponent<pf::ScrollRect>();
  pager.scroll->set_content(contentRect);
  pager.scroll->vertical = false;
  pager.pages = pager.view->AddComponent<PageControl>();
  return pager;
}

void Release(Pager& pager, float from, float to) {
  pf::PointerEventData event;
  pager.scroll->set_horizontalNormalizedPosition(from);
  pager.pages->OnBeginDrag(event);
  pager.scroll->set_horizontalNormalizedPosition(to);
  pager.pages->OnEndDrag(event);
}

TEST_F(ListWidgetsTest, PagesStopAtEvenShareAndAReleaseSnapsToTheNearest) {
  Pager pager = MakePager(3);
  pager.pages->OnPageChanged = [&pager](int32_t page) { pager.changes.push_back(page); };
  Step();
  // Content 3 x 100 = 300 wide, range 200: stops 0, 100 / 200, 200 / 200.
  EXPECT_FLOAT_EQ(300.0f, pager.scroll->content()->rect().width);
  ASSERT_EQ((std::vector<float>{0.0f, 0.5f, 1.0f}), pager.pages->pageStops());

  // Exactly half way between the first two stops: the earlier.
  Release(pager, 0.0f, 0.25f);
  EXPECT_EQ(0, pager.pages->GetCurrentPageIndex());
  EXPECT_TRUE(pager.changes.empty());
  // A third of the way past the middle one, with the drag projected twice as far again: 0.6 + 0.1 x 2 = 0.8,
  // nearest the last stop.
  pager.pages->sensitivity = 2.0f;
  Release(pager, 0.5f, 0.6f);
  EXPECT_EQ(2, pager.pages->GetCurrentPageIndex());
  EXPECT_EQ((std::vector<int32_t>{2}), pager.changes);
  // The snap covers clamp(4t, 0, 1) of what is left each frame: at t = 0.1 s 0.4 of 0.4 → 0.76, then at
  // t = 0.2 0.8 of the rest, then at t = 0.3 the whole rest, and it stops.
  Step(0.1f);
  EXPECT_NEAR(0.76f, pager.scroll->horizontalNormalizedPosition(), 1e-5f);
  Step(0.1f);
  EXPECT_NEAR(0.952f, pager.scroll->horizontalNormalizedPosition(), 1e-5f);
  EXPECT_TRUE(pager.pages->moving());
  Step(0.1f);
  EXPECT_FLOAT_EQ(1.0f, pager.scroll->horizontalNormalizedPosition());
  EXPECT_FALSE(pager.pages->moving());

  // A page outside the stops changes nothing; one inside jumps at once.
  pager.pages->pageTo(3);
  pager.pages->pageTo(-1);
  EXPECT_EQ(2, pager.pages->GetCurrentPageIndex());
  pager.pages->pageTo(1);
  EXPECT_FLOAT_EQ(0.5f, pager.scroll->horizontalNormalizedPosition());
  EXPECT_EQ((std::vector<int32_t>{2, 1}), pager.changes);
}

TEST_F(ListWidgetsTest, ASinglePageHasOneStopAtTheStart) {
  Pager pager = MakePager(1);
  Step();
  ASSERT_EQ((std::vector<float>{0.0f}), pager.pages->pageStops());
  Release(pager, 0.0f, 0.9f);
  EXPECT_EQ(0, pager.pages->GetCurrentPageIndex());
  Step(0.1f, 5);
  EXPECT_FLOAT_EQ(0.0f, pager.scroll->horizontalNormalizedPosition());
}

TEST_F(ListWidgetsTest, ItemSlotsShowWhatIsHadAgainstWhatIsNeeded) {
  struct Case {
    int32_t cur, need;
    const char* text;
    bool flag;
  };
  const Case cases[] = {
      {5, 3, "5/3", true}, {3, 3, "3/3", true}, {2, 3, "<color=#FF0000>2</color>/3", false},
      {0, 0, "", false},   {4, 0, "4", false},  {-1, 0, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, ItemObj::CountText(c.cur, c.need)) << c.cur << "/" << c.need;
    EXPECT_EQ(c.flag, ItemObj::FlagShown(c.cur, c.need)) << c.cur << "/" << c.need;
  }

  SceneObject* slot = SceneObject::CreateWithRect("Slot");
  auto* item = slot->AddComponent<ItemObj>();
  SceneObject* count = SceneObject::CreateWithRect("Count");
  count->transform().SetParent(&slot->transform(), false);
  item->numTxt = pf::Ref<pf::Text>(count->AddComponent<pf::Text>());
  SceneObject* flag = SceneObject::CreateWithRect("Flag");
  flag->transform().SetParent(&slot->transform(), false);
  item->flagImg = pf::Ref<pf::Image>(flag->AddComponent<pf::Image>());
  std::vector<int32_t> clicked;
  item->callBack = [&clicked](int32_t id) { clicked.push_back(id); };
  Step();
  // Without a button of its own it got one, and a box to be touched.
  ASSERT_NE(nullptr, item->button.get());

  auto data = std::make_shared<ItemobjData>();
  data->itemId = 7;
  data->needItemNum = 3;
  data->curItemNum = 1;
  item->SetItemObj(data);
  EXPECT_EQ("<color=#FF0000>1</color>/3", item->numTxt->text());
  EXPECT_FALSE(flag->activeSelf());
  data->curItemNum = 3;  // the record changes; the slot shows it the next frame
  Step();
  EXPECT_EQ("3/3", item->numTxt->text());
  EXPECT_TRUE(flag->activeSelf());
  item->button->onClick().Invoke();
  EXPECT_EQ((std::vector<int32_t>{7}), clicked);
  item->SetItemObj(nullptr);
  EXPECT_EQ(data, item->itemobjData) << "no record: nothing changes";
}

TEST_F(ListWidgetsTest, TheInputFilterDropsBadCharactersOneByOne) {
  SceneObject* object = SceneObject::CreateWithRect("Name");
  auto* field = object->AddComponent<pf::InputField>();
  object->AddComponent<InputTypeCtrl>();
  Step();
  std::vector<std::string> errors;
  pf::ScopedSubscription heard = pf::Messenger::Default().Subscribe<std::string>(
      "InputFieldError", [&errors](std::string value) { errors.push_back(value); });

  field->set_text("ab$");
  EXPECT_EQ("ab", field->text());
  EXPECT_EQ((std::vector<std::string>{"ab$"}), errors);
  errors.clear();
  field->set_text("a9$%");
  EXPECT_EQ("a9", field->text());
  EXPECT_EQ((std::vector<std::string>{"a9$%", "a9$"}), errors);
  errors.clear();
  // A letter outside ASCII goes whole, not byte by byte.
  field->set_text("x\xC3\xA9");
  EXPECT_EQ("x", field->text());
  EXPECT_EQ(1u, errors.size());
  errors.clear();
  field->set_text("");
  EXPECT_EQ("", field->text());
  EXPECT_EQ((std::vector<std::string>{""}), errors);
}

// A button with its two looks.
SelectBtn* MakeSelectBtn(SceneObject* parent, const std::string& name, bool radio) {
  SceneObject* object = SceneObject::CreateWithRect(name);
  if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
  object->AddComponent<pf::Button>();
  SceneObject* on = SceneObject::CreateWithRect("On");
  on->transform().SetParent(&object->transform(), false);
  SceneObject* off = SceneObject::CreateWithRect("Off");
  off->transform().SetParent(&object->transform(), false);
  auto* select = object->AddComponent<SelectBtn>();
  select->selected = pf::Ref<SceneObject>(on);
  select->noramls = pf::Ref<SceneObject>(off);
  select->isRadio = radio;
  return select;
}

TEST_F(ListWidgetsTest, AToggleClickedTwiceEndsUnselectedAndSaysSo) {
  SelectBtn* toggle = MakeSelectBtn(nullptr, "Music", false);
  std::vector<bool> told;
  toggle->AddValueChangeListener([&told](bool on, int32_t) { told.push_back(on); });
  Step();
  pf::Button* button = toggle->sceneObject().GetComponent<pf::Button>();
  button->onClick().Invoke();
  EXPECT_TRUE(toggle->IsSelect());
  EXPECT_TRUE(toggle->selected->activeSelf());
  EXPECT_FALSE(toggle->noramls->activeSelf());
  button->onClick().Invoke();
  EXPECT_FALSE(toggle->IsSelect());
  EXPECT_EQ((std::vector<bool>{true, false}), told);
  // Not working: clicks change nothing.
  toggle->isWork = false;
  button->onClick().Invoke();
  EXPECT_FALSE(toggle->IsSelect());
  EXPECT_EQ(2u, told.size());
}

TEST_F(ListWidgetsTest, ARadioGroupKeepsOneSelectedAndIgnoresUnknownIndices) {
  SceneObject* group = SceneObject::CreateWithRect("Tabs");
  std::vector<SelectBtn*> buttons;
  for (const char* name : {"A", "B", "C"}) buttons.push_back(MakeSelectBtn(group, name, true));
  auto* tabs = group->AddComponent<SelectGroup>();
  Step();
  ASSERT_EQ(3u, tabs->selectBtns().size());
  EXPECT_TRUE(buttons[0]->IsSelect()) << "the first shows selected";
  EXPECT_EQ(2, buttons[2]->curIndex);

  buttons[2]->sceneObject().GetComponent<pf::Button>()->onClick().Invoke();
  EXPECT_EQ(2, tabs->selectIndex);
  EXPECT_FALSE(buttons[0]->IsSelect());
  EXPECT_TRUE(buttons[2]->IsSelect());
  buttons[2]->sceneObject().GetComponent<pf::Button>()->onClick().Invoke();
  EXPECT_TRUE(buttons[2]->IsSelect()) << "a radio button stays selected";

  tabs->SelectItemByIndex(7);
  EXPECT_EQ(2, tabs->selectIndex);
  EXPECT_EQ((std::vector<SelectBtn*>{buttons[2]}), tabs->GetSelectBtns());
  EXPECT_EQ(nullptr, tabs->TryGetBtn(7));
  tabs->SelectItemByIndex(1);
  EXPECT_EQ(1, tabs->selectIndex);
  EXPECT_EQ((std::vector<SelectBtn*>{buttons[1]}), tabs->GetSelectBtns());
}

TEST_F(ListWidgetsTest, AButtonRestsAfterEachClick) {
  SceneObject* object = SceneObject::CreateWithRect("Buy");
  auto* button = object->AddComponent<pf::Button>();
  auto* controller = object->AddComponent<ButtonController>();
  Step();
  button->onClick().Invoke();
  EXPECT_FALSE(button->interactable());
  Step(0.5f);
  EXPECT_FALSE(button->interactable());
  Step(0.6f);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(controller->coolingDown());
}

// A list view over a horizontal row 460 wide, its cells 100 x 50 copies of "Cell"; the renderer records the
// indices it drew.
struct ListFixture {
  SceneObject* view = nullptr;
  QXListView* list = nullptr;
  pf::HorizontalLayoutGroup* row = nullptr;
  std::vector<int32_t> drawn;
};

ListFixture MakeList(bool animated) {
  ListFixture fixture;
  fixture.view = SceneObject::CreateWithRect("List");
  dynamic_cast<pf::RectTransform*>(&fixture.view->transform())->set_sizeDelta({460.0f, 50.0f});
  fixture.row = fixture.view->AddComponent<pf::HorizontalLayoutGroup>();
  SceneObject* cell = SceneObject::CreateWithRect("Cell");
  dynamic_cast<pf::RectTransform*>(&cell->transform())->set_sizeDelta({100.0f, 50.0f});
  SceneObject* holder = SceneObject::Create("Templates");
  cell->transform().SetParent(&holder->transform(), false);
  fixture.view->SetActive(false);  // the fields are set before it wakes, as a layout would
  fixture.list = fixture.view->AddComponent<QXListView>();
  fixture.list->cellGoTemp = pf::Ref<SceneObject>(cell);
  fixture.list->animationMode = animated;
  fixture.view->SetActive(true);
  std::vector<int32_t>* drawn = &fixture.drawn;
  fixture.list->SetRenderer([drawn](int32_t index, SceneObject*) { drawn->push_back(index); }, false);
  return fixture;
}

TEST_F(ListWidgetsTest, AListViewDrawsEachDataItemAndSpacesThemEvenly) {
  ListFixture f = MakeList(false);
  EXPECT_FALSE(f.list->cellGoTemp->activeSelf()) << "the template hides";
  f.list->set_Num(3);
  f.list->UpdateRender({});
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), f.drawn);
  ASSERT_EQ(3u, f.list->cells().size());
  // Three cells of 100 in 460: (460 - 300) / 4 = 40 between them and at the ends.
  f.list->SetChildrenUniform();
  EXPECT_FLOAT_EQ(40.0f, f.row->spacing);

  // A reload draws every data item again from the first.
  f.drawn.clear();
  f.list->Reload({});
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), f.drawn);

  // The automatic click keeps its index when asked for a negative one.
  f.list->SetTargetClickIndex(1);
  f.list->SetTargetClickIndex(-1);
  EXPECT_EQ(1, f.list->targetClickIndex());

  // An index equal to the count removes nothing; the last one goes without animation.
  f.list->RemoveAt(3);
  EXPECT_EQ(3, f.list->Num());
  EXPECT_EQ(3u, f.list->cells().size());
}

TEST_F(ListWidgetsTest, InReverseTheLastDataItemStandsFirst) {
  ListFixture f = MakeList(false);
  std::vector<SceneObject*> made;
  f.list->SetRenderer([&made](int32_t, SceneObject* cell) { made.push_back(cell); }, true);
  f.list->set_Num(3);
  f.list->UpdateRender({});
  ASSERT_EQ(3u, made.size());
  EXPECT_EQ(&made[2]->transform(), f.view->transform().GetChild(0));
  EXPECT_EQ(&made[0]->transform(), f.view->transform().GetChild(2));
}

TEST_F(ListWidgetsTest, ARemovedCellHidesAndTheCellsAfterItSlideIntoPlace) {
  ListFixture f = MakeList(true);
  std::vector<std::pair<int32_t, int32_t>> slides;
  std::vector<Vector3> startedAt;
  f.list->SetAnimationEvent([&](int32_t type, int32_t index, pf::Transform* cell) {
    slides.emplace_back(type, index);
    startedAt.push_back(cell->position());
  });
  f.list->set_Num(3);
  f.list->UpdateRender({});
  ASSERT_EQ(3u, f.list->cells().size());
  SceneObject* first = f.list->GetCell(0);
  SceneObject* third = f.list->GetCell(2);
  ASSERT_EQ(QXListView::kCellParent, first->transform().parent()->sceneObject().name());
  const Vector3 thirdBefore = third->transform().position();

  f.list->RemoveAt(0);
  EXPECT_EQ(2, f.list->Num());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(third, f.list->GetCell(1));
  // Each moved cell once, with its new index, still where it stood before its parent closed the gap.
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {2, 1}}), slides);
  ASSERT_EQ(2u, startedAt.size());
  EXPECT_EQ(thirdBefore, startedAt[1]);
  // Its parent took the second slot, one cell width to the left.
  EXPECT_FLOAT_EQ(thirdBefore.x - 100.0f, third->transform().parent()->position().x);
  EXPECT_EQ(QXListView::kCellParent, third->transform().parent()->sceneObject().name());

  // The last one goes with no slide.
  slides.clear();
  f.list->RemoveAt(1);
  EXPECT_TRUE(slides.empty());
  EXPECT_FALSE(third->activeSelf());
  EXPECT_EQ(1u, f.list->cells().size());
}

}  // namespace
}  // namespace Vantor
