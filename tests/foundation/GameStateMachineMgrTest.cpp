/*
 * Drives GameStateMachineMgr through its shared instance and checks the order in which states are
 * entered, updated and left. NotingState writes each hook call into gJournal, which the tests
 * compare with the expected sequence after ChangeMode or Step. The remaining checks cover the
 * host's lifetime: it survives a scene load, and after being destroyed it is built anew without
 * its old states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/GameStateMachineMgr.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::SceneObject;

// Shared by all states and tests in the process. The fixture's constructor empties it, and
// GoogleTest builds a new fixture for each test, so no entries carry over.
std::vector<std::string> gJournal;

// A start-up state that notes its hooks and may move on from inside its enter hook.
class NotingState : public GameState {
 public:
  explicit NotingState(std::string key, std::string next = {}) : GameState(std::move(key)), next_(std::move(next)) {}
  void OnEnter(GameStateMachineMgr* host, const std::any&) override {
    // Noted before the mode change below, so the journal shows this entry ahead of whatever the
    // nested change causes.
    gJournal.push_back("enter " + StateKey);
    // Asks for another state while the host is still busy entering this one. An empty next_ means
    // the state stays put.
    if (!next_.empty()) host->ChangeMode(next_);
  }
  void OnUpdate(GameStateMachineMgr*, float dt) override { gJournal.push_back("update " + std::to_string(dt)); }
  void OnLeave(GameStateMachineMgr*) override { gJournal.push_back("leave " + StateKey); }

 private:
  std::string next_;
};

class GameStateMachineMgrTest : public platform::SceneTest {
 protected:
  GameStateMachineMgrTest() { gJournal.clear(); }
};

TEST_F(GameStateMachineMgrTest, HostIsMadeFreshAndKeptAcrossLoads) {
  // An object that merely bears the host's name must not be adopted by instance().
  SceneObject* stale = SceneObject::Create("GameStateMachineMgr");
  // The reference turns false once its object is destroyed, which a raw pointer could not show.
  platform::Ref<SceneObject> staleRef = stale;
  GameStateMachineMgr* host = GameStateMachineMgr::instance();
  EXPECT_NE(&host->sceneObject(), stale);
  EXPECT_EQ(GameStateMachineMgr::instance(), host);
  ASSERT_NE(host->machine(), nullptr);
  EXPECT_EQ(host->machine()->Entity(), host);
  EXPECT_EQ(host->CurrentState(), nullptr);

  // Loading an empty scene removes the stale object, while the host has to outlive it. That is why
  // Find then returns the host's own object.
  platform::SceneManager::LoadSceneFromDocument(nlohmann::json{{"name", "Next"}, {"objects", nlohmann::json::array()}});
  Step();
  EXPECT_FALSE(staleRef);
  EXPECT_EQ(GameStateMachineMgr::instance(), host);
  EXPECT_EQ(SceneObject::Find("GameStateMachineMgr"), &host->sceneObject());
}

TEST_F(GameStateMachineMgrTest, NineStartUpStatesAndAModeChangeFromAnEnterHook) {
  GameStateMachineMgr* host = GameStateMachineMgr::instance();
  const std::vector<std::string> names = {
      GameStateDefine::Init,           GameStateDefine::Login,          GameStateDefine::Patch,
      GameStateDefine::InGame,         GameStateDefine::UpdateManifest, GameStateDefine::UpdateVersion,
      GameStateDefine::CreateDownload, GameStateDefine::Download,       GameStateDefine::DownloadOver};
  EXPECT_EQ(names, (std::vector<std::string>{"Init", "Login", "Patch", "InGame", "UpdateManifest", "UpdateVersion",
                                             "CreateDownload", "Download", "DownloadOver"}));
  for (const std::string& name : names)
    host->AddState(std::make_shared<NotingState>(name, name == "Init" ? "Patch" : ""));
  // Had this one replaced the first, entering Patch would have moved on to Login and the journal
  // below would be longer.
  host->AddState(std::make_shared<NotingState>("Patch", "Login"));  // the first one for a key stays

  host->ChangeMode(GameStateDefine::Init);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"enter Init", "leave Init", "enter Patch"}));
  EXPECT_EQ(host->CurrentState()->StateKey, "Patch");
  EXPECT_EQ(host->machine()->PrevState()->StateKey, "Init");

  gJournal.clear();
  // An unknown key is ignored before the current state is left, so no hook runs.
  host->ChangeMode("NoSuchState");
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(host->CurrentState()->StateKey, "Patch");

  host->ChangeMode(GameStateDefine::Patch);  // the current key: left and entered again
  EXPECT_EQ(gJournal, (std::vector<std::string>{"leave Patch", "enter Patch"}));
  // Re-entering counts as a full change, so the previous and the current state are now the same
  // object.
  EXPECT_EQ(host->machine()->PrevState(), host->CurrentState());

  gJournal.clear();
  Step(0.5f);
  EXPECT_EQ(gJournal, std::vector<std::string>{"update " + std::to_string(0.5f)});
  // Neither the duplicate key nor the unknown one logs anything.
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(GameStateMachineMgrTest, ADestroyedHostComesBackEmpty) {
  GameStateMachineMgr* host = GameStateMachineMgr::instance();
  host->AddState(std::make_shared<NotingState>("Init"));
  host->ChangeMode("Init");
  // The old pointer is not used after this. The test looks at the new host's contents instead of
  // comparing addresses, since freed memory may be handed out again.
  platform::Destroy(&host->sceneObject());
  Step();
  GameStateMachineMgr* fresh = GameStateMachineMgr::instance();
  EXPECT_EQ(fresh->CurrentState(), nullptr);
  EXPECT_EQ(fresh->machine()->GetState("Init"), nullptr);
}

}  // namespace
}  // namespace Vantor
