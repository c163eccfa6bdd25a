#include "platform/render/DrawListBuilder.h"

#include <memory>

#include "platform/render/DrawListSources.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

void FillDrawList(const std::vector<RenderItem>& items, DrawList& out) {
  for (const RenderItem& item : items) {
    if (item.kind == RenderItemKind::Text) continue;
    DrawItem& draw = out.Add();
    draw.texture = item.texture;
    draw.source = {item.source.x, item.source.y, item.source.width, item.source.height};
    draw.placement = {item.position.x, item.position.y, item.size.x, item.size.y,
                      item.rotation,   item.pivot.x,    item.pivot.y};
    draw.color = {item.color.r, item.color.g, item.color.b, item.color.a};
    draw.blend = DrawBlend::Alpha;
    draw.flipX = item.flipX;
    draw.flipY = item.flipY;
    draw.clipped = item.clipped;
    draw.clip = {item.clip.x, item.clip.y, item.clip.width, item.clip.height};
    draw.key = {item.key.cameraDepth, item.key.layerOrder, item.key.orderInLayer, item.key.depth};
  }
}

void BuildDrawList(DrawList& out) {
  out.Clear();
  FillDrawList(BuildDrawList(), out);
  AppendDrawListSources(out);
}

int32_t InstallPresenter(Engine& engine, Presenter& presenter) {
  // One list for the hook's life, so its storage is reused from frame to frame.
  auto list = std::make_shared<DrawList>();
  return engine.AddHook(FramePhase::Present, [list, &presenter] {
    BuildDrawList(*list);
    presenter.Present(*list);
  });
}

}  // namespace Vantor::platform
