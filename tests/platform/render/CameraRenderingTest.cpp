#include "platform/render/CameraRendering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"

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

namespace Vantor::platform {
namespace {

// Writes down what it was handed and marks its destination, as a screen effect would.
class Effect : public Component, public ImageEffect {
 public:
  void OnRenderImage(Camera&, const std::shared_ptr<RenderTexture>& source,
                     const std::shared_ptr<RenderTexture>& destination) override {
    sources.push_back(source);
    destinations.push_back(destination);
    Graphics::Blit(source, destination, Material(name), 0);
  }
  std::string name;
  std::vector<std::shared_ptr<RenderTexture>> sources, destinations;
};

TEST_F(CameraRenderingTest, ImageEffectsChainFromTheRenderToTheCamerasTarget) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  auto* first = camera->sceneObject().AddComponent<Effect>();
  auto* off = camera->sceneObject().AddComponent<Effect>();
  auto* second = camera->sceneObject().AddComponent<Effect>();
  first->name = "first";
  second->name = "second";
  off->set_enabled(false);
  SceneObject* elsewhere = SceneObject::Create("Backdrop");
  auto* attached = elsewhere->AddComponent<Effect>();
  attached->name = "attached";
  camera->AttachImageEffect(*attached);
  camera->AttachImageEffect(*attached);  // once only

  camera->Render();
  const auto& records = RenderLog::records();
  ASSERT_EQ(records.size(), 4u);
  // The camera draws into a temporary of its pixel size; effects run in component order, then the
  // attached one, which writes the camera's own target (the screen).
  ASSERT_NE(records[0].target, nullptr);
  EXPECT_EQ(records[0].target->width(), 1080);
  EXPECT_EQ(records[0].target->height(), 1920);
  EXPECT_EQ(first->sources.at(0), records[0].target);
  EXPECT_EQ(second->sources.at(0), first->destinations.at(0));
  EXPECT_EQ(attached->sources.at(0), second->destinations.at(0));
  EXPECT_EQ(attached->destinations.at(0), nullptr);
  EXPECT_TRUE(off->sources.empty());
  EXPECT_EQ(records[1].shader, "first");
  EXPECT_EQ(records[3].shader, "attached");
  EXPECT_EQ(RenderTexture::temporariesOut(), 0);

  // A destroyed attached effect drops out; without effects the camera draws straight to its target.
  DestroyImmediate(elsewhere);
  first->set_enabled(false);
  second->set_enabled(false);
  RenderLog::Clear();
  camera->Render();
  ASSERT_EQ(RenderLog::records().size(), 1u);
  EXPECT_EQ(RenderLog::records()[0].target, nullptr);
}

}  // namespace
}  // namespace Vantor::platform
