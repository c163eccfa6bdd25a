/*
 * Keeps one reflection texture per surface, made at the first render that needs it and reused
 * afterwards. Each render callback has the camera controller refill it, then hands the texture and
 * a projection matrix to the surface's material.
 */
#include "scene_effects/WaterReflect.h"

#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "scene_effects/CameraCtrl.h"

namespace Vantor {

void WaterReflect::Serialize(platform::FieldSet& fields) { fields.Field("clipPlaneOffset", clipPlaneOffset); }

void WaterReflect::OnWillRenderObject(platform::Camera& camera) {
  (void)camera;
  if (!activeRT) {
    // After this drop, switching activeRT on again makes a fresh texture, which is also when a
    // changed size takes effect.
    if (_rt) _rt->Release();
    _rt.reset();
    return;
  }
  platform::Renderer* renderer = GetComponent<platform::Renderer>();
  if (!_rt) {
    _rt = platform::RenderTexture::Create(size, size, 16);
    _rt->set_filterMode(platform::FilterMode::Bilinear);
    _rt->set_anisoLevel(0);
    if (renderer != nullptr) renderer->material().SetTexture(RefTex, _rt);
  }
  if (CameraCtrl* ctrl = CameraCtrl::inst())
    ctrl->renderReflectSample(_rt, transform().position(), transform().up(), clipPlaneOffset);
  if (renderer != nullptr) {
    renderer->material().SetTexture(RefTex, _rt);
    renderer->material().SetMatrix(ProjMatrix, CameraCtrl::UV_Tex2DProj2Tex2D(transform()));
  }
}

}  // namespace Vantor
