/*
 * Hits gems and rockets and lands entities through their events, then checks what their views show
 * at once and after stepped frames. A removed gem's path depends on the cause, pattern, cross cell
 * and target answer it holds when the hit event fires, so these are set first. Gem flights advance
 * only when the view's own Update is called, while shrinks, moves and effects run with the
 * engine's step. Rocket shadows follow the level clock, which is advanced in milliseconds. The
 * landing tests use a second fixture with a bare entity, whose display component is attached after
 * the scene tree is ready.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/GameVibration.h"
#include "board/CellGridManager.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "platform/scene/Template.h"
#include "board/GemstoneEventType.h"
#include "board/ItemAnimator.h"
#include "platform/core/Listener.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"
#include "presentation/CommonDisplayComponent.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/NormalGemDisplayModel.h"
#include "presentation/RocketDisplayModel.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::SceneObject;
using platform::Vector3;
using Trigger = Const::Trigger;
using PT = Const::PatternType;

// The expected numbers below are rounded to five or six decimals, so this tolerance is wider than
// their rounding and still tells neighbouring formulas apart.
constexpr float kEps = 1e-4f;

// The counter of every target type stands at one place of the interface.
class CounterAt : public IGemServices {
 public:
  Vector3 at{1.0f, 8.0f, 0.0f};
  Vector3 GetGameTarget(int32_t) override { return at; }
  void RefreshTargetData(const LevelTargetRecord&, bool) override {}
  void GameState(int32_t) override {}
  void GameOver(Const::OverState) override {}
  void ClearGameTarget() override {}
  void ReceiveCoinReward(const GemResult&) override {}
};

// Gems on a board layer at the origin (board space is world space), without cameras: flights run on the
// board.
class GemViewsTest : public ViewTest {
 protected:
  // The target question captures the fixture rather than a value, so a test can change `target` at
  // any time before the hit. The counter is registered by address and stays owned by the fixture.
  GemViewsTest() {
    board = SceneObject::Create("board");
    CellGridManager::initCheckerboard(9, 9);
    NormalGemDisplayModel::targetQuestion = [this](GT) { return target; };
    PlayServices::Container().Register<IGemServices>(&counter);
  }
  // Both registrations point into this fixture and are reached through statics, so they must be
  // dropped before its members die.
  ~GemViewsTest() override {
    NormalGemDisplayModel::targetQuestion = nullptr;
    PlayServices::Container().Clear();
  }
  // Centre of a cell in board space with a pitch of 1.22: cell (3, 4) is (3.66 - 4.85, 4.88 -
  // 5.75) = (-1.19, -0.87).
  static Vector3 Cell(float column, float row) { return {column * 1.22f - 4.85f, row * 1.22f - 5.75f, 0.0f}; }

  // Builds a blue gem ready to be hit. The display model is set before initDisplay, which builds
  // the view through it; cause, pattern and cross cell are in place before any event is sent. Each
  // gem adds to the same finish count.
  Gemstone* MakeGem(Trigger cause, PT pattern, platform::Vector2Int at, platform::Vector2 cross) {
    Gemstone* piece = MakeViewPiece(GT::Blue, 1);
    piece->transform().SetParent(&board->transform(), false);
    piece->set_DisplayModel(std::make_unique<NormalGemDisplayModel>());
    piece->initDisplay("shield", ViewAssets::PieceTemplateKey("shield"), 1.0f);
    piece->DataModel().triggerInfo.TriggerType = cause;
    piece->set_patternType(pattern);
    piece->set_targetPosIndex(cross);
    piece->transform().set_localPosition(Cell(static_cast<float>(at.x), static_cast<float>(at.y)));
    piece->Event().AddEventListener(GemstoneEventType::FlyFinish,
                                    platform::Listener<void()>([this] { ++flyFinishes; }));
    return piece;
  }
  static NormalGemDisplayModel* GemView(Gemstone* piece) {
    return dynamic_cast<NormalGemDisplayModel*>(piece->DisplayModel());
  }
  /// The break effects showing, oldest first; they go back to their pool.
  static std::vector<std::string> TakeEffects() {
    std::vector<GemBrokeEffectBase*> shown = SceneObject::FindObjectsOfType<GemBrokeEffectBase>();
    // Sorting by instance id makes the order of names part of the check: {blast, burst} fails if
    // the burst is created first.
    std::sort(shown.begin(), shown.end(), [](GemBrokeEffectBase* a, GemBrokeEffectBase* b) {
      return a->sceneObject().GetInstanceID() < b->sceneObject().GetInstanceID();
    });
    std::vector<std::string> names;
    for (GemBrokeEffectBase* effect : shown) {
      names.push_back(effect->sceneObject().name());
      // Shown effects are removed once named, so the next call reports just what appeared since.
      platform::Destroy(&effect->sceneObject());
    }
    return names;
  }
  // The view is updated by hand and then the engine is stepped by the same dt, so one pass is one
  // frame for both the flight and the tweens.
  void Frames(Gemstone* piece, float dt, int count) {
    for (int i = 0; i < count; ++i) {
      GemView(piece)->Update(dt);
      Step(dt);
    }
  }

  SceneObject* board = nullptr;
  CounterAt counter;
  // The answer to the view's target question, the same for every gem type; it is read when a gem's
  // way out is chosen.
  bool target = false;
  // Counts finish events over the whole test, so a second event from the same gem shows as 2.
  int32_t flyFinishes = 0;
};

// Each row hits a fresh gem and looks twice: before any step, for what must happen within the
// event itself, and 0.2 s later, for what the tweens leave behind.
TEST_F(GemViewsTest, HowARemovedGemGoesByCausePatternAndTarget) {
  // The state expected after 0.2 s; None means that the gem still stands on its cell at full size.
  enum class Look { None, MoveToCross, ShrinkThenBurst, SphereShrink };
  struct Case {
    const char* name;
    Trigger cause;
    PT pattern;
    bool target;
    std::vector<std::string> effectsAtOnce;
    bool hiddenAtOnce;
    // FlyType right after the hit: 0 where a flight to the counter starts, -1 where the gem does
    // not fly.
    int32_t flight;
    Look look;
  };
  const std::string burst = "eliminate_eff_01", blast = "GemstoneBrokeEffect_5x5", sphere = "guagnqiu_zhubao";
  // In these rows a swap that makes a rocket or bomb pulls its gems to the cross cell even if they
  // are targets. Elsewhere a target gem flies and is never hidden at once, since it must stay
  // visible on its way. A bomb's target gem shows the blast without the burst that a rocket's
  // plain gem adds.
  const Case cases[] = {
      {"a swap's gem that joins a rocket", Trigger::Swap, PT::RocketH, false, {}, false, -1, Look::MoveToCross},
      {"a target gem that joins a bomb", Trigger::Swap, PT::TShaped, true, {}, false, -1, Look::MoveToCross},
      {"a plain line's gem", Trigger::Swap, PT::Simple, false, {}, false, -1, Look::ShrinkThenBurst},
      {"a plain line's target gem", Trigger::Swap, PT::Simple, true, {burst}, false, 0, Look::None},
      {"a gem without a pattern", Trigger::Swap, PT::None, false, {burst}, true, -1, Look::None},
      {"a target gem without a pattern", Trigger::Swap, PT::None, true, {burst}, false, 0, Look::None},
      {"a rocket's gem", Trigger::Rocket, PT::None, false, {blast, burst}, true, -1, Look::None},
      {"a bomb's target gem", Trigger::Bomb, PT::None, true, {blast}, false, 0, Look::None},
      {"a hammer's gem in a line", Trigger::Hammer, PT::Simple, false, {blast, burst}, true, -1, Look::None},
      {"a light sphere's gem", Trigger::LightSphere, PT::None, false, {sphere}, true, -1, Look::SphereShrink},
      {"a light sphere's target gem", Trigger::LightSphere, PT::None, true, {sphere}, false, 0, Look::None},
      {"two spheres' gem", Trigger::LightSphereLightSphere, PT::None, false, {sphere}, true, -1, Look::SphereShrink},
      {"a sphere and bomb's gem", Trigger::LightSphereBomb, PT::None, false, {}, true, -1, Look::None},
      {"a sphere and rocket's target gem", Trigger::LightSphereRocket, PT::None, true, {}, false, 0, Look::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target = c.target;
    // The cross cell lies two columns to the right, so a move shows as x going from -2.41 to 0.03
    // while the row stays.
    Gemstone* gem = MakeGem(c.cause, c.pattern, {2, 5}, {4, 5});
    SceneObject* shown = gem->getGemstoneObj();
    ASSERT_NE(shown, nullptr);
    gem->Event().Invoke(GemstoneEventType::BeHit);
    EXPECT_EQ(TakeEffects(), c.effectsAtOnce);
    EXPECT_EQ(!shown->activeSelf(), c.hiddenAtOnce);
    EXPECT_EQ(GemView(gem)->FlyType(), c.flight);

    Step(0.05f, 4);  // 0.2 s: past the move, the shrink and the sphere's scale
    switch (c.look) {
      case Look::MoveToCross:
        EXPECT_NEAR(gem->transform().localPosition().x, -0.0f + 4 * 1.22f - 4.85f, kEps);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_TRUE(TakeEffects().empty());
        break;
      case Look::ShrinkThenBurst:
        // This shrink scales the shown object and stops at 0.3, where the burst appears and the
        // object is hidden. The sphere's shrink below scales the gem's own transform down to zero
        // instead.
        EXPECT_NEAR(shown->transform().localScale().x, 0.3f, kEps);
        EXPECT_EQ(TakeEffects(), std::vector<std::string>{burst});
        EXPECT_FALSE(shown->activeSelf());
        break;
      case Look::SphereShrink:
        EXPECT_NEAR(gem->transform().localScale().x, 0.0f, kEps);
        break;
      case Look::None:
        // Flying gems stand still here too: the loop steps the engine but does not call the view's
        // Update, which is what moves a flight.
        EXPECT_EQ(gem->transform().localPosition(), Cell(2, 5));
        EXPECT_NEAR(shown->transform().localScale().x, 1.0f, kEps);
        break;
    }
    // TakeEffects searches the whole scene, so leftovers of this row must be gone before the next
    // one is hit.
    TakeEffects();
    platform::Destroy(&gem->sceneObject());
    Step(0.01f);
  }
}

TEST_F(GemViewsTest, APlainLinesTargetGemWaitsItsDelayThenFliesAndFinishesOnce) {
  target = true;
  // From cell (0, 0) to the match's cross cell (3, 4): d = 1.22 * 5 = 6.1.
  Gemstone* gem = MakeGem(Trigger::Swap, PT::Simple, {0, 0}, {3, 4});
  gem->Event().Invoke(GemstoneEventType::BeHit);
  TakeEffects();
  NormalGemDisplayModel* view = GemView(gem);
  ASSERT_EQ(view->FlyType(), NormalGemDisplayModel::kToInterface);
  // Start (-4.85, -5.75) to the counter (1, 8): |(5.85, 13.75)| = 14.94273; 0.6 + 6.1 / 60 + 0.0375 * 14.94273.
  EXPECT_NEAR(view->FlyCurrentTime(), -6.1f / 30.0f, kEps);
  EXPECT_NEAR(view->FlyTime(), 1.262018f, kEps);
  // The bow: the cross cell (-1.19, -0.87) six units lower.
  EXPECT_NEAR(view->FlyControlPos().x, -1.19f, kEps);
  EXPECT_NEAR(view->FlyControlPos().y, -6.87f, kEps);

  // Delay and flight share one clock that starts below zero: -0.2033 + 0.2 = -0.0033, so the gem
  // must not have moved yet.
  Frames(gem, 0.1f, 2);  // 0.2 s of its 0.2033 s delay
  EXPECT_EQ(gem->transform().position(), Cell(0, 0));
  // Now 0.4 s have passed, about 0.197 s into a flight of 1.262 s: moving, but far from its end.
  Frames(gem, 0.1f, 2);
  EXPECT_NE(gem->transform().position(), Cell(0, 0));
  EXPECT_EQ(flyFinishes, 0);

  Frames(gem, 0.1f, 12);  // past 0.2033 + 1.262 s
  EXPECT_EQ(flyFinishes, 1);
  EXPECT_EQ(view->FlyType(), NormalGemDisplayModel::kNoFlight);
  EXPECT_FALSE(gem->getGemstoneObj()->activeSelf());
  // The flight type was reset at the end, so further updates must neither move the gem nor report
  // a second finish.
  Frames(gem, 0.1f, 5);
  EXPECT_EQ(flyFinishes, 1);
}

TEST_F(GemViewsTest, AGroupsGemFliesFromItsOwnCellWithItsStagger) {
  target = true;
  Gemstone* gem = MakeGem(Trigger::Swap, PT::None, {4, 0}, {0, 0});
  gem->set_matchGroupIndex(3);
  // The flight is started directly because a hit with a rocket pattern would send the gem to the
  // cross cell instead.
  GemView(gem)->flyToGameTargetUINode();
  NormalGemDisplayModel* view = GemView(gem);
  // Start (0.03, -5.75) to (1, 8): |(0.97, 13.75)| = 13.78417; no pattern: no stagger.
  EXPECT_NEAR(view->FlyTime(), 0.6f + 0.0375f * 13.78417f, kEps);
  // The cross cell is four columns away, yet no wait comes from it: a plain line would start at
  // -4.88 / 30 = -0.163 here.
  EXPECT_NEAR(view->FlyCurrentTime(), 0.0f, kEps);
  EXPECT_NEAR(view->FlyControlPos().y, -11.75f, kEps);
  gem->set_patternType(PT::RocketV);
  view->flyToGameTargetUINode();
  // With a rocket pattern the group index stretches the flight instead of the distance to the
  // cross cell: 0.6 + 0.099 + 0.5169 = 1.2159 s. No update ran in between, so the start is the
  // same as before.
  EXPECT_NEAR(view->FlyTime(), 0.6f + 0.033f * 3 + 0.0375f * 13.78417f, kEps);
}

TEST_F(GemViewsTest, AGemWithNowhereToFlyGoesAtOnce) {
  Gemstone* gem = MakeGem(Trigger::Swap, PT::None, {1, 1}, {1, 1});
  GemView(gem)->FlyToSpecialTarget();  // no special item wants it: the zero vector
  // The finish is reported even though no flight ran, so whoever waits for the gem is not left
  // waiting; the updates below must not report it again.
  EXPECT_EQ(flyFinishes, 1);
  EXPECT_FALSE(gem->getGemstoneObj()->activeSelf());
  EXPECT_EQ(GemView(gem)->FlyType(), NormalGemDisplayModel::kNoFlight);
  EXPECT_EQ(gem->transform().localPosition(), Cell(1, 1));
  Frames(gem, 0.1f, 3);
  EXPECT_EQ(flyFinishes, 1);
}

TEST_F(GemViewsTest, ATargetGemCrossesTheBoardThenLandsOnItsIconUnderTheInterfaceCamera) {
  // With both cameras set, the flight is computed in the interface camera's space, around x = 100,
  // while the gem first stays in board space.
  TwoCameras();
  counter.at = {101.0f, 4.0f, 5.0f};  // the target's icon under the interface camera
  target = true;

  Gemstone* gem = MakeGem(Trigger::Swap, PT::None, {4, 0}, {4, 0});
  gem->Event().Invoke(GemstoneEventType::BeHit);
  TakeEffects();
  NormalGemDisplayModel* view = GemView(gem);
  ASSERT_EQ(view->FlyType(), NormalGemDisplayModel::kToInterface);
  // Cell (4, 0) at (0.03, -5.75) on the 1080 x 1920 screen is viewport (0.50381, 0.08929): under the interface
  // camera (100.02143, -4.10714, 0). To the icon: |(0.97857, 8.10714, 5)| = 9.57514, so 0.6 + 0.0375 * that.
  EXPECT_NEAR(view->FlyStartPos().x, 100.02143f, kEps);
  EXPECT_NEAR(view->FlyStartPos().y, -4.10714f, kEps);
  EXPECT_NEAR(view->FlyTime(), 0.959068f, kEps);

  // Early on the gem is still on the board, under the board camera.
  Frames(gem, 0.05f, 4);
  auto* carrier = gem->sceneObject().GetComponent<CameraSwitch>();
  ASSERT_NE(carrier, nullptr);
  EXPECT_FALSE(carrier->switched());
  EXPECT_LT(std::abs(gem->transform().position().x), 2.0f);

  Frames(gem, 0.05f, 20);  // past the flight's end
  EXPECT_EQ(flyFinishes, 1);
  EXPECT_TRUE(carrier->switched());
  EXPECT_NEAR(gem->transform().position().x, 101.0f, 1e-3f);
  EXPECT_NEAR(gem->transform().position().y, 4.0f, 1e-3f);
  EXPECT_NEAR(gem->transform().position().z, 5.0f, 1e-3f);
  EXPECT_FALSE(gem->getGemstoneObj()->activeSelf());
  // These pointers are static and would outlast the test, while the other flights here count on
  // there being no cameras.
  CameraSwitch::sceneCamera = nullptr;
  CameraSwitch::uiCamera = nullptr;
}

TEST_F(GemViewsTest, ARocketShowsItsShadowAfterItsBirthAndVibratesWhenItFires) {
  Gemstone* rocket = MakeViewPiece(GT::Rocket, 7);
  rocket->transform().SetParent(&board->transform(), false);
  rocket->set_DisplayModel(std::make_unique<RocketDisplayModel>());
  rocket->initDisplay("RocketItem-horizontal", ViewAssets::PieceTemplateKey("RocketItem-horizontal"), 1.0f);
  auto* view = dynamic_cast<RocketDisplayModel*>(rocket->DisplayModel());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Shadow(), nullptr);
  // The content's rocket has no birth animation: its birth ends at once, the shadow shows 0.833 s later.
  EXPECT_FALSE(view->Shadow()->activeSelf());
  EXPECT_FALSE(view->InitAnimationFinish());
  // The two advances bracket the 833 ms timer: still hidden at 820, shown at 840.
  level.Advance(820);
  EXPECT_FALSE(view->Shadow()->activeSelf());
  level.Advance(20);
  EXPECT_TRUE(view->Shadow()->activeSelf());

  // Once the birth is over, the shadow follows the fall directly: hidden while the rocket falls,
  // back on landing, with no new delay.
  rocket->Event().Invoke(GemstoneEventType::StartFall);
  EXPECT_FALSE(view->Shadow()->activeSelf());
  rocket->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_TRUE(view->Shadow()->activeSelf());

  // The records are static, so earlier shakes are dropped to make the count below belong to this
  // trigger alone.
  GameVibration::ClearRecords();
  rocket->Event().Invoke(GemstoneEventType::RocketTrigger);
  Step(0.01f, 20);
  const std::vector<GameVibration::Record>& shakes = GameVibration::records();
  ASSERT_EQ(shakes.size(), 8u);
  for (size_t i = 0; i < shakes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shakes[i].milliseconds, 10);
    // Shakes come 0.02 s apart, the last at 0.14 s, well inside the 0.2 s stepped. A shake can
    // only fall on a 0.01 s frame, so the tolerance is just over one frame.
    EXPECT_NEAR(shakes[i].time - shakes[0].time, 0.02f * static_cast<float>(i), 0.011f);
  }
}

TEST_F(GemViewsTest, ARocketWithABirthAnimationEndsItAtItsFirstLandingOnce) {
  const std::string key = ViewAssets::PieceTemplateKey("BornRocket");
  // The Animator on the "animation" node is what gives this rocket a birth, unlike the content's
  // own rocket.
  texts[key] = R"({"name": "BornRocket", "children": [{"name": "RockectAni", "children": [{"name": "animation",
      "components": [{"type": "Animator", "fields": {}}], "children": [{"name": "shadow"}]}]}]})";
  Gemstone* rocket = MakeViewPiece(GT::Rocket, 7);
  rocket->set_DisplayModel(std::make_unique<RocketDisplayModel>());
  rocket->initDisplay("BornRocket", key, 1.0f);
  auto* view = dynamic_cast<RocketDisplayModel*>(rocket->DisplayModel());
  ASSERT_NE(view->Shadow(), nullptr);
  // The flag is true while the birth is still running and false once it has ended, as the landing
  // below shows.
  EXPECT_TRUE(view->InitAnimationFinish());
  EXPECT_FALSE(view->Shadow()->activeSelf());
  // Far beyond the 833 ms of the other rocket: the shadow timer must not start while the birth is
  // running.
  level.Advance(2000);
  EXPECT_FALSE(view->Shadow()->activeSelf());  // still in its birth

  // Landing ends the birth and shows the shadow at once, without the timer.
  rocket->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_TRUE(view->Shadow()->activeSelf());
  EXPECT_FALSE(view->InitAnimationFinish());
  rocket->Event().Invoke(GemstoneEventType::StartFall);
  view->PlayInitAniNotFall();  // the birth is over: no second end, no shadow timer
  // The fall has hidden the shadow, and 1000 ms would be enough for a timer of 833 ms, so a shadow
  // seen here would mean that the birth ended twice.
  level.Advance(1000);
  EXPECT_FALSE(view->Shadow()->activeSelf());
}

// An entity with a seat, its display component attached.
class CommonDisplayTest : public ViewTest {
 protected:
  // The tree is entity, then seat, then view with its animator. The squash scales and lifts the
  // seat, so the entity's own place on the board is left alone.
  CommonDisplayTest() {
    CellGridManager::initCheckerboard(3, 3);
    SceneObject* object = SceneObject::Create("entity");
    entity = object->AddComponent<GemstoneEntity>();
    SceneObject* seat = SceneObject::Create("item");
    seat->transform().SetParent(&object->transform(), false);
    seatNode = &seat->transform();
    SceneObject* view = SceneObject::Create("view");
    view->transform().SetParent(seatNode, false);
    animator = view->AddComponent<ItemAnimator>();
  }
  // Kept apart from the constructor so that a test can configure the animator or build the
  // entity's view before the component looks at them.
  CommonDisplayComponent* Attach() { return entity->AddEntityComponent<CommonDisplayComponent>(); }

  GemstoneEntity* entity = nullptr;
  platform::Transform* seatNode = nullptr;
  ItemAnimator* animator = nullptr;
};

TEST_F(CommonDisplayTest, ALandingAfterATenthOfASecondSquashesByItsShare) {
  Attach();
  entity->DataModel().prevFallInTime = 0.1f;
  entity->Event().Invoke(GemstoneEventType::StopFall);
  // r = 0.1 / (0.0166 * 16) = 0.376506: scale (1.037651, 0.962349), lift 0.04 r = 0.015060.
  EXPECT_NEAR(CommonDisplayComponent::SquashRatio(0.1f), 0.376506f, kEps);
  // The squash is applied inside the event, before any step; the lift starts from zero and comes
  // with the frames.
  EXPECT_NEAR(seatNode->localScale().x, 1.037651f, kEps);
  EXPECT_NEAR(seatNode->localScale().y, 0.962349f, kEps);
  EXPECT_EQ(seatNode->localPosition(), Vector3::zero());
  Step(0.01f, 5);  // halfway up: past the 0.035 s scale back
  EXPECT_NEAR(seatNode->localScale().y, 1.0f, kEps);
  EXPECT_GT(seatNode->localPosition().y, 0.0f);
  EXPECT_LT(seatNode->localPosition().y, 0.015060f + kEps);
  Step(0.01f, 40);
  EXPECT_NEAR(seatNode->localPosition().y, 0.0f, kEps);
  // The ratio is capped: 0.5 / 0.2656 would be 1.88.
  EXPECT_NEAR(CommonDisplayComponent::SquashRatio(0.5f), 1.0f, kEps);
}

TEST_F(CommonDisplayTest, AnAnimatorsOwnLandingReplacesTheSquash) {
  ASSERT_TRUE(animator->Configure(nlohmann::json::parse(
      R"({"events": [{"EventName": "StopFall", "actions": [{"kind": "ObjectActiveAction", "Go": "", "Active": false}]}]})")));
  Attach();
  // A fall of 0.3 s gives the full ratio of 1, so an unscaled seat proves that the squash was
  // skipped and not merely small.
  entity->DataModel().prevFallInTime = 0.3f;
  entity->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_EQ(seatNode->localScale(), Vector3::one());
  EXPECT_FALSE(animator->sceneObject().activeSelf());
}

TEST_F(CommonDisplayTest, PreDestroyHidesTheViewOnlyWhenTheKindAsks) {
  GemstoneModelFactory::SetTemplateLoader([](const std::string& location) {
    return platform::Template::Parse(R"({"name": "look"})", location);
  });
  GemstoneConfig config;
  config.ShowDisplay = true;
  config.GemPrefabName = "look";
  entity->Init(config);
  // The loader is needed only while Init builds the look; it is static, so it is taken back at
  // once.
  GemstoneModelFactory::SetTemplateLoader(nullptr);
  ASSERT_NE(entity->gemstoneObj(), nullptr);
  CommonDisplayComponent* shown = Attach();
  EXPECT_TRUE(shown->DisposeHideGemstone());

  // The keeping case goes first because the hiding case leaves the view inactive. The same event
  // is sent both times, so only the flag can make the difference.
  shown->set_DisposeHideGemstone(false);
  entity->Event().Invoke(GemstoneEventType::PreDestroy);
  EXPECT_TRUE(entity->gemstoneObj()->activeSelf());
  shown->set_DisposeHideGemstone(true);
  entity->Event().Invoke(GemstoneEventType::PreDestroy);
  EXPECT_FALSE(entity->gemstoneObj()->activeSelf());
}

TEST_F(CommonDisplayTest, DetachedItHearsNothing) {
  CommonDisplayComponent* shown = Attach();
  EXPECT_EQ(shown->itemAnimator(), animator);
  // Removal must also take the component off the entity's events; otherwise this 0.3 s landing
  // would squash the seat fully.
  entity->RemoveEntityComponent(shown);
  entity->DataModel().prevFallInTime = 0.3f;
  entity->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_EQ(seatNode->localScale(), Vector3::one());
}

}  // namespace
}  // namespace Vantor::testing
