// Scene changes on a stand-in engine: the active scene's name, the scene loads (finished by the test), the
// stage records, the city root and the window stack are the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AsyncOperation.h"
#include "platform/core/Log.h"
#include "shell/SceneService.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

using platform::LogType;
using Event = std::pair<int32_t, int32_t>;

/// A scene load that ends when the test says so.
class HeldLoad : public platform::AsyncOperation {
 public:
  // Lets a test call Finish from outside; the error text is empty by default, which suits a load
  // that succeeds.
  void End(bool succeed, std::string error = {}) { Finish(succeed, std::move(error)); }

 protected:
  // Passing frames leave the load pending, so a change that waits for it stays mid-load until End
  // is called.
  void OnUpdate() override {}
};

// Replaces the SceneHost hooks with lambdas that record each call in the vectors below. A test
// sets the switches first, calls LoadScene, runs frames and then compares the records.
class SceneServiceTest : public platform::SceneTest {
 protected:
  SceneServiceTest() {
    // The hooks go into the shared current host and capture this, which is why the destructor has
    // to reset the host.
    SceneHost& host = SceneHost::Current();
    host.activeSceneName = [this] { return active; };
    // Records the address and hands back a load that is either held or already finished. The new
    // active name is cut from between the last slash and the last dot: in
    // "Assets/GameResources/Scenes/CityScene.scene" these are at 27 and 37, so 37 - 27 - 1 = 9
    // characters, "CityScene". The name changes at the request, even for a held or failed load.
    host.loadScene = [this](const std::string& address) -> std::shared_ptr<platform::AsyncOperation> {
      loads.push_back(address);
      auto load = std::make_shared<HeldLoad>();
      if (holdLoads) {
        held.push_back(load);
      } else {
        // The load is already over when the service receives it, so the service must also cope
        // with an operation that finished before it could wait on it.
        load->End(loadSucceeds, loadSucceeds ? "" : "no such scene");
      }
      // The engine's active scene is the one loaded last.
      active = address.substr(address.rfind('/') + 1, address.rfind('.') - address.rfind('/') - 1);
      return load;
    };
    host.postStageLog = [this](int32_t stage, int32_t sub) { stages.emplace_back(stage, sub); };
    host.cityRootReady = [this] { return cityRoot; };
    host.initCityRoot = [this]() -> platform::Coroutine { return CityInit(); };
    host.closeAllWindows = [this](bool includeMainUI) { closes.push_back(includeMainUI); };
    // Registered before the body of a test runs, so this callback comes first in registration
    // order and a test's own callbacks follow it.
    service.RegisterSceneEvent([this](int32_t phase, int32_t type) { events.emplace_back(phase, type); });
  }
  ~SceneServiceTest() override { SceneHost::Reset(); }

  // Counts the call before it can fail, so cityInits counts attempts, not successes. The throw
  // sits inside a coroutine body and so travels through the coroutine to whoever awaits it. The
  // good path takes one more frame.
  platform::Coroutine CityInit() {
    ++cityInits;
    if (cityInitFails) throw std::runtime_error("city content missing");
    co_await platform::NextFrame();
  }

  // Runs frames of 1/60 s: 20 of them are a third of a second, far below the ten-second wait for
  // the city root.
  void Frames(int count) { Step(1.0f / 60.0f, count); }

  // Starts on a name other than the city's, so a first change to the city has to load; a test that
  // sets "CityScene" beforehand gets no load.
  std::string active = "Launcher";
  bool holdLoads = false;
  bool loadSucceeds = true;
  // While this is false the city change keeps waiting after its scene load, until it gives up.
  bool cityRoot = true;
  bool cityInitFails = false;
  int32_t cityInits = 0;
  std::vector<std::string> loads;
  std::vector<std::shared_ptr<HeldLoad>> held;
  std::vector<Event> stages;
  std::vector<bool> closes;
  std::vector<Event> events;
  // Declared last and so destroyed first, while the vectors that its callbacks write to still
  // exist.
  SceneService service;
};

TEST_F(SceneServiceTest, TheFirstCityChangeSendsOnlyTheEnterEventAndStartsTheCityRoot) {
  EXPECT_EQ(0, service.GetCurSceneType());
  EXPECT_FALSE(service.isLoaded());

  // The current type switches inside the call itself, but isLoaded turns true only after the
  // frames have carried the change to its end.
  EXPECT_TRUE(service.LoadScene(2, 0));
  EXPECT_EQ(2, service.GetCurSceneType());
  EXPECT_FALSE(service.isLoaded());
  Frames(20);

  // Phase 1 is the enter event and phase 0 the leave event. There is no {0, 0} here, because the
  // placeholder of type 0 sends no leave event.
  EXPECT_EQ((std::vector<Event>{{1, 2}}), events);
  EXPECT_EQ((std::vector<std::string>{"Assets/GameResources/Scenes/CityScene.scene"}), loads);
  EXPECT_EQ((std::vector<Event>{{6, 1}, {6, 2}}), stages);
  EXPECT_EQ(1, cityInits);
  EXPECT_TRUE(closes.empty());  // the placeholder closes nothing
  EXPECT_TRUE(service.isLoaded());
  for (const char* line : {"PreLoad scene Type:2  ID:0", "LoadScene scene Type:2  ID:0", "PreEnter scene Type:2  ID:0",
                           "Enter scene Type:2  ID:0", "SceneMain PreEnter", "SceneMain PreEnter Finish",
                           "SceneMain Enter", "SceneMain Enter Finish"})
    EXPECT_TRUE(log_.Contains(LogType::Log, line)) << line;
}

TEST_F(SceneServiceTest, FromTheCityTheLoginChangeLeavesClosesAllWindowsAndLoadsTheLauncherAlone) {
  std::vector<Event> second;
  service.RegisterSceneEvent([&](int32_t phase, int32_t type) { second.emplace_back(phase, type); });
  service.LoadScene(2, 0);
  Frames(20);
  service.LoadScene(1, 0);
  Frames(20);

  // The leave event carries the type being left, 2, and comes before the enter event with the new
  // type, 1.
  const std::vector<Event> expected{{1, 2}, {0, 2}, {1, 1}};
  EXPECT_EQ(expected, events);
  EXPECT_EQ(expected, second);  // both callbacks, in registration order
  // A single entry for two changes: only the one that left the city closed windows, and it
  // included the main UI.
  EXPECT_EQ((std::vector<bool>{true}), closes);
  EXPECT_EQ("Assets/GameResources/Scenes/Launcher.scene", loads.back());
  EXPECT_EQ(1, service.GetCurSceneType());
}

TEST_F(SceneServiceTest, TheCityAgainWhileItIsActiveLoadsNothingButStartsTheCityRootAgain) {
  // The city's scene name is already the active one, so both changes skip the load but still run
  // the stage records and the city root's Init.
  active = "CityScene";
  service.LoadScene(2, 0);
  Frames(20);
  service.LoadScene(2, 0);
  Frames(20);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ((std::vector<bool>{true}), closes);
  EXPECT_EQ((std::vector<Event>{{6, 1}, {6, 2}, {6, 1}, {6, 2}}), stages);
  EXPECT_EQ(2, cityInits);
  EXPECT_EQ((std::vector<Event>{{1, 2}, {0, 2}, {1, 2}}), events);
}

// One service runs through all the cases, so each change after the first also leaves the scene of
// the case before.
TEST_F(SceneServiceTest, EveryTypeBecomesTheCurrentSceneAndLoadsItsOwnEngineScene) {
  struct Case {
    int32_t type;
    const char* load;  // "" when the type has no engine scene
  };
  for (const Case& c : {Case{3, "Assets/GameResources/Scenes/KingdomScene.scene"},
                        Case{4, "Assets/GameResources/Scenes/InstanceScene.scene"}, Case{9, ""}}) {
    SCOPED_TRACE(c.type);
    loads.clear();
    events.clear();
    log_.Clear();
    service.LoadScene(c.type, 0);
    EXPECT_EQ(c.type, service.GetCurSceneType());
    Frames(20);
    EXPECT_EQ(std::string(c.load).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.load}, loads);
    // Looks at the last event only: for type 4 the list is {0, 3}, {1, 4}, since leaving the
    // previous type is reported first.
    EXPECT_EQ(Event(1, c.type), events.back());
    // Checks both ways: the error must be logged for type 9 and must be absent for the types that
    // have a scene.
    EXPECT_EQ(std::string(c.load).empty(), log_.Contains(LogType::Error, "scene ID:0 has no engine scene name"));
  }
}

TEST_F(SceneServiceTest, AChangeAskedForMidLoadWaitsAndThenStepsItsOwnScene) {
  holdLoads = true;
  service.LoadScene(2, 0);
  Frames(5);
  ASSERT_EQ(1u, held.size());
  // True means the request was accepted, not that it has started; it waits behind the held load.
  EXPECT_TRUE(service.LoadScene(1, 0));
  EXPECT_EQ(2, service.GetCurSceneType());  // the running change keeps its scene
  Frames(5);
  EXPECT_TRUE(events.empty());

  // Ending the city's load lets that change enter, and the waiting one then starts a load of its
  // own, which becomes held[1].
  held[0]->End(true);
  Frames(20);
  ASSERT_EQ(2u, held.size());
  held[1]->End(true);
  Frames(20);
  EXPECT_EQ((std::vector<Event>{{1, 2}, {0, 2}, {1, 1}}), events);
  EXPECT_EQ((std::vector<std::string>{"Assets/GameResources/Scenes/CityScene.scene",
                                      "Assets/GameResources/Scenes/Launcher.scene"}),
            loads);
  EXPECT_EQ((std::vector<Event>{{6, 1}, {6, 2}}), stages);  // the city steps ran once, on the city scene
  EXPECT_TRUE(log_.Contains(LogType::Log, "Enter scene Type:1  ID:0"));
}

TEST_F(SceneServiceTest, AChangeAskedForFromTheLeaveEventRunsAfterTheChangeThatSentIt) {
  service.LoadScene(2, 0);
  Frames(20);
  bool asked = false;
  service.RegisterSceneEvent([&](int32_t phase, int32_t) {
    // The flag matters because the queued change sends a leave event too, {0, 1}; without it the
    // callback would ask for type 3 a second time.
    if (phase == 0 && !asked) {
      asked = true;
      service.LoadScene(3, 0);
    }
  });
  service.LoadScene(1, 0);
  EXPECT_EQ(1, service.GetCurSceneType());
  // Twice the usual frames, since two changes run one after the other.
  Frames(40);
  EXPECT_EQ((std::vector<Event>{{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 3}}), events);
  EXPECT_EQ("Assets/GameResources/Scenes/KingdomScene.scene", loads.back());
}

TEST_F(SceneServiceTest, AMissingCityRootEndsTheChangeAfterTenSecondsWithoutTheEnterEvent) {
  cityRoot = false;
  service.LoadScene(2, 0);
  // Ten frames are enough to finish the load and reach the wait for the city root, which takes
  // much longer.
  Frames(10);
  ASSERT_TRUE(log_.Contains(LogType::Log, "Enter scene Type:2  ID:0"));  // now waiting for the city root
  Step(0.5f, 19);                                                        // 9.5 s: still waiting
  EXPECT_FALSE(log_.Contains(LogType::Error, "SceneMain Enter: no city root after 10 s, the scene change ends here"));
  // Brings the half-second steps to 21 x 0.5 = 10.5 s, past the limit.
  Step(0.5f, 2);
  EXPECT_TRUE(log_.Contains(LogType::Error, "SceneMain Enter: no city root after 10 s, the scene change ends here"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(0, cityInits);

  service.LoadScene(1, 0);  // the next change is not held up
  Frames(20);
  // The city still sends its leave event although its enter event never came, because it had been
  // the current scene since LoadScene.
  EXPECT_EQ((std::vector<Event>{{0, 2}, {1, 1}}), events);
}

// Neither failure stops the change: both are logged with the reason they carried, and the enter
// event is still sent.
TEST_F(SceneServiceTest, AFailedLoadAndAFailedCityInitAreLoggedAndTheChangeEnters) {
  loadSucceeds = false;
  cityInitFails = true;
  service.LoadScene(2, 0);
  Frames(20);
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "scene \"Assets/GameResources/Scenes/CityScene.scene\" did not load: no such scene"));
  EXPECT_TRUE(log_.Contains(LogType::Error, "SceneMain Enter: the city root's Init failed: city content missing"));
  EXPECT_EQ((std::vector<Event>{{1, 2}}), events);
}

}  // namespace
}  // namespace Vantor::test
