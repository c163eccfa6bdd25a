/*
 * Checks the life of a particle system: emission, stopping, looping, destruction of its object,
 * child systems and drawing. MakeEffect builds one short effect and the tests change a few
 * settings, then advance time with Step and count the particles. New particles appear at the end
 * of a frame, so their age runs from there and not from the frame's start. The steps are 0.125 or
 * 0.25 s, which floats hold exactly, so sums reach 0.5 and 1 without rounding.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderList.h"

namespace Vantor::platform {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // A one-second effect: a burst of 10 at the start, particles living 0.5 s.
  ParticleSystem* MakeEffect(ParticleStopAction stopAction = ParticleStopAction::None, bool playOnAwake = true) {
    SceneObject* object = SceneObject::Create("effect");
    auto* system = object->AddComponent<ParticleSystem>();
    ParticleSettings s;
    s.duration = 1.0f;
    s.loop = false;
    s.startLifetime = 0.5f;
    s.startSpeed = 2.0f;
    s.startSize = 0.25f;
    s.shapeRadius = 0.5f;
    // With no steady rate the burst is the only source, so the count is 10 or 0 in the tests that
    // keep these settings.
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 10, 1, 0.0f}};
    s.stopAction = stopAction;
    s.playOnAwake = playOnAwake;
    system->set_settings(s);
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifeAndTheSystemEnds) {
  ParticleSystem* system = MakeEffect(ParticleStopAction::None, false);
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  Step(0.125f);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 10);
  for (const Particle& p : system->particles()) {
    EXPECT_LE(p.position.magnitude(), 0.5f + 1e-4f);  // born inside the circle, not moved yet
    EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
  }
  Step(0.125f, 4);  // born at the end of the first frame, dead 0.5 s later
  EXPECT_EQ(system->particleCount(), 0);
  // The time is now 0.125 × 7 = 0.875 s; the next step reaches the duration of 1 s.
  Step(0.125f, 2);
  EXPECT_TRUE(system->isPlaying());  // still within its duration
  Step(0.125f);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopClearAndLoopingEmission) {
  ParticleSystem* system = MakeEffect();
  ParticleSettings s = system->settings();
  s.loop = true;
  s.rateOverTime = 8.0f;  // one particle per 0.125 s
  s.bursts.clear();
  // The local settings are a copy, so changes take effect only once they are handed back.
  system->set_settings(s);
  Step(0.125f, 4);
  EXPECT_EQ(system->particleCount(), 4);
  Step(0.125f, 8);  // past the duration: it loops
  EXPECT_TRUE(system->isEmitting());
  EXPECT_EQ(system->particleCount(), 4);  // four born per 0.5 s, each living 0.5 s

  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isPlaying());
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  // Nothing is alive after Clear, so a count above zero here would mean that the stopped system
  // still emits.
  Step(0.125f, 2);
  EXPECT_EQ(system->particleCount(), 0);

  system->Play();
  Step(0.125f, 2);
  EXPECT_EQ(system->particleCount(), 2);
  // This kind of stop removes the two live particles at once, without waiting for a frame.
  system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AutoDestroyAfterItsLife) {
  ParticleSystem* system = MakeEffect(ParticleStopAction::Destroy);
  // The Ref turns false once the object is destroyed. The raw system pointer must not be used
  // after that, so the final check asks the Ref alone.
  Ref<SceneObject> object(&system->sceneObject());
  Step(0.25f, 3);  // the particles are dead, the duration is not over
  EXPECT_TRUE(object);
  EXPECT_EQ(system->particleCount(), 0);
  Step(0.25f);  // the duration ends with nothing alive: gone at the end of this frame
  EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, StoppedEffectIsDestroyedOnceItsParticlesDie) {
  ParticleSystem* system = MakeEffect(ParticleStopAction::Destroy);
  Ref<SceneObject> object(&system->sceneObject());
  Step(0.125f);
  system->Stop();
  Step(0.125f, 2);
  EXPECT_TRUE(object);
  // The particles reach age 0.5 s at 0.625 s. A stopped system goes then and does not wait for its
  // 1 s duration.
  Step(0.125f, 2);
  EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowAndTheSameSeedGivesTheSameParticles) {
  ParticleSystem* parent = MakeEffect(ParticleStopAction::None, false);
  ParticleSystem* child = MakeEffect(ParticleStopAction::None, false);
  child->transform().SetParent(&parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  Step(0.125f);
  // An assertion that ends the test, because the loop below indexes ten particles.
  ASSERT_EQ(child->particleCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(child->particles()[i].position, parent->particles()[i].position);
  parent->Pause();
  // One second is twice a particle's lifetime, so all ten can survive only if the pause reached
  // the child too.
  Step(0.125f, 8);
  EXPECT_TRUE(child->isPaused());
  EXPECT_EQ(child->particleCount(), 10);
  // Passing false leaves children out: the parent resumes alone.
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isPaused());
}

TEST_F(ParticleSystemTest, RendererDrawsOneQuadPerParticle) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  ParticleSystem* system = MakeEffect(ParticleStopAction::None, false);
  auto* renderer = system->sceneObject().AddComponent<ParticleSystemRenderer>();
  renderer->set_texture("spark");
  renderer->set_sortingLayerName("OutProps");
  system->Play();
  Step(0.125f);
  std::vector<RenderItem> items = BuildDrawList(*camera);
  // All particles start within 0.5 units of the centre, well inside the view's half width of
  // 2.8125, so none is culled.
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].kind, RenderItemKind::Particle);
  EXPECT_EQ(items[0].texture, "spark");
  // A start size of 0.25 units is 48 pixels.
  EXPECT_NEAR(items[0].size.x, 0.25f * 192.0f, 1e-3f);
  EXPECT_EQ(items[0].key.layerOrder, 5);
}

}  // namespace
}  // namespace Vantor::platform
