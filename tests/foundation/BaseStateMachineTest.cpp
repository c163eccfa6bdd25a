#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseStateMachine.h"

namespace Vantor {
namespace {

struct Owner;
using Machine = BaseStateMachine<std::string, Owner*>;

struct Owner {
  std::vector<std::string> calls;
  Machine* machine = nullptr;
};

class RecordingState : public IBaseState<std::string, Owner*> {
 public:
  RecordingState(std::string key, std::string tag = "")
      : IBaseState(std::move(key)), tag_(tag.empty() ? StateKey : tag) {}

  void OnEnter(Owner* owner, const std::any& userData) override {
    std::string data = userData.has_value() ? ":" + std::any_cast<std::string>(userData) : "";
    owner->calls.push_back("enter " + tag_ + data);
    if (!nextOnEnter.empty()) {
      std::string next = nextOnEnter;
      nextOnEnter.clear();
      owner->machine->ChangeState(next);
    }
  }
  void OnUpdate(Owner* owner, float delta) override {
    owner->calls.push_back("update " + tag_ + " " + std::to_string(delta));
  }
  void OnLeave(Owner* owner) override {
    // The leaving state is still current while it leaves.
    const bool current = owner->machine->CurrentState() == this;
    owner->calls.push_back("leave " + tag_ + (current ? "" : " (not current)"));
  }

  std::string nextOnEnter;

 private:
  std::string tag_;
};

class BaseStateMachineTest : public ::testing::Test {
 protected:
  BaseStateMachineTest() {
    owner.machine = &machine;
    machine.AddState(idle);
    machine.AddState(fall);
  }

  Owner owner;
  Machine machine{&owner};
  std::shared_ptr<RecordingState> idle = std::make_shared<RecordingState>("Idle");
  std::shared_ptr<RecordingState> fall = std::make_shared<RecordingState>("Fall");
};

TEST_F(BaseStateMachineTest, FirstChangeEntersOnly) {
  EXPECT_EQ(machine.Entity(), &owner);
  machine.Update(0.5f);  // nothing current: nothing happens
  EXPECT_TRUE(machine.ChangeState("Idle", std::string("go")));
  EXPECT_EQ(owner.calls, std::vector<std::string>{"enter Idle:go"});
  EXPECT_EQ(machine.CurrentState(), idle.get());
  EXPECT_EQ(machine.PrevState(), nullptr);
}

TEST_F(BaseStateMachineTest, UnknownKeyAnswersFalseWithoutHooks) {
  machine.ChangeState("Idle");
  machine.ChangeState("Fall");
  owner.calls.clear();
  EXPECT_FALSE(machine.ChangeState("Swap"));
  EXPECT_TRUE(owner.calls.empty());
  EXPECT_EQ(machine.CurrentState(), fall.get());
  EXPECT_EQ(machine.PrevState(), idle.get());
}

TEST_F(BaseStateMachineTest, ChangingToTheCurrentKeyLeavesAndReenters) {
  machine.ChangeState("Idle");
  EXPECT_TRUE(machine.ChangeState("Idle"));
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"enter Idle", "leave Idle", "enter Idle"}));
  EXPECT_EQ(machine.CurrentState(), idle.get());
  EXPECT_EQ(machine.PrevState(), idle.get());
}

TEST_F(BaseStateMachineTest, FirstStateForAKeyWins) {
  auto second = std::make_shared<RecordingState>("Idle", "SecondIdle");
  machine.AddState(second);
  EXPECT_EQ(machine.GetState("Idle"), idle.get());
  EXPECT_EQ(machine.GetState("Swap"), nullptr);
  machine.ChangeState("Idle");
  EXPECT_EQ(owner.calls, std::vector<std::string>{"enter Idle"});
}

TEST_F(BaseStateMachineTest, SetDefaultStateOnlyWhenNothingIsCurrent) {
  machine.SetDefaultState("Swap");
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.SetDefaultState("Fall");
  EXPECT_EQ(machine.CurrentState(), fall.get());
  machine.SetDefaultState("Idle");
  EXPECT_EQ(machine.CurrentState(), fall.get());
  EXPECT_EQ(owner.calls, std::vector<std::string>{"enter Fall"});
}

TEST_F(BaseStateMachineTest, RemovedCurrentStateStaysCurrentAndUpdated) {
  machine.ChangeState("Idle");
  machine.RemoveState(*idle);
  idle.reset();  // the machine keeps the current state alive
  EXPECT_EQ(machine.GetState("Idle"), nullptr);
  ASSERT_NE(machine.CurrentState(), nullptr);
  machine.Update(0.25f);
  EXPECT_EQ(owner.calls.back(), "update Idle 0.250000");
  EXPECT_FALSE(machine.ChangeState("Idle"));
  EXPECT_TRUE(machine.ChangeState("Fall"));
  EXPECT_EQ(machine.PrevState()->StateKey, "Idle");
}

TEST_F(BaseStateMachineTest, EnterHookMayChangeStateAgain) {
  machine.ChangeState("Idle");
  fall->nextOnEnter = "Idle";
  EXPECT_TRUE(machine.ChangeState("Fall"));
  EXPECT_EQ(owner.calls,
            (std::vector<std::string>{"enter Idle", "leave Idle", "enter Fall", "leave Fall", "enter Idle"}));
  EXPECT_EQ(machine.CurrentState(), idle.get());
  EXPECT_EQ(machine.PrevState(), fall.get());
}

}  // namespace
}  // namespace Vantor
