/*
 * Drives a GemController with scripted effects and compares the order in which they start, step
 * and disappear. Each effect writes its start and its steps into one log shared through the
 * fixture, so a single comparison shows both which effects ran and in what order. Tests clear the
 * log between frames, which leaves only the entries of the latest CheckBoardTimeEffect call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/GemController.h"
#include "play/IBoardTimeEffect.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {
namespace {

using Log = std::vector<std::string>;

/// An effect that is done after `steps` steps and writes what happens to it into a shared log.
class TestEffect : public IBoardTimeEffect {
 public:
  TestEffect(Log& log, std::string name, int steps) : log_(log), name_(std::move(name)), steps_(steps) {}
  void Start() override { log_.push_back(name_ + " starts"); }
  void UpdateFrame(float) override {
    log_.push_back(name_);
    ++done_;
    // Runs after the name is logged and the step counted, so anything the hook adds logs its start
    // behind this effect's own entry.
    if (onStep) onStep();
  }
  // With steps of 0 this is true from construction, before any UpdateFrame.
  bool IsFinish() const override { return done_ >= steps_; }
  std::function<void()> onStep;

 private:
  Log& log_;
  std::string name_;
  int steps_;
  int done_ = 0;
};

class BoardTimeEffectTest : public platform::SceneTest {
 protected:
  TestEffect* Add(const std::string& name, int steps) {
    auto effect = std::make_unique<TestEffect>(log, name, steps);
    // Taken before the move empties the unique_ptr; it dangles once the controller drops the
    // effect.
    TestEffect* raw = effect.get();
    controller.AddBoardTimeEffect(std::move(effect));
    return raw;
  }
  size_t Running() const { return controller.TimeEffects().size(); }

  // Declared before the controller so that it outlives the effects, which hold a reference to it.
  Log log;
  GemController controller;
};

TEST_F(BoardTimeEffectTest, EffectsStartWhenAddedAndStepInTheOrderAdded) {
  Add("a", 3);
  Add("b", 1);
  Add("c", 2);
  EXPECT_EQ((Log{"a starts", "b starts", "c starts"}), log);
  log.clear();

  controller.CheckBoardTimeEffect(0.02f);
  EXPECT_EQ((Log{"a", "b", "c"}), log);
  EXPECT_EQ(2u, Running());  // b finished in its first step and is gone in the same call
  log.clear();
  controller.CheckBoardTimeEffect(0.02f);
  EXPECT_EQ((Log{"a", "c"}), log);
  EXPECT_EQ(1u, Running());
  log.clear();
  controller.CheckBoardTimeEffect(0.02f);
  EXPECT_EQ((Log{"a"}), log);
  EXPECT_EQ(0u, Running());
  EXPECT_FALSE(controller.HasUnfinishBoardTimeEffect());
}

TEST_F(BoardTimeEffectTest, AnEffectAddedDuringAStepIsFirstSteppedInTheNextFrame) {
  TestEffect* first = Add("a", 2);
  bool added = false;
  first->onStep = [this, &added] {
    // "a" steps twice; without this guard its second step would add both effects again.
    if (added) return;
    added = true;
    Add("late", 2);
    Add("done at once", 0);  // finished before it ever steps: dropped in this same call
  };
  log.clear();
  controller.CheckBoardTimeEffect(0.02f);
  EXPECT_EQ((Log{"a", "late starts", "done at once starts"}), log);
  EXPECT_EQ(2u, Running());
  log.clear();
  controller.CheckBoardTimeEffect(0.02f);
  // "a" reaches 2 of 2 and goes, while "late" stands at 1 of 2, leaving one.
  EXPECT_EQ((Log{"a", "late"}), log);
  EXPECT_EQ(1u, Running());
}

TEST_F(BoardTimeEffectTest, FinishedEffectsCountAsFinishedBeforeTheyAreDropped) {
  EXPECT_FALSE(controller.HasUnfinishBoardTimeEffect());
  Add("finished", 0);
  Add("finished too", 0);
  EXPECT_EQ(2u, Running());
  EXPECT_FALSE(controller.HasUnfinishBoardTimeEffect());
  Add("running", 1);
  EXPECT_TRUE(controller.HasUnfinishBoardTimeEffect());
  controller.CheckBoardTimeEffect(0.02f);
  EXPECT_EQ(0u, Running());
}

}  // namespace
}  // namespace Vantor::testing
