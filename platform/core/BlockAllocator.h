#pragma once

#include <cstddef>
#include <new>

namespace Vantor::platform {

/// A free list of blocks of one size, filled a page at a time and never given back: for small objects made
/// and ended thousands of times a second (the shared counts behind handles and kept groups). Main thread
/// only. Never destroyed, so a block may still be given back during the program's exit.
template <size_t BlockSize>
class BlockFreeList {
 public:
  static BlockFreeList& Instance() {
    static auto* instance = new BlockFreeList();
    return *instance;
  }

  void* Take() {
    if (free_ == nullptr) Fill();
    Free* block = free_;
    free_ = block->next;
    return block;
  }
  void Give(void* block) {
    auto* freed = static_cast<Free*>(block);
    freed->next = free_;
    free_ = freed;
  }

 private:
  static constexpr size_t kAlign = alignof(std::max_align_t);
  static constexpr size_t kSize = BlockSize < sizeof(void*) ? sizeof(void*) : BlockSize;
  static constexpr size_t kBlock = (kSize + kAlign - 1) / kAlign * kAlign;
  static constexpr size_t kPerPage = 256;
  struct Free {
    Free* next;
  };
  void Fill() {
    auto* page = static_cast<unsigned char*>(::operator new(kBlock * kPerPage, std::align_val_t{kAlign}));
    for (size_t i = kPerPage; i-- > 0;) {
      auto* block = reinterpret_cast<Free*>(page + i * kBlock);
      block->next = free_;
      free_ = block;
    }
  }
  Free* free_ = nullptr;
};

/// An allocator for std::allocate_shared and shared pointers' counting blocks: single objects come from the
/// free list of their size, anything else from the heap.
template <typename T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <typename U>
  BlockAllocator(const BlockAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(BlockFreeList<sizeof(T)>::Instance().Take());
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) {
      ::operator delete(p);
      return;
    }
    BlockFreeList<sizeof(T)>::Instance().Give(p);
  }
  template <typename U>
  bool operator==(const BlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace Vantor::platform
