#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"

namespace Vantor {
namespace platform {
class WindowContainer;
}

/// The city scene's root. Made, it becomes the live Instance, checks that the scene holds the window
/// framework's GlobalWindowManager (without one it stops there with "Not found the GlobalWindowManager.")
/// and sets up the touch gestures with multi-touch. The main scene's entry waits for Instance and then
/// runs Init once per entry: the city's tips and main windows, the end of the loading screen, the board
/// controller of the "GemManager" child, and the topic "EnterGame".
///
/// The scene owns the root; Instance reads null once it is gone.
class CityManager : public platform::Component {
 public:
  static constexpr const char* kTypeName = "CityManager";
  static void Register();

  /// The live city root, or null.
  static CityManager* Instance();
  static void set_Instance(CityManager* root);

  /// The set-up job; it fails with the first failure of a step, and the steps after it do not run.
  platform::Task<void> Init();

  /// Adds or removes the layer's bit (its number taken modulo 32; an unknown layer is bit 31).
  static void AddCameraCullingMaskLayer(platform::Camera* camera, const std::string& layerName);
  static void SubCameraCullingMaskLayer(platform::Camera* camera, const std::string& layerName);
  /// The camera of the object tagged "UICamera", or null.
  static platform::Camera* GetUICamera();
  static platform::Camera* GetMainCamera();
  /// Where the main camera's ray through the screen point (x, z) meets a collider; zero on a miss.
  static platform::Vector3 ScreenPosToSceenPos(float x, float z);

  platform::WindowContainer* WinContainer() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void initGestureInput();
  /// Ends a live loading screen (its camera, a full bar, finished); false when there is none.
  static bool FinishLoadingScreen();
  static platform::Task<void> RunInit(platform::Ref<CityManager> self);

  platform::Ref<platform::Component> winContainer_;  // the city's WindowContainer
};

}  // namespace Vantor
