/*
 * Drains the presenter's event queue once per call and sorts it by type: pointer, key, wheel and
 * text events are pushed into the input state, while a resize goes to the screen and a quit to the
 * application. Installed as an engine hook, it does this each frame.
 */
#include "platform/render/PresenterBridge.h"

#include "platform/input/TextInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"

namespace Vantor::platform {

void ForwardPresenterEvents(Presenter& presenter, InputState& input) {
  // Typed text only while a field or the on-screen keyboard wants it.
  presenter.SetTextInput(TextInput::wanted());
  presenter.PollEvents();
  for (const PresenterEvent& event : presenter.TakeEvents()) {
    Vector2 at{event.x, event.y};
    switch (event.type) {
      case PresenterEventType::Touch:
        // Finger 0 speaks as the mouse, other ids as fingers. In both cases a phase other than
        // Began and Moved counts as the release, so a press does not stay held.
        if (event.fingerId == 0) {
          if (event.phase == PointerPhase::Began) input.Push(InputEvent::MouseDown(at));
          else if (event.phase == PointerPhase::Moved) input.Push(InputEvent::MouseMove(at));
          else input.Push(InputEvent::MouseUp(at));
        } else {
          if (event.phase == PointerPhase::Began) input.Push(InputEvent::FingerDown(event.fingerId, at));
          else if (event.phase == PointerPhase::Moved) input.Push(InputEvent::FingerMove(event.fingerId, at));
          else input.Push(InputEvent::FingerUp(event.fingerId, at));
        }
        break;
      case PresenterEventType::KeyDown: input.Push(InputEvent::KeyDown(event.key)); break;
      case PresenterEventType::KeyUp: input.Push(InputEvent::KeyUp(event.key)); break;
      case PresenterEventType::Resize:
        // A size with a zero or negative side is ignored and the screen keeps its last usable one.
        if (event.width > 0 && event.height > 0) Screen::SetSize(event.width, event.height);
        break;
      case PresenterEventType::Quit: Application::Quit(); break;
      case PresenterEventType::Wheel: input.Push(InputEvent::Wheel(event.wheel)); break;
      case PresenterEventType::Text: input.Push(InputEvent::Text(event.text)); break;
    }
  }
}

// The lambda holds both objects by reference and copies neither.
int32_t InstallPresenterInput(Engine& engine, Presenter& presenter, InputState& input) {
  // Runs before the input hook of the same phase (order 0), so the events count for this frame.
  return engine.AddHook(FramePhase::Input, [&presenter, &input] { ForwardPresenterEvents(presenter, input); }, -100);
}

}  // namespace Vantor::platform
