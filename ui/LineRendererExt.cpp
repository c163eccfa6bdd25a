/*
 * Forwards point, colour and material changes to the line renderer on the same object and scrolls
 * that line's texture every frame. All access goes through line(), which searches the object again
 * whenever the held reference is empty, so without a renderer the calls do nothing.
 */
#include "ui/LineRendererExt.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

void LineRendererExt::Register() { platform::ComponentRegistry::Register<LineRendererExt>("LineRendererExt"); }

platform::LineRenderer* LineRendererExt::line() {
  if (line_.get() == nullptr) line_ = sceneObject().GetComponent<platform::LineRenderer>();
  return line_.get();
}

void LineRendererExt::SetPosition(int32_t index, float x, float y, float z) {
  platform::LineRenderer* l = line();
  if (l == nullptr || index < 0 || index >= l->positionCount()) return;
  l->SetPosition(index, {x, y, z});
}

void LineRendererExt::SetPositionCount(int32_t count) {
  if (platform::LineRenderer* l = line()) l->set_positionCount(count);
}

void LineRendererExt::SetColor(platform::Color start, platform::Color end) {
  if (platform::LineRenderer* l = line()) l->set_colors(start, end);
}

void LineRendererExt::changeMaterial(const std::string& path) {
  // The load can finish after this component is gone, so the callback holds a Ref and tests it
  // instead of capturing `this`. The loaded material is assigned into the line's own one.
  platform::Ref<LineRendererExt> self(this);
  InterfaceUtils::LoadMaterialAsync(path, [self](std::shared_ptr<platform::Material> material) {
    LineRendererExt* live = self.get();
    if (live == nullptr || material == nullptr) return;
    if (platform::LineRenderer* l = live->line()) l->material() = *material;
  });
}

void LineRendererExt::Update() {
  if (!enableAnimation) return;
  platform::LineRenderer* l = line();
  if (l == nullptr) return;
  // Counted per frame, not per second: with speed 0.01 the offset runs 0, -0.01, -0.02.
  offset.x -= speed;
  l->material().SetTextureOffset(kMainTex, offset);
}

void LineRendererExt::Serialize(platform::FieldSet& fields) {
  fields.Field("speed", speed);
  fields.Field("offset", offset);
  fields.Field("enableAnimation", enableAnimation);
}

}  // namespace Vantor
