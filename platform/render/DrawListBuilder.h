#pragma once

#include <vector>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/RenderList.h"

namespace Vantor::platform {

class Engine;

/// Appends the render model's items to the presenter's draw list, keeping their order. Text labels are left
/// out (the presenter draws no text yet), and so are the material's texture offset and scale.
void FillDrawList(const std::vector<RenderItem>& items, DrawList& out);
/// The frame's draw list: every enabled camera's visible renderers, in draw order, then the items of the
/// draw-list sources (DrawListSources.h). Clears `out` first.
void BuildDrawList(DrawList& out);

/// Presents the frame's draw list at the end of every frame (the Present phase). The presenter is owned by
/// you and must outlive the hook; remove it with Engine::RemoveHook(key) before the presenter goes.
int32_t InstallPresenter(Engine& engine, Presenter& presenter);

}  // namespace Vantor::platform
