/*
 * Holds the sorting and material state of a drawn component and ties its lifetime to the render
 * registry. Sorting changes end in MarkDirty, which also raises the counter shared by all
 * renderers, while setting an equal value marks nothing. Layers are stored by id and looked up in
 * SortingLayers when a name or draw position is asked for.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/RenderNames.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

// A renderer destroyed while still joined would otherwise leave its pointer behind in the
// registry.
Renderer::~Renderer() { RenderRegistry::Leave(this); }

void Renderer::OnEnable() { RenderRegistry::Join(this); }

void Renderer::OnDisable() { RenderRegistry::Leave(this); }

void Renderer::set_sortingLayerID(int32_t id) {
  if (!SortingLayers::IsValid(id)) {
    Log::Warning(Format("Sorting layer id {0} does not exist; {1} uses Default", id, sceneObject().name()));
    id = 0;
  }
  if (id == sortingLayerID_) return;
  sortingLayerID_ = id;
  MarkDirty();
}

std::string Renderer::sortingLayerName() const {
  std::string name = SortingLayers::IDToName(sortingLayerID_);
  return name.empty() ? std::string(RenderNames::DefaultLayer) : name;
}

void Renderer::set_sortingLayerName(std::string_view name) {
  // TryGetID writes the id only when it finds the name, so an unknown name leaves 0, which is
  // Default.
  int32_t id = 0;
  if (!SortingLayers::TryGetID(name, id))
    Log::Warning(Format("Sorting layer {0} does not exist; {1} uses Default", std::string(name), sceneObject().name()));
  if (id == sortingLayerID_) return;
  sortingLayerID_ = id;
  MarkDirty();
}

void Renderer::set_sortingOrder(int32_t order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  MarkDirty();
}

int32_t Renderer::sortingLayerValue() const { return SortingLayers::GetLayerValueFromID(sortingLayerID_); }

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

void Renderer::Serialize(FieldSet& fields) {
  std::string layer = sortingLayerName();
  fields.Field("sortingLayerName", layer);
  // Layers are saved by name, so content may renumber its ids without moving saved renderers to
  // another layer.
  if (fields.reading() && layer != sortingLayerName()) set_sortingLayerName(layer);
  int32_t order = sortingOrder_;
  fields.Field("sortingOrder", order);
  if (fields.reading()) set_sortingOrder(order);
  std::string shader = material_.shader();
  fields.Field("shader", shader);
  if (fields.reading() && shader != material_.shader()) material_.set_shader(shader);
}

}  // namespace Vantor::platform
