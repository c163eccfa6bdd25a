/*
 * Runs short script chunks against the interface bindings and checks the native objects they
 * changed. The fixture registers the base classes, adds the interface bindings on top, creates the
 * script state from that registry, builds a small window and publishes its root and timer as
 * script globals. Each test installs a gray material loader, runs one chunk and then reads its
 * outcome from the returned values or from the scene objects themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/DoBezierTween.h"
#include "ui/InterfaceScripts.h"
#include "ui/InterfaceUtils.h"
#include "ui/TimeText.h"

namespace Vantor {
namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

// Both anchors sit on the parent's centre, so the size delta is the rectangle's whole size and
// does not stretch with the parent.
RectTransform* MakeRect(const char* name, Vector2 size, platform::Vector3 at, platform::Transform* parent) {
  SceneObject* object = SceneObject::CreateWithRect(name);
  auto* rect = dynamic_cast<RectTransform*>(&object->transform());
  rect->SetParent(parent, false);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_sizeDelta(size);
  rect->set_localPosition(at);
  return rect;
}

/// A window root with a button, a bubble and a timer label, reached from a script as the city's window does.
class InterfaceScriptsTest : public platform::SceneTest {
 protected:
  InterfaceScriptsTest() {
    // The shell binds these bases first.
    registry_.Class<platform::Component>("Component")
        .Base<platform::Object>()
        .Property("gameObject", [](const platform::Component& c) { return &c.sceneObject(); });
    registry_.Class<SceneObject>("GameObject").Base<platform::Object>().Property("transform", [](const SceneObject& o) {
      return &o.transform();
    });
    registry_.Class<platform::Transform>("Transform").Base<platform::Component>();
    BindInterfaceScripts(registry_);
    // The state works through a pointer to the registry, so the bindings have to be in place here
    // and the registry has to outlive the state.
    state_ = std::make_unique<platform::ScriptState>(platform::ScriptStateDef{&registry_, nullptr});

    root = SceneObject::CreateWithRect("Window");
    MakeRect("Button", {100, 50}, {0, 0, 0}, &root->transform())->sceneObject().AddComponent<platform::Image>();
    MakeRect("Bubble", {40, 20}, {200, 200, 0}, &root->transform());
    RectTransform* label = MakeRect("Timer", {100, 20}, {0, -100, 0}, &root->transform());
    label->sceneObject().AddComponent<platform::Text>();
    timer = label->sceneObject().AddComponent<TimeText>();
    state_->SetGlobal("root", &root->transform());
    // Published through the Component base pointer; the chunk still reaches SetFormatText and
    // TickInterval, which shows that scripts see the object's own class.
    state_->SetGlobal("timer", static_cast<platform::Component*>(timer));
  }
  // The script state goes first, while the scene objects its globals refer to still exist. The
  // loaders are set through a static call, not on the fixture, so without clearing them a test's
  // lambda and the material it holds would carry over into the next test.
  ~InterfaceScriptsTest() override {
    state_.reset();
    InterfaceUtils::SetMaterialLoaders(nullptr, nullptr);
  }

  // Declared before the state, so it is destroyed after it.
  platform::ScriptRegistry registry_;
  std::unique_ptr<platform::ScriptState> state_;
  SceneObject* root = nullptr;
  TimeText* timer = nullptr;
};

TEST_F(InterfaceScriptsTest, AScriptLaysOutItsBubbleAndSetsItsTimer) {
  auto gray = std::make_shared<platform::Material>(platform::Graphic::kGrayShader);
  InterfaceUtils::SetMaterialLoaders([gray](const std::string&) { return gray; }, nullptr);
  // The chunk adds the layout flags instead of or-ing them; the two give the same number as long
  // as each flag is a separate bit and is added once.
  auto result = state_->DoString(R"(
    local bubble = root:Find("Bubble")
    local button = root:Find("Button")
    InterfaceUtils.AutoLayout(bubble, button, InterfaceUtils.LAYOUT_CENTER_X + InterfaceUtils.LAYOUT_TOP_OUTSIDE, 0, 10)
    timer:SetFormatText("{mm}:{ss}")
    timer.TickInterval = 0.25
    return timer.TickInterval, InterfaceUtils.LAYOUT_TOP_OUTSIDE
  )",
                                 "city");
  // Stops the test when the chunk fails, so the reads of its return values below are not reached
  // without a result.
  ASSERT_TRUE(result) << result.error;
  // 0.25 has an exact float form, so it survives the trip through the script unchanged and can be
  // compared for equality.
  EXPECT_EQ(result.value.at(0).To<float>().value_or(-1), 0.25f);
  EXPECT_EQ(result.value.at(1).To<int32_t>().value_or(-1), 256);
  // Centred over the 100 x 50 button (x −50..50, top 25): the 40 x 20 bubble's corner lands at (−20, 25),
  // its centre at (0, 35), then 10 up.
  const platform::Vector3 at = root->transform().Find("Bubble")->localPosition();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.y, 45.0f);
  EXPECT_EQ(timer->formatText(), "{1:00}:{2:00}");  // minutes and seconds, two digits each
  EXPECT_EQ(timer->TickInterval(), 0.25f);
}

TEST_F(InterfaceScriptsTest, AScriptGreysAnImageItFinds) {
  auto gray = std::make_shared<platform::Material>(platform::Graphic::kGrayShader);
  InterfaceUtils::SetMaterialLoaders([gray](const std::string&) { return gray; }, nullptr);
  state_->SetGlobal("image", static_cast<platform::Component*>(
                                 root->transform().Find("Button")->sceneObject().GetComponent<platform::Image>()));
  auto result = state_->DoString("InterfaceUtils.SetImageGray(image, true)", "grey");
  ASSERT_TRUE(result) << result.error;
  // Compares shared pointers, so the image must hold the very material the loader returned, not an
  // equal one.
  EXPECT_EQ(root->transform().Find("Button")->sceneObject().GetComponent<platform::Image>()->material(), gray);
}

}  // namespace
}  // namespace Vantor
