#pragma once

#include <memory>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/Presenter.h"
#include "platform/presenter/SdlEventTranslator.h"
#include "platform/presenter/SdlHandles.h"
#include "platform/presenter/TextureCache.h"

namespace Vantor::platform {

/// A desktop window that draws each frame's DrawList and reports the mouse as a touch, the keys, typed text
/// (while text input is on), resizes and the close button. Falls back to SDL's software renderer when no accelerated one starts.
class SdlWindowPresenter : public Presenter {
 public:
  /// True when a real window can be opened: a video driver other than "dummy" or "offscreen" starts and
  /// reports at least one display. Cheap when there is obviously no display (no DISPLAY or WAYLAND_DISPLAY).
  static bool IsDisplayAvailable();

  SdlWindowPresenter() = default;
  ~SdlWindowPresenter() override;
  SdlWindowPresenter(const SdlWindowPresenter&) = delete;
  SdlWindowPresenter& operator=(const SdlWindowPresenter&) = delete;

  /// Opens the window. False, with an error logged, when SDL cannot make a window or a renderer.
  bool Open(const PresenterDef& def);
  bool isOpen() const { return renderer_ != nullptr; }
  /// "accelerated" or "software", once open.
  std::string_view rendererKind() const { return rendererKind_; }

  std::string_view name() const override { return "sdl"; }
  /// Clears to the background colour, draws the list and shows the frame. Nothing when not open.
  void Present(const DrawList& list) override;
  void PollEvents() override;
  /// Starts or stops SDL's text input (typed text, and an input method where the system has one).
  void SetTextInput(bool on) override;

  void set_clearColor(DrawColor color) { clearColor_ = color; }

 private:
  bool videoStarted_ = false;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<TextureCache> textures_;  // destroyed before renderer_
  SdlEventTranslator translator_;
  std::string_view rendererKind_;
  DrawColor clearColor_{0.12f, 0.12f, 0.16f, 1.0f};
};

}  // namespace Vantor::platform
