#include "platform/render/DrawListBuilder.h"

#include <memory>

#include "platform/render/DrawListSources.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

void FillDrawList(const std::vector<RenderItem>& items, DrawList& out) {
  for (const RenderItem& item : items) {
    if (item.kind == RenderItemKind::Text) continue;
    DrawItem& draw = out.Add();
    if (item.kind == RenderItemKind::Triangle) {
      draw.triangle = true;
      for (size_t i = 0; i < 3; ++i) {
        draw.corners[i] = {item.points[i].x, item.points[i].y};
        draw.cornerColors[i] = {item.colors[i].r, item.colors[i].g, item.colors[i].b, item.colors[i].a};
      }
      draw.clipped = item.clipped;
      draw.clip = {item.clip.x, item.clip.y, item.clip.width, item.clip.height};
      draw.key = {item.key.cameraDepth, item.key.layerOrder, item.key.orderInLayer, item.key.depth};
      continue;
    }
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
  FillDrawList(CurrentDrawList(), out);
  AppendDrawListSources(out);
}

int32_t InstallPresenter(Engine& engine, Presenter& presenter) {
  // Lists for the hook's life, so their storage is reused from frame to frame. The world's part is refilled
  // only when the render list came out different, so a still scene costs the presenter alone; the other
  // sources (interface canvases) add their items to a copy of it each frame.
  struct Held {
    DrawList world;
    DrawList frame;
    uint64_t version = 0;
    bool filled = false;
  };
  auto held = std::make_shared<Held>();
  return engine.AddHook(FramePhase::Present, [held, &presenter] {
    const std::vector<RenderItem>& items = CurrentDrawList();
    if (!held->filled || held->version != DrawListVersion()) {
      held->world.Clear();
      FillDrawList(items, held->world);
      held->version = DrawListVersion();
      held->filled = true;
    }
    if (!HasDrawListSources()) {
      presenter.Present(held->world);
      return;
    }
    held->frame = held->world;
    AppendDrawListSources(held->frame);
    presenter.Present(held->frame);
  });
}

}  // namespace Vantor::platform
