/*
 * Keeps returned objects for reuse, grouped by their type, with usage counters for each type. Take
 * hands out an idle object or null, and Release clears an object and passes it to Put, which
 * stores it. All state sits in one static map without locking, so callers must not use it from
 * several threads at once.
 */
#include "platform/framework/ReferencePool.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

struct Collection {
  std::vector<std::unique_ptr<IReference>> unused;
  ReferencePoolInfo info;
};

// Keyed by type; iterated only for the diagnostics list, which is sorted by name.
std::map<std::type_index, Collection>& collections() {
  static std::map<std::type_index, Collection> instance;
  return instance;
}

// Creates the entry on first sight of a type, so even a query such as InfoOf raises Count.
Collection& CollectionOf(const std::type_info& type) {
  auto& all = collections();
  auto it = all.find(std::type_index(type));
  if (it == all.end()) {
    it = all.emplace(std::type_index(type), Collection{}).first;
    it->second.info.typeName = TypeDisplayName(type);
  }
  return it->second;
}

}  // namespace

std::unique_ptr<IReference> ReferencePool::Take(const std::type_info& type) {
  Collection& c = CollectionOf(type);
  ++c.info.acquireReferenceCount;
  ++c.info.usingReferenceCount;
  if (c.unused.empty()) {
    // A miss is counted as an added object here, so the caller must not report the same object to
    // Put as added.
    ++c.info.addReferenceCount;
    return nullptr;  // the caller makes a new one
  }
  std::unique_ptr<IReference> reference = std::move(c.unused.back());
  c.unused.pop_back();
  c.info.unusedReferenceCount = static_cast<int32_t>(c.unused.size());
  return reference;
}

void ReferencePool::Put(const std::type_info& type, std::unique_ptr<IReference> reference, bool added) {
  Collection& c = CollectionOf(type);
  if (added) ++c.info.addReferenceCount;
  c.unused.push_back(std::move(reference));
  c.info.unusedReferenceCount = static_cast<int32_t>(c.unused.size());
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
  if (!reference) throw ArgumentError("Reference is invalid.");
  // Clearing comes before any counter changes; if it throws, the object is destroyed and the pool
  // is as before.
  reference->Clear();
  const IReference& ref = *reference;
  // Taken through a reference to the object, this is its actual class rather than IReference, so
  // it goes back to the group Take searches.
  const std::type_info& type = typeid(ref);
  Collection& c = CollectionOf(type);
  ++c.info.releaseReferenceCount;
  // Stops at zero, for instance when an object taken before ClearAll comes back to a fresh entry.
  if (c.info.usingReferenceCount > 0) --c.info.usingReferenceCount;
  Put(type, std::move(reference), false);
}

void ReferencePool::RemoveUnused(const std::type_info& type, int32_t count) {
  Collection& c = CollectionOf(type);
  // A negative count means all. With 5 idle, 8 removes 5 and 2 removes the two returned last.
  size_t n = count < 0 ? c.unused.size() : std::min(c.unused.size(), static_cast<size_t>(count));
  c.unused.resize(c.unused.size() - n);
  c.info.removeReferenceCount += static_cast<int32_t>(n);
  c.info.unusedReferenceCount = static_cast<int32_t>(c.unused.size());
}

// Drops the counters along with the idle objects; objects in use belong to their holders and are
// unaffected.
void ReferencePool::ClearAll() { collections().clear(); }

ReferencePoolInfo ReferencePool::InfoOf(const std::type_info& type) { return CollectionOf(type).info; }

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
  std::vector<ReferencePoolInfo> infos;
  for (const auto& [type, c] : collections()) infos.push_back(c.info);
  std::stable_sort(infos.begin(), infos.end(),
                   [](const ReferencePoolInfo& a, const ReferencePoolInfo& b) { return a.typeName < b.typeName; });
  return infos;
}

int32_t ReferencePool::Count() { return static_cast<int32_t>(collections().size()); }

}  // namespace Vantor::platform
