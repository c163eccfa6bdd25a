#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

/// Every renderer of kind T on the node and below it, depth first, inactive objects included unless asked
/// otherwise (pieces change the look of views that are hidden for the moment).
template <typename T = Renderer>
std::vector<T*> RenderersUnder(const SceneObject& node, bool includeInactive = true) {
  return node.GetComponentsInChildren<T>(includeInactive);
}

/// Puts every renderer of kind T on the node and below it (inactive included) on the named layer.
/// Returns how many renderers it set.
template <typename T = Renderer>
int32_t SetSortingLayerUnder(const SceneObject& node, std::string_view layerName) {
  std::vector<T*> renderers = RenderersUnder<T>(node);
  for (T* renderer : renderers) renderer->set_sortingLayerName(layerName);
  return int32_t(renderers.size());
}

/// The same, also setting the order in the layer.
template <typename T = Renderer>
int32_t SetSortingLayerUnder(const SceneObject& node, std::string_view layerName, int32_t order) {
  std::vector<T*> renderers = RenderersUnder<T>(node);
  for (T* renderer : renderers) {
    renderer->set_sortingLayerName(layerName);
    renderer->set_sortingOrder(order);
  }
  return int32_t(renderers.size());
}

/// Gives every sprite renderer on the node and below it (inactive included) the mask interaction.
int32_t SetMaskInteractionUnder(const SceneObject& node, SpriteMaskInteraction interaction);

}  // namespace Vantor::platform
