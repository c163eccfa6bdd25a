#pragma once

#include <cstdint>

namespace Vantor {

/// Brings the views up: registers the component types that view and effect templates name (render,
/// animation, physics, effects, broken parts, rays, camera switches), registers the plain view as the
/// board's maker of views, so that a piece whose kind brings no view of its own gets a BaseDisplayModel, and
/// resolves the sprites that templates name through the views' loader (ViewAssets). Idempotent.
void RegisterPresentation();

/// Adds the clip sets of the content (assets tagged "clip", each a clip document named by its file) to the
/// animation library, where the piece templates' clip animations find them. Returns how many it added; 0
/// without a content package. A broken document is logged and skipped.
int32_t LoadViewClips();

}  // namespace Vantor
