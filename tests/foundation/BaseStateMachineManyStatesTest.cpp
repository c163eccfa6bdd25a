#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseStateMachine.h"

namespace Vantor {
namespace {

struct Owner {
  std::vector<std::string> entered;
};
using Machine = BaseStateMachine<std::string, Owner*>;

class Named : public IBaseState<std::string, Owner*> {
 public:
  Named(std::string key, std::string tag) : IBaseState(std::move(key)), tag_(std::move(tag)) {}
  void OnEnter(Owner* owner, const std::any&) override { owner->entered.push_back(tag_); }

 private:
  std::string tag_;
};

// More states than a machine keeps in itself: each is found under its key, whichever one is removed.
TEST(BaseStateMachineManyStatesTest, EveryKeyFindsItsStateAfterAnyRemoval) {
  const std::vector<std::string> keys{"A", "B", "C", "D", "E", "F"};
  for (const std::string& removed : keys) {
    Owner owner;
    Machine machine(&owner);
    for (const std::string& key : keys) machine.AddState(std::make_shared<Named>(key, key + "1"));
    // A second state for a key stays out, wherever the first one is kept.
    machine.AddState(std::make_shared<Named>("F", "F2"));
    machine.AddState(std::make_shared<Named>("A", "A2"));
    Named probe(removed, "probe");
    machine.RemoveState(probe);

    std::vector<std::string> expected;
    for (const std::string& key : keys) {
      const bool found = machine.ChangeState(key);
      EXPECT_EQ(found, key != removed) << "removed " << removed << ", asked " << key;
      EXPECT_EQ(machine.GetState(key) != nullptr, key != removed);
      if (key != removed) expected.push_back(key + "1");
    }
    EXPECT_EQ(owner.entered, expected) << "removed " << removed;

    // The key takes a new state again.
    machine.AddState(std::make_shared<Named>(removed, removed + "3"));
    owner.entered.clear();
    EXPECT_TRUE(machine.ChangeState(removed));
    EXPECT_EQ(owner.entered, std::vector<std::string>{removed + "3"});
  }
}

}  // namespace
}  // namespace Vantor
