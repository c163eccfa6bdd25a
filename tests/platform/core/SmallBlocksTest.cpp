#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor::platform {
namespace {

struct Probe : Object {
  int64_t payload[5] = {};
};

TEST(SmallBlocksTest, AnEndedBlockServesTheNextTakeOfItsSizeStep) {
  // 40 and 33 bytes both round up to the 48-byte step; 49 bytes is the next step.
  void* first = SmallBlocks::Take(40);
  SmallBlocks::Give(first, 40);
  void* again = SmallBlocks::Take(33);
  EXPECT_EQ(again, first);
  void* next = SmallBlocks::Take(49);
  EXPECT_NE(next, first);
  SmallBlocks::Give(next, 49);
  SmallBlocks::Give(again, 33);

  // Beyond 1 KB the heap serves.
  void* large = SmallBlocks::Take(4000);
  ASSERT_NE(large, nullptr);
  SmallBlocks::Give(large, 4000);

  // Engine objects draw on the lists: one ended is where the next of its size is made.
  auto* probe = new Probe();
  void* where = probe;
  delete probe;
  auto* made = new Probe();
  EXPECT_EQ(static_cast<void*>(made), where);
  delete made;
}

#if defined(__SANITIZE_ADDRESS__)
TEST(SmallBlocksDeathTest, AUseAfterTheEndIsCaught) {
  EXPECT_DEATH(
      {
        auto* block = static_cast<volatile int32_t*>(SmallBlocks::Take(64));
        SmallBlocks::Give(const_cast<int32_t*>(block), 64);
        block[3] = 7;
      },
      "use-after-poison");
}
#endif

}  // namespace
}  // namespace Vantor::platform
