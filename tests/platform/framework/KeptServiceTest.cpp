// A service kept between look-ups answers what a fresh look-up would after every kind of change.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/Object.h"
#include "platform/framework/ServiceContainer.h"

namespace Vantor::platform {
namespace {

struct IGuide {
  virtual ~IGuide() = default;
  virtual int Step() const = 0;
};
struct Guide : IGuide {
  explicit Guide(int step) : step_(step) {}
  int Step() const override { return step_; }
  int step_;
};
// A guide that is an engine object, like a component registered by its raw pointer.
struct GuideObject : Object, IGuide {
  int Step() const override { return 9; }
};

// The step the kept look-up answers, or -1 for none.
int StepOf(ServiceContainer::Kept<IGuide>& kept, const ServiceContainer& container) {
  IGuide* guide = kept.Get(container);
  return guide == nullptr ? -1 : guide->Step();
}

TEST(KeptServiceTest, FollowsRegistrationsRemovalsAndDestroyedObjects) {
  ServiceContainer container;
  ServiceContainer::Kept<IGuide> kept;
  EXPECT_EQ(StepOf(kept, container), -1);  // none yet, and the miss is kept too
  container.Register<IGuide>(std::make_shared<Guide>(1));
  EXPECT_EQ(StepOf(kept, container), 1);
  EXPECT_EQ(StepOf(kept, container), 1);
  container.Register<IGuide>(std::make_shared<Guide>(2));  // replaced in the same entry
  EXPECT_EQ(StepOf(kept, container), 2);
  container.Register<int>("other", std::make_shared<int>(5));  // a change elsewhere
  EXPECT_EQ(StepOf(kept, container), 2);
  EXPECT_TRUE(container.Unregister<IGuide>());
  EXPECT_EQ(StepOf(kept, container), -1);
  {
    GuideObject object;
    container.Register<IGuide>(static_cast<IGuide*>(&object));
    EXPECT_EQ(StepOf(kept, container), 9);
  }
  EXPECT_EQ(StepOf(kept, container), -1);  // destroyed without a change to the container
  container.Register<IGuide>(std::make_shared<Guide>(3));
  EXPECT_EQ(StepOf(kept, container), 3);
  container.Clear();
  EXPECT_EQ(StepOf(kept, container), -1);
}

TEST(KeptServiceTest, AnotherContainerInTheSamePlaceIsLookedUpAfresh) {
  std::optional<ServiceContainer> container;
  ServiceContainer::Kept<IGuide> kept;
  container.emplace();
  container->Register<IGuide>(std::make_shared<Guide>(4));
  EXPECT_EQ(StepOf(kept, *container), 4);
  container.reset();
  container.emplace();  // most likely at the same address, with no change made yet
  EXPECT_EQ(StepOf(kept, *container), -1);
  ServiceContainer second;
  second.Register<IGuide>(std::make_shared<Guide>(6));
  EXPECT_EQ(StepOf(kept, second), 6);
  EXPECT_EQ(StepOf(kept, *container), -1);
}

}  // namespace
}  // namespace Vantor::platform
