#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests assert log lines through LogCapture; echoing every line to the console only hides the failures.
  Vantor::platform::Log::SetConsoleEnabled(false);
  return RUN_ALL_TESTS();
}
