// The city's list screens headless on the build's own content: the items window's slots against the
// player's bag, a used item's count and the slide of the slots below a slot that goes; the level pager's
// pages, indicators and a picked level; the main window's top fitted to a notched screen.

#include <string>
#include <vector>

#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "online/UserDataManager.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/GemManager.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/CityManager.h"
#include "shell/ItemsWindow.h"
#include "shell/LevelPager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"
#include "ui/RecycleScrollSlide.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

constexpr int32_t kRocket = 1000001;
constexpr int32_t kBomb = 1000002;

class CityScreensTest : public ShellTest {
 protected:
  // The player data lives in the process: each test starts from a new player and leaves none behind.
  CityScreensTest() {
    WindowsUtils::Reset();
    UserDataManager::Reset();
  }
  ~CityScreensTest() override {
    UserDataManager::Reset();
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  bool EnterCity() {
    LoadLauncherScene();
    return StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; });
  }
  static IUserDataService* Player() { return PlayServices::Resolve<IUserDataService>(); }
  static std::string TextAt(pf::Transform* root, const std::string& path) {
    pf::Transform* found = root != nullptr ? root->Find(path) : nullptr;
    auto* text = found != nullptr ? found->sceneObject().GetComponent<pf::Text>() : nullptr;
    return text != nullptr ? text->text() : "(none)";
  }
  static pf::RectTransform* RectAt(pf::Transform* root, const std::string& path) {
    return dynamic_cast<pf::RectTransform*>(root != nullptr ? root->Find(path) : nullptr);
  }
  // The slots on screen, in list order: name and count label.
  static std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    ItemsWindow* window = ItemsWindow::Current();
    if (window == nullptr || window->list() == nullptr) return slots;
    for (const auto& view : window->list()->GetScroller()->activeCellViews())
      if (view && view->sceneObject().activeSelf())
        slots.push_back(TextAt(&view->transform(), "Name") + " " + TextAt(&view->transform(), "Num"));
    return slots;
  }
  static pf::RecyclingCellView* CellOf(int32_t dataIndex) {
    ItemsWindow* window = ItemsWindow::Current();
    return window != nullptr ? window->list()->GetScroller()->GetCellViewAtDataIndex(dataIndex) : nullptr;
  }
};

TEST_F(CityScreensTest, TheItemsWindowListsTheBagAndAUsedItemCountsDownOrLeaves) {
  ASSERT_TRUE(EnterCity());
  IUserDataService* player = Player();
  ASSERT_NE(player, nullptr);
  // A new player's bag holds the coins (none yet) and the lives; these come after, in this order.
  player->AddBagItem(kRocket, 1, "test");
  player->AddBagItem(kBomb, 2, "test");
  player->AddBagItem(UserDataManager::GoldId, 120, "test");

  ItemsWindow::Open();
  ASSERT_TRUE(StepUntil([] { return ItemsWindow::Current() != nullptr; }));
  Step();
  // Lives stay off the list; the coins keep their first place in the bag.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Coins 120", "Rocket 1", "Bomb 2"}));
  EXPECT_EQ(TextAt(&ItemsWindow::Current()->transform(), "Panel/Title"), "Items");
  EXPECT_FALSE(ItemsWindow::Current()->transform().Find(ItemsWindow::kEmptyPath)->sceneObject().activeSelf());

  // The boosters and coins show their art.
  auto* rocketIcon = CellOf(1)->transform().Find("Icon")->sceneObject().GetComponent<pf::Image>();
  ASSERT_NE(rocketIcon->sprite(), nullptr);
  EXPECT_EQ(rocketIcon->sprite()->name(), "rocket_h");

  // Rows of 180 with 20 between and 10 before the first: the bomb's row starts 410 down.
  pf::RecyclingCellView* bomb = CellOf(2);
  ASSERT_NE(bomb, nullptr);
  EXPECT_FLOAT_EQ(bomb->rectTransform()->anchoredPosition().y, -410.0f);

  // The only rocket, used by a click on its slot: it goes, and the bomb slides up into row 1 (210 down).
  CellOf(1)->sceneObject().GetComponent<pf::Button>()->onClick().Invoke();
  EXPECT_EQ(player->GetBagItemCount(kRocket), 0);
  ASSERT_EQ(ItemsWindow::Current()->items().size(), 2u);
  // The list drew its rows again: row 1 (the bomb now) starts where the bomb stood.
  bomb = CellOf(1);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(TextAt(&bomb->transform(), "Name"), "Bomb");
  EXPECT_FLOAT_EQ(bomb->rectTransform()->anchoredPosition().y, -410.0f);
  Step(0.125f);
  // Half the time along an ease-out: 1 - 0.5² = 0.75 of the 200 covered.
  EXPECT_NEAR(bomb->rectTransform()->anchoredPosition().y, -260.0f, 1e-3f);
  Step(0.125f);
  EXPECT_FLOAT_EQ(bomb->rectTransform()->anchoredPosition().y, -210.0f);
  Step();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Coins 120", "Bomb 2"}));

  // One of two bombs: the count goes down and the slot stays.
  bomb->sceneObject().GetComponent<pf::Button>()->onClick().Invoke();
  Step();
  EXPECT_EQ(player->GetBagItemCount(kBomb), 1);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Coins 120", "Bomb 1"}));
  EXPECT_GE(IndexOf("items window: used one Bomb, 1 left"), 0);

  // Close: the window goes.
  ItemsWindow::Current()
      ->transform()
      .Find("Panel/CloseBtn")
      ->sceneObject()
      .GetComponent<pf::Button>()
      ->onClick()
      .Invoke();
  ASSERT_TRUE(StepUntil([] { return ItemsWindow::Current() == nullptr; }));
}

TEST_F(CityScreensTest, AnEmptyBagSaysSo) {
  ASSERT_TRUE(EnterCity());
  ItemsWindow::Open();
  ASSERT_TRUE(StepUntil([] { return ItemsWindow::Current() != nullptr; }));
  Step();
  EXPECT_TRUE(Slots().empty());
  pf::Transform* empty = ItemsWindow::Current()->transform().Find(ItemsWindow::kEmptyPath);
  EXPECT_TRUE(empty->sceneObject().activeSelf());
  EXPECT_EQ(TextAt(empty, ""), "No items yet");
}

TEST_F(CityScreensTest, TheLevelPagerPagesTheLevelsAndStartsAPickedOne) {
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  LevelManager levels(levelDef);
  ASSERT_TRUE(EnterCity());
  ASSERT_TRUE(StepUntil([] { return GemManager::Instance() != nullptr; }));
  Player()->SetLevel(12, false);

  LevelPager::Open();
  ASSERT_TRUE(StepUntil([] { return LevelPager::Current() != nullptr; }));
  Step();
  LevelPager* pager = LevelPager::Current();
  // The content's levels 1 to 16 come first: 1-9 on the first page, 10-16 on the second.
  for (int32_t slot = 0; slot < LevelPager::kPerPage; ++slot) EXPECT_EQ(pager->LevelAt(0, slot), slot + 1);
  EXPECT_EQ(pager->LevelAt(1, 0), 10);
  EXPECT_EQ(pager->LevelAt(1, 6), 16);
  pf::Transform* content = pager->transform().Find(LevelPager::kContentPath);
  EXPECT_EQ(TextAt(content, "Page2/Level12/Label"), "12");
  ASSERT_GE(pager->pageCount(), 3);

  // It opens on the page of the player's level 12, its indicator alone on.
  EXPECT_EQ(pager->pages()->GetCurrentPageIndex(), 1);
  std::vector<bool> expected(static_cast<size_t>(pager->pageCount()), false);
  expected[1] = true;
  EXPECT_EQ(pager->Indicators(), expected);

  // Back a page, then a drag from there most of the way forward snaps on to the next.
  pager->pages()->pageTo(0);
  expected.assign(expected.size(), false);
  expected[0] = true;
  EXPECT_EQ(pager->Indicators(), expected);
  pf::ScrollRect* scroll = pager->pages()->sceneObject().GetComponent<pf::ScrollRect>();
  const std::vector<float> stops = pager->pages()->pageStops();
  pf::PointerEventData drag;
  pager->pages()->OnBeginDrag(drag);
  scroll->set_horizontalNormalizedPosition(stops[1] * 0.6f);
  pager->pages()->OnEndDrag(drag);
  Step(0.3f);
  EXPECT_EQ(pager->pages()->GetCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), stops[1]);
  expected.assign(expected.size(), false);
  expected[1] = true;
  EXPECT_EQ(pager->Indicators(), expected);

  // A click on the third indicator turns to the third page; a click on the lit one leaves it lit.
  pf::Transform* dots = pager->transform().Find(LevelPager::kIndicatorsPath);
  pf::PointerEventData click;
  dots->GetChild(2)->sceneObject().GetComponent<pf::Toggle>()->OnPointerClick(click);
  EXPECT_EQ(pager->pages()->GetCurrentPageIndex(), 2);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), stops[2]);
  dots->GetChild(2)->sceneObject().GetComponent<pf::Toggle>()->OnPointerClick(click);
  expected.assign(expected.size(), false);
  expected[2] = true;
  EXPECT_EQ(pager->Indicators(), expected);

  // Level 2 picked: the pager closes and level 2 starts on the city's board.
  content->Find("Page1/Level2")->sceneObject().GetComponent<pf::Button>()->onClick().Invoke();
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; }));
  EXPECT_EQ(GemManager::Instance()->CurrentLv(), 2);
  ASSERT_TRUE(StepUntil([] { return LevelPager::Current() == nullptr; }));
  EXPECT_GE(IndexOf("city: level 2 starts from the level pager"), 0);
}

TEST_F(CityScreensTest, TheMainWindowsTopKeepsOutOfANotch) {
  // A 120-pixel notch at the top of the 1080 x 1920 screen.
  pf::Screen::SetSafeArea(pf::Rect(0.0f, 0.0f, 1080.0f, 1800.0f));
  ASSERT_TRUE(EnterCity());
  Step();
  pf::Transform* hud = &WindowsUtils::GetMainUI()->transform();
  pf::RectTransform* top = RectAt(hud, "Top");
  ASSERT_NE(top, nullptr);
  // The top's share of the screen ends where the safe area does: 1800 / 1920.
  EXPECT_FLOAT_EQ(top->anchorMax().y, 0.9375f);
  EXPECT_FLOAT_EQ(top->anchorMin().y, 0.0f);
  // Its labels hang 130 below the safe area's top (1800, 120 lower than the screen's top), the window's
  // middle at 960.
  EXPECT_FLOAT_EQ(RectAt(hud, "Top/LevelText")->position().y - hud->position().y, 1800.0f - 130.0f - 960.0f);
  // Its background grows up under the notch by the notch and 10 more: 260 + 130.
  EXPECT_FLOAT_EQ(RectAt(hud, "Top/TopBg")->sizeDelta().y, 390.0f);
}

}  // namespace
}  // namespace Vantor::test
