/*
 * Runs a real window: opening it starts SDL video, then makes the window, a renderer and the
 * texture cache, each of which needs the one before. Each frame is cleared, drawn from the draw
 * list and shown; polling drains SDL's queue through the translator into the event list that the
 * base class hands out. Whether the renderer exists decides if the presenter counts as open, and
 * presenting does nothing until then.
 */
#include "platform/presenter/SdlWindowPresenter.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/DrawListRenderer.h"

namespace Vantor::platform {

namespace {

bool IsHeadlessDriver(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// A variable that is set but empty counts as no display.
bool HasDisplayVariable() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// Clamps, then rounds to the nearest byte: 0.12 gives 30.6 + 0.5, cut to 31.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

bool SdlWindowPresenter::IsDisplayAvailable() {
  // The environment is looked at first, so that the plain cases return without starting SDL.
  if (IsHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER")) || !HasDisplayVariable()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Asks for the driver SDL really chose, since it may settle on one that the environment didn't
  // name.
  bool available = !IsHeadlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
  // SDL counts subsystem starts, so this undoes only the start above; video already running
  // elsewhere stays up.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return available;
}

// Tears down in reverse order of creation: textures belong to the renderer, the renderer to the
// window, and all of them need video still running.
SdlWindowPresenter::~SdlWindowPresenter() {
  textures_.reset();
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowPresenter::Open(const PresenterDef& def) {
  if (isOpen()) return true;
  // The flag outlives a failed attempt, so a second Open doesn't start video again and the
  // destructor's single quit stays balanced.
  if (!videoStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Error(Format("window could not be opened: video failed to start: {0}", SDL_GetError()));
      return false;
    }
    videoStarted_ = true;
  }
  // Has to come before any texture is made, because SDL reads this hint when it creates one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_SHOWN | (def.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u);
  window_.reset(SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(def.width, 1), std::max(def.height, 1), flags));
  if (!window_) {
    Log::Error(Format("window could not be opened: {0}", SDL_GetError()));
    return false;
  }
  Uint32 vsync = def.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  rendererKind_ = "accelerated";
  if (!renderer_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    rendererKind_ = "software";
  }
  if (!renderer_) {
    Log::Error(Format("window renderer could not be created: {0}", SDL_GetError()));
    // Without a renderer the window is of no use; closing it leaves the presenter as it was before
    // the attempt, apart from video.
    window_.reset();
    rendererKind_ = {};
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  textures_ = std::make_unique<TextureCache>(renderer_.get(), def.textureFolder);
  // The size obtained may differ from the one asked for, and the translator needs the real height
  // before the first mouse event.
  SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
  translator_.set_height(height_);
  // SDL starts with text input on; keys typed outside a text field must not arrive as text.
  SDL_StopTextInput();
  textInput_ = false;
  return true;
}

void SdlWindowPresenter::SetTextInput(bool on) {
  // A request made before the window is open is dropped, not remembered; Open starts with text
  // input off.
  if (!isOpen() || on == textInput_) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
  textInput_ = on;
}

void SdlWindowPresenter::Present(const DrawList& list) {
  if (!isOpen()) return;
  // Asked anew each frame, so the size is right even if no resize event has been polled yet.
  SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), Channel(clearColor_.r), Channel(clearColor_.g), Channel(clearColor_.b), 255);
  SDL_RenderClear(renderer_.get());
  DrawListRenderer::Draw(renderer_.get(), *textures_, list);
  SDL_RenderPresent(renderer_.get());
  ++frameCount_;
}

void SdlWindowPresenter::PollEvents() {
  if (!videoStarted_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    translator_.Translate(event, events_);
    // Keeps width() and height() in step with the Resize event just queued, without waiting for
    // the next Present.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      width_ = event.window.data1;
      height_ = event.window.data2;
    }
  }
}

}  // namespace Vantor::platform
