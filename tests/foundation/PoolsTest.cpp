/*
 * Runs three kinds of object pool against a live test scene. The keyed effects pool holds an alive
 * list and a cache per key, and an object moves from the first to the second when it is pushed to
 * the cache; cached objects age on the test clock, while the check interval runs on scaled frame
 * time. The copying pool is a queue, and the parking pool is a stack per name. Deferred
 * destruction takes effect only after a Step, so checks on destroyed objects come after one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ObjectPool.h"
#include "foundation/ParkedObjectPool.h"
#include "foundation/QXPool.h"
#include "platform/runtime/Time.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

// Names in the order of disposal. It is global because the objects that write to it are gone by
// the time a test reads it; the fixture constructor empties it for every test.
std::vector<std::string> gDisposed;

// An effect object as the effects pool keeps it: five minutes of pool life on the client clock.
class PooledEffect : public platform::Component, public QXIPoolObj {
 public:
  void ResetLiveStartTime() override {
    life.Reset();
    // Counted so that a test can tell whether the pool restarted the life of an object itself.
    ++resets;
  }
  bool CheckPoolLife() override { return life.IsAlive(); }
  void RealDispose() override {
    // The name has to be recorded while the scene object still exists, hence before Destroy.
    gDisposed.push_back(sceneObject().name());
    platform::Destroy(&sceneObject());
  }
  void SetObjParent(platform::Transform* parent) override { transform().SetParent(parent, false); }

  EffectObjPoolLife life;
  int32_t resets = 0;
};

class EffectsTestPool : public QXPool<std::string> {};

class PoolsTest : public platform::SceneTest {
 protected:
  PoolsTest() {
    gDisposed.clear();
    pool = SceneObject::Create("EffectsPool")->AddComponent<EffectsTestPool>();
  }
  static PooledEffect* Effect(const std::string& name) {
    auto* effect = SceneObject::Create(name)->AddComponent<PooledEffect>();
    // Starts the life at the current clock, so the age of an object is the time advanced since
    // this call. It also means that resets is already 1 when a test gets the object.
    effect->ResetLiveStartTime();
    return effect;
  }

  EffectsTestPool* pool = nullptr;
};

TEST_F(PoolsTest, CacheGivesTheLastPushedAliveGivesTheFirstAndKeepsIt) {
  PooledEffect* a = Effect("a");
  PooledEffect* b = Effect("b");
  pool->PushToAlivePool("fx", a);
  pool->PushToAlivePool("fx", b);
  // A null push is ignored: the count below stays at 2.
  pool->PushToAlivePool("fx", nullptr);
  EXPECT_EQ(pool->AliveCount("fx"), 2u);
  EXPECT_EQ(pool->GetPoolObjFromAlivePool("fx"), a);
  EXPECT_EQ(pool->GetPoolObjFromAlivePool("fx"), a);
  EXPECT_EQ(pool->GetPoolObjFromAlivePool("none"), nullptr);

  // Caching an object also takes it off the alive list, which is why the alive count drops to 0
  // after both pushes. The cached object is reparented under the pool.
  pool->PushToCachePool("fx", a);
  pool->PushToCachePool("fx", b);
  EXPECT_EQ(pool->AliveCount("fx"), 0u);
  EXPECT_EQ(a->transform().parent(), &pool->transform());
  EXPECT_EQ(pool->GetPoolObjFromCachePool("fx"), b);
  // One reset came from Effect(), so the pool added exactly one over the whole trip through both
  // lists.
  EXPECT_EQ(b->resets, 2);
  EXPECT_EQ(pool->AliveCount("fx"), 0u);  // taking from the cache does not mark it alive
  EXPECT_EQ(pool->GetPoolObjFromCachePool("fx"), a);
  EXPECT_EQ(pool->GetPoolObjFromCachePool("fx"), nullptr);
  EXPECT_EQ(pool->GetPoolObjFromCachePool("never"), nullptr);

  // The object was just taken out, so there is nothing to remove; after the next push the same
  // call succeeds.
  EXPECT_FALSE(pool->RemoveFromCachePool("fx", a));
  pool->PushToCachePool("fx", a);
  EXPECT_TRUE(pool->RemoveFromCachePool("fx", a));
  EXPECT_FALSE(pool->RemoveFromAlivePool("never", a));
}

TEST_F(PoolsTest, AgeingEveryThirtyScaledSecondsDropsOnlyExpiredCachedObjects) {
  PooledEffect* old = Effect("old");
  PooledEffect* inUse = Effect("inUse");
  pool->PushToCachePool("fx", old);
  pool->PushToAlivePool("fx", inUse);
  // Milliseconds on the client clock. "old" ends up 200000 + 100001 = 300001 old, one past the
  // limit of 300000, and "young" only 100001.
  clock_.Advance(200000);
  PooledEffect* young = Effect("young");
  pool->PushToCachePool("fx", young);
  clock_.Advance(100001);  // "old" is past five minutes, "young" is not

  // Halves frame time for the pool's interval, so 50 + 10 seconds of steps add up to 25 + 5 = 30
  // scaled seconds and trigger one check. The client clock is advanced separately.
  platform::Time::set_timeScale(0.5f);
  Step(50.0f);  // 25 scaled seconds: no check yet
  EXPECT_TRUE(gDisposed.empty());
  Step(10.0f);  // 30
  EXPECT_EQ(gDisposed, std::vector<std::string>{"old"});
  EXPECT_EQ(pool->CachedCount("fx"), 1u);
  // The interval starts over after a check, so the next one needs a full 30 scaled seconds again,
  // which the 60 second step below supplies.
  EXPECT_FLOAT_EQ(pool->checkTimeElapsed(), 0.0f);

  clock_.Advance(10 * 300000);  // everyone is ancient now; the one in use still never ages
  Step(60.0f);
  EXPECT_EQ(gDisposed, (std::vector<std::string>{"old", "young"}));
  // Age is tested for cached objects only, so an expired object on the alive list is still handed
  // out.
  EXPECT_EQ(pool->GetPoolObjFromAlivePool("fx"), inUse);
}

TEST_F(PoolsTest, DestroyedObjectsLeaveQuietlyAndTheCacheGoesFirstOnClear) {
  PooledEffect* gone = Effect("gone");
  PooledEffect* cached = Effect("cached");
  PooledEffect* alive = Effect("alive");
  pool->PushToCachePool("fx", cached);
  pool->PushToCachePool("fx", gone);
  pool->PushToAlivePool("fx", alive);
  platform::DestroyImmediate(&gone->sceneObject());
  // The count leaves out destroyed objects, although "gone" was pushed last and would otherwise be
  // the next one taken.
  EXPECT_EQ(pool->CachedCount("fx"), 1u);
  EXPECT_EQ(pool->GetPoolObjFromCachePool("fx"), cached);  // the destroyed one above it is skipped
  pool->PushToCachePool("fx", cached);

  platform::Destroy(&pool->sceneObject());
  Step();
  // Destroying the pool disposes of what it still holds, cached objects before alive ones. "gone"
  // is absent because it was destroyed without passing through RealDispose.
  EXPECT_EQ(gDisposed, (std::vector<std::string>{"cached", "alive"}));
}

class Marker : public platform::Component {};

TEST_F(PoolsTest, ObjectPoolHandsOutCopiesFirstInFirstOut) {
  SceneObject* parent = SceneObject::Create("Pool");
  auto* prefab = SceneObject::Create("Bullet")->AddComponent<Marker>();
  ObjectPool<Marker> objects(prefab, 2, parent);
  // The prefab itself is switched off and serves only as the source; the two copies are made up
  // front under the parent.
  EXPECT_FALSE(prefab->sceneObject().activeSelf());
  EXPECT_EQ(parent->transform().childCount(), 2);
  EXPECT_EQ(objects.Original(), prefab);

  Marker* first = objects.Get();
  Marker* second = objects.Get();
  EXPECT_EQ(&first->transform(), parent->transform().GetChild(0));
  EXPECT_EQ(&second->transform(), parent->transform().GetChild(1));
  EXPECT_TRUE(first->sceneObject().activeSelf());
  // Returned in reverse, so a queue gives back "second" first, where a stack would give "first".
  objects.ReturnToPool(second);
  objects.ReturnToPool(first);
  EXPECT_FALSE(first->sceneObject().activeSelf());
  EXPECT_EQ(objects.Get(), second);

  // Every queued copy destroyed elsewhere: a fresh copy instead of a failure.
  platform::DestroyImmediate(&first->sceneObject());
  objects.ReturnToPool(first);  // a destroyed copy is ignored
  Marker* fresh = objects.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->sceneObject().name(), "Bullet(Clone)");

  objects.ReturnToPool(fresh);
  // The Ref turns false once its object is destroyed, which shows that Dispose destroys queued
  // copies at once, without a Step. The prefab is handed back to the caller instead.
  Ref<Marker> queued = fresh;
  EXPECT_EQ(objects.Dispose(), prefab);
  EXPECT_FALSE(queued);
  EXPECT_EQ(objects.Original(), nullptr);
  EXPECT_EQ(objects.Get(), nullptr);  // nothing left to copy
}

TEST_F(PoolsTest, ParkedObjectsComeBackLastSavedFirst) {
  ParkedObjectPool* parked = ParkedObjectPool::Instance();
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  parked->Save("Bird", a);
  parked->Save("Bird", b);
  // Parked objects stay active and are only moved far away, so their components are not switched
  // off.
  EXPECT_EQ(a->transform().position(), Vector3(-10000, -10000, -10000));
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(parked->Get("Bird"), b);
  EXPECT_EQ(parked->Get("Never"), nullptr);

  SceneObject* c = SceneObject::Create("c");
  parked->Save("Cat", c);
  // "b" was taken out above, so Clear finds "a" and "c" under two different names and must destroy
  // both.
  Ref<SceneObject> refA = a, refC = c;
  parked->Clear();
  Step();
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refC);
  EXPECT_EQ(parked->Get("Bird"), nullptr);
}

}  // namespace
}  // namespace Vantor
