#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/GemstoneEventType.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::Vector3;

class PieceStateListenersTest : public BoardTest {};

// What a listener on the piece's data model saw at one change.
struct Heard {
  std::string who;
  GemstoneState now;
  GemstoneState was;
  std::string lastBusEvent;  // the piece's own reaction is already done
  float x;                   // the model's local position then
};

bool operator==(const Heard& a, const Heard& b) {
  return a.who == b.who && a.now == b.now && a.was == b.was && a.lastBusEvent == b.lastBusEvent &&
         std::fabs(a.x - b.x) < 1e-5f;
}

TEST_F(PieceStateListenersTest, ThePieceReactsBeforeEveryOtherListenerOfItsModel) {
  auto pieces = Layout({"..R"});
  Gemstone* piece = pieces[{2, 0}];
  GemstoneDataModel& model = piece->DataModel();
  std::string lastBusEvent = "-";
  for (auto name : {GemstoneEventType::StartFall, GemstoneEventType::StopFall, GemstoneEventType::EnterIdle})
    piece->Event().AddEventListener(name, Listener<void()>("bus", [&lastBusEvent, name] { lastBusEvent = name; }));
  std::vector<Heard> heard;
  for (const char* who : {"first", "second"})
    model.OnStateChangeEvent.Add(
        Listener<void(GemstoneState, GemstoneState)>(who, [&, who](GemstoneState now, GemstoneState was) {
          heard.push_back({who, now, was, lastBusEvent, model.LocalPosition().x});
        }));

  // Column 2's cell stands at x = 2 * 1.22 - 4.85 = -2.41 (cells are 1.22 wide).
  const float cellX = -2.41f;
  model.set_LocalPosition(Vector3(0.5f, 0.0f, 0.0f));
  ASSERT_TRUE(model.ChangeFallin({2, 0}));
  // A landing without a position of its own: the piece snaps to its cell before the others hear.
  ASSERT_TRUE(model.ChangeIdle());
  model.set_LocalPosition(Vector3(0.25f, 0.0f, 0.0f));
  ASSERT_TRUE(model.ChangeFallin({2, 0}));
  ASSERT_TRUE(model.ChangeState(GemstoneState::Disposed));
  ASSERT_TRUE(model.ChangeState(GemstoneState::Idle));

  using S = GemstoneState;
  const std::vector<Heard> expected = {
      {"first", S::Fallin, S::Idle, "StartFall", 0.5f},      {"second", S::Fallin, S::Idle, "StartFall", 0.5f},
      {"first", S::Idle, S::Fallin, "StopFall", cellX},      {"second", S::Idle, S::Fallin, "StopFall", cellX},
      {"first", S::Fallin, S::Idle, "StartFall", 0.25f},     {"second", S::Fallin, S::Idle, "StartFall", 0.25f},
      {"first", S::Disposed, S::Fallin, "StartFall", 0.25f}, {"second", S::Disposed, S::Fallin, "StartFall", 0.25f},
      {"first", S::Idle, S::Disposed, "EnterIdle", 0.25f},   {"second", S::Idle, S::Disposed, "EnterIdle", 0.25f},
  };
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace Vantor::testing
