#pragma once

#include <cstdint>
#include <functional>

#include "platform/presenter/DrawList.h"

namespace Vantor::platform {

/// Draw items of other modules (the interface toolkit's canvases), appended after the world's renderers each
/// time the frame's draw list is built. A source's items carry their own sort keys, so they take their
/// place among the world's items when the presenter sorts the list.
using DrawListSource = std::function<void(DrawList& out)>;

/// Adds a source; returns a key for RemoveDrawListSource. Whatever the source refers to must outlive it.
int32_t AddDrawListSource(DrawListSource source);
void RemoveDrawListSource(int32_t key);
/// True while any source is added.
bool HasDrawListSources();
/// Runs every source in the order added. A throwing source is logged and the others still run.
void AppendDrawListSources(DrawList& out);

}  // namespace Vantor::platform
