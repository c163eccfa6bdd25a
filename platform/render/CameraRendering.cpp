#include "platform/render/CameraRendering.h"

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

int32_t InstallCameraRendering(Engine& engine) {
  // Before the presenter's hook (order 0), so what the callbacks set shows in the same frame.
  constexpr int32_t kBeforePresent = -100;
  return engine.AddHook(
      FramePhase::Present,
      [] {
        std::vector<Ref<Camera>> cameras;
        for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
        for (const auto& camera : cameras)
          if (camera && camera->isActiveAndEnabled()) camera->Render();
      },
      kBeforePresent);
}

}  // namespace Vantor::platform
