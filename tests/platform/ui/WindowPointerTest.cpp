#include <SDL.h>
#include <gtest/gtest.h>

#include "InterfaceTestSupport.h"
#include "platform/presenter/SdlWindowPresenter.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"

namespace Vantor::platform {
namespace {

// The desktop window's mouse drives the interface: SDL's events pass through the presenter and the input
// into the event system. The dummy video driver opens the window without a display.
class WindowPointerTest : public InterfaceTest {
 protected:
  void SetUp() override {
    PresenterDef def;
    def.width = 200;
    def.height = 100;
    def.textureFolder = "/no/such/folder";
    if (!presenter_.Open(def)) GTEST_SKIP() << "SDL has no dummy video driver here";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Screen::SetSize(presenter_.width(), presenter_.height());
    inputHook_ = InstallPresenterInput(engine(), presenter_, input_);
    presentHook_ = InstallPresenter(engine(), presenter_);
  }
  void TearDown() override {
    if (inputHook_ != 0) engine().RemoveHook(inputHook_);
    if (presentHook_ != 0) engine().RemoveHook(presentHook_);
  }

  // A left button event at (x, y) in window pixels (y down from the top edge).
  static void PushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  SdlWindowPresenter presenter_;
  int32_t inputHook_ = 0, presentHook_ = 0;
};

TEST_F(WindowPointerTest, AMouseClickInTheWindowPressesTheButtonUnderIt) {
  Canvas* canvas = MakeCanvas("Canvas");
  // Interface y runs up from the bottom edge, window y down from the top: window row 30 is interface y 70.
  MakeButton("upper", *canvas, {50, 70}, {40, 20});
  MakeButton("lower", *canvas, {50, 30}, {40, 20});
  MakeButton("right", *canvas, {150, 70}, {40, 20});

  PushButton(SDL_MOUSEBUTTONDOWN, 50, 30);
  Step();
  PushButton(SDL_MOUSEBUTTONUP, 50, 30);
  Step();
  EXPECT_EQ(clicks_, "upper;");

  // Pressed on one button and released on another: no click.
  PushButton(SDL_MOUSEBUTTONDOWN, 50, 70);
  Step();
  PushButton(SDL_MOUSEBUTTONUP, 150, 30);
  Step();
  EXPECT_EQ(clicks_, "upper;");

  // The switch that turns interface input off.
  EventSystem::current()->set_enabled(false);
  PushButton(SDL_MOUSEBUTTONDOWN, 150, 30);
  Step();
  PushButton(SDL_MOUSEBUTTONUP, 150, 30);
  Step();
  EXPECT_EQ(clicks_, "upper;");
  EXPECT_EQ(presenter_.frameCount(), 6);
}

}  // namespace
}  // namespace Vantor::platform
