#pragma once

#include <cstddef>
#include <new>

#include "platform/core/SmallBlocks.h"

namespace Vantor::platform {

/// Small blocks for a kind aligned to at most a cache line (alignas(16) to alignas(64)), so that its hot fields
/// sit on as few lines as they need: every small-block page starts on a 64-byte boundary, and such a kind's
/// size is a multiple of its alignment, so each block of its size class is aligned too. Larger alignments and
/// sizes go to the heap's aligned forms. Use both in the kind's own operator new and delete.
inline constexpr size_t kSmallBlockPageAlign = 64;

inline void* TakeAligned(size_t size, std::align_val_t align) {
  const auto alignment = static_cast<size_t>(align);
  if (alignment > kSmallBlockPageAlign || size > SmallBlocks::kLargest || size % alignment != 0)
    return ::operator new(size, align);
  return SmallBlocks::Take(size);
}

/// `size` and `align` are those the block was taken with.
inline void GiveAligned(void* block, size_t size, std::align_val_t align) {
  if (block == nullptr) return;
  const auto alignment = static_cast<size_t>(align);
  if (alignment > kSmallBlockPageAlign || size > SmallBlocks::kLargest || size % alignment != 0) {
    ::operator delete(block, size, align);
    return;
  }
  SmallBlocks::Give(block, size);
}

}  // namespace Vantor::platform
