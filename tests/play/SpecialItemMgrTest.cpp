/*
 * Checks the registry that keeps light colours and chains and flies gems to their goals, without a
 * level or a board. TestChain plays the chain: its target count drops when a gem arrives, its real
 * count when one sets off, and the difference is the number of gems on their way. The registry is
 * given plain pointers to chains that the tests own, and the flight tests move time by hand with
 * Step to see an arrival.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Gemstone.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/IMainWindupPaint.h"
#include "play/SpecialItemMgr.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::SceneObject;
using platform::Vector3;

/// A chain with counts set by the test; records the targets it was told of.
class TestChain : public IMainWindupPaint {
 public:
  TestChain(int32_t tile, int32_t target, int32_t real) : tile_(tile), target_(target), real_(real) {}
  int32_t TargetId() const override { return tile_; }
  int32_t TargetNum() const override { return target_; }
  int32_t RealTargetNum() const override { return real_; }
  void set_RealTargetNum(int32_t value) override { real_ = value; }
  platform::Transform* TargetEndNodeTrans() const override { return end_; }
  // Lowers only the target count; the real count changes through set_RealTargetNum, which the
  // registry calls when a gem sets off.
  void KillTarget(int32_t tiledId) override {
    killed.push_back(tiledId);
    --target_;
  }
  void SetEnd(platform::Transform* end) { end_ = end; }
  std::vector<int32_t> killed;

 private:
  int32_t tile_, target_, real_;
  platform::Transform* end_ = nullptr;
};

class SpecialItemMgrTest : public platform::SceneTest {};

TEST_F(SpecialItemMgrTest, ALightColourIsListedOnceAndOneRemovalTakesItOut) {
  SpecialItemMgr registry;
  registry.AddLightTarget(GT::Red);
  registry.AddLightTarget(static_cast<int32_t>(GT::Red));
  EXPECT_EQ((std::vector<GT>{GT::Red}), registry.GetLightTarget());
  // 2 and 1 are Green and Blue. The second 2 is dropped and the list keeps the order of adding:
  // Red, Green, Blue.
  registry.AddLightTarget(std::vector<int32_t>{2, 1, 2});
  EXPECT_EQ((std::vector<GT>{GT::Red, GT::Green, GT::Blue}), registry.GetLightTarget());
  registry.RemoveLightTarget(GT::Red);
  EXPECT_FALSE(registry.IsLightTarget(GT::Red));
  // Pink was not listed; removing it changes nothing.
  registry.RemoveLightTarget(std::vector<GT>{GT::Blue, GT::Pink});
  EXPECT_EQ((std::vector<GT>{GT::Green}), registry.GetLightTarget());
  registry.Dispose();
  EXPECT_TRUE(registry.GetLightTarget().empty());
}

TEST_F(SpecialItemMgrTest, ChainsAnswerByTileAndWhatTheyStillAskFor) {
  SpecialItemMgr registry;
  auto* endNode = SceneObject::Create("end");
  endNode->transform().set_position({3.0f, 4.0f, 0.0f});
  TestChain done(2, 0, 0);  // a green chain that asks for nothing more
  done.SetEnd(&endNode->transform());
  TestChain red(3, 3, 3);
  red.SetEnd(&endNode->transform());
  registry.AddWinUp(&done);
  // A second registration of the same chain and a null one are ignored, which leaves two entries.
  registry.AddWinUp(&done);
  registry.AddWinUp(&red);
  registry.AddWinUp(nullptr);
  ASSERT_EQ(2u, registry.GetMainWindupPaintList().size());

  EXPECT_FALSE(registry.IsNeedRefreshTargetNum(2));
  // The finished chain has an end node at (3, 4), yet a chain that asks for nothing gives no
  // target position.
  EXPECT_EQ(Vector3::zero(), registry.GetTargetPos(2));
  EXPECT_EQ(Vector3(3.0f, 4.0f, 0.0f), registry.GetWinChainPos(3));

  // Nothing on its way yet: the arrival is refused with a warning.
  registry.RefreshTargetNum(3);
  EXPECT_TRUE(red.killed.empty());
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning, "Try make TargetNum less than RealTargetNum"));

  // One gem sets off, then arrives.
  registry.SubtractTargetNum(3);
  EXPECT_EQ(2, red.RealTargetNum());
  // Target 3 is now above real 2, so one arrival is accepted and brings the target count down to
  // 2.
  registry.RefreshTargetNum(3);
  EXPECT_EQ((std::vector<int32_t>{3}), red.killed);
  EXPECT_EQ(2, red.TargetNum());

  // red still asks for two gems, but once it is off the list its tile finds no chain.
  registry.RemoveWinChain(&red);
  EXPECT_FALSE(registry.IsNeedRefreshTargetNum(3));
}

TEST_F(SpecialItemMgrTest, AGemFlyingToAChainDiesOnArrivalAndTakesAFinishedChainOffTheList) {
  SpecialItemMgr registry;
  auto* endNode = SceneObject::Create("end");
  endNode->transform().set_position({4.0f, 0.0f, 0.0f});
  TestChain chain(1, 1, 0);  // its last gem is the one flying
  chain.SetEnd(&endNode->transform());
  registry.AddWinUp(&chain);

  auto* object = SceneObject::Create("gem");
  auto* icon = SceneObject::Create("icon");
  icon->transform().SetParent(&object->transform(), false);
  auto* iconRenderer = icon->AddComponent<platform::SpriteRenderer>();
  auto* gem = object->AddComponent<Gemstone>();
  // The Ref turns false once the gem is destroyed, when the raw pointer may no longer be used.
  platform::Ref<Gemstone> flying(gem);

  registry.FlyToTargetWinChain(gem, &chain, 1.0f);
  EXPECT_EQ("GemTop", iconRenderer->sortingLayerName());
  EXPECT_EQ(100, iconRenderer->sortingOrder());
  chain.KillTarget(1);  // the chain counts the gem before the flight ends
  Step(0.0f);
  // Half of the flight: the gem lives and the chain stays listed although its count is already 0.
  // The arrival takes it off, at 0.5 + 0.55 = 1.05 s.
  Step(0.5f);
  EXPECT_TRUE(flying);
  EXPECT_EQ(1u, registry.GetMainWindupPaintList().size());
  Step(0.55f);  // a whole Const::gemRunRate (1 s) has passed
  EXPECT_FALSE(flying);
  EXPECT_TRUE(registry.GetMainWindupPaintList().empty());
}

TEST_F(SpecialItemMgrTest, AFlightWhoseChainWasUnregisteredLeavesAChainRegisteredLaterAlone) {
  SpecialItemMgr registry;
  auto* endNode = SceneObject::Create("end");
  // Asks for nothing, so an arrival that still counted for it would take it off the list.
  TestChain chain(1, 0, 0);
  chain.SetEnd(&endNode->transform());
  registry.AddWinUp(&chain);
  auto* gem = SceneObject::Create("gem")->AddComponent<Gemstone>();
  registry.FlyToTargetWinChain(gem, &chain, 1.0f);
  // The chain goes, and a chain at the same address is registered before the flight ends.
  registry.RemoveWinChain(&chain);
  registry.AddWinUp(&chain);
  Step(0.0f);
  Step(1.1f);
  EXPECT_EQ(1u, registry.GetMainWindupPaintList().size());
}

TEST_F(SpecialItemMgrTest, AFlightToAPieceLocksItAndKillsTheFlyerOnArrival) {
  SpecialItemMgr registry;
  auto* flyer = SceneObject::Create("flyer")->AddComponent<Gemstone>();
  auto* target = SceneObject::Create("target")->AddComponent<Gemstone>();
  target->transform().set_localPosition({2.0f, 2.0f, 0.0f});
  platform::Ref<Gemstone> flying(flyer);
  registry.FlyToTarget(flyer, target, 1.0f);
  // Locked by the call itself, before the first step.
  EXPECT_TRUE(target->isLock());
  Step(0.0f);
  Step(0.85f);  // 0.8 × Const::gemRunRate
  EXPECT_FALSE(flying);
}

}  // namespace
}  // namespace Vantor::testing
