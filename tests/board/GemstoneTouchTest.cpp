/*
 * Drives touches on the centre piece of a 3 x 3 board and checks what they turn into: a swap, a
 * selection, a booster use or nothing. Gestures go straight into the piece's touch methods, and
 * the results are read from the lists that the fake play object and the fake guide record. Guide
 * messages travel the other way, published on the shared messenger and heard by the pieces, whose
 * locks and allowed operations then change. A touch that has already swiped is marked by the
 * isDrag flag until it ends, so tests that reuse a piece have to clear that flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/EventMsg.h"
#include "board/BoardTexts.h"
#include "board/GemstoneEventType.h"
#include "board/GuideListeners.h"
#include "board/ItemSwapArgs.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Screen.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Gesture;
using platform::Listener;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector4;

// Builds a gesture that has moved by (dx, dy) from a fixed start, so Drag(70.5, 0) ends at (570.5,
// 800). Touch starts and taps use it too, with no movement.
Gesture Drag(float dx, float dy) {
  Gesture g;
  g.type = platform::GestureType::Drag;
  g.startPosition = Vector2(500.0f, 800.0f);
  g.position = g.startPosition + Vector2(dx, dy);
  return g;
}

class FakeController2 : public FakeController {
 public:
  bool itemLock = false;
  bool IsHasItemLock() override { return itemLock; }
};

class FakeGuide : public IGuideServices {
 public:
  bool running = false;
  OperationType op = OperationType::AllOp;
  std::vector<std::string> posted;
  bool GetIsHasGuide() override { return running; }
  OperationType GetOperationType() override { return op; }
  // Keeps just the event name; the other arguments are dropped.
  void GamePostEventToGuid(const std::string& name, const std::string&, const std::string&,
                           const std::string&) override {
    posted.push_back(name);
  }
};

class GemstoneTouchTest : public PieceFramesTest {
 protected:
  GemstoneTouchTest() {
    BoardServices::SetGemController(&controller2);
    BoardServices::SetGuide(&guide);
    // The first string is the top row and row 0 the bottom one, so {0, 2} is the R of "RGB" and
    // {0, 0} the B of "BRG". The centre {1, 1} is blue.
    pieces = Layout({"RGB", "GBR", "BRG"});
    centre = pieces[{1, 1}];
  }
  // controller2 and guide are members of this class and are destroyed right after this body, so
  // the services must let go of them first. The base fixture's controller lives longer and takes
  // its place again.
  ~GemstoneTouchTest() override {
    BoardServices::SetGemController(&controller);
    BoardServices::SetGuide(nullptr);
  }
  // Performs one drag as if it were a new touch and returns the cell the centre asked to swap
  // with, or nothing. Old swaps and the drag flag are cleared first; otherwise an earlier swipe
  // could answer for this one or suppress it.
  std::optional<Vector2Int> SwapOf(float dx, float dy) {
    play.swaps.clear();
    centre->set_isDrag(false);
    centre->OnDrag(Drag(dx, dy));
    if (play.swaps.empty()) return std::nullopt;
    return play.swaps.back().second;
  }

  FakeController2 controller2;
  FakeGuide guide;
  std::map<std::pair<int32_t, int32_t>, Gemstone*> pieces;
  Gemstone* centre = nullptr;
};

TEST_F(GemstoneTouchTest, DragsToSwipeDirections) {
  struct Case {
    float dx, dy;
    std::optional<Vector2Int> target;
  };
  const std::vector<Case> cases = {
      {70.0f, 0.0f, std::nullopt},                                           // exactly the threshold is not beyond it
      {70.5f, 0.0f, Vector2Int(2, 1)},                                       // right
      {-70.5f, 0.0f, Vector2Int(0, 1)},                                      // left
      {0.0f, 71.0f, Vector2Int(1, 2)},                                       // up: row 0 is the bottom row
      {0.0f, -71.0f, Vector2Int(1, 0)},                                      // down
      {0.0f, -70.0f, std::nullopt},       {80.0f, 80.0f, Vector2Int(2, 1)},  // a tie goes horizontal
      {-80.0f, -80.0f, Vector2Int(0, 1)}, {30.0f, 90.0f, Vector2Int(1, 2)}, {-69.0f, 69.0f, std::nullopt},
  };
  // The threshold is compared with each axis and not with the length: (-69, 69) is about 97.6 long
  // and still no swipe. When both axes pass, the longer one decides, so (30, 90) goes up.
  for (const Case& c : cases) {
    EXPECT_EQ(SwapOf(c.dx, c.dy), c.target) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(Gemstone::SwipeOf(Vector2(75.0f, 0.0f), 70.0f), Const::SwipeType::LeftToRight);
  EXPECT_EQ(Gemstone::SwipeOf(Vector2(0.0f, 75.0f), 70.0f), Const::SwipeType::BottomToTop);
}

TEST_F(GemstoneTouchTest, TheThresholdIsSeventyDesignPointsOfThePhoneScreenOnEveryScreen) {
  // Pixels per design point, worked out by hand: 540 x 960 is half the phone; 1440 x 900 is held by its
  // height, 900 / 1920 = 0.46875; 1080 x 600 by its height too, 600 / 1920 = 0.3125; 540 x 1920 by its width,
  // 540 / 1080 = 0.5.
  struct Case {
    int32_t width, height;
    float seventy, seventyOne;  // 70 and 71 design points in pixels
  };
  // The factors 0.5, 0.46875 and 0.3125 are exact in binary, so 70 points fall exactly on the
  // threshold, for example 70 x 0.46875 = 32.8125, and must not count as beyond it.
  const std::vector<Case> cases = {
      {1080, 1920, 70.0f, 71.0f},     {540, 960, 35.0f, 35.5f},  {1440, 900, 32.8125f, 33.28125f},
      {1080, 600, 21.875f, 22.1875f}, {540, 1920, 35.0f, 35.5f},
  };
  for (const Case& c : cases) {
    platform::Screen::SetSize(c.width, c.height);
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(SwapOf(c.seventy, 0.0f), std::nullopt) << size;
    EXPECT_EQ(SwapOf(0.0f, -c.seventy), std::nullopt) << size;
    EXPECT_EQ(SwapOf(c.seventyOne, 0.0f), Vector2Int(2, 1)) << size;
    EXPECT_EQ(SwapOf(0.0f, -c.seventyOne), Vector2Int(1, 0)) << size;
  }
}

TEST_F(GemstoneTouchTest, OneSwipePerTouchAndItsEndIsNoTap) {
  int32_t swipeStarts = 0;
  centre->Event().AddEventListener(GemstoneEventType::SwipeStart, Listener<void()>("s", [&] { ++swipeStarts; }));
  centre->OnTouchStart(Drag(0, 0));
  centre->OnDrag(Drag(90, 0));
  // This drag is long enough for a swipe upwards of its own, but the touch has already been used,
  // so the swap count stays at 1.
  centre->OnDrag(Drag(0, 150));
  EXPECT_EQ(play.swaps.size(), 1u);
  EXPECT_EQ(swipeStarts, 1);
  EXPECT_TRUE(centre->isDrag());
  // The end of a swiped touch just clears the flag. That is what lets the next OnTouchEnd count as
  // a tap.
  centre->OnTouchEnd(Drag(0, 150));
  EXPECT_FALSE(centre->isDrag());
  EXPECT_TRUE(play.selected.empty());
  // The next touch is a tap.
  centre->OnTouchEnd(Drag(0, 0));
  EXPECT_EQ(play.selected, (std::vector<int32_t>{centre->InstanceId()}));
  EXPECT_TRUE(log_.Contains(BoardTexts::OnTouchEndLog));
  EXPECT_TRUE(log_.Contains(std::string(BoardTexts::OnTouchEndTypeLog) + "Blue"));
}

TEST_F(GemstoneTouchTest, DragsAreIgnoredWithoutMovesUnderALockWhileFallingOrUnderAnItemLock) {
  // Each step sets one obstacle and removes it before the next, so a missing swap has a single
  // cause.
  play.moves = 0;
  EXPECT_EQ(SwapOf(90, 0), std::nullopt);
  play.moves = 5;
  centre->set_isLock(true);
  EXPECT_EQ(SwapOf(90, 0), std::nullopt);
  centre->set_isLock(false);
  controller2.itemLock = true;
  EXPECT_EQ(SwapOf(90, 0), std::nullopt);
  controller2.itemLock = false;
  guide.running = true;
  centre->set_OpType(OperationType::Click);
  EXPECT_EQ(SwapOf(90, 0), std::nullopt);
  centre->set_OpType(OperationType::Swape);
  // The same drag works once the guide allows swaps, which shows that none of the earlier
  // obstacles left anything behind.
  EXPECT_EQ(SwapOf(90, 0), Vector2Int(2, 1));
  guide.running = false;
  // The guide is switched off first, so falling is the only thing that can stop this drag.
  centre->DataModel().ChangeFallin({1, 0});
  EXPECT_EQ(SwapOf(0, 90), std::nullopt);
}

TEST_F(GemstoneTouchTest, ASwipeTowardsABlockedCellShowsTheBlockAndPublishesStartDrop) {
  play.blockedCells.insert({2, 1});
  std::vector<Const::SwipeType> blocks;
  centre->Event().AddEventListener(
      GemstoneEventType::SwipeBlock,
      Listener<void(Const::SwipeType)>("b", [&](Const::SwipeType s) { blocks.push_back(s); }));
  std::vector<GemstoneDataModel*> drops;
  auto subscription = platform::Messenger::Default().Subscribe<GemstoneDataModel*>(
      std::string(EventMsg::StartDrop), [&](GemstoneDataModel* m) { drops.push_back(m); });
  EXPECT_EQ(SwapOf(90, 0), std::nullopt);
  subscription.Dispose();
  EXPECT_EQ(blocks, (std::vector<Const::SwipeType>{Const::SwipeType::LeftToRight}));
  EXPECT_EQ(drops, (std::vector<GemstoneDataModel*>{&centre->DataModel()}));
  // A blocked swipe does not use up the touch, so the player can still swipe another way without
  // lifting the finger.
  EXPECT_FALSE(centre->isDrag());
}

TEST_F(GemstoneTouchTest, ATapOnACoveredCellUsesTheBoosterAndAGuideHearsAClick) {
  Gemstone* chain = MakePiece(GT::Chain, 6);
  chain->set_isNormal(false);
  // The chain covers the centre's cell, and that alone turns the tap from a selection into a
  // booster use.
  CellGridManager::SetCellItem(1, 1, chain);
  centre->OnTouchEnd(Drag(0, 0));
  EXPECT_EQ(play.skills, (std::vector<int32_t>{centre->InstanceId()}));
  EXPECT_TRUE(play.selected.empty());

  // A guide that asks for a click hears it instead of the piece's bus.
  guide.running = true;
  Gemstone* other = pieces[{0, 0}];
  other->set_OpType(OperationType::Click);
  int32_t touchEnds = 0;
  other->Event().AddEventListener(GemstoneEventType::TouchEnd, Listener<void()>("t", [&] { ++touchEnds; }));
  other->OnTouchEnd(Drag(0, 0));
  EXPECT_EQ(touchEnds, 0);
  // The guide replaces the TouchEnd event but not the selection, which still happens.
  EXPECT_EQ(play.selected, (std::vector<int32_t>{other->InstanceId()}));
  EXPECT_EQ(guide.posted, (std::vector<std::string>{std::string(BoardTexts::EndGameOperation)}));
  guide.running = false;
  other->OnTouchEnd(Drag(0, 0));
  // The piece still has OpType Click, so it is the running guide that redirects the event, not the
  // operation type alone.
  EXPECT_EQ(touchEnds, 1);
}

TEST_F(GemstoneTouchTest, GuideAreasDecideWhatEachPieceAllows) {
  guide.op = OperationType::Swape;
  // The area runs from cell (0, 0) to cell (1, 1) with both corners included: the centre is inside
  // and (2, 2) is outside.
  platform::Messenger::Default().Publish(std::string(BoardTexts::StartGuide), Vector4(0, 0, 1, 1));
  EXPECT_EQ(centre->OpType(), OperationType::Swape);
  EXPECT_FALSE(centre->isGuideLock);
  Gemstone* outside = pieces[{2, 2}];
  EXPECT_TRUE(outside->isGuideLock);
  EXPECT_EQ(outside->OpType(), OperationType::None);
  EXPECT_TRUE(outside->isGuideTime);

  platform::Messenger::Default().Publish(std::string(BoardTexts::UpGemTier), Vector4(2, 2, 2, 2));
  EXPECT_TRUE(outside->isUpTier);
  EXPECT_TRUE(outside->isNewGuideLock());
  platform::Messenger::Default().Publish(std::string(BoardTexts::DownGemTier));
  EXPECT_FALSE(outside->isUpTier);
  EXPECT_FALSE(outside->isNewGuideLock());

  platform::Messenger::Default().Publish(std::string(BoardTexts::NewItemGuide), static_cast<int32_t>(GT::Red));
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_TRUE((pieces[{0, 2}]->isNewGuideLock()));
  EXPECT_FALSE(centre->isNewGuideLock());
  platform::Messenger::Default().Publish(std::string(BoardTexts::EndNewItemGuide), static_cast<int32_t>(GT::Red));
  EXPECT_FALSE((pieces[{0, 2}]->isNewGuideLock()));

  platform::Messenger::Default().Publish(std::string(BoardTexts::GuideEnd));
  EXPECT_EQ(outside->OpType(), OperationType::AllOp);
  // The end of the guide frees the piece it had locked but leaves the centre with the operation it
  // was given.
  EXPECT_EQ(centre->OpType(), OperationType::Swape);

  // A destroyed piece leaves the pieces that hear the guide.
  const int32_t before = GuideListeners::Count();
  platform::DestroyImmediate(&outside->sceneObject());
  EXPECT_EQ(GuideListeners::Count(), before - 1);
}

TEST_F(GemstoneTouchTest, AnItemSwapPublishesWhereTheItemCameFrom) {
  Gemstone* item = pieces[{0, 0}];
  item->set_isItem(true);
  std::vector<Vector2Int> from;
  auto subscription = platform::Messenger::Default().Subscribe<ItemSwapArgs>(std::string(EventMsg::ItemSwap),
                                                                             [&](const ItemSwapArgs& a) {
                                                                               if (a.ItemGemstone.get() == item)
                                                                                 from.push_back(a.FromPos);
                                                                             });
  item->OnSwapPositionChange(1, 0);
  item->OnItemSwapPositionChange(1, 0);
  subscription.Dispose();
  // Two calls lead to one message, and it carries the cell passed in, (1, 0), not the item's own
  // cell (0, 0).
  EXPECT_EQ(from, (std::vector<Vector2Int>{Vector2Int(1, 0)}));
}

}  // namespace
}  // namespace Vantor::testing
