// Cameras (2 x 2, led by tile 1015 at the lower left) on a 9 x 9 level without refills, with special items
// placed by tile: rockets 20 (vertical) and 30 (horizontal), a bomb 40.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "components/CameraItem.h"
#include "components/Components.h"
#include "foundation/EventMgr.h"
#include "foundation/RandomUtils.h"
#include "presentation/CameraDisplayComponent.h"
#include "play/GemController.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class CameraItemTest : public SpecialsTest {
 protected:
  void Start(const std::map<Cell, int32_t>& tiles) {
    RegisterComponents();
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, {{1, 50}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static std::map<Cell, int32_t> CameraAt(int32_t c, int32_t r) {
    return {{{c, r}, 1015}, {{c + 1, r}, 1016}, {{c, r + 1}, 1005}, {{c + 1, r + 1}, 1006}};
  }
  static CameraItemComponent* Camera(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<CameraItemComponent>() : nullptr;
  }
  static Gemstone* LockOn(int32_t c, int32_t r) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    if (cell == nullptr) return nullptr;
    for (Gemstone* piece : cell->GetAllGemstone())
      if (piece != nullptr && piece->gemstoneType() == GT::CameraLock && !piece->isDestroy) return piece;
    return nullptr;
  }
  static CameraLockItemComponent* Lock(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(LockOn(c, r));
    return entity != nullptr ? entity->GetEntityComponent<CameraLockItemComponent>() : nullptr;
  }
  void EndMove(bool counted) {
    if (counted) manager->set_MoveNum(manager->MoveNum() - 1);
    Event::EventMgr::Instance().SendEvent("MoveStepFinish");
  }
};

TEST_F(CameraItemTest, TwoCamerasNeverTakeOneItem) {
  auto tiles = CameraAt(0, 6);
  tiles.merge(CameraAt(6, 6));
  tiles[{2, 0}] = 20;
  tiles[{5, 3}] = 40;
  Start(tiles);
  CameraItemComponent* first = Camera(0, 6);
  CameraItemComponent* second = Camera(6, 6);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  // Items are walked from row 0 upward: the rocket goes to the camera that asks first, the bomb to the other.
  const int32_t rocket = At(2, 0)->InstanceId(), bomb = At(5, 3)->InstanceId();
  EXPECT_NE(first->TargetInstanceId(), second->TargetInstanceId());
  EXPECT_TRUE(first->TargetInstanceId() == rocket || first->TargetInstanceId() == bomb);
  EXPECT_TRUE(second->TargetInstanceId() == rocket || second->TargetInstanceId() == bomb);
  EXPECT_EQ(LockOn(2, 0), nullptr);
  Frames(19);  // 0.3 s later each gets its lock
  ASSERT_NE(Lock(2, 0), nullptr);
  ASSERT_NE(Lock(5, 3), nullptr);
  EXPECT_EQ(Lock(2, 0)->TargetInstanceId(), At(2, 0)->InstanceId());
  EXPECT_FALSE(LockOn(2, 0)->isAttackable());
  auto* cameras = controller().GetSpecialItemMgr<CameraItemManager>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_FALSE(cameras->CanLock(At(2, 0)));  // a lock stands there now
}

TEST_F(CameraItemTest, ALockClosesAtTheEndOfTheNextMoveOrCancelsWhenItsItemFalls) {
  auto tiles = CameraAt(0, 6);
  tiles[{2, 0}] = 30;
  tiles[{5, 3}] = 20;
  Start(tiles);
  Frames(19);
  CameraLockItemComponent* lock = Lock(2, 0);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(CameraLockItemComponent::ScanName(*At(2, 0)), std::string("ScanRocketH"));
  EndMove(false);  // the end of the move it was made in
  EXPECT_FALSE(lock->LockFinish());
  EndMove(true);
  EXPECT_TRUE(lock->LockFinish());
  Gemstone* closed = LockOn(2, 0);
  EXPECT_TRUE(closed->isAttackable());
  EXPECT_TRUE(closed->damageTarget());
  EXPECT_TRUE(closed->isStopFill());
  // The camera aims at the next item at once; that lock is open until a later move ends.
  CameraItemComponent* camera = Camera(0, 6);
  EXPECT_EQ(camera->TargetInstanceId(), At(5, 3)->InstanceId());
  Frames(19);
  CameraLockItemComponent* next = Lock(5, 3);
  ASSERT_NE(next, nullptr);
  At(5, 3)->DataModel().ChangeState(GemstoneState::Fallin);
  EndMove(true);
  EXPECT_EQ(LockOn(5, 3), nullptr);
}

TEST_F(CameraItemTest, AnItemTakenByALightSphereIsNeverChosen) {
  auto tiles = CameraAt(0, 6);
  tiles[{2, 0}] = 20;
  tiles[{5, 3}] = 40;
  Start(tiles);
  auto* cameras = controller().GetSpecialItemMgr<CameraItemManager>();
  ASSERT_NE(cameras, nullptr);
  Gemstone* rocket = At(2, 0);
  rocket->set_trigger(Const::Trigger::LightSphere);
  EXPECT_FALSE(cameras->CanLock(rocket));
  CameraItemComponent* camera = Camera(0, 6);
  camera->TryLockNext();
  EXPECT_EQ(camera->TargetInstanceId(), At(5, 3)->InstanceId());
}

TEST_F(CameraItemTest, ABrokenLockFreesItsItemForAnIdleCameraAtOnce) {
  auto tiles = CameraAt(0, 6);
  tiles[{2, 0}] = 20;
  Start(tiles);
  Frames(19);
  ASSERT_NE(Lock(2, 0), nullptr);
  EndMove(true);
  ASSERT_TRUE(Lock(2, 0)->LockFinish());
  CameraItemComponent* camera = Camera(0, 6);
  EXPECT_EQ(camera->TargetInstanceId(), 0);  // nothing else to aim at
  const int32_t rocket = At(2, 0)->InstanceId();
  LockOn(2, 0)->Dispose();
  for (int i = 0; i < 120 && camera->TargetInstanceId() == 0; ++i) Frames(1);
  EXPECT_EQ(camera->TargetInstanceId(), rocket);
}


TEST_F(CameraItemTest, AnOpenLockGoesWithItsItemIntoTheCellItFallsTo) {
  auto tiles = CameraAt(0, 6);
  tiles[{3, 4}] = 20;
  Start(tiles);
  Frames(19);
  ASSERT_NE(Lock(3, 4), nullptr);
  const int32_t rocket = At(3, 4)->InstanceId();
  Clear(3, 3);
  Frames(60);
  ASSERT_NE(At(3, 3), nullptr);
  EXPECT_EQ(At(3, 3)->InstanceId(), rocket);
  EXPECT_EQ(LockOn(3, 4), nullptr);
  ASSERT_NE(Lock(3, 3), nullptr);
  EXPECT_EQ(Lock(3, 3)->TargetInstanceId(), rocket);
  // It followed: it stands where its item stands.
  EXPECT_NEAR(LockOn(3, 3)->transform().localPosition().y, At(3, 3)->transform().localPosition().y, 0.05f);
}

// An item that left its cell without becoming the main piece of another one: the lock logs it and cancels, and
// the camera aims again.
TEST_F(CameraItemTest, ALockWhoseItemIsNowhereOnTheBoardCancels) {
  auto tiles = CameraAt(0, 6);
  tiles[{3, 4}] = 20;
  Start(tiles);
  Frames(19);
  ASSERT_NE(Lock(3, 4), nullptr);
  Gemstone* rocket = At(3, 4);
  rocket->DataModel().SetPosition(6, 1, false);  // it names another cell, whose main piece is another gem
  Frames(1);
  EXPECT_EQ(LockOn(3, 4), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "CameraLockItemComponent target pos mistake"));
}

// A light sphere swiped onto the rocket of an open lock: the rocket is put at the sphere's cell at once while the
// grid still holds the sphere there, which is the lock's "target pos mistake"; the lock cancels, the sphere takes
// the rocket along, and no lock is left on the board.
TEST_F(CameraItemTest, ALightSphereSwipedOntoALockedRocketEndsTheLock) {
  auto tiles = CameraAt(0, 6);
  tiles[{3, 4}] = 30;
  tiles[{4, 4}] = 50;  // right of the rocket: the camera aims at the rocket first
  Start(tiles);
  Frames(19);
  ASSERT_NE(Lock(3, 4), nullptr);
  ASSERT_FALSE(Lock(3, 4)->LockFinish());
  Gemstone* sphere = At(4, 4);
  ASSERT_EQ(sphere->gemstoneType(), GT::LightSphere);
  const GemstoneRef rocket(At(3, 4));
  manager->DoSwap(sphere, 3, 4);
  Frames(1);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "CameraLockItemComponent target pos mistake"));
  Frames(300);
  // Taken along by the sphere: off the board, disposed.
  EXPECT_TRUE(rocket.get() == nullptr || rocket.get()->isDestroy || rocket.get()->isDispose());
  EXPECT_EQ(At(3, 4), nullptr);
  EXPECT_EQ(At(4, 4), nullptr);
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) EXPECT_EQ(LockOn(c, r), nullptr) << c << "," << r;
}

TEST(CameraViewTest, TheTurretTurnsFromStraightUpPositiveToTheRight) {
  struct Case {
    float dx, dy, degrees;
  };
  const Case cases[] = {{0, 1, 0}, {1, 0, 90}, {1, 1, 45}, {-1, 0, -90}, {0, -1, 180}, {-1, -1, -135}};
  for (const Case& c : cases) EXPECT_NEAR(CameratemDisplayComponent::AimAngle(c.dx, c.dy), c.degrees, 1e-4f);
}

// The hit sound is drawn from the level's generator, [1, 2): always clip 1, but one value of the level's
// sequence is used up, and only when the camera is shown.
TEST_F(CameraItemTest, TheHitSoundDrawsFromTheLevelGeneratorOnlyWithTheView) {
  Start(CameraAt(0, 6));
  auto* camera = dynamic_cast<GemstoneEntity*>(At(0, 6));
  ASSERT_NE(camera, nullptr);
  RandomUtils::InitLevelRandom(5);
  const int32_t first = RandomUtils::LevelRange(0, 1000);
  const int32_t second = RandomUtils::LevelRange(0, 1000);

  RandomUtils::InitLevelRandom(5);
  camera->Event().Invoke(GemstoneEventType::LifeChange, 3);  // headless: no view, no draw
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000), first);

  ASSERT_NE(camera->AddEntityComponent<CameratemDisplayComponent>(), nullptr);
  RandomUtils::InitLevelRandom(5);
  camera->Event().Invoke(GemstoneEventType::LifeChange, 3);
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000), second);
  camera->Event().Invoke(GemstoneEventType::LifeChange, 0);  // the last life plays nothing and draws nothing
  RandomUtils::InitLevelRandom(5);
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000), first);
}

}  // namespace
}  // namespace Vantor::testing
