#include "platform/core/SmallBlocks.h"

#include <new>
#include <vector>

#include "platform/core/SmallBlocksAligned.h"

namespace Vantor::platform {

namespace {
// Every page made, so that the leak check sees the free blocks as reachable too.
std::vector<void*>& Pages() {
  static auto* pages = new std::vector<void*>();
  return *pages;
}
}  // namespace

void SmallBlocks::Fill(size_t sizeClass) {
  const size_t block = sizeClass * kStep;
  // About 8 KB a page, and at least 16 blocks.
  const size_t count = block * 16 > 8192 ? 16 : 8192 / block;
  // Pages start on a cache line, so a kind aligned to one (SmallBlocksAligned.h) gets aligned blocks.
  auto* page = static_cast<unsigned char*>(::operator new(block * count, std::align_val_t{kSmallBlockPageAlign}));
  Pages().push_back(page);
  Free*& head = heads_[sizeClass];
  for (size_t i = count; i-- > 0;) {
    auto* free = reinterpret_cast<Free*>(page + i * block);
    free->next = head;
    head = free;
    if (i + 1 < count) Poison(page + (i + 1) * block, block);
  }
  Poison(page, block);
}

}  // namespace Vantor::platform
