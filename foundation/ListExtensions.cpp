#include "foundation/ListExtensions.h"

#include "platform/core/Errors.h"

namespace Vantor {

int32_t ListExtensions::IndexOfMin(std::span<const int32_t> self) {
  if (self.empty()) throw platform::ArgumentError("List is empty.");
  size_t best = 0;
  for (size_t i = 1; i < self.size(); ++i)
    if (self[i] < self[best]) best = i;
  return static_cast<int32_t>(best);
}

}  // namespace Vantor
