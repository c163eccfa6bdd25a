/*
 * Maps one SDL event at a time to at most one presenter event, appended to the caller's list. The
 * state kept between calls is whether the left button is down, the last mouse position and the
 * window height. A touch begins only when none is running, and moves and ends only when one is, so
 * the phases arrive in a consistent order. The height has to be current before a mouse event comes
 * in, since positions are flipped with it.
 */
#include "platform/presenter/SdlEventTranslator.h"

namespace Vantor::platform {

PresenterEvent SdlEventTranslator::Touch(PointerPhase phase, float x, float y) const {
  PresenterEvent event;
  event.type = PresenterEventType::Touch;
  event.fingerId = 0;
  event.phase = phase;
  event.x = x;
  // SDL counts y downwards from the top: in a window 960 high, y = 100 becomes 860.
  event.y = static_cast<float>(height_) - y;
  return event;
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<PresenterEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A second press without a release in between is ignored, so no touch gets two Began events.
      if (event.button.button != SDL_BUTTON_LEFT || touching_) return;
      touching_ = true;
      // Kept unflipped, because Touch does the flip; storing the flipped value would turn it over
      // twice when a lost focus ends the touch.
      lastX_ = static_cast<float>(event.button.x), lastY_ = static_cast<float>(event.button.y);
      out.push_back(Touch(PointerPhase::Began, lastX_, lastY_));
      return;
    case SDL_MOUSEMOTION:
      if (!touching_) return;
      lastX_ = static_cast<float>(event.motion.x), lastY_ = static_cast<float>(event.motion.y);
      out.push_back(Touch(PointerPhase::Moved, lastX_, lastY_));
      return;
    case SDL_MOUSEBUTTONUP:
      // A release with no touch running is dropped, such as one that comes after the loss of focus
      // already ended it.
      if (event.button.button != SDL_BUTTON_LEFT || !touching_) return;
      touching_ = false;
      lastX_ = static_cast<float>(event.button.x), lastY_ = static_cast<float>(event.button.y);
      out.push_back(Touch(PointerPhase::Ended, lastX_, lastY_));
      return;
    case SDL_MOUSEWHEEL: {
      PresenterEvent wheel;
      wheel.type = PresenterEventType::Wheel;
      const float notches = event.wheel.preciseY;
      // With a flipped ("natural") scroll direction SDL reports the opposite sign; negating it
      // keeps the meaning the same on every setup.
      wheel.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
      // A purely sideways scroll has no vertical part and yields no event.
      if (wheel.wheel != 0.0f) out.push_back(std::move(wheel));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) {
        // A held Backspace goes on deleting, as typing; the key itself stays down.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
          PresenterEvent erase;
          erase.type = PresenterEventType::Text;
          erase.text = "\b";
          out.push_back(std::move(erase));
        }
        return;
      }
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      // SDL gives an empty name for keys it can't name; those are skipped. The name is copied
      // below, as SDL's pointer need not outlast the next call.
      if (name == nullptr || name[0] == '\0') return;
      PresenterEvent key;
      key.type = event.type == SDL_KEYDOWN ? PresenterEventType::KeyDown : PresenterEventType::KeyUp;
      key.key = name;
      out.push_back(std::move(key));
      return;
    }
    case SDL_TEXTINPUT: {
      PresenterEvent text;
      text.type = PresenterEventType::Text;
      text.text = event.text.text;
      if (!text.text.empty()) out.push_back(std::move(text));
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Updated at once, so that mouse events later in the same queue are flipped with the new
        // height.
        height_ = event.window.data2;
        PresenterEvent resize;
        resize.type = PresenterEventType::Resize;
        resize.width = event.window.data1;
        resize.height = event.window.data2;
        out.push_back(resize);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && touching_) {
        // The release will go to another window; end the touch here so it is not held for ever.
        touching_ = false;
        out.push_back(Touch(PointerPhase::Ended, lastX_, lastY_));
      }
      return;
    case SDL_QUIT: {
      PresenterEvent quit;
      quit.type = PresenterEventType::Quit;
      out.push_back(quit);
      return;
    }
    default: return;
  }
}

}  // namespace Vantor::platform
