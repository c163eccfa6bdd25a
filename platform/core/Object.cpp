#include "platform/core/Object.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <new>
#include <set>
#include <vector>

#include "platform/core/SmallBlocks.h"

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

// Made before any code runs (constant initialisation: no first-use check on each object made or ended) and
// never destroyed: objects owned by statics end after the registry would otherwise have gone.
union RegistryHolder {
  Registry instance;
  constexpr RegistryHolder() : instance() {}
  ~RegistryHolder() {}
};
constinit RegistryHolder holder;

Registry& registry() { return holder.instance; }

}  // namespace

Object::Object()
    // Handles are made and ended with their objects, thousands a second on a board: from a free list.
    : instanceId_(registry().nextId++),
      handle_(std::allocate_shared<ObjectHandle>(SmallBlockAllocator<ObjectHandle>())) {
  handle_->object = this;
  registry().Add(instanceId_, this);
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  if (handle_->object == nullptr) return;
  handle_->object = nullptr;
  registry().Remove(instanceId_);
}

void Object::Revive() {
  assert(handle_->object == nullptr);
  instanceId_ = registry().nextId++;
  if (handle_.use_count() != 1) handle_ = std::allocate_shared<ObjectHandle>(SmallBlockAllocator<ObjectHandle>());
  handle_->object = this;
  registry().Add(instanceId_, this);
}

Object* Object::FindByInstanceID(int32_t id) { return registry().Find(id); }

int32_t Object::PeekNextInstanceID() { return registry().nextId; }

const std::string& Object::LastingName(std::string_view text) {
  // Never destroyed, as the registry: objects named from it may end after this function's statics would have.
  static auto* names = new std::set<std::string, std::less<>>();
  auto it = names->find(text);
  if (it == names->end()) it = names->emplace(text).first;
  return *it;
}

}  // namespace Vantor::platform
