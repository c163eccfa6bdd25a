/*
 * Checks how an effect loader gets an instance from the shared pool, shows it under its own node
 * and gives it back. An instance that is not parked arrives on a later frame, so the tests call
 * LoadAsync, change the loader while it waits, then Step and compare EffectGo, loading and the
 * pool's counts. The templates are the short JSON texts below, registered by path in the fixture's
 * constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectInstancePool.h"
#include "presentation/EffectLoaderBase.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::SceneObject;

// The path is the key throughout: for the template text, the pool's parked count and the load
// count.
constexpr const char* kGlow = "fx/glow.prefab";
constexpr const char* kRing = "fx/ring.prefab";

// Two sprites: one at an order the loader may shift (3), one above its range (12).
constexpr const char* kGlowText = R"({"name": "glow", "children": [
    {"name": "low", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 3}}]},
    {"name": "high", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 12}}]}]})";
constexpr const char* kRingText = R"({"name": "ring"})";

class EffectLoaderTest : public ViewTest {
 protected:
  EffectLoaderTest() {
    texts[kGlow] = kGlowText;
    texts[kRing] = kRingText;
  }
  // Each loader sits on a holder of its own, so disabling one cannot affect another. Setting the
  // path here does not load; the test calls LoadAsync itself.
  EffectLoaderBase* MakeLoader(const std::string& path) {
    SceneObject* holder = SceneObject::Create("holder");
    auto* loader = holder->AddComponent<EffectLoader>();
    loader->set_EffectPath(path);
    return loader;
  }
  static std::vector<int32_t> Orders(SceneObject* effect) {
    std::vector<int32_t> orders;
    // The true argument includes inactive children. For the glow the result is the order of "low",
    // then that of "high".
    for (auto* r : effect->GetComponentsInChildren<platform::SpriteRenderer>(true)) orders.push_back(r->sortingOrder());
    return orders;
  }
  EffectInstancePool& pool() { return *EffectInstancePool::Instance(); }
};

TEST_F(EffectLoaderTest, APathChangedDuringTheLoadShowsTheNewerEffect) {
  EffectLoaderBase* loader = MakeLoader(kGlow);
  int32_t calls = 0;
  loader->LoadAsync([&calls](EffectLoaderBase&) { ++calls; });
  EXPECT_TRUE(loader->loading());
  loader->set_EffectPath(kRing);
  Step();  // the glow arrives: it goes back, the ring is asked for
  EXPECT_EQ(pool().ParkedCount(kGlow), 1u);
  EXPECT_EQ(loader->EffectGo(), nullptr);
  EXPECT_EQ(calls, 0);
  Step();
  ASSERT_NE(loader->EffectGo(), nullptr);
  // rfind at position 0 is a prefix test, so the instance's name may carry a suffix.
  EXPECT_EQ(loader->EffectGo()->name().rfind("ring", 0), 0u);
  EXPECT_EQ(loader->EffectGo()->transform().parent(), &loader->transform());
  EXPECT_TRUE(loader->EffectGo()->activeInHierarchy());
  EXPECT_FALSE(loader->loading());
  // The callback given for the glow is kept through the change of path and runs once, for the
  // ring.
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectLoaderTest, ALoaderDisabledDuringItsLoadGivesTheInstanceBackAndCanLoadAgain) {
  EffectLoaderBase* loader = MakeLoader(kGlow);
  loader->LoadAsync(nullptr);
  loader->sceneObject().SetActive(false);
  Step();
  EXPECT_FALSE(loader->loading());
  EXPECT_EQ(loader->EffectGo(), nullptr);
  EXPECT_EQ(pool().ParkedCount(kGlow), 1u);

  // Enabled again, the next load takes the parked instance at once.
  loader->sceneObject().SetActive(true);
  // There is no Step before the next check: a parked instance is attached within LoadAsync itself,
  // and the parked count drops from 1 to 0.
  loader->LoadAsync(nullptr);
  ASSERT_NE(loader->EffectGo(), nullptr);
  EXPECT_EQ(pool().ParkedCount(kGlow), 0u);
  EXPECT_TRUE(loader->EffectGo()->activeInHierarchy());
}

TEST_F(EffectLoaderTest, SortOffsetsRaiseOnlyLowOrdersAndOnlyWithANonNegativeOrder) {
  EffectLoaderBase* raised = MakeLoader(kGlow);
  raised->set_sortOrder(2);
  raised->set_BaseSortOrder(10);
  raised->LoadAsync(nullptr);
  EffectLoaderBase* kept = MakeLoader(kGlow);
  kept->set_sortOrder(-1);
  kept->set_BaseSortOrder(10);
  kept->LoadAsync(nullptr);
  Step();
  ASSERT_NE(raised->EffectGo(), nullptr);
  ASSERT_NE(kept->EffectGo(), nullptr);
  // The low sprite gets both offsets, 3 + 2 + 10 = 15, while 12 is above the range and stays.
  EXPECT_EQ(Orders(raised->EffectGo()), (std::vector<int32_t>{15, 12}));
  // A negative sort order switches off the whole shift, the base of 10 included, so 3 stays 3.
  EXPECT_EQ(Orders(kept->EffectGo()), (std::vector<int32_t>{3, 12}));
}

TEST_F(EffectLoaderTest, ShowDelayAndLifetime) {
  EffectLoaderBase* loader = MakeLoader(kRing);
  loader->set_ShowDelay(0.5f);
  loader->set_AutoDestoryTime(1.0f);
  loader->LoadAsync(nullptr);
  Step(0.1f, 4);
  EXPECT_EQ(loader->EffectGo(), nullptr);
  // After 0.4 s of the 0.5 s delay the pool has not even been asked; the delay comes before the
  // request.
  EXPECT_EQ(pool().PendingCount(), 0u);
  Step(0.1f, 3);  // the delay is over by 0.5 s; the instance comes a frame after the ask
  ASSERT_NE(loader->EffectGo(), nullptr);
  SceneObject* ring = loader->EffectGo();
  // 11 steps of 0.1 s pass the 1 s lifetime. The instance is parked, not destroyed, so the ring
  // pointer can still be read.
  Step(0.1f, 11);  // a second after it was shown, it is back in the pool
  EXPECT_EQ(loader->EffectGo(), nullptr);
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_EQ(pool().ParkedCount(kRing), 1u);
}

TEST_F(EffectLoaderTest, NothingLoadsWithPieceDisplaysOff) {
  Global::ShowGemDisplay = false;
  EffectLoaderBase* loader = MakeLoader(kRing);
  loader->LoadAsync(nullptr);
  loader->Play();
  loader->SetEffectVisible(true);
  Step(0.1f, 3);
  EXPECT_EQ(loader->EffectGo(), nullptr);
  EXPECT_FALSE(loader->loading());
  // With displays off none of the three calls gets as far as asking for the template.
  EXPECT_EQ(loads[kRing], 0);
}

}  // namespace
}  // namespace Vantor::testing
