/*
 * Chooses where frames go: an SDL window when one is wanted and can be opened, otherwise a
 * presenter that draws nothing. Callers get a working presenter on each of these paths, and the
 * log says why.
 */
#include "platform/presenter/Presenter.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/NullPresenter.h"
#include "platform/presenter/SdlWindowPresenter.h"

namespace Vantor::platform {

std::unique_ptr<Presenter> CreatePresenter(const PresenterDef& def) {
  if (def.headless) {
    Log::Info("presenter: null (headless)");
    return std::make_unique<NullPresenter>();
  }
  if (!SdlWindowPresenter::IsDisplayAvailable()) {
    Log::Info("presenter: null (no display)");
    return std::make_unique<NullPresenter>();
  }
  auto window = std::make_unique<SdlWindowPresenter>();
  // On failure the half-opened window is destroyed on return and the null presenter takes its
  // place.
  if (!window->Open(def)) {
    Log::Info("presenter: null (the window failed to open)");
    return std::make_unique<NullPresenter>();
  }
  Log::Info(Format("presenter: sdl (window {0}x{1}, {2} renderer)", window->width(), window->height(),
                   window->rendererKind()));
  return window;
}

}  // namespace Vantor::platform
