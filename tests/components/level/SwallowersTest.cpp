// Wizards (tile 1040), wizard locks (1041), coffee cups (88) and dinosaurs (1093, 1094) on a 9 x 9 level
// without refills whose rows and columns never line up a colour, without views; rockets 20 and 30 stand in for
// special items.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "components/Components.h"
#include "components/DinosaurItem.h"
#include "components/WizardItem.h"
#include "foundation/EventMgr.h"
#include "play/GemController.h"
#include "presentation/CoffeeDisplayComponents.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using State = WizardItemComponent::State;

constexpr int32_t kWizard = 1040, kLock = 1041, kCup = 88, kDinoA = 1093, kDinoB = 1094;

// Tests drive the pieces in two ways: by raising board events directly, whose effects are checked
// right after the call, and by running frames for whatever is timed.
class SwallowersTest : public SpecialsTest {
 protected:
  // Components are registered before the level starts, so that the pieces it builds carry the
  // parts Part looks up. Each target is a type and a count. An ASSERT that fails in here leaves
  // only this helper, not the calling test.
  void Start(const std::map<Cell, int32_t>& tiles, std::vector<std::pair<int32_t, int32_t>> targets = {{1, 50}}) {
    RegisterComponents();
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  // Gives null when the cell is empty, when its piece is no entity, or when the entity lacks the
  // part, so callers check the result before using it.
  template <typename T>
  static T* Part(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<T>() : nullptr;
  }
  // Ends a move by event alone. With counted set, the move number drops first, so listeners
  // already see the lower number when the event arrives; without it, the end still belongs to the
  // move in progress.
  void EndMove(bool counted) {
    if (counted) manager->set_MoveNum(manager->MoveNum() - 1);
    Event::EventMgr::Instance().SendEvent("MoveStepFinish");
  }
  // Announces an item as come to rest without waiting for it to land. Listeners act inside the
  // call, so a lock it causes can be checked on the next line.
  static void Rest(Gemstone* item) {
    Event::EventMgr::Instance().SendEvent(E::ItemGemstoneIdle, platform::Ref<Gemstone>(item));
  }
  /// One hit, then a frame so the next hit is not the same one.
  void Hit(Gemstone* piece) {
    piece->Dispose();
    Frames(1);
  }
  // Looks the piece up by id because a pointer may dangle once the piece is destroyed. The id
  // therefore has to be read while the piece still exists.
  static bool Gone(int32_t id) { return CellGridManager::GetGemstoneByInstanceId(id) == nullptr; }
  // Counts the pieces of a tile standing in the cells, leaving out those already disposed but not
  // yet removed.
  static int32_t CountTile(int32_t tile) {
    int32_t n = 0;
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r)
        if (Gemstone* p = At(c, r); p != nullptr && p->tiledId() == tile && !p->isDispose()) ++n;
    return n;
  }
  // Creating the lock and entering it in its cell are separate steps. The factory's result is
  // passed on even when null, so callers check it.
  Gemstone* LockAt(int32_t c, int32_t r) {
    Gemstone* lock = GemstoneModelFactory::createModel(c, r, kLock, &controller().CheckBoardGem()->transform(), false);
    if (lock != nullptr) CellGridManager::SetCellItem(c, r, lock);
    return lock;
  }
};

// ---- the wizard ----

TEST_F(SwallowersTest, AWizardHitInAMoveSleepsThroughItAndWakesAfterALaterMove) {
  Start({{{4, 4}, kWizard}});
  auto* wizard = Part<WizardItemComponent>(4, 4);
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->WizardState(), State::Idle);
  At(4, 4)->Event().Invoke(E::LoopHit, std::string("1"));
  EXPECT_EQ(wizard->WizardState(), State::Sleep);
  EndMove(false);  // the move it was hit in ends
  EXPECT_EQ(wizard->WizardState(), State::Sleep);
  EndMove(true);
  EXPECT_EQ(wizard->WizardState(), State::Idle);
  EXPECT_FALSE(wizard->IsSleep());
}

TEST_F(SwallowersTest, BothSideItemsAreSwallowedLeftFirst) {
  Start({{{4, 4}, kWizard}, {{3, 4}, 20}, {{5, 4}, 30}});
  auto* wizard = Part<WizardItemComponent>(4, 4);
  ASSERT_NE(wizard, nullptr);
  // Both ids are taken now, since the two pieces will be gone by the final checks.
  const int32_t left = At(3, 4)->InstanceId(), right = At(5, 4)->InstanceId();
  // This event makes the wizard look at its sides. One look takes both neighbours, before any
  // frame has run.
  At(4, 4)->Event().Invoke(E::PositionUpdate);
  EXPECT_EQ(wizard->WizardState(), State::Lock);
  EXPECT_EQ(wizard->LeftLockId(), left);
  EXPECT_EQ(wizard->RightLockId(), right);
  EXPECT_FALSE(At(3, 4)->isAttackable());
  EXPECT_FALSE(At(5, 4)->isAttackable());
  // Without views each is killed 0.1 s later; nothing goes off.
  Frames(5);
  // Five frames are 0.083 s, short of the 0.1 s; the two that follow make 0.117 s.
  EXPECT_FALSE(Gone(left));
  Frames(2);
  EXPECT_TRUE(Gone(left));
  EXPECT_TRUE(Gone(right));
}

TEST_F(SwallowersTest, AnItemLandingBesideASleepingOrFallingWizardWaitsForItsNextLook) {
  // The sleeper has its item on the left and the faller on the right, so each is checked through
  // the lock id of that side, where 0 means nothing is held.
  Start({{{4, 4}, kWizard}, {{3, 4}, 20}, {{6, 6}, kWizard}, {{7, 6}, 30}});
  auto* sleeper = Part<WizardItemComponent>(4, 4);
  auto* faller = Part<WizardItemComponent>(6, 6);
  ASSERT_TRUE(sleeper != nullptr && faller != nullptr);
  At(4, 4)->Event().Invoke(E::LoopHit, std::string("1"));
  At(6, 6)->Event().Invoke(E::StartFall);
  EXPECT_EQ(faller->WizardState(), State::Fallin);
  Rest(At(3, 4));
  Rest(At(7, 6));
  Frames(30);  // the items' own first rest comes too
  EXPECT_TRUE(At(3, 4)->isAttackable());
  EXPECT_TRUE(At(7, 6)->isAttackable());
  EXPECT_EQ(sleeper->LeftLockId(), 0);
  EXPECT_EQ(faller->RightLockId(), 0);
  EndMove(true);  // the sleeper wakes and looks
  EXPECT_EQ(sleeper->LeftLockId(), At(3, 4)->InstanceId());
  EXPECT_FALSE(At(3, 4)->isAttackable());
  At(6, 6)->Event().Invoke(E::SwipeBack);  // the faller is back in place and looks
  EXPECT_EQ(faller->WizardState(), State::Lock);
  EXPECT_EQ(faller->RightLockId(), At(7, 6)->InstanceId());
}

// Colours: (c, r) holds (c + 2r) mod 5 + 1. With (4, 3) made 4, the 4 at (5, 4) moved into (4, 4) lines up
// (4, 2), (4, 3), (4, 4); the 2 at (3, 4) and the 5 at (4, 5) line up nothing there.
TEST_F(SwallowersTest, TheWizardSwipesOntoASpecialItemOrIntoAMatchOnly) {
  Start({{{4, 4}, kWizard}, {{4, 3}, 4}, {{6, 6}, kWizard}, {{6, 7}, 20}});
  auto* wizard = Part<WizardItemComponent>(4, 4);
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->CanSwipeTo(5, 4));
  EXPECT_FALSE(wizard->CanSwipeTo(3, 4));
  EXPECT_FALSE(wizard->CanSwipeTo(4, 5));
  // The touch part asks the same rule.
  EXPECT_FALSE(At(4, 4)->CanSwipe(3, 4));
  EXPECT_TRUE(At(4, 4)->CanSwipe(5, 4));
  // The rocket is accepted for being a special item; no colour line is needed.
  EXPECT_TRUE(At(6, 6)->CanSwipe(6, 7));  // the rocket above
  Clear(3, 4);
  EXPECT_FALSE(wizard->CanSwipeTo(3, 4));  // an empty cell refuses
}

// ---- the wizard lock ----

TEST_F(SwallowersTest, ALockOnAnEmptyCellGoesAtOnce) {
  Start({});
  // Row 8 is the top row and there are no refills, so nothing can drop into the cleared cell
  // before the lock looks at it.
  Clear(2, 8);
  Gemstone* lock = LockAt(2, 8);
  ASSERT_NE(lock, nullptr);
  auto* part = dynamic_cast<GemstoneEntity*>(lock)->GetEntityComponent<WizardLockItemComponent>();
  ASSERT_NE(part, nullptr);
  // An id of 0 means the lock found no piece to hold, which is why it ends without waiting for a
  // fall.
  EXPECT_EQ(part->TargetInstanceId(), 0);
  const int32_t id = lock->InstanceId();
  Frames(2);
  EXPECT_TRUE(Gone(id));
}

TEST_F(SwallowersTest, ALockFreezesItsPieceUntilThePieceFalls) {
  Start({});
  Gemstone* gem = At(3, 4);
  // The gem will have dropped out of (3, 4) by the end, so it is found again by id, not by cell.
  const int32_t id = gem->InstanceId();
  Gemstone* lock = LockAt(3, 4);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(gem->OpType(), OperationType::None);
  EXPECT_FALSE(gem->isAttackable());
  // Half a second is five times the 0.1 s the lock needs to end, so this shows that the countdown
  // does not start while the piece stands.
  Frames(30);
  EXPECT_FALSE(gem->isAttackable());  // standing, it stays frozen
  const int32_t lockId = lock->InstanceId();
  // Emptying the cell below is what lets the gem fall.
  Clear(3, 3);
  Frames(1);  // falling now: the end is scheduled, 0.1 s away
  EXPECT_FALSE(Gone(lockId));
  Frames(10);
  Gemstone* freed = CellGridManager::GetGemstoneByInstanceId(id);
  ASSERT_NE(freed, nullptr);
  // Both things the lock took away come back: the allowed operations and being attackable.
  EXPECT_EQ(freed->OpType(), OperationType::AllOp);
  EXPECT_TRUE(freed->isAttackable());
  EXPECT_TRUE(Gone(lockId));
}

// ---- the coffee cup ----

// The cup at the corner (0, 0): its square holds only (0, 0), (1, 0), (0, 1), (1, 1) on the board.
TEST_F(SwallowersTest, ACupAtACornerSpillsOnlyOntoTheCellsOfItsSquareOnTheBoard) {
  Start({{{0, 0}, kCup}}, {{30, 1}});
  Gemstone* cup = At(0, 0);
  ASSERT_NE(cup, nullptr);
  // The cup's tile carries the type FlowerPot, so type checks on a cup have to use that name.
  ASSERT_EQ(cup->gemstoneType(), GT::FlowerPot);
  Hit(cup);
  EXPECT_FALSE(cup->isDispose());  // the lid only
  Hit(cup);
  int32_t covers = 0;
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r)
      if (CellGridInfo* cell = CellGridManager::GetCellGrid(c, r); cell != nullptr && cell->grass.get() != nullptr) {
        EXPECT_LE(c, 1);
        EXPECT_LE(r, 1);
        EXPECT_EQ(cell->grass.get()->gemstoneType(), GT::PurpleGrass);
        ++covers;
      }
  // Four cells of the square lie on the board. Three covers are enough here, so the test does not
  // settle whether the cup's own cell is covered.
  EXPECT_GE(covers, 3);
  // Each cover made raises the target by one from the level's starting 1: three covers give 4,
  // four give 5.
  EXPECT_EQ(manager->GetTargetDataByType(GT::PurpleGrass), 1 + covers);
}

TEST_F(SwallowersTest, CoversMadeInOneFrameRefreshTheirLookOnceEach) {
  Start({{{4, 4}, kCup}});
  Gemstone* cup = At(4, 4);
  Hit(cup);
  Hit(cup);
  std::vector<LiquidDisplayComponent*> looks;
  for (int32_t c = 3; c <= 5; ++c)
    for (int32_t r = 3; r <= 5; ++r)
      if (auto* cover = dynamic_cast<GemstoneEntity*>(CellGridManager::GetCellGrid(c, r)->grass.get())) {
        // The level runs without views, so the look is added by hand. Ownership moves into the
        // entity and made is empty afterwards; the list keeps only the borrowed pointer that
        // AddEntityComponent returns.
        auto made = std::make_unique<LiquidDisplayComponent>();
        made->gemstoneType = GT::PurpleGrass;
        looks.push_back(static_cast<LiquidDisplayComponent*>(cover->AddEntityComponent(std::move(made))));
      }
  // The square has nine cells; eight covers pass, so again the cup's own cell is left open.
  ASSERT_GE(looks.size(), 8u);
  // Each one appears and tells its like neighbours: every cover is asked several times in this frame.
  for (LiquidDisplayComponent* look : looks) look->entity()->Event().Invoke(E::PositionUpdate);
  // Being asked only marks a look as pending. The refresh itself waits for the clock, which is how
  // many requests in one frame become one.
  for (LiquidDisplayComponent* look : looks) EXPECT_TRUE(look->RefreshPending());
  Step(1.0f / 60.0f, 2);  // the clock's next frame, then one more
  // The second frame shows that no further refresh follows the first.
  for (LiquidDisplayComponent* look : looks) EXPECT_EQ(look->RefreshCount(), 1);
}

// ---- the dinosaur ----

TEST_F(SwallowersTest, AnItemRestingBelowADinosaurIsNeverSwallowedOneAboveIs) {
  // Rows count upward: the rocket at (4, 3) lies under its dinosaur, the one at (6, 5) stands on
  // top.
  Start({{{4, 4}, kDinoA}, {{4, 3}, 20}, {{6, 4}, kDinoB}, {{6, 5}, 30}});
  auto* below = Part<DinosaurItemComponent>(4, 4);
  auto* above = Part<DinosaurItemComponent>(6, 4);
  ASSERT_TRUE(below != nullptr && above != nullptr);
  EXPECT_EQ(below->IsNear(At(4, 3)), Const::Direction::None);
  EXPECT_EQ(above->IsNear(At(6, 5)), Const::Direction::Up);
  const int32_t rocket = At(6, 5)->InstanceId();
  Rest(At(4, 3));
  Rest(At(6, 5));
  EXPECT_EQ(below->LockTiledId(), 0);
  EXPECT_TRUE(At(4, 3)->isAttackable());
  // A dinosaur remembers the tile of what it holds, here 30, whereas a wizard keeps instance ids.
  EXPECT_EQ(above->LockTiledId(), 30);
  EXPECT_FALSE(At(6, 5)->isAttackable());
  // The item's cell is frozen as well as the item.
  EXPECT_TRUE(CellGridManager::GetCellGrid(6, 5)->IsFrozen(Const::GridFreezeType::ItemLock));
  Frames(15);  // 0.25 s: still held
  EXPECT_FALSE(Gone(rocket));
  Frames(3);  // past 0.28 s: swallowed
  EXPECT_TRUE(Gone(rocket));
  EXPECT_TRUE(At(6, 4)->MultipleCom());
  Frames(60);  // a swallow is no hit
  EXPECT_EQ(At(6, 4)->life(), 2);
}

TEST_F(SwallowersTest, TwoDinosaursBesideOneItemTheSecondRefuses) {
  Start({{{3, 4}, kDinoA}, {{5, 4}, kDinoB}, {{4, 4}, 20}});
  auto* a = Part<DinosaurItemComponent>(3, 4);
  auto* b = Part<DinosaurItemComponent>(5, 4);
  ASSERT_TRUE(a != nullptr && b != nullptr);
  Rest(At(4, 4));
  // The two comparisons add up as 0 or 1 each, so exactly one dinosaur holds the rocket; which one
  // is left open.
  EXPECT_EQ((a->LockTiledId() == 20) + (b->LockTiledId() == 20), 1);
  auto* reservations = controller().GetSpecialItemMgr<DinosaurItemManager>();
  ASSERT_NE(reservations, nullptr);
  // Reservations are shared through the manager, so a further claim on an item already taken is
  // refused.
  EXPECT_FALSE(reservations->TryLockItem(At(4, 4)));
}

TEST_F(SwallowersTest, ALoneDinosaurGoesPointNineSecondsAfterItsDisposal) {
  Start({{{4, 4}, kDinoA}});
  Gemstone* dino = At(4, 4);
  const int32_t id = dino->InstanceId();
  int32_t preDestroys = 0;
  dino->Event().AddEventListener(E::PreDestroy, platform::Listener<void()>("lone", [&preDestroys] { ++preDestroys; }));
  Hit(dino);
  Hit(dino);
  ASSERT_TRUE(dino->isDispose());
  Frames(52);  // 0.87 s
  // The second Hit has already run one frame since the disposal, so 53 frames or 0.883 s have
  // passed; four more make 0.95 s, on the other side of 0.9 s.
  EXPECT_EQ(preDestroys, 0);
  EXPECT_FALSE(Gone(id));
  Frames(4);
  EXPECT_EQ(preDestroys, 1);
}

TEST_F(SwallowersTest, AGroupOfThreeWaitsForItsThirdMember) {
  Start({{{2, 4}, kDinoA}, {{3, 4}, kDinoA}, {{3, 5}, kDinoA}, {{6, 4}, kDinoB}});
  auto* groups = controller().GetSpecialItemMgr<GroupDisposeItemManager>();
  ASSERT_NE(groups, nullptr);
  // These two touch only at a corner; they belong together through (3, 4), which has a side in
  // common with both.
  EXPECT_TRUE(groups->IsSameGroup(At(2, 4), At(3, 5)));
  EXPECT_FALSE(groups->IsSameGroup(At(3, 4), At(6, 4)));
  std::vector<Gemstone*> members = {At(2, 4), At(3, 4), At(3, 5)};
  std::vector<int32_t> ids;
  int32_t preDestroys = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    ids.push_back(members[i]->InstanceId());
    members[i]->Event().AddEventListener(
        E::PreDestroy, platform::Listener<void()>("member" + std::to_string(i), [&preDestroys] { ++preDestroys; }));
  }
  // Two rounds give each of the first two members the two hits that dispose it, while the third
  // stays whole.
  for (int k = 0; k < 2; ++k) Hit(members[0]), Hit(members[1]);
  // Two seconds is more than twice the 0.9 s a lone dinosaur takes, so what holds these two back
  // is the third member and not a timer.
  Frames(120);
  EXPECT_EQ(preDestroys, 0);
  EXPECT_FALSE(Gone(ids[0]));
  EXPECT_FALSE(Gone(ids[1]));
  Hit(members[2]);
  Hit(members[2]);
  // The 0.9 s run from the last member's disposal, and then all three go within the same four
  // frames.
  Frames(52);
  EXPECT_EQ(preDestroys, 0);
  Frames(4);
  EXPECT_EQ(preDestroys, 3);
}

TEST_F(SwallowersTest, ADinosaurSpitsWhatItSwallowedAndNothingElse) {
  // The two dinosaurs stand apart, so neither has to wait for the other as members of a group do.
  Start({{{4, 4}, kDinoA}, {{4, 5}, 20}, {{7, 4}, kDinoB}});
  Rest(At(4, 5));
  // A third of a second is past the 0.28 s a swallow takes, so the rocket has left the board.
  Frames(20);
  ASSERT_EQ(CountTile(20), 0);
  Gemstone* fed = At(4, 4);
  Gemstone* hungry = At(7, 4);
  // The unfed one is disposed first, while no rocket is on the board, so any rocket counted
  // afterwards would have come from it.
  Hit(hungry);
  Hit(hungry);
  Frames(90);
  EXPECT_EQ(CountTile(20), 0);  // nothing swallowed, nothing spat
  Hit(fed);
  Hit(fed);
  // 1.5 s leaves room for the 0.9 s before a disposed dinosaur goes and for the rocket to be back
  // in a cell.
  Frames(90);
  EXPECT_EQ(CountTile(20), 1);
}

}  // namespace
}  // namespace Vantor::testing
