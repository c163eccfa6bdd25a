/*
 * Feeds frame times to a Microphone and checks how many silent samples they turn into, how a
 * recording fills up, and what End hands over.
 */
#include "platform/audio/Microphone.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

TEST(Microphone, NullDeviceRecordsSilenceAtTheAskedRateUntilFull) {
  Microphone mic;
  ASSERT_TRUE(mic.Start(16000, 1.0f));
  mic.Update(0.25f);
  mic.Update(0.25f);
  EXPECT_EQ(mic.position(), 8000);
  EXPECT_TRUE(mic.IsRecording());
  // Half a second, or 8000 samples, is left, so the rest of this step is dropped and the size
  // stays at 16000.
  mic.Update(1.0f);  // more than is left: the recording fills and stops
  EXPECT_FALSE(mic.IsRecording());
  MicrophoneRecording recording = mic.End();
  EXPECT_EQ(recording.sampleRate, 16000);
  ASSERT_EQ(recording.samples.size(), 16000u);
  EXPECT_TRUE(std::all_of(recording.samples.begin(), recording.samples.end(), [](float s) { return s == 0.0f; }));
  EXPECT_FLOAT_EQ(recording.seconds(), 1.0f);
}

TEST(Microphone, FractionalFramesDoNotDrift) {
  Microphone mic;
  mic.Start(8000, 2.0f);
  // The fraction has to be carried from frame to frame: cutting each frame to 266 samples would
  // give 7980, 20 short of the 8000 expected.
  for (int i = 0; i < 30; ++i) mic.Update(1.0f / 30.0f);  // 266.67 samples a frame
  EXPECT_NEAR(double(mic.position()), 8000.0, 1.0);
  EXPECT_NEAR(double(mic.End().samples.size()), 8000.0, 1.0);
  EXPECT_EQ(mic.position(), 0);  // handed over
}

TEST(Microphone, BadArgumentsThrowAndEndWithoutStartIsEmpty) {
  Microphone mic;
  EXPECT_THROW(mic.Start(0, 1.0f), ArgumentError);
  EXPECT_THROW(mic.Start(16000, 0.0f), ArgumentError);
  // The refused starts above must leave no recording behind.
  EXPECT_TRUE(mic.End().samples.empty());
}

}  // namespace
}  // namespace Vantor::platform
