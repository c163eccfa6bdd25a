#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Vantor::platform {

/// Free lists of small blocks by size (steps of 16 bytes, up to 1 KB), filled a page at a time and never given
/// back: for the objects a board makes and ends in bursts (its pieces, their scene objects and state), which
/// the general heap serves slowly once a burst outgrows its per-size caches. Larger sizes go to the heap.
/// Main thread only. In sanitizer builds a free block stays poisoned, so a use after its end is still caught.
class SmallBlocks {
 public:
  static constexpr size_t kStep = 16;
  static constexpr size_t kLargest = 1024;

  static void* Take(size_t size) {
    if (size > kLargest || size == 0) return ::operator new(size);
    Free*& head = heads_[Class(size)];
    if (head == nullptr) Fill(Class(size));
    Free* block = head;
    Unpoison(block, Class(size) * kStep);
    head = block->next;
    return block;
  }

  /// `size` is the size the block was taken with.
  static void Give(void* block, size_t size) {
    if (block == nullptr) return;
    if (size > kLargest || size == 0) {
      ::operator delete(block);
      return;
    }
    Free*& head = heads_[Class(size)];
    auto* freed = static_cast<Free*>(block);
    freed->next = head;
    head = freed;
    Poison(block, Class(size) * kStep);
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr size_t kClasses = kLargest / kStep + 1;
  static constexpr size_t Class(size_t size) { return (size + kStep - 1) / kStep; }

  static void Fill(size_t sizeClass);
  static void Poison(void* block, size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, bytes);
#else
    (void)block, (void)bytes;
#endif
  }
  static void Unpoison(void* block, size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block, (void)bytes;
#endif
  }

  static inline Free* heads_[kClasses] = {};
};

/// A base that takes its objects' memory from SmallBlocks. A class deleted through a base pointer needs a
/// virtual destructor, so the block goes back with the size it was taken with.
struct SmallBlockAllocated {
  static void* operator new(size_t size) { return SmallBlocks::Take(size); }
  static void operator delete(void* block, size_t size) { SmallBlocks::Give(block, size); }
  // Over-aligned kinds keep the heap's aligned forms.
  static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, size_t size, std::align_val_t align) {
    ::operator delete(block, size, align);
  }
};

/// An allocator for containers and shared blocks (std::allocate_shared) drawing on SmallBlocks.
template <typename T>
struct SmallBlockAllocator {
  using value_type = T;
  SmallBlockAllocator() = default;
  template <typename U>
  SmallBlockAllocator(const SmallBlockAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(size_t n) { return static_cast<T*>(SmallBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { SmallBlocks::Give(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const SmallBlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace Vantor::platform
