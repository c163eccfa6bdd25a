/*
 * Lowers a piece's life through its data model and records who hears each new value, with one Init
 * between two listeners. A listener gets only the losses that come after it is added and before
 * the next Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GemstoneEventType.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;

class ModelBusTest : public BoardTest {};

TEST_F(ModelBusTest, LivesAreHeardOnlyByTheListenersOfTheBusSinceTheLastInit) {
  Gemstone* piece = MakePiece(GT::Red, 3, 4);
  GemstoneDataModel& model = piece->DataModel();
  std::vector<std::string> heard;
  const auto listen = [&](const char* who) {
    // The name is captured by value because the callback runs after this call has returned; both
    // listeners append to the same list, so their order shows too.
    model.Event().AddEventListener(GemstoneEventType::LifeChange, Listener<void(int32_t)>(who, [&, who](int32_t life) {
                                     heard.push_back(std::string(who) + " " + std::to_string(life));
                                   }));
  };

  ASSERT_TRUE(model.DecLife());  // 4 -> 3, nobody listens yet
  listen("old");
  ASSERT_TRUE(model.DecLife());  // 3 -> 2
  model.Init();                  // a fresh bus: the old listener is gone
  ASSERT_TRUE(model.DecLife());  // 2 -> 1, heard by nobody
  listen("new");
  ASSERT_TRUE(model.DecLife());  // 1 -> 0
  EXPECT_EQ(heard, (std::vector<std::string>{"old 2", "new 0"}));
}

}  // namespace
}  // namespace Vantor::testing
