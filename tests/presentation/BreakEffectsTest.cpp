/*
 * Checks the effects that accompany a breaking gem: sounds chosen by effect name, colours by type
 * or scheme, the ray, the switch to the interface camera and thrown parts. Effects are made from
 * template texts stored under their keys and created by name, while the ray, the camera carrier
 * and the broken part are components added to bare objects and driven by Step. The sound manager,
 * the two cameras and the gravity are shared by the whole process, so the fixture puts them back
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioHook.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "presentation/BrokenComBase.h"
#include "presentation/CameraSwitch.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/GemReplaceEffectBase.h"
#include "presentation/RayComponent.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

constexpr float kEps = 1e-4f;

class BreakEffectsTest : public ViewTest {
 protected:
  // Runs for each test, even one that stopped early. Without it a later test would inherit cameras
  // from a finished scene or the zero gravity set by the thrown part's test.
  ~BreakEffectsTest() override {
    SoundFxManager::Dispose();
    CameraSwitch::sceneCamera = nullptr;
    CameraSwitch::uiCamera = nullptr;
    platform::Physics2D::set_gravity({0.0f, -9.81f});
  }
  /// A bare break effect of that name.
  void GiveBreakEffect(const std::string& name) {
    // The name is spliced into the JSON unescaped, so it must not contain quotes or backslashes.
    texts[ViewAssets::BreakEffectKey(name)] =
        R"({"name": ")" + name + R"(", "components": [{"type": "GemBrokeEffect"}]})";
  }
};

TEST_F(BreakEffectsTest, TheBreakSoundIsTheFirstMatchingNamePartInTheTablesOrder) {
  struct Case {
    const char* effect;
    const char* sound;  // empty: none
  };
  const Case cases[] = {
      {"PurpleLeafBrokeEffect0", "grassbroken"},
      {"eff_LeafBrok", ""},
      {"SafedoorItemBrokeEffect", "steelbroken"},
      {"CellarItemBrokeEffect", "glassbroken"},
      {"fengmi_01", "honey"},
      {"WennieItemBrokeEffect", "wapian"},
      {"RockItemBrokenEffect", "shellbroken"},
      {"RockItemBrokeEffect", ""},  // without the n of the table's part
      // Two parts in one name: the table's order decides, not the place in the name.
      {"LeafBrokeEffect_fengmi", "honey"},
      {"SafedoorItemBrokeEffect_CellarItemBrokeEffect", "glassbroken"},
      {"BoxItemBrokeEffect", ""},  // its wood sound belongs to the view's PlayEffect
  };
  SceneObject* parent = SceneObject::Create("board");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // Only the expected clip exists: asking for any other logs an error.
    auto backend = std::make_unique<platform::NullAudioBackend>();
    // The audio system lives for one case; the sound manager gets its address below and must let
    // go of it before the case ends.
    platform::AudioSystem audio(std::move(backend));
    // An empty sound name registers no clip, so any sound the effect then asks for would show up
    // as an error in the log.
    if (*c.sound) audio.clips().Register(c.sound, 0.5f);
    SoundFxManager::Instance().SetAudioSystem(&audio);
    GiveBreakEffect(c.effect);
    // Cleared just before the effect is made, so the errors counted below come from this case.
    log_.Clear();

    GemBrokeEffectBase* effect = GemBrokeEffectBase::CreateEffect(c.effect, &parent->transform(), {1, 2, 7}, -0.1f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &parent->transform());
    // The position's own z of 7 is dropped: the separate depth argument, -0.1, takes its place.
    EXPECT_EQ(effect->transform().localPosition(), Vector3(1, 2, -0.1f));
    EXPECT_EQ(audio.playingCount(), *c.sound ? 1u : 0u);
    EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
    // Detaches the local audio system before it is destroyed at the end of this pass.
    SoundFxManager::Instance().SetAudioSystem(nullptr);
  }
}

TEST_F(BreakEffectsTest, ColoursByTypeAndAnEndColourThatKeepsTheOtherKeys) {
  // Three one-colour materials for the type lookup, and a gradient with three colour keys and two
  // alpha keys, so a change to a wrong key would show.
  texts[ViewAssets::BreakEffectKey("tinted")] = R"({"name": "tinted",
      "components": [{"type": "GemBrokeEffect", "fields": {
          "matParts1": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]], "Parts1": {"ref": "parts"},
          "particleSystems": [{"ref": "parts", "component": "ParticleSystem"}]}}],
      "children": [{"name": "parts", "components": [
          {"type": "ParticleSystem", "fields": {"colorOverLifetime": true,
              "colorGradientKeys": [[0, 1, 0, 0], [0.5, 0, 1, 0], [1, 0, 0, 1]],
              "alphaGradientKeys": [[0, 1], [1, 0.25]]}},
          {"type": "ParticleSystemRenderer"}]}]})";
  GemBrokeEffectBase* effect = GemBrokeEffectBase::CreateEffect("tinted", nullptr, Vector3::zero(), 0.0f);
  ASSERT_NE(effect, nullptr);
  auto* renderer = effect->Parts1->GetComponent<platform::ParticleSystemRenderer>();

  effect->init(GT::Green);  // type 2: the third material
  EXPECT_EQ(renderer->sharedMaterial().color(), Color(0, 0, 1, 1));
  // The three materials have indices 0 to 2, so type 4 is out of range and the blue from the call
  // before must stay.
  effect->init(GT::Red);  // type 4: no such material, nothing changes
  EXPECT_EQ(renderer->sharedMaterial().color(), Color(0, 0, 1, 1));

  // The first argument is black, yet key 0 stays red below: of the colour keys just the last one
  // changes, from blue to yellow, and the alpha keys keep their values.
  effect->setColor(Color(0, 0, 0, 1), Color(1, 1, 0, 1));
  const platform::Gradient& gradient = effect->particleSystems[0]->settings().colorOverLifetimeGradient;
  ASSERT_EQ(gradient.colorKeys.size(), 3u);
  EXPECT_EQ(gradient.colorKeys[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(gradient.colorKeys[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(gradient.colorKeys[2].color, Color(1, 1, 0, 1));
  ASSERT_EQ(gradient.alphaKeys.size(), 2u);
  EXPECT_FLOAT_EQ(gradient.alphaKeys[1].alpha, 0.25f);
}

TEST_F(BreakEffectsTest, TheLastSchemeOfAnIdWins) {
  // schemeIds and schemeColors are matched by position. Id 1 stands at positions 0 (red) and 2
  // (blue), so the lookup has to settle on one.
  texts[ViewAssets::BreakEffectKey("replace")] = R"({"name": "replace",
      "components": [{"type": "GemReplaceEffect", "fields": {
          "schemeIds": [1, 2, 1], "schemeColors": [[[1, 0, 0, 1]], [[0, 1, 0, 1]], [[0, 0, 1, 1]]],
          "Parts1": [{"ref": "ring"}]}}],
      "children": [{"name": "ring", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]})";
  SceneObject* parent = SceneObject::Create("parent");
  // The parent stands away from the origin, so the check below tells a local position from a world
  // one.
  parent->transform().set_position({10, 0, 0});
  GemReplaceEffectBase* effect = GemReplaceEffectBase::CreateEffect("replace", &parent->transform(), {1, 1, 0}, -0.2f);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().localPosition(), Vector3(1, 1, -0.2f));
  auto* ring = effect->Parts1[0]->GetComponent<platform::ParticleSystemRenderer>();
  // Blue comes from the later entry of id 1; taking the first match would give red.
  effect->SwitchScheme(1);
  EXPECT_EQ(ring->sharedMaterial().color(), Color(0, 0, 1, 1));
  effect->SwitchScheme(2);
  EXPECT_EQ(ring->sharedMaterial().color(), Color(0, 1, 0, 1));
  effect->SwitchScheme(9);  // no such scheme
  EXPECT_EQ(ring->sharedMaterial().color(), Color(0, 1, 0, 1));
}

class RayTest : public BreakEffectsTest {
 protected:
  // Makes a line of three points with the given width curve. The line and its curve are set up
  // before the ray component is added, and the ray reaches them through its lineRenderer.
  RayComponent* MakeRay(std::vector<platform::LineWidthKey> widths) {
    SceneObject* object = SceneObject::Create("ray");
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->set_positionCount(3);
    line->set_widthCurve(std::move(widths));
    return object->AddComponent<RayComponent>();
  }
  static float PointX(RayComponent* ray, int32_t i) { return ray->lineRenderer->GetPosition(i).x; }
};

TEST_F(RayTest, TheBeamGrowsStaysAndDismisses) {
  RayComponent* ray = MakeRay({{0.0f, 0.2f}, {1.0f, 0.1f}});
  // Reads false once the object is destroyed, which is how the end of the beam is noticed.
  const platform::Ref<SceneObject> watch(&ray->sceneObject());
  ray->SetDest({2, 0, 0}, 0.5f);  // 2 units in 0.5 s: 4 units a second
  const std::vector<platform::LineWidthKey>& widths = ray->lineRenderer->widthCurve();
  // The whole curve is scaled by one factor: 0.4 / 0.2 = 2, so the second key goes from 0.1 to 0.2
  // and the beam keeps its shape.
  EXPECT_NEAR(widths[0].value, 0.4f, kEps);  // the widest key becomes 0.4
  EXPECT_NEAR(widths[1].value, 0.2f, kEps);

  Step(0.25f);
  // After 0.25 s at 4 units a second the tip is at 1.0, and the middle point is kept halfway
  // between start and tip.
  EXPECT_NEAR(PointX(ray, 1), 0.5f, kEps);
  EXPECT_NEAR(PointX(ray, 2), 1.0f, kEps);
  Step(0.25f);
  EXPECT_NEAR(PointX(ray, 2), 2.0f, kEps);
  EXPECT_EQ(ray->step, RayComponent::Stay);
  Step(0.1f);  // past the 0.066 s stay
  EXPECT_EQ(ray->step, RayComponent::Dismiss);
  Step(0.25f);
  // While dismissing, the start runs after the tip at the same speed: 0.25 s brings it to 1.0,
  // with the middle at 1.5. The time by which the last step overran the stay is not carried over,
  // or the start would be further on.
  EXPECT_NEAR(PointX(ray, 0), 1.0f, kEps);
  EXPECT_NEAR(PointX(ray, 1), 1.5f, kEps);
  EXPECT_NEAR(PointX(ray, 2), 2.0f, kEps);
  Step(0.25f);
  // The start has now reached the tip at 2.0; one more frame lets the destruction take effect.
  Step();
  EXPECT_FALSE(watch);
}

TEST_F(RayTest, ATimeNotAboveZeroNeverStartsAndZeroWidthsAreNotDividedBy) {
  RayComponent* idle = MakeRay({{0.0f, 0.3f}});
  idle->SetDest({2, 0, 0}, 0.0f);
  idle->SetDest({2, 0, 0}, -1.0f);
  Step(0.25f, 4);
  // Both calls are refused: the ray stays in Done, its tip stays at 0 and even the widths are left
  // unscaled.
  EXPECT_EQ(idle->step, RayComponent::Done);
  EXPECT_EQ(PointX(idle, 2), 0.0f);
  EXPECT_FLOAT_EQ(idle->lineRenderer->widthCurve()[0].value, 0.3f);

  // The widest key is zero here, so there is no factor to scale by; the keys get 0.4 directly.
  RayComponent* flat = MakeRay({{0.0f, 0.0f}, {1.0f, 0.0f}});
  flat->SetDest({2, 0, 0}, 0.5f);
  for (const platform::LineWidthKey& key : flat->lineRenderer->widthCurve()) {
    EXPECT_TRUE(std::isfinite(key.value));
    EXPECT_NEAR(key.value, 0.4f, kEps);
  }
}

TEST_F(BreakEffectsTest, AFlyingGemSwitchesToTheInterfaceCameraAtTheTopRow) {
  // Asked before any camera is set, the conversion answers with this fixed position.
  EXPECT_EQ(CameraSwitch::GetUIWorldPos({0, 0, 0}), Vector3(-100, -100, -100));

  CellGridManager::initCheckerboard(9, 9);
  TwoCameras();

  // Row floor((y + 6.35) / 1.22): y 3.0 is row 7, y 3.5 row 8, the top row of nine.
  SceneObject* gem = SceneObject::Create("gem");
  gem->transform().set_position({0, 3.0f, 0});
  auto* carrier = gem->AddComponent<CameraSwitch>();
  Step(0.06f, 2);
  // (3.0 + 6.35) / 1.22 is about 7.66, so the gem is still in row 7 and must stay with the scene
  // camera.
  EXPECT_FALSE(carrier->switched());
  // (3.5 + 6.35) / 1.22 is about 8.07, which reaches row 8.
  gem->transform().set_position({0, 3.5f, 0});
  Step(0.06f, 2);
  ASSERT_TRUE(carrier->switched());
  // Viewport y 0.5 + 3.5 / 14 = 0.75, which is 2.5 above the interface camera's centre.
  EXPECT_NEAR(gem->transform().position().x, 100.0f, kEps);
  EXPECT_NEAR(gem->transform().position().y, 2.5f, kEps);
  EXPECT_NEAR(gem->transform().position().z, 5.0f, kEps);
  // The gem shrinks by the ratio of the two camera sizes, 5 to 7, so that it looks equally large
  // on screen after the switch.
  EXPECT_NEAR(gem->transform().localScale().x, 5.0f / 7.0f, kEps);
  EXPECT_NEAR(gem->transform().localScale().z, 5.0f / 7.0f, kEps);
}

TEST_F(BreakEffectsTest, ABrokenPartIsThrownWithItsShadowAndGoesBelowTheFloor) {
  // Without gravity the part stays at the origin, which makes the shadow's expected place exact.
  platform::Physics2D::set_gravity({0.0f, 0.0f});
  SceneObject* part = SceneObject::Create("part");
  part->AddComponent<platform::SpriteRenderer>();
  SceneObject* shadow = SceneObject::Create("shadow");
  // Starts hidden, so that the check below proves the throw turned it on.
  shadow->SetActive(false);
  auto* broken = part->AddComponent<BrokenCom>();
  broken->powerValue = 0.0f;
  broken->isAllowFloat = false;
  broken->shadowGo = shadow;
  // The part is 10 to the right of this point, and a tenth of that puts the shadow at x 0 + 1.0.
  broken->StartPoint = {-10.0f, 0.0f, 0.0f};
  // The body is in place after the first frame, so this step has to come before BrokenNow. Until
  // then it is kinematic and physics does not move it.
  Step();
  ASSERT_NE(broken->itemRigidbody.get(), nullptr);
  EXPECT_TRUE(broken->itemRigidbody->isKinematic());

  broken->BrokenNow();
  EXPECT_FALSE(broken->itemRigidbody->isKinematic());
  EXPECT_FLOAT_EQ(broken->itemRigidbody->mass(), 1.0f);
  EXPECT_FLOAT_EQ(broken->itemRigidbody->angularVelocity(), 4.0f);
  auto* sprite = part->GetComponent<platform::SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName(), "InProps");
  EXPECT_EQ(sprite->sortingOrder(), 20);

  // 0.05 s on, the shadow follows: 10 from the start point, so a tenth of that further out.
  Step(0.03f, 3);
  EXPECT_TRUE(shadow->activeSelf());
  EXPECT_TRUE(broken->isRun);
  EXPECT_NEAR(shadow->transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(shadow->transform().position().y, 0.0f, 1e-3f);

  const platform::Ref<SceneObject> partAlive(part), shadowAlive(shadow);
  // Puts the part below the floor by hand. The part must then remove its shadow as well, which is
  // a separate object and would otherwise stay behind.
  part->transform().set_position({0.0f, -10.5f, 0.0f});
  Step();
  Step();
  EXPECT_FALSE(partAlive);
  EXPECT_FALSE(shadowAlive);
}

TEST_F(BreakEffectsTest, AnImpulseUpThrowsThePartUp) {
  SceneObject* part = SceneObject::Create("part");
  auto* broken = part->AddComponent<BrokenCom>();
  broken->powerValue = 5.0f;
  broken->isAllowFloat = false;
  // Gives the component its first frame, so that the body exists when the impulse is applied.
  Step();
  broken->BrokenNow();
  // One kilogram: an impulse of 5 is a speed of 5 upward before gravity acts.
  EXPECT_NEAR(broken->itemRigidbody->velocity().y, 5.0f, kEps);
  EXPECT_NEAR(broken->itemRigidbody->velocity().x, 0.0f, kEps);
  Step(0.1f, 2);
  // In 0.2 s a speed of 5 climbs about 5 x 0.2 - 0.5 x 9.81 x 0.04 = 0.8, so 0.5 leaves room for
  // the physics step's rounding.
  EXPECT_GT(part->transform().position().y, 0.5f);
}

}  // namespace
}  // namespace Vantor::testing
