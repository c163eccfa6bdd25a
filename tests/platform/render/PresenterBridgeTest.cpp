/*
 * Checks the path from window events to the program: events queued on a NullPresenter are
 * forwarded into an InputState, the screen size, the quit request and the typed text. The first
 * two tests call ForwardPresenterEvents by hand and then BeginFrame, which makes the forwarded
 * input readable. The last installs the hooks and lets Step drive the whole chain, down to a tap
 * that names a collider.
 */
#include "platform/render/PresenterBridge.h"

#include <gtest/gtest.h>

#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/input/TextInput.h"
#include "platform/presenter/NullPresenter.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPicker.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class PresenterBridgeTest : public SceneTest {
 protected:
  // The finger defaults to 0, so a Began and an Ended built this way belong to the same touch.
  static PresenterEvent Touch(PointerPhase phase, float x, float y, int32_t finger = 0) {
    PresenterEvent e;
    e.type = PresenterEventType::Touch;
    e.phase = phase;
    e.fingerId = finger;
    e.x = x;
    e.y = y;
    return e;
  }
};

TEST_F(PresenterBridgeTest, WindowEventsBecomeInputScreenSizeAndQuit) {
  NullPresenter presenter;
  InputState input;
  presenter.PushEvent(Touch(PointerPhase::Began, 10, 20));
  PresenterEvent key;
  key.type = PresenterEventType::KeyDown;
  key.key = "Space";
  presenter.PushEvent(key);
  PresenterEvent resize;
  resize.type = PresenterEventType::Resize;
  resize.width = 600;
  resize.height = 900;
  presenter.PushEvent(resize);

  // One call takes all three queued events, each to its own place: touch and key to the input, the
  // size to Screen.
  ForwardPresenterEvents(presenter, input);
  input.BeginFrame();
  ASSERT_NE(input.FindTouch(0), nullptr);
  EXPECT_EQ(input.FindTouch(0)->position, Vector2(10, 20));
  // The key arrived as "Space" and is found as "space", so the letter case does not matter.
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 900);
  EXPECT_FALSE(Application::isQuitRequested());

  PresenterEvent quit;
  quit.type = PresenterEventType::Quit;
  presenter.PushEvent(quit);
  ForwardPresenterEvents(presenter, input);
  EXPECT_TRUE(Application::isQuitRequested());
  // The request is static and would otherwise still stand after this test.
  Application::ResetQuitRequest();
}

// The window's text input follows what the program wants each frame; what it typed becomes the frame's typing.
TEST_F(PresenterBridgeTest, TypedTextReachesTheInputWhileAFieldWantsIt) {
  NullPresenter presenter;
  InputState input;
  ForwardPresenterEvents(presenter, input);
  EXPECT_FALSE(presenter.textInput());
  TextInput::Start();
  PresenterEvent typed;
  typed.type = PresenterEventType::Text;
  typed.text = "hi";
  presenter.PushEvent(typed);
  // The same call switches the window's text input on and passes on the text that was already
  // queued.
  ForwardPresenterEvents(presenter, input);
  EXPECT_TRUE(presenter.textInput());
  input.BeginFrame();
  EXPECT_EQ(input.inputString(), "hi");
  TextInput::Stop();
  // Stop alone does not reach the window; the next forwarding does that.
  ForwardPresenterEvents(presenter, input);
  EXPECT_FALSE(presenter.textInput());
}

TEST_F(PresenterBridgeTest, AClickOnAColliderIsATapThatNamesIt) {
  NullPresenter presenter;
  InputState input;
  GestureRecognizer gestures;
  InstallPresenterInput(*engine_, presenter, input);
  InstallInput(*engine_, input, gestures);

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->transform().set_position({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographicSize(5.0f);
  ColliderPicker picker(camera);
  gestures.AddPicker(&picker);
  SceneObject* piece = SceneObject::Create("piece");
  piece->AddComponent<BoxCollider2D>()->set_size({1, 1});

  int32_t tapped = 0;
  gestures.AddHandler([&](const Gesture& g) {
    // A tap on empty space has no pick, so it is tested before it is read.
    if (g.type == GestureType::Tap && g.pick) tapped = g.pick->instanceId;
  });
  presenter.PushEvent(Touch(PointerPhase::Began, 540, 960));  // the screen's centre: the piece
  Step();
  // The box reaches 0.5 · 192 = 96 pixels from the centre, so the release is still on it, and a
  // drift of one pixel each way still counts as a tap.
  presenter.PushEvent(Touch(PointerPhase::Ended, 541, 961));
  Step();
  EXPECT_EQ(tapped, piece->GetInstanceID());
}

}  // namespace
}  // namespace Vantor::platform
