#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SmallBlocksAligned.h"

namespace Vantor::platform {
namespace {

// Kinds aligned to a line or less, of small and large sizes, drawing on the aligned blocks.
template <size_t Align, size_t Size>
struct alignas(Align) Aligned {
  static void* operator new(size_t size, std::align_val_t align) { return TakeAligned(size, align); }
  static void operator delete(void* block, size_t size, std::align_val_t align) { GiveAligned(block, size, align); }
  unsigned char bytes[Size];
};

template <typename T>
std::string Misaligned(size_t count) {
  // More than a page of each, then every other one ended and made again (the free list's order).
  std::vector<std::unique_ptr<T>> made;
  for (size_t i = 0; i < count; ++i) made.push_back(std::make_unique<T>());
  for (size_t i = 0; i < count; i += 2) made[i].reset();
  for (size_t i = 0; i < count; i += 2) made[i] = std::make_unique<T>();
  for (const auto& p : made)
    if (reinterpret_cast<uintptr_t>(p.get()) % alignof(T) != 0) return "misaligned";
  return "";
}

TEST(SmallBlocksAlignedTest, EveryBlockOfAnAlignedKindStartsOnItsAlignment) {
  // (Sizes: a line, a few lines, half a kilobyte, beyond the small blocks; a 64-byte kind of half a line's
  // alignment shares its step with unaligned takes.)
  using Line = Aligned<64, 64>;
  using Lines = Aligned<64, 190>;
  using HalfKilobyte = Aligned<64, 500>;
  using HalfLines = Aligned<32, 96>;
  using Large = Aligned<64, 1100>;
  using HalfLine = Aligned<32, 64>;
  EXPECT_EQ(Misaligned<Line>(300), "");
  EXPECT_EQ(Misaligned<Lines>(100), "");
  EXPECT_EQ(Misaligned<HalfKilobyte>(40), "");
  EXPECT_EQ(Misaligned<HalfLines>(200), "");
  EXPECT_EQ(Misaligned<Large>(8), "");
  void* plain = SmallBlocks::Take(56);
  EXPECT_EQ(Misaligned<HalfLine>(400), "");
  SmallBlocks::Give(plain, 56);
}

TEST(SmallBlocksAlignedTest, AnEndedAlignedBlockServesTheNextOfItsSize) {
  using Line = Aligned<64, 128>;
  auto* first = new Line();
  void* where = first;
  delete first;
  auto* again = new Line();
  EXPECT_EQ(static_cast<void*>(again), where);
  delete again;
}

}  // namespace
}  // namespace Vantor::platform
