/*
 * Pieces of the spawner, collector, wheel and bird box kinds get a view here, and the tests check
 * what the view does when its piece reports a change. The fixture first registers two headless
 * animator controllers and the prefab texts, then Shown puts a piece up by its tile id and runs
 * one frame. From there a test drives the model with Dispose or a raw event and reads the answer
 * from the view's getters, its animator or the scene nodes. Controller names and node names in the
 * prefab texts have to match what the views look up. The card test at the end uses static
 * functions alone and puts no piece up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "obstacles/CollectorItemModels.h"
#include "obstacles/SpawnerItemModels.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimatorController.h"
#include "obstacles/BirdItemModels.h"
#include "obstacles/WheelItemModel.h"
#include "presentation/BirdDisplayModels.h"
#include "presentation/PokerDisplayModels.h"
#include "presentation/SpawnerDisplayModels.h"
#include "presentation/WheelDisplayModel.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using E = GemstoneEventType;

// Views of the spawner and collector kinds on pieces made from the content's piece template, with small
// templates whose animators play the named states (the animator is headless: states have lengths only).
class SpawnerViewsTest : public ViewTest {
 protected:
  // Runs before each test body, so controllers and prefab texts are in place by the time a piece
  // is put up. A prefab names its controller by string, hence the matching names in the two kinds
  // of registration.
  SpawnerViewsTest() {
    platform::AnimationLibrary::AddController("BellBagItem", platform::AnimatorController::Parse(R"({
        "name": "BellBagItem", "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
          {"name": "idle", "length": 1.0, "loop": true}, {"name": "BellBagHit1Ani", "length": 0.3},
          {"name": "BellBagHit2Ani", "length": 0.3}, {"name": "BellBagHit3Ani", "length": 0.3},
          {"name": "BellBagFinishAni", "length": 0.5}]}]})", "BellBagItem"));
    // Shared by the jar and the mailbox. It has one looping state and no transitions, so setting
    // "Trigger" moves nothing and the number a view wrote can be read back unchanged.
    platform::AnimationLibrary::AddController("Triggered", platform::AnimatorController::Parse(R"({
        "name": "Triggered", "parameters": [{"name": "Trigger", "type": "int"}],
        "layers": [{"name": "Base Layer", "defaultState": "idle",
                    "states": [{"name": "idle", "length": 1.0, "loop": true}]}]})", "Triggered"));
    // The animator sits on the root node here, whereas the jar and the mailbox reach theirs
    // through a VariablesComponent reference.
    Give("BellBagItem", R"({"name": "BellBagItem", "components": [{"type": "Animator", "fields": {"controller": "BellBagItem"}}]})");
    Give("JamJarItem", R"({"name": "JamJarItem",
        "components": [{"type": "VariablesComponent", "fields": {"keys": ["animator"], "values": [{"ref": "jar"}]}}],
        "children": [{"name": "jar", "components": [{"type": "Animator", "fields": {"controller": "Triggered"}}]}]})");
    // The lists "keys" and "values" pair up by position: "flyItem" leads to the node coin and
    // "animator" to atm. The coin and its tail start inactive.
    Give("MailBoxItem", R"({"name": "MailBoxItem",
        "components": [{"type": "VariablesComponent", "fields": {"keys": ["flyItem", "animator"],
                        "values": [{"ref": "coin"}, {"ref": "atm"}]}}],
        "children": [{"name": "atm", "components": [{"type": "Animator", "fields": {"controller": "Triggered"}}]},
                     {"name": "coin", "active": false, "children": [{"name": "tail", "active": false}]}]})");
    // A bare root without life nodes, which is why the crane's view has nothing to show on a life
    // change.
    Give("ClawCraneItem", R"({"name": "ClawCraneItem"})");
    // Built in pieces because the eight items repeat. The item loops for keys and for values must
    // run in the same order, since position links them: the third key, "item1", belongs to the
    // third reference.
    std::string wheel = R"({"name": "WheelItem02", "components": [{"type": "VariablesComponent", "fields": {"keys": ["bg2", "gai")";
    for (int i = 1; i <= 8; ++i) wheel += ", \"item" + std::to_string(i) + "\"";
    wheel += R"(], "values": [{"ref": "bg2"}, {"ref": "gai"})";
    for (int i = 1; i <= 8; ++i) wheel += ", {\"ref\": \"item" + std::to_string(i) + "\"}";
    wheel += R"(]}}], "children": [{"name": "bg2"}, {"name": "gai"})";
    // Each item node gets an icon child and a wen child, the latter with a SpriteRenderer. The
    // leading comma is right even for item1, because bg2 and gai already stand in the list.
    for (int i = 1; i <= 8; ++i)
      wheel += ", {\"name\": \"item" + std::to_string(i) + "\", \"children\": [{\"name\": \"icon\"}, {\"name\": \"wen\", "
               "\"components\": [{\"type\": \"SpriteRenderer\", \"fields\": {}}]}]}";
    wheel += "]}";
    Give("WheelItem02", wheel);
    Give("BirdBoxItem", R"({"name": "BirdBoxItem", "children": [{"name": "BirdBox", "children": [
        {"name": "redDoor"}, {"name": "yellowDoor"}]}]})");
  }

  // The key is the full prefab path, so the name must equal the one the piece's view is loaded by.
  // Giving a name a second time replaces its text.
  void Give(const std::string& name, const std::string& text) {
    texts[std::string("Assets/ArtRes/Gem/Prefab/") + name + ".prefab"] = text;
  }

  // Hides the base class's function of the same name and adds the first frame. Without that frame
  // the animators would not be awake when a test asks for their state.
  template <typename Kind>
  Kind* Shown(int32_t tile) {
    // The qualification is needed: a plain Shown<Kind> would find this function again and recurse
    // without end.
    Kind* piece = ViewTest::Shown<Kind>(tile);
    Step(1.0f / 60.0f);  // the animators wake
    return piece;
  }
};

TEST_F(SpawnerViewsTest, ABellBagPlaysItsHitStatesByTheHitCount) {
  auto* bag = Shown<BellBagItemModel>(148);
  auto* view = ViewOf<BellBagDisplayModel>(bag);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Animator(), nullptr);
  // Four hits for three states, so the last entry proves the wrap back to the first.
  const std::vector<std::string> expected = {"BellBagHit1Ani", "BellBagHit2Ani", "BellBagHit3Ani", "BellBagHit1Ani"};
  for (const std::string& state : expected) {
    bag->Dispose();
    EXPECT_EQ(view->LastState(), state);
    EXPECT_TRUE(view->Animator()->IsInState(state));
  }
  bag->Event().Invoke(E::SpawnFinish);
  EXPECT_TRUE(view->Animator()->IsInState("BellBagFinishAni"));
  // The hat's state names do not count up with the argument: 0 gives the Hit2 state and 1 the
  // plain Hit state.
  EXPECT_EQ(std::string(WizardHatDisplayModel::kLooks.HitState(0)), "WizardHatItemHit2Ani");
  EXPECT_EQ(std::string(WizardHatDisplayModel::kLooks.HitState(1)), "WizardHatItemHitAni");
}

// The seed box's jar takes the hit count as "Trigger", 3 for a count back at 0, and 4 at the finish.
TEST_F(SpawnerViewsTest, TheJamJarTriggerFollowsTheHitCount) {
  auto* box = Shown<SeedBoxItemModel>(154);
  auto* view = ViewOf<JamJarDisplayModel>(box);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetAnimator(), nullptr);
  // The hits run one past the wrap. The third brings the count back to 0, which shows as 3, and
  // the fourth starts again at 1.
  for (int32_t expected : {1, 2, 3, 1}) {
    box->Dispose();
    EXPECT_EQ(view->GetAnimator()->GetInteger("Trigger"), expected);
  }
  box->Event().Invoke(E::SpawnFinish);
  EXPECT_EQ(view->GetAnimator()->GetInteger("Trigger"), 4);
  box->Event().Invoke(E::LifeChange, 0);
  EXPECT_FALSE(box->getGemstoneObj()->activeSelf());
}

// The crane's life nodes are never filled: a life change makes its one draw from the level's generator and
// shows nothing.
TEST_F(SpawnerViewsTest, AClawCraneLifeChangeTakesOneLevelDrawAndShowsNothing) {
  auto* crane = Shown<ClawCraneItemModel>(155);
  auto* view = ViewOf<ClawCraneDisplayModel>(crane);
  ASSERT_NE(view, nullptr);
  RandomUtils::InitLevelRandom(11);
  (void)RandomUtils::LevelRange(0, 1000);
  // The second value of seed 11. After reseeding, the life change should use up the first value,
  // so the next draw must give this one; no draw or two draws in the view would leave the sequence
  // at another position.
  const int32_t afterOne = RandomUtils::LevelRange(0, 1000);
  RandomUtils::InitLevelRandom(11);
  crane->Event().Invoke(E::LifeChange, 1);
  EXPECT_TRUE(view->LifeGo().empty());
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000), afterOne);
  // A life of 0 draws nothing.
  RandomUtils::InitLevelRandom(11);
  // Here the very first value is the reference, because a change to life 0 must leave the
  // generator where the seed put it.
  const int32_t first = RandomUtils::LevelRange(0, 1000);
  RandomUtils::InitLevelRandom(11);
  crane->Event().Invoke(E::LifeChange, 0);
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000), first);
}

// A hit sets "Trigger" 2 and sends a coin; a box closed during its hit animation switches off only when the
// animation's end event comes; one closed at rest at once.
TEST_F(SpawnerViewsTest, AMailboxClosedMidHitGoesOffAtTheHitEnd) {
  auto* box = Shown<MaillBoxItemModel>(34);
  auto* view = ViewOf<MailBoxDisplayModel>(box);
  ASSERT_NE(view, nullptr);
  box->Dispose();
  EXPECT_EQ(view->LastTrigger(), 2);
  EXPECT_TRUE(view->InHitAnimation());
  EXPECT_EQ(view->CoinsInFlight(), 1u);
  // The begin event changes nothing, as the trigger was already set by the hit itself. Only the
  // end event moves it on, to 3 while the box is open.
  view->OnAnimationEvent("OnHitBegin");
  EXPECT_EQ(view->LastTrigger(), 2);
  view->OnAnimationEvent("OnHitEnd");
  EXPECT_EQ(view->LastTrigger(), 3);
  // A second hit while the first coin is still flying: coins are counted separately, so two are
  // now in the air.
  box->Dispose();
  EXPECT_EQ(view->CoinsInFlight(), 2u);
  box->Event().Invoke(E::LifeChange, 0);
  EXPECT_TRUE(view->IsClosed());
  // The box already counts as closed, yet the trigger stays at 2 until the end event, which then
  // writes 1 instead of the 3 an open box gets.
  EXPECT_EQ(view->LastTrigger(), 2);
  view->OnAnimationEvent("OnHitEnd");
  EXPECT_EQ(view->LastTrigger(), 1);
  EXPECT_FALSE(view->InHitAnimation());
  // The coins land after 0.8 s.
  Step(1.0f / 60.0f, 50);
  EXPECT_EQ(view->CoinsInFlight(), 0u);
  // The sign turns right at zero: 0 gives -1 while -0.1 gives 1, so the boundary value is pinned
  // as well.
  EXPECT_EQ(MailBoxDisplayModel::CurveHeight(0.0f), -1.0f);
  EXPECT_EQ(MailBoxDisplayModel::CurveHeight(-0.1f), 1.0f);

  // A new box that was never hit has no end event to wait for, so trigger 1 comes with the life
  // change itself.
  auto* resting = Shown<MaillBoxItemModel>(34);
  auto* restingView = ViewOf<MailBoxDisplayModel>(resting);
  resting->Event().Invoke(E::LifeChange, 0);
  EXPECT_EQ(restingView->LastTrigger(), 1);
}

// The wheel turns 20° forward, spins up and stops at minus its slot's angle: slot 2 at -300°, after 1.4 s.
TEST_F(SpawnerViewsTest, TheWheelStopsSlotTwoAtMinusThreeHundred) {
  EXPECT_EQ(WheelDisplayModel::SlotAngle(2).value_or(-1.0f), 300.0f);
  EXPECT_EQ(WheelDisplayModel::SlotAngle(6).value_or(-1.0f), 60.0f);
  EXPECT_FALSE(WheelDisplayModel::SlotAngle(7).has_value());
  EXPECT_STREQ(WheelDisplayModel::QuestionColor(0), "#e8c598");
  EXPECT_STREQ(WheelDisplayModel::QuestionColor(1), "#efe8d0");
  auto* wheel = Shown<WheelItemModel>(194);
  auto* view = ViewOf<WheelDisplayModel>(wheel);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(wheel->getGemstoneObj()->transform().Find("gai")->sceneObject().activeSelf());
  wheel->Dispose();
  EXPECT_EQ(wheel->life(), 4);
  EXPECT_FALSE(wheel->getGemstoneObj()->transform().Find("gai")->sceneObject().activeSelf());
  // No slot 9 is configured: the view logs an error and stays in step 0, so the valid turn below
  // still starts from rest.
  wheel->Event().Invoke(GemstoneEventType::WheelRotate, 9);
  EXPECT_EQ(view->Step(), 0);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "道具类型缺少配置9"));
  wheel->Event().Invoke(GemstoneEventType::WheelRotate, 2);
  // Ten frames of 0.02 s make 0.2 s, the end of the 20° forward turn.
  for (int i = 0; i < 10; ++i) view->UpdateFrame(0.02f);
  EXPECT_NEAR(view->DiscAngle(), 20.0f, 1e-3f);
  // 68 frames in all, 68 × 0.02 = 1.36 s, just short of the stop, so the wheel must still be in
  // step 3.
  for (int i = 0; i < 58; ++i) view->UpdateFrame(0.02f);  // 1.36 s
  EXPECT_EQ(view->Step(), 3);
  view->UpdateFrame(0.02f);
  view->UpdateFrame(0.021f);  // past 1.4 s, whatever the sum's rounding
  EXPECT_EQ(view->Step(), 4);
  EXPECT_NEAR(view->DiscAngle(), -300.0f, 1e-3f);
}

// A box that loses two lives at once shows the look of the life it reaches only.
TEST_F(SpawnerViewsTest, ABirdBoxLosingTwoLivesShowsOnlyTheLastLook) {
  auto* box = Shown<BirdBoxItemModel>(131);
  auto* view = ViewOf<BirdBoxDisplayModel>(box);
  ASSERT_NE(view, nullptr);
  // The event carries the life reached, not the number lost. The red door staying on while the
  // yellow one goes shows that the view does not work through the looks it skips.
  box->Event().Invoke(GemstoneEventType::LifeChange, 3);
  EXPECT_EQ(view->LastEffect(), "YellowDoorBrokeEffect");
  EXPECT_FALSE(box->getGemstoneObj()->transform().Find("BirdBox/yellowDoor")->sceneObject().activeSelf());
  EXPECT_TRUE(box->getGemstoneObj()->transform().Find("BirdBox/redDoor")->sceneObject().activeSelf());
  box->Event().Invoke(GemstoneEventType::LifeChange, 0);
  EXPECT_EQ(view->LastEffect(), "BirdBoxBrokeEffect");
  EXPECT_FALSE(box->getGemstoneObj()->activeSelf());
}

TEST_F(SpawnerViewsTest, CardSpritesAndSlots) {
  // Numbers are padded to two digits, and the red suits, heart and diamond, add "_1".
  EXPECT_EQ(PokerItem::GetNumSpriteKey(7, PokerItem::IsRed(PokerItemType::Heart)), "poker_digit07_1");
  EXPECT_EQ(PokerItem::GetNumSpriteKey(10, PokerItem::IsRed(PokerItemType::Diamond)), "poker_digit10_1");
  EXPECT_EQ(PokerItem::GetNumSpriteKey(2, PokerItem::IsRed(PokerItemType::Spade)), "poker_digit02");
  EXPECT_EQ(PokerItem::GetNumSpriteKey(9, PokerItem::IsRed(PokerItemType::Club)), "poker_digit09");
  EXPECT_EQ(PokerItem::GetTypeSpriteKey(PokerItemType::Spade), "poker03");
  EXPECT_EQ(PokerItem::GetTypeSpriteKey(PokerItemType::Club), "poker06");
  EXPECT_EQ(PokerItem::GetTypeSpriteKey(PokerItemType::Heart), "poker04");
  EXPECT_EQ(PokerItem::GetTypeSpriteKey(PokerItemType::Diamond), "poker05");
  EXPECT_EQ(PokerItem::GetTypeSpriteKey(PokerItemType::Max), "");
  // Slots lie 0.225 apart, −0.9 + 4 × 0.225 = 0, up to slot 8 at 0.9; slot 12 stays at 0.9 instead
  // of running on to 1.8.
  EXPECT_NEAR(PokerItem::SlotX(0), -0.9f, 1e-6f);
  EXPECT_NEAR(PokerItem::SlotX(4), 0.0f, 1e-6f);
  EXPECT_NEAR(PokerItem::SlotX(8), 0.9f, 1e-6f);
  EXPECT_NEAR(PokerItem::SlotX(12), 0.9f, 1e-6f);
}

}  // namespace
}  // namespace Vantor::testing
