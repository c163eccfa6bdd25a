#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Microphone.h"

namespace Vantor::platform {

/// The machine's default capture device through SDL, mono float samples. Open starts the device at the
/// asked rate; Capture hands over what the device delivered since the last call, up to the asked count,
/// and silence for the rest (the frame steps ask for samples by time, the device delivers by its clock).
class SdlMicrophoneBackend final : public IMicrophoneBackend {
 public:
  SdlMicrophoneBackend() = default;
  ~SdlMicrophoneBackend() override;

  /// Whether SDL sees at least one capture device (brings SDL's audio up for the question).
  static bool HasDevice();

  bool Open(int32_t sampleRate) override;
  void Close() override;
  void Capture(std::vector<float>& out) override;

 private:
  uint32_t device_ = 0;
  bool audioUp_ = false;
};

}  // namespace Vantor::platform
