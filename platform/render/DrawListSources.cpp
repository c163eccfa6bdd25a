/*
 * Keeps one process-wide list of callbacks that add items to the frame's draw list. Adding a
 * source hands back a key that later removes it, and each append pass runs the stored callbacks
 * against the caller's list.
 */
#include "platform/render/DrawListSources.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace Vantor::platform {

namespace {

struct Entry {
  int32_t key;
  DrawListSource source;
};

struct Sources {
  std::vector<Entry> entries;
  // Keys only count upwards, so removing a source does not free its key for the next one.
  int32_t nextKey = 1;
};

Sources& sources() {
  static Sources s;
  return s;
}

}  // namespace

int32_t AddDrawListSource(DrawListSource source) {
  Sources& s = sources();
  int32_t key = s.nextKey++;
  s.entries.push_back({key, std::move(source)});
  return key;
}

void RemoveDrawListSource(int32_t key) {
  auto& entries = sources().entries;
  // Unknown or already removed keys match nothing and leave the list unchanged.
  entries.erase(std::remove_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.key == key; }),
                entries.end());
}

bool HasDrawListSources() { return !sources().entries.empty(); }

void AppendDrawListSources(DrawList& out) {
  // A copy, so that a source may add or remove sources without breaking this pass.
  std::vector<Entry> entries = sources().entries;
  for (const Entry& entry : entries) {
    // Items that a source appended before throwing stay in the list.
    try {
      entry.source(out);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

}  // namespace Vantor::platform
