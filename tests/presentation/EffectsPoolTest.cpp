#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/AutoDestoy.h"
#include "foundation/EffectObj.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectsPool.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Vector3;

constexpr const char* kSpark = R"({"name": "spark", "scale": [2, 2, 2]})";
constexpr const char* kTimedSpark = R"({"name": "timed", "components": [{"type": "AutoDestoy", "fields": {"time": 5}}]})";

class EffectsPoolTest : public platform::SceneTest {
 protected:
  EffectsPoolTest() {
    EffectObj::Register();
    AutoDestoy::Register();
    templates_["spark"] = platform::Template::Parse(kSpark, "spark");
    templates_["timed"] = platform::Template::Parse(kTimedSpark, "timed");
  }

  SceneObject* Take(const std::string& name) {
    return EffectsPool::Instance()->LoadEffectGO(name, [this](const std::string& key) -> const platform::Template* {
      ++loads_;
      auto it = templates_.find(key);
      return it != templates_.end() ? it->second.get() : nullptr;
    });
  }

  std::map<std::string, std::unique_ptr<platform::Template>> templates_;
  int32_t loads_ = 0;
};

// Each script is a list of steps: "take <name>" asks the pool, "shrink <i>" scales the i-th taken object to
// 0.5, "back <i>" pushes it back to the pool. The takes' results are written as letters: equal letters are
// one object, '-' is null.
struct PoolCase {
  const char* script;
  const char* identities;
  int32_t loads;
  float lastScale;  // of the last object taken, when it is not null
};

TEST_F(EffectsPoolTest, RequestsTakeTheCacheThenALiveInstanceThenOneLoad) {
  const PoolCase cases[] = {
      // An empty cache asked twice loads once: the second is a copy of the first, which is in use.
      {"take spark; take spark", "AB", 1, 2.0f},
      // Pushed back and asked again: the same object, at the scale it had when it was made.
      {"take spark; shrink 0; back 0; take spark", "AA", 1, 2.0f},
      // A copy of an instance in use brings its stored scale along, not the scale the instance has now.
      {"take spark; shrink 0; take spark", "AB", 1, 2.0f},
      // The cache comes first, then a copy of the one in use; still a single load.
      {"take spark; back 0; take spark; take spark", "AAB", 1, 2.0f},
      {"take nothing", "-", 1, 0.0f},
  };
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.script);
    platform::DestroyImmediate(&EffectsPool::Instance()->sceneObject());
    loads_ = 0;
    std::vector<SceneObject*> taken;
    std::string identities;
    std::map<SceneObject*, char> letters;
    std::stringstream steps(c.script);
    std::string step;
    while (std::getline(steps, step, ';')) {
      std::stringstream words(step);
      std::string verb, arg;
      words >> verb >> arg;
      if (verb == "take") {
        SceneObject* object = Take(arg);
        taken.push_back(object);
        if (object == nullptr) {
          identities += '-';
          continue;
        }
        if (!letters.contains(object)) letters[object] = static_cast<char>('A' + letters.size());
        identities += letters[object];
      } else if (verb == "shrink") {
        taken.at(std::stoul(arg))->transform().set_localScale({0.5f, 0.5f, 0.5f});
      } else if (verb == "back") {
        taken.at(std::stoul(arg))->GetComponent<EffectObj>()->PushToPool();
      }
    }
    EXPECT_EQ(identities, c.identities);
    EXPECT_EQ(loads_, c.loads);
    if (SceneObject* last = taken.back()) {
      EXPECT_TRUE(last->activeSelf());
      EXPECT_EQ(last->name(), "spark");
      EXPECT_FLOAT_EQ(last->transform().localScale().x, c.lastScale);
    }
  }
  EXPECT_EQ(log_.Texts(platform::LogType::Error),
            std::vector<std::string>{"not current resource ,resouce name is nothing"});
}

TEST_F(EffectsPoolTest, ThePoolTimesAnInstanceOnlyWithoutAnAutoDestroyOfItsOwn) {
  SceneObject* spark = Take("spark");
  SceneObject* timed = Take("timed");
  ASSERT_NE(spark, nullptr);
  ASSERT_NE(timed, nullptr);
  EXPECT_TRUE(spark->GetComponent<EffectObj>()->IsNeedTime);
  EXPECT_FALSE(timed->GetComponent<EffectObj>()->IsNeedTime);

  Step(0.1f, 29);  // 2.9 s
  EXPECT_TRUE(spark->activeSelf());
  Step(0.1f, 2);  // 3.1 s: the pool's three seconds are over
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(EffectsPool::Instance()->CachedCount("spark"), 1u);
  EXPECT_TRUE(timed->activeSelf());  // its own five seconds run

  Step(0.1f, 20);  // 5.1 s
  EXPECT_FALSE(timed->activeSelf());
  EXPECT_EQ(EffectsPool::Instance()->CachedCount("timed"), 1u);
  EXPECT_EQ(EffectsPool::Instance()->AliveCount("timed"), 0u);
}

TEST_F(EffectsPoolTest, ACachedInstanceLivesFiveMinutesFromItsReturnThenTheSweepDestroysIt) {
  SceneObject* timed = Take("timed");
  ASSERT_NE(timed, nullptr);
  timed->GetComponent<AutoDestoy>()->time = 100.0f;  // in use for 100 s, then back in the cache
  const platform::Ref<SceneObject> watch(timed);

  Step(1.0f, 101);
  ASSERT_FALSE(timed->activeSelf());
  EXPECT_EQ(EffectsPool::Instance()->CachedCount("timed"), 1u);

  // The sweep runs every 30 s; at 330 s the instance has waited 230 s since it came back.
  Step(1.0f, 229);
  EXPECT_TRUE(watch);
  EXPECT_EQ(EffectsPool::Instance()->CachedCount("timed"), 1u);
  // At the sweep of 420 s it has waited 320 s.
  Step(1.0f, 91);
  EXPECT_FALSE(watch);
  EXPECT_EQ(EffectsPool::Instance()->CachedCount("timed"), 0u);
}

}  // namespace
}  // namespace Vantor
