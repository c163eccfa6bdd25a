#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/PresenterEvent.h"

namespace Vantor::platform {

/// Shows frames and gathers the player's input. The engine presents once per frame and then takes the
/// events for the next frame's input step.
class Presenter {
 public:
  virtual ~Presenter() = default;

  /// A short name for logs: "null", "sdl".
  virtual std::string_view name() const = 0;
  /// Draws one frame of the list (in its draw order) and shows it.
  virtual void Present(const DrawList& list) = 0;
  /// Reads what happened since the last call into the event queue.
  virtual void PollEvents() {}
  /// Turns the keyboard's text input on (typed text arrives as Text events) or off. Off at first.
  virtual void SetTextInput(bool on) { textInput_ = on; }
  bool textInput() const { return textInput_; }

  /// The events gathered so far, oldest first; the queue is empty afterwards.
  std::vector<PresenterEvent> TakeEvents() { return std::exchange(events_, {}); }
  /// Adds an event as if the player had caused it (tests, automatic play).
  void PushEvent(PresenterEvent event) { events_.push_back(std::move(event)); }

  int64_t frameCount() const { return frameCount_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 protected:
  int64_t frameCount_ = 0;
  int32_t width_ = 0, height_ = 0;
  bool textInput_ = false;
  std::vector<PresenterEvent> events_;
};

/// What a program asks of its presenter.
struct PresenterDef {
  bool headless = false;
  std::string title = "Vantor";
  /// Window size in pixels. The null presenter keeps the headless screen size, 1080×1920.
  int32_t width = 540, height = 960;
  bool resizable = true;
  bool vsync = true;
  /// Where the textures load from (the generated art lives in the build tree's content/art).
  std::string textureFolder;
};

/// The window presenter when a display exists and `headless` is off, the null presenter otherwise.
/// Logs which one it chose and why ("presenter: sdl (window 540x960)", "presenter: null (headless)",
/// "presenter: null (no display)").
std::unique_ptr<Presenter> CreatePresenter(const PresenterDef& def);

}  // namespace Vantor::platform
