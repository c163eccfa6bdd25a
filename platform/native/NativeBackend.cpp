/*
 * Forwards the game's native calls to one process-wide backend. The desktop backend passes named
 * methods and attribution events to NativeSdk, while its ads, notifications and URL opener are
 * members of its own. NativeBridge keeps the backend in a single slot that is filled on first use
 * and can be swapped.
 */
#include "platform/native/NativeBackend.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/native/NativeNames.h"
#include "platform/native/NativeSdk.h"
#include "platform/native/SdlMicrophone.h"

namespace Vantor::platform {
namespace {

std::unique_ptr<INativeBackend>& slot() {
  static std::unique_ptr<INativeBackend> backend;
  return backend;
}

}  // namespace

DesktopNativeBackend::DesktopNativeBackend(const DesktopAdNetworkDef& adDef) : ads_(adDef) {}

std::string DesktopNativeBackend::Call(std::string_view method, const std::vector<Boxed>& args) {
  return NativeSdk::Call(method, args);
}

void DesktopNativeBackend::TrackAttributionEvent(const std::string& name, const AttributionValues& values) {
  std::vector<std::string> args{name};
  // {"price", "5"} is recorded as the text "price=5", after the event name.
  for (const auto& [key, value] : values) args.push_back(key + "=" + value);
  NativeSdk::RecordEvent(NativeNames::kAttributionEvent, std::move(args));
}

std::unique_ptr<IMicrophoneBackend> DesktopNativeBackend::OpenMicrophone() {
  // A factory that is set decides alone: its null means no microphone, and SDL is not asked.
  if (microphones_) return microphones_();
  if (!SdlMicrophoneBackend::HasDevice()) return nullptr;
  return std::make_unique<SdlMicrophoneBackend>();
}

void NullNativeBackend::OpenUrl(const std::string& url) {
  Log::Info(Format("OpenUrl {0} (no native layer)", UrlOpener::IsOpenable(url) ? url : std::string("refused")));
}

INativeBackend& NativeBridge::backend() {
  auto& backend = slot();
  if (!backend) backend = std::make_unique<DesktopNativeBackend>();
  return *backend;
}

// Goes through backend(), so an empty slot is filled with a desktop backend first.
DesktopNativeBackend* NativeBridge::desktop() { return dynamic_cast<DesktopNativeBackend*>(&backend()); }

std::unique_ptr<INativeBackend> NativeBridge::SetBackend(std::unique_ptr<INativeBackend> backend) {
  return std::exchange(slot(), std::move(backend));
}

}  // namespace Vantor::platform
