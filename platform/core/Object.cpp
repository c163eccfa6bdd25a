#include "platform/core/Object.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace Vantor::platform {
namespace {

// Live objects by instance id in pages of consecutive ids. Ids only grow, so a page whose objects are all gone
// (and whose ids are all handed out) is dropped: memory follows the spread of the live ids, and making or
// ending an object costs no allocation but a page's now and then.
class Registry {
 public:
  int32_t nextId = 1;

  void Add(int32_t id, Object* object) {
    const auto page = static_cast<size_t>(id) >> kPageBits;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    pages_[page]->slots[static_cast<size_t>(id) & kPageMask] = object;
    ++pages_[page]->live;
  }

  void Remove(int32_t id) {
    const auto page = static_cast<size_t>(id) >> kPageBits;
    Page* p = page < pages_.size() ? pages_[page].get() : nullptr;
    if (p == nullptr || p->slots[static_cast<size_t>(id) & kPageMask] == nullptr) return;
    p->slots[static_cast<size_t>(id) & kPageMask] = nullptr;
    if (--p->live == 0 && page < (static_cast<size_t>(nextId) >> kPageBits)) pages_[page].reset();
  }

  Object* Find(int32_t id) const {
    if (id <= 0) return nullptr;
    const auto page = static_cast<size_t>(id) >> kPageBits;
    const Page* p = page < pages_.size() ? pages_[page].get() : nullptr;
    return p != nullptr ? p->slots[static_cast<size_t>(id) & kPageMask] : nullptr;
  }

 private:
  static constexpr size_t kPageBits = 8;
  static constexpr size_t kPageMask = (size_t{1} << kPageBits) - 1;
  struct Page {
    std::array<Object*, size_t{1} << kPageBits> slots{};
    int32_t live = 0;
  };
  std::vector<std::unique_ptr<Page>> pages_;
};

// Never destroyed: objects owned by statics end after this function's statics would have gone.
Registry& registry() {
  static Registry* instance = new Registry();
  return *instance;
}

// Handles are made and ended with their objects, thousands a second on a board: their blocks (handle and
// shared count together) come from a free list of one block size, filled a page at a time and never given
// back. The engine makes and ends objects on one thread.
class HandleBlocks {
 public:
  void* Take(size_t size) {
    if (size > kBlock) return ::operator new(size);
    if (free_ == nullptr) Fill();
    Free* block = free_;
    free_ = block->next;
    return block;
  }
  void Give(void* block, size_t size) {
    if (size > kBlock) {
      ::operator delete(block);
      return;
    }
    auto* freed = static_cast<Free*>(block);
    freed->next = free_;
    free_ = freed;
  }

 private:
  static constexpr size_t kBlock = 48;
  static constexpr size_t kPerPage = 256;
  struct Free {
    Free* next;
  };
  void Fill() {
    auto* page =
        static_cast<unsigned char*>(::operator new (kBlock* kPerPage, std::align_val_t{alignof(std::max_align_t)}));
    for (size_t i = kPerPage; i-- > 0;) {
      auto* block = reinterpret_cast<Free*>(page + i * kBlock);
      block->next = free_;
      free_ = block;
    }
  }
  Free* free_ = nullptr;
};

HandleBlocks& handleBlocks() {
  static HandleBlocks* instance = new HandleBlocks();
  return *instance;
}

template <typename T>
struct HandleAllocator {
  using value_type = T;
  HandleAllocator() = default;
  template <typename U>
  HandleAllocator(const HandleAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(size_t n) { return static_cast<T*>(handleBlocks().Take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { handleBlocks().Give(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const HandleAllocator<U>&) const {
    return true;
  }
};

}  // namespace

Object::Object()
    : instanceId_(registry().nextId++), handle_(std::allocate_shared<ObjectHandle>(HandleAllocator<ObjectHandle>())) {
  handle_->object = this;
  registry().Add(instanceId_, this);
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  if (handle_->object == nullptr) return;
  handle_->object = nullptr;
  registry().Remove(instanceId_);
}

Object* Object::FindByInstanceID(int32_t id) { return registry().Find(id); }

int32_t Object::PeekNextInstanceID() { return registry().nextId; }

}  // namespace Vantor::platform
