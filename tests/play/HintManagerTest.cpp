/*
 * Lays out small boards from letters, runs the hint search on them and checks which moves and item
 * pairs are listed, in what order they are shown and when one gives way to the next. Board strings
 * run from the top row down while cells count rows from the bottom, so (1, 0) is the second letter
 * of the last string. ManualUpdate fills the lists and EnableShouldShown starts the showing; the
 * cycling test assigns the lists itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "foundation/TimeManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/HintManager.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;
using PT = Const::PatternType;
using ST = Const::SwipeType;

/// Records the hint animation a gem is asked to show.
class HintLog : public IDisplayModel {
 public:
  // The log is borrowed from the fixture. All displays of a board share it, so the order of calls
  // across gems can be checked as well as the calls.
  explicit HintLog(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnShowHint(ST swipe) override { log_->push_back(name_ + " show " + std::to_string(static_cast<int>(swipe))); }
  void OnDisableHint() override { log_->push_back(name_ + " stop"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class HintManagerTest : public MatchBoardTest {
 protected:
  HintManagerTest() {
    TimeManager::Instance();
    GameSetting::hint = 1;
  }
  // The setting is static and outlives the test, so a test that turns it off must not leave later
  // ones without hints.
  ~HintManagerTest() override { GameSetting::hint = 1; }

  /// Gives every gem of the board a display that writes to the log under its cell's name "c,r".
  void Record(const Cells& cells) {
    for (auto& [cell, piece] : cells)
      piece->set_DisplayModel(
          std::make_unique<HintLog>(&log, std::to_string(cell.first) + "," + std::to_string(cell.second)));
  }
  static Vector2Int CellOf(const Gemstone* g) { return {g->ColumnIndex(), g->RowIndex()}; }
  static bool HasPattern(const std::vector<MatchGroupPtr>& groups, PT pattern) {
    for (const auto& g : groups)
      if (g->PatternType == pattern) return true;
    return false;
  }

  std::vector<std::string> log;
};

TEST_F(HintManagerTest, TheOnlyMoveOfABoardIsFound) {
  const Cells cells = Board({"GBYG", "BRGB", "RGRY"});
  HintManager hints(nullptr);
  EXPECT_EQ(HintManager::Instance, &hints);
  hints.ManualUpdate(true);
  ASSERT_EQ(hints.GetHintcount(), 1);
  const MatchGroup& move = *hints.getMatches()[0];
  EXPECT_EQ(move.PatternType, PT::Simple);
  EXPECT_EQ(move.Index, 1);
  // The red at (1, 1) drops between the reds at (0, 0) and (2, 0). GetMatchPosition gives the
  // moving gem last and at its destination, (1, 0), not where it stands now.
  EXPECT_EQ(move.SwipeTarget.get(), cells.at({1, 1}));
  EXPECT_EQ(move.SwipeType, ST::TopToBottom);
  EXPECT_EQ(move.GetMatchPosition(), (std::vector<Vector2Int>{{0, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(hints.GetItemCount(), 0);
  EXPECT_TRUE(hints.GetComposeItemMatches().empty());
  EXPECT_EQ(hints.getAllTriple().size(), 1u);
  // The shuffle's question, as the board asks it.
  IHintSearch& search = hints;
  EXPECT_TRUE(search.getTriple(cells.at({0, 0})));
  EXPECT_FALSE(search.getTriple(cells.at({3, 2})));
  // The search leaves the finder's caches off and empty.
  EXPECT_FALSE(MatchManager::matchStateCacheEnable);
  EXPECT_TRUE(MatchManager::excludeMatchStateCache.empty());
}

TEST_F(HintManagerTest, ADeadBoardOffersNothing) {
  // Three colours, each row shifted by one against the row below, so like gems meet only on
  // diagonals and no single swap lines up three.
  const Cells cells = Board({"BGYB", "YBGY", "GYBG", "BGYB"});
  HintManager hints(nullptr);
  hints.hintIndex = 3;
  hints.ManualUpdate(true);
  EXPECT_EQ(hints.GetHintcount(), 0);
  EXPECT_EQ(hints.GetItemCount(), 0);
  EXPECT_TRUE(hints.GetComboItemGroups().empty());
  EXPECT_EQ(hints.hintIndex, 3);  // kept when nothing was found
  for (auto& [cell, piece] : cells) EXPECT_FALSE(hints.getTriple(platform::Ref<Gemstone>(piece)));
  hints.EnableShouldShown();  // nothing to show, nothing breaks
  EXPECT_EQ(hints.currentComboItem, nullptr);
}

TEST_F(HintManagerTest, ShapeMovesHidePlainTriples) {
  {
    SCOPED_TRACE("a row of four by one swipe down");
    // The red at (2, 1) drops into the gap in row 0, between two reds on its left and one on its
    // right. That makes four in a row, and with a shape move found the plain ones are left out,
    // hence a count of 1.
    const Cells cells = Board({"YGBGY", "BYGBB", "GBRYG", "RRGRB"});
    HintManager hints(nullptr);
    hints.ManualUpdate(true);
    ASSERT_EQ(hints.GetHintcount(), 1);
    EXPECT_EQ(hints.getMatches()[0]->PatternType, PT::RocketH);
    EXPECT_EQ(hints.getMatches()[0]->SwipeTarget.get(), cells.at({2, 1}));
    EXPECT_EQ(hints.GetComposeItemMatches().size(), 1u);
    EXPECT_FALSE(hints.getAllTriple().empty());  // the plain moves are still there to ask for
    CellGridManager::ClearGemstone();
  }
  {
    SCOPED_TRACE("the same swipe into a row of five: a light sphere, no rocket");
    Board({"YGBGY", "BYGBB", "GBRYG", "RRGRR"});
    HintManager hints(nullptr);
    hints.ManualUpdate(true);
    ASSERT_GE(hints.GetHintcount(), 1);
    EXPECT_EQ(hints.getMatches()[0]->PatternType, PT::LightSphere);
    // Five reds in a row contain two rows of four, columns 0 to 3 and 1 to 4. Neither may be
    // listed as a rocket beside the light sphere.
    EXPECT_FALSE(HasPattern(hints.getMatches(), PT::RocketH));
    EXPECT_FALSE(HasPattern(hints.getMatches(), PT::Simple));
    CellGridManager::ClearGemstone();
  }
  {
    SCOPED_TRACE("a special item in the target cell stops a shape move, except a light sphere's when asked");
    Board({"YGBGY", "BYGBB", "GBRYG", "RRXRR"});
    PlaceItem(2, 0, GT::Rocket, 20);
    HintManager hints(nullptr);
    // The rocket stands at (2, 0), where the red from (2, 1) would have to land. Passing true
    // refuses such a target; passing false lets the same swipe count as five reds.
    hints.ManualUpdate(true);
    EXPECT_FALSE(HasPattern(hints.getMatches(), PT::LightSphere));
    EXPECT_EQ(hints.GetItemCount(), 1);
    hints.ManualUpdate(false);
    EXPECT_TRUE(HasPattern(hints.getMatches(), PT::LightSphere));
  }
}

TEST_F(HintManagerTest, NeighbouringSpecialItemsAreOnePair) {
  Board({"BGYB", "YBGY", "GYXB", "BGXB"});
  Gemstone* bomb = PlaceItem(2, 0, GT::Bomb, 40);
  Gemstone* rocket = PlaceItem(2, 1, GT::Rocket, 20);
  HintManager hints(nullptr);
  hints.ManualUpdate(true);
  // Each item is the other's neighbour, yet the pair is listed once. The scan reaches (2, 0)
  // before (2, 1), which makes the bomb Gemstone1.
  ASSERT_EQ(hints.GetComboItemGroups().size(), 1u);
  const ComboItemGroup& pair = *hints.GetComboItemGroups()[0];
  EXPECT_EQ(pair.Gemstone1(), bomb);  // found from the first item scanned
  EXPECT_EQ(pair.Gemstone2(), rocket);
  EXPECT_EQ(pair.SortId(), 15);
  EXPECT_TRUE(pair.IsVertical());
  EXPECT_EQ(hints.GetItemCount(), 2);
  EXPECT_EQ(hints.GetHintcount(), 0);  // the board's plain move is not listed beside a pair
  EXPECT_EQ(hints.hintIndex, 0);
}

TEST_F(HintManagerTest, HintsCyclePairsFirstAndDropInvalidGroupsOnTheirTurn) {
  const Cells cells = Board({"BGYBG", "YBGYB", "GYBGY", "BGYBG"});
  Record(cells);
  HintManager hints(nullptr);
  Gemstone* r1 = PlaceItem(0, 3, GT::Rocket, 20);
  Gemstone* r2 = PlaceItem(1, 3, GT::Rocket, 20);
  Gemstone* s1 = PlaceItem(3, 3, GT::LightSphere, 50);
  Gemstone* b1 = PlaceItem(4, 3, GT::Bomb, 40);
  // Given lightest first, 9 before 50, so the expected order can come only from the manager's
  // sorting.
  hints.comboItemGroup = {ComboItemGroup::createGroup(r1, r2), ComboItemGroup::createGroup(s1, b1)};
  auto group = [&](PT pattern, std::pair<int32_t, int32_t> at) {
    auto g = std::make_shared<MatchGroup>();
    // One gem is enough here: its lock state decides whether the group is still valid, and the
    // showing order needs only the pattern.
    g->Init(1, pattern, Const::MatchType::Blue, {cells.at(at)}, Const::DirectionType::Horizontal);
    return g;
  };
  const MatchGroupPtr simple = group(PT::Simple, {0, 0});
  const MatchGroupPtr plane = group(PT::Plane, {1, 0});
  const MatchGroupPtr rocket = group(PT::RocketV, {2, 0});
  hints.matchesList = {simple, plane, rocket};

  std::vector<std::string> shown;
  auto record = [&] {
    // The pair is looked at first, so a group is recorded only if the manager has cleared the
    // current pair by then.
    if (hints.currentComboItem)
      shown.push_back("pair " + std::to_string(hints.currentComboItem->SortId()));
    else if (hints.currentMatchGroup)
      shown.push_back("group " + std::to_string(static_cast<int>(hints.currentMatchGroup->PatternType)));
  };
  hints.EnableShouldShown();
  record();
  for (int i = 0; i < 5; ++i) {
    // Time does not advance in this test, so the lock cannot run out. It comes after pair 9 was
    // shown and just before index 2, the first turn of a group.
    if (i == 1) cells.at({2, 0})->SetLock(5.0f);  // the rocket group turns invalid before its turn
    ++hints.hintIndex;
    hints.PlayNextHint();
    record();
  }
  // Higher weights first: light sphere + bomb (50), then the two rockets (9); groups by pattern. The rocket
  // group found invalid on its turn goes, and the turn passes on.
  EXPECT_EQ(shown, (std::vector<std::string>{"pair 50", "pair 9", "group 1", "pair 50", "pair 9", "group 2"}));
  // Both pairs come round before each group: a round is pair, pair, group, and the next round
  // takes the next group. The list itself was reordered, with plane now before simple.
  EXPECT_EQ(hints.getMatches(), (std::vector<MatchGroupPtr>{plane, simple}));
}

TEST_F(HintManagerTest, TheTickAgesAHintThenShowsTheNext) {
  const Cells cells = Board({"GBYG", "BRGB", "RGRY"});
  Record(cells);
  auto* marker = platform::SceneObject::Create("hint");
  for (const char* name : {"combo", "Plane", "RocketV", "Rocket", "TShaped", "LShaped", "LightSphere"}) {
    auto* image = platform::SceneObject::Create(name);
    image->AddComponent<platform::SpriteRenderer>();
    image->transform().SetParent(&marker->transform(), false);
  }
  HintManager hints(marker);
  EXPECT_FALSE(marker->activeSelf());
  hints.ManualUpdate(true);
  hints.EnableShouldShown();
  // Calls follow the order of the group's cells. Only the moving gem gets a swipe direction; the
  // two waiting reds get 0.
  EXPECT_EQ(log, (std::vector<std::string>{"0,0 show 0", "2,0 show 0", "1,1 show 2"}));
  EXPECT_FALSE(marker->activeSelf());  // a plain triple shows no image
  log.clear();

  // Past three seconds of age the gems stop, past five the next hint shows.
  int32_t frames = 0;
  while (hints.passTime < 4.0f && frames++ < 100) Step(0.25f);
  // Quarter seconds add up exactly in binary floating point, so the loop stops at 4.0 itself and
  // an exact comparison holds.
  EXPECT_EQ(hints.passTime, 4.0f);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "0,0 stop");
  log.clear();
  while (hints.hintIndex == 0 && frames++ < 100) Step(0.25f);
  EXPECT_EQ(hints.hintIndex, 1);
  EXPECT_EQ(hints.passTime, 0.0f);
  EXPECT_NE(std::find(log.begin(), log.end(), "1,1 show 2"), log.end());  // the only hint again

  log.clear();
  hints.DisableShouldShown();
  EXPECT_EQ(log, (std::vector<std::string>{"0,0 stop", "2,0 stop", "1,1 stop"}));
  Step(1.0f, 10);
  EXPECT_EQ(hints.hintIndex, 1);  // hints off: nothing ages, nothing returns

  // A shape hint shows its image, fading in.
  hints.currentMatchGroup->SetPatternType(PT::TShaped);
  hints.EnableShouldShown();
  EXPECT_TRUE(marker->activeSelf());
  for (platform::Transform* child : marker->transform().children())
    EXPECT_EQ(child->sceneObject().activeSelf(), child->sceneObject().name() == "TShaped");
  // Four quarter steps make one second, by which time the fade has reached full alpha.
  Step(0.25f, 4);
  auto* image = marker->transform().GetChild(4)->sceneObject().GetComponent<platform::SpriteRenderer>();
  EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST_F(HintManagerTest, WithTheSettingOffNothingShowsButTheListsFill) {
  const Cells cells = Board({"GBYG", "BRGB", "RGRY"});
  Record(cells);
  GameSetting::hint = 0;
  HintManager hints(nullptr);
  hints.ManualUpdate(true);
  hints.EnableShouldShown();
  EXPECT_EQ(hints.GetHintcount(), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(HintManagerTest, SwapTargetsAndStartCells) {
  const Cells cells = Board({"RRR", "RRR"});
  EXPECT_TRUE(HintManager::targetCanSwap(1, 0, true));
  cells.at({1, 0})->set_isStaticItem(true);
  EXPECT_FALSE(HintManager::targetCanSwap(1, 0, true));
  PlaceItem(2, 0, GT::Bomb, 40);
  // The third argument refuses special items when true. GetGemstone's flag runs the other way:
  // true returns the bomb, false gives null.
  EXPECT_FALSE(HintManager::targetCanSwap(2, 0, true));
  EXPECT_TRUE(HintManager::targetCanSwap(2, 0, false));
  EXPECT_EQ(HintManager::GetGemstone(2, 0, false), nullptr);
  EXPECT_NE(HintManager::GetGemstone(2, 0, true), nullptr);
  cells.at({0, 1})->DataModel().set_FallInWidth(2);
  EXPECT_FALSE(HintManager::targetCanSwap(0, 1, true));
  // A chain is no swap target even when items are allowed, and GetGemstone gives null for it even
  // when items are asked for, unlike the bomb above.
  Gemstone* chain = MakePiece(GT::Chain, 149);
  CellGridManager::SetCellItem(1, 1, chain);
  EXPECT_FALSE(HintManager::targetCanSwap(1, 1, false));
  EXPECT_EQ(HintManager::GetGemstone(1, 1, true), nullptr);
  EXPECT_FALSE(HintManager::targetCanSwap(5, 5, false));
}

TEST_F(HintManagerTest, NeighboursOfTheSameTypeAboveOrRight) {
  const Cells cells = Board({"RB", "RG"});
  HintManager hints(nullptr);
  // The two reds of column 0 are both listed, the lower one first; the blue and the green have no
  // like neighbour and stay out.
  EXPECT_EQ(hints.getAdjacentGemStome(), (std::vector<Gemstone*>{cells.at({0, 0}), cells.at({0, 1})}));
}

}  // namespace
}  // namespace Vantor::testing
