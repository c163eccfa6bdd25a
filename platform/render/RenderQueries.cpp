/*
 * Collects the sprite renderers through RenderersUnder, whose default takes in inactive objects,
 * then sets each; returns 0 when none exist.
 */
#include "platform/render/RenderQueries.h"

namespace Vantor::platform {

int32_t SetMaskInteractionUnder(const SceneObject& node, SpriteMaskInteraction interaction) {
  std::vector<SpriteRenderer*> renderers = RenderersUnder<SpriteRenderer>(node);
  for (SpriteRenderer* renderer : renderers) renderer->set_maskInteraction(interaction);
  return int32_t(renderers.size());
}

}  // namespace Vantor::platform
