/*
 * Checks a pool of records that each wrap a target, count their uses and are released once unused,
 * by expiry, capacity, interval or shutdown. MakePool gives the pool a clock that reads the
 * fixture's now, so tests move time by assigning it. Add creates an asset, wraps it in a Record
 * and registers it; the record's Release then appends its name to released, which shows what went
 * and in which order. The fixture owns the assets and the pool owns the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/framework/SpawnPool.h"
#include "platform/framework/SpawnPoolManager.h"

namespace Vantor::platform {
namespace {

struct Asset : Object {};

// Records what the pool lets go, as "name" or "name!" for a shutdown release.
struct Record : SpawnPoolObject {
  // Borrowed from the fixture and set by Create. Release writes through it without a check, so a
  // record must come from Create before it goes into a pool.
  std::vector<std::string>* released = nullptr;
  bool throwOnRelease = false;

  static std::unique_ptr<Record> Create(const std::string& name, Asset* target, std::vector<std::string>* log,
                                        int32_t priority = 0, bool locked = false) {
    auto record = std::make_unique<Record>();
    record->Initialize(name, target, locked, priority);
    record->released = log;
    return record;
  }

 protected:
  void Release(bool isShutdown) override {
    // The name is written before the throw, so a failing release still shows up in the list.
    released->push_back(Name() + (isShutdown ? "!" : ""));
    if (throwOnRelease) throw std::runtime_error("release failed");
  }
};

class SpawnPoolTest : public ::testing::Test {
 protected:
  std::unique_ptr<SpawnPool<Record>> MakePool(const SpawnPoolDef& def) {
    // The clock captures the fixture, not the value of now, so a later assignment is seen at once.
    // The pool must therefore not outlive the fixture.
    return std::make_unique<SpawnPool<Record>>("Asset Pool", def, [this] { return now; });
  }
  Asset* NewAsset(const std::string& name) {
    assets.push_back(std::make_unique<Asset>());
    assets.back()->set_name(name);
    return assets.back().get();
  }
  Record* Add(SpawnPool<Record>& pool, const std::string& name, bool spawned, int32_t priority = 0,
              bool locked = false) {
    auto record = Record::Create(name, NewAsset(name), &released, priority, locked);
    // Taken before the move hands the record to the pool; the pointer is good only until the pool
    // releases the record.
    Record* raw = record.get();
    pool.Register(std::move(record), spawned);
    return raw;
  }

  double now = 1000.0;
  std::vector<std::unique_ptr<Asset>> assets;
  std::vector<std::string> released;
};

TEST_F(SpawnPoolTest, SpawnCountsUsesAndUnspawnGivesThemBack) {
  auto pool = MakePool({});
  Record* record = Add(*pool, "ui/atlas", true);
  // The object is already in use and can still be spawned: several users may share one object.
  EXPECT_TRUE(pool->CanSpawn("ui/atlas"));
  EXPECT_FALSE(pool->CanSpawn("ui/other"));
  EXPECT_EQ(pool->Spawn("ui/other"), nullptr);

  now = 1005;
  EXPECT_EQ(pool->Spawn("ui/atlas"), record);
  EXPECT_EQ(pool->Spawn("ui/atlas"), record);
  // One use from registering it as spawned and two from Spawn.
  EXPECT_EQ(record->SpawnCount(), 3);
  EXPECT_EQ(record->LastUseTime(), 1005);
  EXPECT_EQ(pool->Find(record->Target().get()), record);

  now = 1010;
  // A use can be given back through the target or through the record; the three calls bring the
  // count from 3 to 0.
  EXPECT_TRUE(pool->Unspawn(record->Target().get()));
  EXPECT_TRUE(pool->Unspawn(record));
  EXPECT_TRUE(pool->Unspawn(record->Target().get()));
  EXPECT_FALSE(record->IsInUse());
  EXPECT_EQ(record->LastUseTime(), 1010);

  LogCapture capture;
  Asset stranger;
  // A surplus Unspawn and an unknown target both give false and log an error, which makes the two
  // errors counted below.
  EXPECT_FALSE(pool->Unspawn(record->Target().get()));  // never below zero
  EXPECT_FALSE(pool->Unspawn(&stranger));
  EXPECT_EQ(capture.Count(LogType::Error), 2u);
  EXPECT_EQ(record->SpawnCount(), 0);
}

TEST_F(SpawnPoolTest, BadRegistrationsThrow) {
  auto pool = MakePool({});
  Asset* shared = NewAsset("shared");
  pool->Register(Record::Create("a", shared, &released), false);
  // A target may be registered once only, even under another name. None of the refused calls
  // changes the pool, so the count stays at 1.
  EXPECT_THROW(pool->Register(Record::Create("b", shared, &released), false), ArgumentError);
  EXPECT_THROW(pool->Register(Record::Create("c", nullptr, &released), false), ArgumentError);
  EXPECT_THROW(pool->Register(nullptr, false), ArgumentError);
  EXPECT_THROW(pool->set_Capacity(-1), ArgumentError);
  EXPECT_THROW(pool->set_ExpireTime(-1), ArgumentError);
  EXPECT_EQ(pool->Count(), 1);
}

TEST_F(SpawnPoolTest, ExpiryReleasesOnlyUnusedObjects) {
  SpawnPoolDef def;
  def.expireTime = 60;
  auto pool = MakePool(def);
  Add(*pool, "idle", false);
  Record* busy = Add(*pool, "busy", true);

  // Registered at 1000 with an expiry of 60, the object has been idle for 59.5. At 1060 it reaches
  // exactly 60, which is already enough.
  now = 1059.5;
  pool->Release();
  EXPECT_TRUE(released.empty());

  now = 1060;
  pool->Release();
  EXPECT_EQ(released, std::vector<std::string>{"idle"});
  EXPECT_FALSE(pool->CanSpawn("idle"));

  // Expiry counts from the last use, not from the registration.
  now = 1100;
  // Giving it back at 1100 restarts the count, so it stays at 1159 and goes at 1160.
  pool->Unspawn(busy);
  now = 1159;
  pool->Release();
  EXPECT_EQ(pool->Count(), 1);
  now = 1160;
  pool->Release();
  EXPECT_EQ(released, (std::vector<std::string>{"idle", "busy"}));
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(SpawnPoolTest, LockedObjectsAreKeptUntilShutdown) {
  SpawnPoolDef def;
  // Expiry and capacity both press for release here, so only the lock can explain what stays.
  def.expireTime = 1;
  def.capacity = 0;
  auto pool = MakePool(def);
  Record* locked = Add(*pool, "locked", false, 0, true);
  Add(*pool, "free", false);
  now += 100;
  pool->Release();
  pool->ReleaseAllUnused();
  EXPECT_EQ(released, std::vector<std::string>{"free"});
  // Even a release asked for by target is refused while the object is locked.
  EXPECT_FALSE(pool->ReleaseObject(locked->Target().get()));

  locked->set_Locked(false);
  Add(*pool, "locked again", false, 0, true);
  EXPECT_TRUE(pool->ReleaseObject(locked->Target().get()));
  EXPECT_EQ(pool->Count(), 1);
  pool->Shutdown();  // takes the locked one too, flagged as shutdown
  EXPECT_EQ(released, (std::vector<std::string>{"free", "locked", "locked again!"}));
}

TEST_F(SpawnPoolTest, CapacityReleasesTheExcessOfUnusedObjects) {
  SpawnPoolDef def;
  def.capacity = 2;
  auto pool = MakePool(def);
  for (const char* name : {"a", "b", "c"}) {
    Add(*pool, name, false);
    now += 1;
  }
  // A used object counts towards the capacity although it cannot be released. Four objects against
  // a capacity of 2 make an excess of two, so "a" and "b" go and "c" stays with "used".
  Add(*pool, "used", true);
  pool->Release();
  EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));  // the longest unused go first
  EXPECT_EQ(pool->Count(), 2);

  pool->set_Capacity(0);  // shrinking releases at once; a used object stays whatever the capacity
  EXPECT_EQ(released, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_TRUE(pool->CanSpawn("used"));
}

TEST_F(SpawnPoolTest, ReleaseOrderIsPriorityThenLastUseThenRegistration) {
  struct Row {
    const char* name;
    int32_t priority;
    double lastUse;
  };
  // Neither priority nor time is sorted here, and "mid old" and "mid tie" agree in both, so only
  // the order of registration can separate them.
  const std::vector<Row> rows = {
      {"high old", 5, 1000}, {"low new", -1, 1003}, {"mid new", 0, 1002},
      {"mid old", 0, 1001},  {"mid tie", 0, 1001},  {"low old", -1, 1000},
  };
  auto pool = MakePool({});
  for (const Row& row : rows) {
    now = row.lastUse;
    Add(*pool, row.name, false, row.priority);
  }
  now = 2000;
  // The lowest priority goes first: both at -1 by last use (1000, 1003), then those at 0 (1001,
  // 1001, 1002), then the one at 5, although it is among the longest unused.
  pool->ReleaseAllUnused();
  EXPECT_EQ(released, (std::vector<std::string>{"low old", "low new", "mid old", "mid tie", "mid new", "high old"}));

  // Under a capacity, the higher priorities are the ones kept.
  released.clear();
  for (const Row& row : rows) {
    now = row.lastUse;
    Add(*pool, std::string(row.name) + "+", false, row.priority);
  }
  // Six objects against a capacity of 2, so the first four in release order go.
  pool->set_Capacity(2);
  EXPECT_EQ(released, (std::vector<std::string>{"low old+", "low new+", "mid old+", "mid tie+"}));
  EXPECT_TRUE(pool->CanSpawn("high old+"));
  EXPECT_TRUE(pool->CanSpawn("mid new+"));
}

TEST_F(SpawnPoolTest, AutomaticReleaseRunsOnItsInterval) {
  SpawnPoolDef def;
  def.autoReleaseInterval = 30;
  def.expireTime = 10;
  auto pool = MakePool(def);
  Add(*pool, "idle", false);
  // The pool was made at 1000, so the first automatic release is due at 1030. The object has been
  // expired since 1010 and waits for it.
  now = 1029;
  pool->Update();  // expired, but the interval has not passed
  EXPECT_TRUE(released.empty());
  now = 1030;
  pool->Update();
  EXPECT_EQ(released, std::vector<std::string>{"idle"});

  Add(*pool, "next", false);
  // The interval starts anew at the release of 1030. "next" is expired from 1040 but goes only at
  // 1060.
  now = 1059;
  pool->Update();
  EXPECT_EQ(pool->Count(), 1);
  now = 1060;
  pool->Update();
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(SpawnPoolTest, ThrowingReleaseIsLoggedAndRecyclerGetsEveryRecord) {
  auto pool = MakePool({});
  std::vector<std::unique_ptr<Record>> recycled;
  // The recycler takes ownership of each record after its release, also of one whose Release
  // threw. Clear drops the name and the target, so a recycled record no longer refers to its
  // asset.
  pool->SetRecycler([&](std::unique_ptr<Record> record) {
    record->Clear();
    recycled.push_back(std::move(record));
  });
  // The flag is set through the returned pointer, as the pool already owns the record.
  Add(*pool, "bad", false)->throwOnRelease = true;
  Add(*pool, "good", false);
  LogCapture capture;
  pool->ReleaseAllUnused();
  EXPECT_EQ(released, (std::vector<std::string>{"bad", "good"}));
  EXPECT_TRUE(capture.Contains(LogType::Exception, "release failed"));
  ASSERT_EQ(recycled.size(), 2u);
  EXPECT_EQ(recycled[0]->Name(), "");
  EXPECT_FALSE(recycled[0]->Target());
}

TEST_F(SpawnPoolTest, DefaultTimeComesFromTheEngineClock) {
  // Made before the pool, so that the registration time is already read from it. Advance counts in
  // thousandths of the pool's unit: 59999 falls just short of the expiry of 60 and one more
  // reaches it.
  FakeClock clock;
  SpawnPoolDef def;
  def.expireTime = 60;
  SpawnPool<Record> pool("Asset Pool", def);
  pool.Register(Record::Create("clocked", NewAsset("clocked"), &released), false);
  clock.Advance(59999);
  pool.Release();
  EXPECT_EQ(pool.Count(), 1);
  clock.Advance(1);
  pool.Release();
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(SpawnPoolTest, ManagerOwnsNamedPoolsAndDrivesThemByPriority) {
  SpawnPoolManager manager([this] { return now; });
  SpawnPoolDef def;
  def.autoReleaseInterval = 5;
  // With an expiry of 0 an unused object may go at once, so only the interval of 5 holds the
  // release back.
  def.expireTime = 0;
  auto* assetPool = manager.CreateMultiSpawnPool<Record>("Asset Pool", def);
  // The same definition is used again, so the two pools differ only in name and priority.
  def.priority = 3;
  auto* effectPool = manager.CreateMultiSpawnPool<Record>("Effect Pool", def);
  EXPECT_THROW(manager.CreateMultiSpawnPool<Record>("Asset Pool"), ArgumentError);
  EXPECT_THROW(manager.CreateMultiSpawnPool<Record>(""), ArgumentError);
  EXPECT_EQ(manager.GetPool<Record>("Asset Pool"), assetPool);
  EXPECT_EQ(manager.GetPool<Record>("Missing"), nullptr);

  Add(*assetPool, "asset", false);
  Add(*effectPool, "effect", false);
  Add(*assetPool, "kept", true);
  now += 4;
  manager.Update();
  EXPECT_TRUE(released.empty());
  now += 1;
  manager.Update();
  // The effect pool was created and filled second but runs first, because the manager updates the
  // higher priority first. Inside a pool it is the other way round: there the lower priority is
  // released first.
  EXPECT_EQ(released, (std::vector<std::string>{"effect", "asset"}));

  // Destroying a pool shuts it down, so "kept" is released although it is still in use, with the
  // shutdown mark.
  EXPECT_TRUE(manager.DestroyPool("Asset Pool"));
  EXPECT_FALSE(manager.DestroyPool("Asset Pool"));
  EXPECT_FALSE(manager.HasPool("Asset Pool"));
  EXPECT_EQ(released.back(), "kept!");
  EXPECT_EQ(manager.Count(), 1);
}

}  // namespace
}  // namespace Vantor::platform
