#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ShellFixture.h"
#include "shell/DownloadFileState.h"
#include "shell/UpdateVersionState.h"

namespace Vantor::test {
namespace {

class UpdateFiguresTest : public ShellTest {};

TEST_F(UpdateFiguresTest, CheckVersionComparesTheFirstThreePartsEachOnItsOwn) {
  struct Case {
    const char* remote;
    const char* local;
    int32_t buildCode;
    bool newer;
    bool appStore;
  };
  const Case cases[] = {
      {"1-2-3-4", "1-2-3-4", 1, false, false},
      {"1-2-3-5", "1-2-3-4", 1, true, false},
      {"1-2-3-3", "1-2-3-4", 1, false, false},
      {"1-2-4-0", "1-2-3-9", 1, true, false},
      {"1-9-0-0", "2-0-0-0", 1, true, false},   // part 1 alone is greater
      {"1-0-0-9", "1-1-0-0", 1, false, false},  // part 3 counts only with the first three equal
      {"1-2-3", "1-2-3-4", 1, false, false},
      {"1-2-3-4-5", "1-2-3-4", 1, false, false},
      {"", "1-2-3-4", 1, false, false},
      {"1-2-3-4", "", 1, false, false},
      {"1--2-3-5", "1-2-3-4", 1, true, false},  // empty parts are dropped
      {"2-0-0-0", "1-0-0-0", 1, true, true},    // needs a newer program
      {"2-0-0-0", "1-0-0-0", 2, true, false},
      {"2-0-0-0", "2-0-0-0", 1, false, true},  // the store flag is set before the comparison
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remote) + " against " + c.local);
    sdk_->buildCode = c.buildCode;
    bool appStore = false;
    EXPECT_EQ(UpdateVersionState::CheckVersion(c.remote, c.local, appStore), c.newer);
    EXPECT_EQ(appStore, c.appStore);
  }
  bool appStore = false;
  EXPECT_THROW(UpdateVersionState::CheckVersion("1-a-0-0", "1-0-0-0", appStore), std::invalid_argument);
}

TEST_F(UpdateFiguresTest, LengthsReadInTheLargestUnitBelowThem) {
  struct Case {
    int64_t bytes;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0, "0 Bytes"},
      {1023, "1023 Bytes"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1048575, "1024.00 KB"},  // 1023.999 KB rounds up in two decimals
      {1048576, "1.00 MB"},
      {5767168, "5.50 MB"},
      {1073741823, "1024.00 MB"},
      {1073741824, "1.00 GB"},
      {5368709120LL, "5.00 GB"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DownloadFileState::GetLengthString(c.bytes), c.text) << c.bytes;
}

TEST_F(UpdateFiguresTest, TheRemainingTimeInMinutesAndSeconds) {
  EXPECT_EQ(DownloadFileState::GetRemainingTime(1000, 400, 100.0f), "00:06");
  EXPECT_EQ(DownloadFileState::GetRemainingTime(200000, 0, 1000.0f), "03:20");
  EXPECT_EQ(DownloadFileState::GetRemainingTime(1000, 0, 300.0f), "00:03");      // 3.33 s, whole seconds
  EXPECT_EQ(DownloadFileState::GetRemainingTime(3661000, 0, 1000.0f), "01:01");  // the hour is not shown
  EXPECT_EQ(DownloadFileState::GetRemainingTime(1000, 0, 0.0f), "00:00");
  EXPECT_EQ(DownloadFileState::GetRemainingTime(1000, 0, -5.0f), "00:00");
}

TEST_F(UpdateFiguresTest, TheSpeedIsTheMeanOfEverySample) {
  DownloadFileState state;
  Step(0.5f);                                          // the frame time the samples divide by
  EXPECT_FLOAT_EQ(state.CurrentSpeed(1000), 2000.0f);  // 1000 bytes in 0.5 s
  EXPECT_FLOAT_EQ(state.CurrentSpeed(1500), 1500.0f);  // (2000 + 1000) / 2
  EXPECT_FLOAT_EQ(state.CurrentSpeed(1500), 1000.0f);  // (2000 + 1000 + 0) / 3
  Step(0.001f);                                        // below 0.01 s the sample divides by 0.01 s
  EXPECT_FLOAT_EQ(state.CurrentSpeed(1510), 1000.0f);  // (3000 + 10 / 0.01) / 4
}

}  // namespace
}  // namespace Vantor::test
