/*
 * Checks a process-wide pool that hands out records by type, clears them on return and keeps
 * counts of the traffic. Ownership moves with the unique_ptr: to the caller on Acquire, back to
 * the pool on Release. The pool is static, so the fixture empties it before and after each test to
 * keep counts from leaking into the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/framework/ReferencePool.h"

namespace Vantor::platform {
namespace {

struct HitArgs : IReference {
  // Static, because a released record belongs to the pool and can no longer be asked whether it
  // was cleared.
  static inline int32_t clears = 0;
  std::string source;
  int32_t damage = 0;
  void Clear() override {
    ++clears;
    source.clear();
    damage = 0;
  }
};
struct OtherArgs : IReference {
  void Clear() override {}
};

class ReferencePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReferencePool::ClearAll();
    HitArgs::clears = 0;
  }
  void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(ReferencePoolTest, ReleasedRecordsAreClearedAndHandedOutAgain) {
  auto first = ReferencePool::Acquire<HitArgs>();
  first->source = "bomb";
  first->damage = 3;
  // Kept only to compare addresses once the record has been moved away.
  HitArgs* address = first.get();
  ReferencePool::Release(std::move(first));
  EXPECT_EQ(HitArgs::clears, 1);

  auto again = ReferencePool::Acquire<HitArgs>();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->source, "");
  EXPECT_EQ(again->damage, 0);
  // Another type never receives it.
  auto other = ReferencePool::Acquire<OtherArgs>();
  EXPECT_NE(static_cast<void*>(other.get()), static_cast<void*>(address));

  ReferencePoolInfo info = ReferencePool::Info<HitArgs>();
  // Two acquires but one record created, since the second acquire reused the first. It is out
  // again, so one is in use and none is idle.
  EXPECT_EQ(info.acquireReferenceCount, 2);
  EXPECT_EQ(info.releaseReferenceCount, 1);
  EXPECT_EQ(info.addReferenceCount, 1);
  EXPECT_EQ(info.usingReferenceCount, 1);
  EXPECT_EQ(info.unusedReferenceCount, 0);
}

TEST_F(ReferencePoolTest, ReleaseThroughTheBaseFindsTheRealType) {
  // The static type is now the interface, so Release has to go by the dynamic type to find the
  // right pool.
  std::unique_ptr<IReference> base = ReferencePool::Acquire<HitArgs>();
  ReferencePool::Release(std::move(base));
  EXPECT_EQ(ReferencePool::Info<HitArgs>().unusedReferenceCount, 1);
  EXPECT_THROW(ReferencePool::Release(std::unique_ptr<IReference>()), ArgumentError);
}

TEST_F(ReferencePoolTest, AddAndRemoveManageUnusedRecords) {
  ReferencePool::Add<HitArgs>(3);
  EXPECT_EQ(ReferencePool::Info<HitArgs>().unusedReferenceCount, 3);
  ReferencePool::Remove<HitArgs>(2);
  EXPECT_EQ(ReferencePool::Info<HitArgs>().unusedReferenceCount, 1);
  EXPECT_EQ(ReferencePool::Info<HitArgs>().removeReferenceCount, 2);
  ReferencePool::RemoveAll<HitArgs>();
  EXPECT_EQ(ReferencePool::Info<HitArgs>().unusedReferenceCount, 0);
  // The type stays counted although its last record has been removed.
  EXPECT_EQ(ReferencePool::Count(), 1);
}

}  // namespace
}  // namespace Vantor::platform
