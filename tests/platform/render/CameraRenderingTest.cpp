#include "platform/render/CameraRendering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderRecord.h"

namespace Vantor::platform {
namespace {

class CameraRenderingTest : public RenderTest {
 protected:
  CameraRenderingTest() { RenderLog::Clear(); }
  ~CameraRenderingTest() override { RenderLog::Clear(); }
  std::vector<std::string> Rendered() const {
    std::vector<std::string> names;
    for (const RenderRecord& record : RenderLog::records()) names.push_back(record.camera);
    return names;
  }
};

// Counts the renders of its camera and asks for a blit each time, as a shadow pass does.
class PrePass : public Component, public RenderCallbacks {
 public:
  void OnPreRender(Camera&) override {
    ++count;
    Graphics::Blit(nullptr, nullptr, Material("Custom/Shadow/ShadowBlur"), 0);
  }
  int count = 0;
};

TEST_F(CameraRenderingTest, EnabledCamerasRenderEachFrameByDepth) {
  Camera* main = MakeCamera("Main Camera", 5.0f, {0, 0});
  Camera* overlay = MakeCamera("Overlay_Camera", 5.0f, {0, 0}, "Untagged");
  overlay->set_depth(1);
  Camera* byHand = MakeCamera("Test_Camera", 5.0f, {0, 0}, "Untagged");
  byHand->set_enabled(false);
  auto* pass = main->sceneObject().AddComponent<PrePass>();
  const int32_t key = InstallCameraRendering(engine());

  Step();
  // The pass's blit comes before the render it belongs to.
  EXPECT_EQ(Rendered(), (std::vector<std::string>{"", "Main Camera", "Overlay_Camera"}));
  Step();
  EXPECT_EQ(pass->count, 2);
  EXPECT_EQ(RenderLog::records().size(), 6u);

  engine().RemoveHook(key);
  Step();
  EXPECT_EQ(pass->count, 2);
}

}  // namespace
}  // namespace Vantor::platform
