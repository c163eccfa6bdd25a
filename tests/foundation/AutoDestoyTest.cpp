#include <gtest/gtest.h>

#include <string>

#include "foundation/AutoDestoy.h"
#include "foundation/EffectObj.h"
#include "foundation/QXPool.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Ref;
using platform::SceneObject;

class TestEffectsPool : public QXPool<std::string> {};

class AutoDestoyTest : public platform::SceneTest {
 protected:
  AutoDestoyTest() {
    pool = SceneObject::Create("EffectsPool")->AddComponent<TestEffectsPool>();
    EffectObj::set_effectsPool(pool);
  }
  ~AutoDestoyTest() override { EffectObj::set_effectsPool(nullptr); }

  // An instance as the effects pool hands it out: alive under its effect name.
  EffectObj* Effect(const std::string& name) {
    auto* effect = SceneObject::Create(name)->AddComponent<EffectObj>();
    effect->ResetLiveStartTime();
    pool->PushToAlivePool(name, effect);
    return effect;
  }

  TestEffectsPool* pool = nullptr;
};

TEST_F(AutoDestoyTest, EffectWithAutoDestroyReturnsToItsPoolAfterItsLife) {
  EffectObj* effect = Effect("BombEffect");
  auto* timer = effect->sceneObject().AddComponent<AutoDestoy>();
  EXPECT_FLOAT_EQ(timer->time, AutoDestoyBase::kDefaultTime);
  Step(1.0f, 4);
  Step(0.9f);
  EXPECT_TRUE(effect->sceneObject().activeSelf());
  EXPECT_EQ(pool->AliveCount("BombEffect"), 1u);
  Step(0.1f);
  EXPECT_FALSE(effect->sceneObject().activeSelf());
  EXPECT_EQ(pool->AliveCount("BombEffect"), 0u);
  EXPECT_EQ(pool->CachedCount("BombEffect"), 1u);
  EXPECT_EQ(effect->transform().parent(), &pool->transform());

  // Handed out again, it counts its life anew from the activation.
  ASSERT_EQ(pool->GetPoolObjFromCachePool("BombEffect"), effect);
  effect->sceneObject().SetActive(true);
  Step(4.0f);
  EXPECT_TRUE(effect->sceneObject().activeSelf());
  Step(1.0f);
  EXPECT_EQ(pool->CachedCount("BombEffect"), 1u);
}

TEST_F(AutoDestoyTest, PlainObjectIsDestroyedAndEffectTimesItselfWhenAsked) {
  auto* plain = SceneObject::Create("plain");
  plain->AddComponent<AutoDestoy>()->time = 0.5f;
  Ref<SceneObject> plainRef(plain);

  EffectObj* timed = Effect("Spark");
  timed->IsNeedTime = true;
  timed->time = 1.0f;
  EffectObj* untimed = Effect("Glow");  // left to the pool's caller

  Step(0.5f);
  EXPECT_FALSE(plainRef);
  Step(0.5f);
  EXPECT_TRUE(timed->sceneObject().activeSelf());  // not more than 1000 ms yet
  Step(0.1f);
  EXPECT_FALSE(timed->sceneObject().activeSelf());
  EXPECT_EQ(pool->CachedCount("Spark"), 1u);
  EXPECT_TRUE(untimed->sceneObject().activeSelf());

  // Without any pool an instance is destroyed rather than left hanging.
  EffectObj::set_effectsPool(nullptr);
  Ref<SceneObject> orphan(&Effect("Orphan")->sceneObject());
  orphan->GetComponent<EffectObj>()->PushToPool();
  Step(0.0f);
  EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace Vantor
