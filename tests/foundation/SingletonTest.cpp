/*
 * Follows a lazily made singleton through its whole life: the first Instance call constructs it
 * and runs OnCreate, Dispose runs OnDispose, and a later Instance call starts over with a new
 * object. Global counters record the steps, since they must outlast the instance.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"

namespace Vantor {
namespace {

struct Counts {
  int32_t created = 0;
  int32_t disposed = 0;
  int32_t constructed = 0;
};
Counts gCounts;

class DataStore : public Singleton<DataStore> {
 public:
  DataStore() { ++gCounts.constructed; }
  DataStore* seenInCreate = nullptr;

 protected:
  void OnCreate() override {
    ++gCounts.created;
    seenInCreate = &Instance();  // the instance under construction, no second one
  }
  void OnDispose() override { ++gCounts.disposed; }
};

TEST(SingletonTest, CreatedOnceLazilyAndAgainAfterDispose) {
  // The counters are global, so they are cleared to make the exact counts below hold on a repeated
  // run.
  gCounts = {};
  EXPECT_FALSE(DataStore::HasInstance());
  DataStore& first = DataStore::Instance();
  EXPECT_EQ(&first, &DataStore::Instance());
  EXPECT_EQ(first.seenInCreate, &first);
  EXPECT_EQ(gCounts.constructed, 1);
  EXPECT_EQ(gCounts.created, 1);

  DataStore::Dispose();
  EXPECT_EQ(gCounts.disposed, 1);
  EXPECT_FALSE(DataStore::HasInstance());
  DataStore::Dispose();  // nothing to dispose
  EXPECT_EQ(gCounts.disposed, 1);

  DataStore& second = DataStore::Instance();
  EXPECT_EQ(second.seenInCreate, &second);
  EXPECT_EQ(gCounts.constructed, 2);
  EXPECT_EQ(gCounts.created, 2);
  // Leaves no instance behind, so that a repeated run again starts with HasInstance false.
  DataStore::Dispose();
}

}  // namespace
}  // namespace Vantor
