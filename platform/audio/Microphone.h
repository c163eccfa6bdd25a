#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vantor::platform {

/// Where recorded samples come from. Mono, float samples in -1..1.
class IMicrophoneBackend {
 public:
  virtual ~IMicrophoneBackend() = default;
  /// Opens the capture device at that rate; false when it cannot.
  virtual bool Open(int32_t sampleRate) = 0;
  virtual void Close() = 0;
  /// Fills `out` with the next out.size() samples.
  virtual void Capture(std::vector<float>& out) = 0;
};

/// The desktop and test stand-in: a device that records silence.
class NullMicrophoneBackend final : public IMicrophoneBackend {
 public:
  bool Open(int32_t) override { return true; }
  void Close() override {}
  void Capture(std::vector<float>& out) override { std::fill(out.begin(), out.end(), 0.0f); }
};

/// What a recording produced.
struct MicrophoneRecording {
  int32_t sampleRate = 0;
  std::vector<float> samples;
  float seconds() const { return sampleRate > 0 ? float(double(samples.size()) / sampleRate) : 0.0f; }
};

/// Records from a capture backend, paced by the frame steps like the rest of the audio: each Update
/// takes dt seconds' worth of samples, so a headless test gets exactly rate × seconds of them.
class Microphone {
 public:
  /// Null means the silent backend.
  explicit Microphone(std::unique_ptr<IMicrophoneBackend> backend = nullptr);
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  /// Starts a recording of at most maxSeconds at sampleRate; a recording in progress is dropped.
  /// Throws ArgumentError for a rate or length that is not positive. False (logged) when the device
  /// cannot open.
  bool Start(int32_t sampleRate, float maxSeconds);
  /// The once-a-frame step; the recording stops by itself when it is full.
  void Update(float dt);
  bool IsRecording() const { return recording_; }
  /// Samples recorded so far.
  int64_t position() const { return int64_t(recorded_.samples.size()); }
  /// Stops and hands over what was recorded; an empty recording when none was started.
  MicrophoneRecording End();

 private:
  std::unique_ptr<IMicrophoneBackend> backend_;
  bool recording_ = false;
  int64_t capacity_ = 0;
  double elapsed_ = 0.0;
  MicrophoneRecording recorded_;
  std::vector<float> scratch_;
};

}  // namespace Vantor::platform
