/*
 * Checks a container that finds services either by interface type or by name, two tables kept
 * apart from each other. A service given as shared_ptr is kept alive by the container; one given
 * as raw pointer stays with the caller, and if it is an engine object the container notices its
 * destruction. Lookups that fail give null, while registering null or an empty name throws
 * ArgumentError.
 */
#include "platform/framework/ServiceContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

struct IGemServices {
  virtual ~IGemServices() = default;
  virtual int Moves() const = 0;
};
struct IGuideService {
  virtual ~IGuideService() = default;
  virtual bool Guiding() const = 0;
};

// One object behind two interfaces. The two base pointers may differ in address, so identity is
// checked by casting both back to Board.
struct Board : IGemServices, IGuideService {
  int Moves() const override { return 25; }
  bool Guiding() const override { return true; }
};

// A service that is an engine object, like a singleton component.
struct GemManagerLike : Object, IGemServices {
  int Moves() const override { return 7; }
};

TEST(ServiceContainerTest, ByInterface) {
  ServiceContainer container;
  EXPECT_EQ(container.Resolve<IGemServices>(), nullptr);  // missing: null, the caller decides

  auto board = std::make_shared<Board>();
  // Tells when the last owner lets go: after board.reset() only the container's two registrations
  // keep the object alive.
  std::weak_ptr<Board> watch = board;
  container.Register<IGemServices>(board);
  container.Register<IGuideService>(board);
  board.reset();

  ASSERT_NE(container.Resolve<IGemServices>(), nullptr);
  EXPECT_EQ(container.Resolve<IGemServices>()->Moves(), 25);
  EXPECT_TRUE(container.Resolve<IGuideService>()->Guiding());
  EXPECT_EQ(static_cast<Board*>(container.Resolve<IGemServices>()),
            static_cast<Board*>(container.Resolve<IGuideService>()));

  EXPECT_TRUE(container.Unregister<IGemServices>());
  // The result says whether anything was removed, so the second call gives false.
  EXPECT_FALSE(container.Unregister<IGemServices>());
  EXPECT_EQ(container.Resolve<IGemServices>(), nullptr);
  EXPECT_FALSE(watch.expired());  // still shared under the other interface
  container.Clear();
  EXPECT_TRUE(watch.expired());

  // Registering again replaces.
  GemManagerLike manager;
  container.Register<IGemServices>(std::make_shared<Board>());
  // A raw pointer is borrowed, not owned: manager lives on the stack and must not be deleted by
  // the container. It takes the place of the Board registered just before.
  container.Register<IGemServices>(&manager);
  EXPECT_EQ(container.Resolve<IGemServices>()->Moves(), 7);
}

TEST(ServiceContainerTest, ByName) {
  ServiceContainer container;
  Board board;
  container.Register<IGuideService>("GuideService", &board);
  EXPECT_TRUE(container.IsRegistered("GuideService"));
  EXPECT_EQ(container.Resolve<IGuideService>("GuideService"), &board);
  // Board does implement IGemServices, but a name answers only for the interface it was registered
  // under.
  EXPECT_EQ(container.Resolve<IGemServices>("GuideService"), nullptr);  // registered as another type
  EXPECT_EQ(container.Resolve<IGuideService>("Missing"), nullptr);
  EXPECT_EQ(container.Resolve<IGuideService>(), nullptr);  // names and interfaces are separate
  EXPECT_TRUE(container.Unregister("GuideService"));
  EXPECT_FALSE(container.Unregister("GuideService"));
  EXPECT_EQ(container.Resolve<IGuideService>("GuideService"), nullptr);
}

TEST(ServiceContainerTest, DestroyedObjectServiceResolvesAsNull) {
  ServiceContainer container;
  auto manager = std::make_unique<GemManagerLike>();
  container.Register<IGemServices>(manager.get());
  container.Register<IGemServices>("GemServices", manager.get());
  EXPECT_EQ(container.Resolve<IGemServices>()->Moves(), 7);
  // Nothing is unregistered here; the object simply dies. Both tables must then answer null and
  // report the service as not registered, though the interface has no part in Object.
  manager.reset();
  EXPECT_EQ(container.Resolve<IGemServices>(), nullptr);
  EXPECT_EQ(container.Resolve<IGemServices>("GemServices"), nullptr);
  EXPECT_FALSE(container.IsRegistered<IGemServices>());
  EXPECT_FALSE(container.IsRegistered("GemServices"));
}

TEST(ServiceContainerTest, BadRegistrationsThrow) {
  ServiceContainer container;
  Board board;
  // Null is refused in both ownership forms, and under a name as well. An empty name is refused
  // even with a valid service.
  EXPECT_THROW(container.Register<IGemServices>(static_cast<IGemServices*>(nullptr)), ArgumentError);
  EXPECT_THROW(container.Register<IGemServices>(std::shared_ptr<IGemServices>()), ArgumentError);
  EXPECT_THROW(container.Register<IGemServices>("", &board), ArgumentError);
  EXPECT_THROW(container.Register<IGemServices>("Gem", static_cast<IGemServices*>(nullptr)), ArgumentError);
}

}  // namespace
}  // namespace Vantor::platform
