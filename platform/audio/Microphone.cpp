/*
 * Turns frame time into a sample count and pulls that many samples from the capture backend. Start
 * opens the device, Update appends samples until the capacity is reached, and End hands them over.
 * The device is open exactly while recording_ is true, which is why each Close is paired with that
 * flag.
 */
#include "platform/audio/Microphone.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {

Microphone::Microphone(std::unique_ptr<IMicrophoneBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullMicrophoneBackend>()) {}

Microphone::~Microphone() {
  if (recording_) backend_->Close();
}

bool Microphone::Start(int32_t sampleRate, float maxSeconds) {
  if (sampleRate <= 0) throw ArgumentError("Sample rate must be positive.");
  if (!(maxSeconds > 0.0f) || !std::isfinite(maxSeconds)) throw ArgumentError("Recording length must be positive.");
  if (recording_) backend_->Close();
  recording_ = false;
  recorded_ = MicrophoneRecording{sampleRate, {}};
  elapsed_ = 0.0;
  // Rounded up, so a fraction still gets a sample: 10 Hz for 0.25 s gives 3.
  capacity_ = int64_t(std::ceil(double(sampleRate) * double(maxSeconds)));
  if (!backend_->Open(sampleRate)) {
    Log::Error(Format("Microphone could not be opened at {0} Hz", sampleRate));
    return false;
  }
  recording_ = true;
  return true;
}

void Microphone::Update(float dt) {
  if (!recording_ || !std::isfinite(dt) || dt <= 0.0f) return;
  elapsed_ += dt;
  // Whole samples due by now, counted from the start so that rounding never drifts.
  int64_t due = std::min(capacity_, int64_t(std::floor(elapsed_ * recorded_.sampleRate)));
  int64_t have = position();
  // At 100 Hz with steps of 0.016 s, 1 sample is due after the first step and 3 after the second,
  // so the second captures 2.
  if (due > have) {
    scratch_.assign(size_t(due - have), 0.0f);
    backend_->Capture(scratch_);
    recorded_.samples.insert(recorded_.samples.end(), scratch_.begin(), scratch_.end());
  }
  if (position() >= capacity_) {
    // The samples stay in recorded_ until End or the next Start.
    recording_ = false;
    backend_->Close();
  }
}

MicrophoneRecording Microphone::End() {
  if (recording_) backend_->Close();
  recording_ = false;
  MicrophoneRecording result = std::move(recorded_);
  // The move leaves sampleRate behind; the reset makes a second End return a rate of 0 and no
  // samples.
  recorded_ = {};
  return result;
}

}  // namespace Vantor::platform
