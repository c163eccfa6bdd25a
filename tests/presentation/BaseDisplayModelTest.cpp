/*
 * Checks how the view of a piece builds its look from a template and answers the piece's events
 * with clips, vibrations, effects and sorting. MakeShownPiece gives a piece with its view and
 * ViewOf hands out that view; the tests then act on the view, on the piece, which forwards to it,
 * or through the piece's event hub. Results are read back from the scene and from the records in
 * loads and GameVibration. Tweens and clips move with Step, the level's timers with level.Advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GemstoneEventType.h"
#include "foundation/AutoDestoy.h"
#include "foundation/EffectObj.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/AddressableSpriteCacheManager.h"
#include "presentation/GemBrokeEffectBase.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vector3;
using ST = Const::SwipeType;

// Covers rounding in tweens and in colour fractions such as 67 / 255, and is still far below one
// colour step of 1 / 255, about 0.0039.
constexpr float kEps = 1e-4f;

class BaseDisplayModelTest : public ViewTest {
 protected:
  struct SpriteState {
    std::string layer;
    int32_t order;
    bool operator==(const SpriteState&) const = default;
  };
  // Takes hidden children too, so the shield template gives two entries, the icon first and then
  // the lightning that is switched off. The entries are copies: call it again after a change.
  static std::vector<SpriteState> Sprites(BaseDisplayModel& view) {
    std::vector<SpriteState> out;
    for (auto* r : view.getGemstoneObj()->GetComponentsInChildren<SpriteRenderer>(true))
      out.push_back({r->sortingLayerName(), r->sortingOrder()});
    return out;
  }
  static void Tap(Gemstone* piece) { piece->Event().Invoke(GemstoneEventType::TouchEnd); }
};

TEST_F(BaseDisplayModelTest, InitCopiesTheTemplateUnderTheSeat) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1, "shield");
  BaseDisplayModel* view = ViewOf(piece);
  ASSERT_NE(view, nullptr);
  SceneObject* shown = view->getGemstoneObj();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "shield");
  EXPECT_EQ(shown->transform().parent(), piece->transform().Find("item"));
  EXPECT_NE(view->AddressableGo(), nullptr);
  EXPECT_EQ(loads[ViewAssets::PieceTemplateKey("shield")], 1);
  // The key contains the instance id, so the sprites that two pieces hold are counted apart.
  EXPECT_EQ(view->SpriteAssetKey(), "Stone_" + std::to_string(piece->InstanceId()));
  EXPECT_NE(view->GetAni(), nullptr);
  EXPECT_NE(view->ShakeAnimation(), nullptr);
  EXPECT_FALSE(view->UseCommonShake());  // gems have no shake in the mechanism table
  EXPECT_TRUE(ViewOf(MakeShownPiece(GT::Box, 21, "UnbuiltItem"))->UseCommonShake());
}

TEST_F(BaseDisplayModelTest, AShownPieceIsDrawnFromItsTemplate) {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->transform().set_position({0, 0, -10});
  camera->AddComponent<platform::Camera>()->set_orthographicSize(7.0f);
  BaseDisplayModel* view = ViewOf(MakeShownPiece(GT::Blue, 1, "shield"));
  auto* icon = view->getGemstoneObj()->transform().Find("icon")->sceneObject().GetComponent<SpriteRenderer>();
  size_t drawn = 0;
  for (const platform::RenderItem& item : platform::CurrentDrawList()) {
    EXPECT_EQ(item.rendererId, icon->GetInstanceID());  // the lightning is hidden until a light sphere hits
    EXPECT_EQ(item.texture, "gems/blue");
    ++drawn;
  }
  // The checks in the loop say nothing about an empty list, so the count has to be checked as
  // well.
  EXPECT_EQ(drawn, 1u);
}

TEST_F(BaseDisplayModelTest, APooledPieceReusesItsViewNodeWithoutALoad) {
  Gemstone* piece = MakeViewPiece(GT::Blue, 1);
  // Plays the node that an earlier use of the piece left under the seat: it has the template's
  // name, is switched off and still has an old offset and scale. initDisplay must take it over and
  // reset all of these.
  SceneObject* kept = SceneObject::Create("shield");
  kept->transform().SetParent(piece->transform().Find("item"), false);
  kept->transform().set_localPosition({0.3f, -0.2f, 0.0f});
  kept->transform().set_localScale({0.5f, 0.5f, 1.0f});
  kept->SetActive(false);

  piece->initDisplay("shield", ViewAssets::PieceTemplateKey("shield"), 1.0f);
  BaseDisplayModel* view = ViewOf(piece);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getGemstoneObj(), kept);
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_EQ(view->AddressableGo(), nullptr);
  EXPECT_EQ(loads[ViewAssets::PieceTemplateKey("shield")], 0);
  EXPECT_EQ(kept->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(kept->transform().localScale(), Vector3::one());
}

TEST_F(BaseDisplayModelTest, SortLayerAddsToEachOrderAndKeepsTheLayerForAnEmptyName) {
  // The shield template: "icon" at order 1 and "Lightning" at order 2, both on GemStone.
  BaseDisplayModel* view = ViewOf(MakeShownPiece(GT::Blue, 1, "shield"));
  ASSERT_NE(view, nullptr);
  // 5 is added to the template's orders 1 and 2, which gives 6 and 7; the empty name leaves the
  // layer.
  view->SetSortLayer("", 5);
  EXPECT_EQ(Sprites(*view), (std::vector<SpriteState>{{"GemStone", 6}, {"GemStone", 7}}));
  // Here -1 is not added: the orders stay 6 and 7 instead of becoming 5 and 6, and only the layer
  // changes.
  view->SetSortLayer("OutProps", -1);
  EXPECT_EQ(Sprites(*view), (std::vector<SpriteState>{{"OutProps", 6}, {"OutProps", 7}}));
}

TEST_F(BaseDisplayModelTest, ADirectionalHintKeepsTheTapLookOffUntilAHintWithoutDirection) {
  Gemstone* box = MakeShownPiece(GT::Box, 21, "UnbuiltItem");
  BaseDisplayModel* view = ViewOf(box);
  ASSERT_NE(view, nullptr);
  platform::ClipAnimation& ani = *view->GetAni();

  Tap(box);
  EXPECT_TRUE(ani.IsPlaying("effect_gem_1_vibrate"));
  ASSERT_EQ(GameVibration::records().size(), 1u);
  EXPECT_EQ(GameVibration::records()[0].milliseconds, 8);

  // From here the view remembers a direction, and while it does, a tap brings neither clip nor
  // vibration.
  box->OnShowHint(ST::BottomToTop);
  EXPECT_TRUE(ani.IsPlaying("hintUp"));
  Step(0.1f, 4);  // the hint lifts the seat: 0.16 at 0.4 s
  EXPECT_NEAR(view->Seat()->transform().localPosition().y, 0.16f, kEps);
  // Ending the hint puts seat and object back to zero but keeps the direction, which is why the
  // tap below stays without effect.
  box->OnDisableHint();
  EXPECT_FALSE(ani.isPlaying());
  EXPECT_EQ(view->Seat()->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(view->getGemstoneObj()->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(view->CurSwpieType(), ST::BottomToTop);

  Tap(box);
  EXPECT_FALSE(ani.isPlaying());
  EXPECT_EQ(GameVibration::records().size(), 1u);

  // A hint without direction overwrites the remembered one, so the next tap plays and vibrates
  // again and the record count goes from 1 to 2.
  box->OnShowHint(ST::None);
  EXPECT_TRUE(ani.IsPlaying("hintNone"));
  box->OnDisableHint();
  Tap(box);
  EXPECT_TRUE(ani.IsPlaying("effect_gem_1_vibrate"));
  EXPECT_EQ(GameVibration::records().size(), 2u);
}

TEST_F(BaseDisplayModelTest, HintClipsByDirectionAndBlockedSwipes) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  platform::ClipAnimation& ani = *ViewOf(piece)->GetAni();
  const std::pair<ST, const char*> hints[] = {{ST::None, "hintNone"},
                                              {ST::BottomToTop, "hintUp"},
                                              {ST::TopToBottom, "hintDown"},
                                              {ST::RightToLeft, "hintLift"},
                                              {ST::LeftToRight, "hintRight"}};
  // No hint is ended between two rounds, so each new one also has to replace the clip of the one
  // before.
  for (const auto& [swipe, clip] : hints) {
    piece->OnShowHint(swipe);
    EXPECT_EQ(ani.playingClip(), clip);
  }
  // Stops hintRight; otherwise the next check could not tell whether a block without direction had
  // started a clip.
  piece->OnDisableHint();

  piece->Event().Invoke(GemstoneEventType::SwipeBlock, ST::None);
  EXPECT_FALSE(ani.isPlaying());
  const std::pair<ST, const char*> blocked[] = {{ST::BottomToTop, "effect_gem_1_up"},
                                                {ST::TopToBottom, "effect_gem_1_down"},
                                                {ST::RightToLeft, "effect_gem_1_left"},
                                                {ST::LeftToRight, "effect_gem_1_right"}};
  for (const auto& [swipe, clip] : blocked) {
    piece->Event().Invoke(GemstoneEventType::SwipeBlock, swipe);
    EXPECT_EQ(ani.playingClip(), clip);
  }
}

TEST_F(BaseDisplayModelTest, LandingSnapsToTheModelAndRebounds) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  // The model says 2.44 while the object hangs at 2.6, 0.16 too high. The landing takes over the
  // model's position, hence the exact comparison.
  piece->DataModel().set_LocalPosition({1.22f, 2.44f, 0.0f});
  piece->transform().set_localPosition({1.22f, 2.6f, 0.0f});
  piece->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_EQ(piece->transform().localPosition(), Vector3(1.22f, 2.44f, 0.0f));
  EXPECT_TRUE(ViewOf(piece)->ShakeAnimation()->IsPlaying("DropRebound"));
}

TEST_F(BaseDisplayModelTest, ItemCentreFromTheBottomLeftCell) {
  // The expected centre lies (count - 1) × 0.61 from the centre of the bottom left cell, half a
  // cell of 1.22 for each further one: 3 columns give 1.22, 2 rows 0.61 and a single cell 0.
  const std::pair<std::pair<int32_t, int32_t>, Vector3> cases[] = {
      {{2, 2}, {0.61f, 0.61f, 0.0f}}, {{1, 1}, {0.0f, 0.0f, 0.0f}}, {{3, 2}, {1.22f, 0.61f, 0.0f}}};
  for (const auto& [size, centre] : cases) {
    const Vector3 at = BaseDisplayModel::GetItemCenterLocalPos(size.first, size.second);
    EXPECT_NEAR(at.x, centre.x, kEps) << size.first << "x" << size.second;
    EXPECT_NEAR(at.y, centre.y, kEps) << size.first << "x" << size.second;
    EXPECT_EQ(at.z, 0.0f);
  }
}

TEST_F(BaseDisplayModelTest, WithDisplaysOffAPieceHasNoViewAndEveryForwardDoesNothing) {
  Global::ShowGemDisplay = false;
  Gemstone* piece = MakeViewPiece(GT::Blue, 1);
  // The call is made as for a shown piece, but with displays off it leaves no model, no node and
  // no load of the shield.
  piece->initDisplay("shield", ViewAssets::PieceTemplateKey("shield"), 1.0f);
  EXPECT_EQ(piece->DisplayModel(), nullptr);
  EXPECT_EQ(piece->transform().Find("item/shield"), nullptr);

  // Each of these is meant for a view that does not exist. They must return quietly, with null
  // where something is asked for.
  piece->OnShowHint(ST::BottomToTop);
  piece->OnDisableHint();
  piece->AniEvent(0);
  piece->SetSortLayer("OutProps", 3);
  piece->SetSpriteMask(1);
  piece->SetMeshRenderSortLayer("OutProps", 3);
  piece->PlayEffect("LeafBrokeEffect", Vector3::zero(), nullptr);
  EXPECT_EQ(piece->PlayNormalEffect("ef_ruchang_vfx01", Vector3::zero(), nullptr), nullptr);
  piece->PlayAnimatorAni("idle");
  piece->updateShadowPosition(0.2f);
  piece->showScaleTweenAnimate();
  piece->DisposeLightEffect();
  piece->HideGemstoneObjActive();
  EXPECT_EQ(piece->getGemstoneObj(), nullptr);
  piece->Event().Invoke(GemstoneEventType::TouchEnd);
  piece->Event().Invoke(GemstoneEventType::SwipeBlock, ST::LeftToRight);
  // Half a second, so that a tween or clip that was started after all would show in the checks
  // below.
  Step(0.1f, 5);

  EXPECT_FALSE(piece->GetComponent<platform::ClipAnimation>()->isPlaying());
  EXPECT_EQ(piece->transform().localScale(), Vector3::one());
  EXPECT_TRUE(loads.empty() || loads.size() == 1);  // at most the piece template itself
  EXPECT_EQ(loads[ViewAssets::PieceTemplateKey("shield")], 0);
  EXPECT_TRUE(GameVibration::records().empty());
  EXPECT_TRUE(SceneObject::FindObjectsOfType<GemBrokeEffectBase>(true).empty());
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(BaseDisplayModelTest, TheLightSphereBreakEndsInTheGemColourAndWhiteForTypesWithoutOne) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  const std::pair<GT, Color> cases[] = {{GT::None, Color(1, 1, 1, 1)},
                                        {GT::Rocket, Color(1, 1, 1, 1)},
                                        {GT::Blue, Color(8 / 255.0f, 143 / 255.0f, 1, 1)},
                                        {GT::Yellow, Color(1, 214 / 255.0f, 240 / 255.0f, 1)}};
  for (const auto& [type, colour] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // The colour follows the type that is passed in, not the type of the piece, which stays Blue
    // throughout.
    ViewOf(piece)->PlayEffect(type, "guagnqiu_zhubao", Vector3::zero(), nullptr);
    std::vector<GemBrokeEffectBase*> effects = SceneObject::FindObjectsOfType<GemBrokeEffectBase>();
    // One effect at a time, because the previous round gave its own back to the pool. Yellow thus
    // gets the instance that was just tinted for Blue and must overwrite it.
    ASSERT_EQ(effects.size(), 1u);
    GemBrokeEffectBase* effect = effects[0];
    ASSERT_FALSE(effect->particleSystems.empty());
    const platform::Gradient& gradient = effect->particleSystems[0]->settings().colorOverLifetimeGradient;
    ASSERT_FALSE(gradient.colorKeys.empty());
    const Color end = gradient.colorKeys.back().color;
    EXPECT_NEAR(end.r, colour.r, kEps);
    EXPECT_NEAR(end.g, colour.g, kEps);
    EXPECT_NEAR(end.b, colour.b, kEps);
    EXPECT_EQ(gradient.colorKeys.front().color, Color(1, 1, 1, 1));  // the first key and the alpha keys stay
    EXPECT_EQ(gradient.alphaKeys.size(), 3u);
    effect->GetComponent<EffectObj>()->PushToPool();  // the next case takes the same instance again
  }
}

TEST_F(BaseDisplayModelTest, SpawnPopScalesOutOfTheBoardAndBack) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  BaseDisplayModel* view = ViewOf(piece);
  piece->showScaleTweenAnimate();
  // Scaled and put on the OutProps layer by the call itself, before any step; the order within the
  // layer stays 1.
  EXPECT_EQ(piece->transform().localScale(), Vector3(6, 6, 6));
  EXPECT_EQ(Sprites(*view)[0].layer, "OutProps");
  EXPECT_EQ(Sprites(*view)[0].order, 1);

  // 0.033 + 0.26 + 0.1 + 0.066 = 0.459 s; after 0.3 s the level's timer adds the entry effect.
  Step(0.1f, 3);
  // The level's timers count in milliseconds on a clock of their own, so the same 0.3 s is passed
  // on here as well.
  level.Advance(300);
  std::vector<Transform*> effects;
  for (Transform* child : piece->transform().children())
    if (child->sceneObject().name() == "ef_ruchang_vfx01") effects.push_back(child);
  EXPECT_EQ(effects.size(), 1u);
  // 0.3 + 0.2 = 0.5 s is past the 0.459 s of the whole pop, so scale and layer are back.
  Step(0.1f, 2);
  EXPECT_EQ(piece->transform().localScale(), Vector3::one());
  EXPECT_EQ(Sprites(*view)[0].layer, "GemStone");
}

TEST_F(BaseDisplayModelTest, ASpawnersGlowEndsEvenWhenItsTemplateBringsNoAutoDestroy) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  piece->Event().Invoke(GemstoneEventType::WizardHatNewStone);
  Transform* glow = nullptr;
  // Compared by prefix, so a copy with an addition to its name is found as well.
  for (Transform* child : piece->transform().children())
    if (child->sceneObject().name().rfind("ef_jiesuantuowei_vfx02", 0) == 0) glow = child;
  ASSERT_NE(glow, nullptr);
  // The component comes from the view, as the template brings none; without it nothing would end
  // the glow after its time.
  ASSERT_NE(glow->sceneObject().GetComponent<AutoDestoy>(), nullptr);
  EXPECT_FLOAT_EQ(glow->sceneObject().GetComponent<AutoDestoy>()->time, 0.9f);
  const platform::Ref<SceneObject> watch(&glow->sceneObject());
  // 0.8 s is short of the 0.9 s, the 1.1 s reached below is past it.
  Step(0.1f, 8);
  EXPECT_TRUE(watch);
  Step(0.1f, 3);
  EXPECT_FALSE(watch);
}

TEST_F(BaseDisplayModelTest, LightSphereHitTintsTheLightningAndDisposeUndoesIt) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  BaseDisplayModel* view = ViewOf(piece);
  view->OnLightSphereHit();
  Transform* lightning = view->getGemstoneObj()->transform().Find("Lightning");
  ASSERT_NE(lightning, nullptr);
  EXPECT_TRUE(lightning->sceneObject().activeSelf());
  const Color tint = lightning->sceneObject().GetComponent<SpriteRenderer>()->color();
  EXPECT_NEAR(tint.r, 67 / 255.0f, kEps);
  EXPECT_NEAR(tint.g, 89 / 255.0f, kEps);
  EXPECT_NEAR(tint.b, 1.0f, kEps);
  EXPECT_TRUE(view->GetAni()->IsPlaying("lightSphereCombAni"));
  ASSERT_NE(view->LightEffect(), nullptr);
  EXPECT_EQ(view->LightEffect()->name(), "zhuzi_sandian");

  view->DisposeLightEffect();
  EXPECT_FALSE(lightning->sceneObject().activeSelf());
  EXPECT_EQ(view->LightEffect(), nullptr);
}

TEST_F(BaseDisplayModelTest, LeavingTheBoardHidesAndDestroyingReleases) {
  Gemstone* piece = MakeShownPiece(GT::Blue, 1);
  BaseDisplayModel* view = ViewOf(piece);
  // The loader gives out a plain pointer, so texture and sprite are kept alive here until the view
  // has released them.
  auto texture = platform::Texture::Create("gems/blue", 128, 128);
  auto sprite = platform::Sprite::Create(texture, platform::Rect(0, 0, 128, 128), {0.5f, 0.5f}, 100.0f, "gem_blue");
  ViewAssets::SetSpriteLoader([&sprite](const std::string&) { return sprite.get(); });
  EXPECT_EQ(view->GetSpite("gem_blue"), sprite.get());
  EXPECT_EQ(AddressableSpriteCacheManager::Instance().HeldCount(view->SpriteAssetKey()), 1u);
  // Switches off the object, the seat and the touch collider, all of which still exist afterwards;
  // the released sprite and template are checked after Clear.
  view->Destory();
  EXPECT_FALSE(view->getGemstoneObj()->activeSelf());
  EXPECT_FALSE(view->Seat()->activeSelf());
  EXPECT_FALSE(piece->transform().Find("touchCollider")->sceneObject().activeSelf());
  view->Clear();
  EXPECT_EQ(AddressableSpriteCacheManager::Instance().HeldCount(view->SpriteAssetKey()), 0u);
  EXPECT_EQ(view->AddressableGo(), nullptr);
  // The lambda refers to the local sprite, so it must not stay in the static loader after the
  // test.
  ViewAssets::SetSpriteLoader(nullptr);
}

}  // namespace
}  // namespace Vantor::testing
