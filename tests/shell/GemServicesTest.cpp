// The board's service to the scripts: monitor slots, the chained game over, the monitors a level's end
// drops, the registered functions and the target panel objects.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "play/GemResult.h"
#include "shell/GemServices.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

using platform::Vector3;

/// One monitor: how a script registers it (counting into `hits`), how the level calls it, and whether it
/// outlives ClearMonitor.
struct Slot {
  // Shown in the failure trace, and also compared in the test: the slot called "moves" takes its
  // own branch after ClearMonitor, so renaming it changes what is checked.
  const char* name;
  // The registered callback keeps a reference to the counter, so the counter has to live for as
  // long as the slot may be called.
  std::function<void(GemServices&, int&)> add;
  std::function<void(GemServices&)> call;
  bool keptByClear;
};

// The arguments in the calls are arbitrary, except the count given to DoCollectAni: it must be
// above zero, because that method drops counts of 0 and below and the slot would never be heard.
const std::vector<Slot>& Slots() {
  // Static, so the coin reward lambda can use it without a capture and the reference it passes on
  // stays valid for as long as the table.
  static const GemResult result;
  static const std::vector<Slot> slots = {
      {"moves", [](GemServices& s, int& n) { s.AddMoveNumMonitor([&n](int32_t) { ++n; }); },
       [](GemServices& s) { s.MoveNumFun(3); }, false},
      {"targets",
       [](GemServices& s, int& n) { s.AddTargetDataMonitor([&n](const LevelTargetRecord&, int32_t, bool) { ++n; }); },
       [](GemServices& s) { s.RefreshTargetData({}, true); }, false},
      {"fly", [](GemServices& s, int& n) { s.AddFlyMonitor([&n](int32_t, int32_t, Vector3, Vector3, float) { ++n; }); },
       [](GemServices& s) { s.DoFly(1, 2, {}, {}, 0.0f); }, true},
      {"collect", [](GemServices& s, int& n) { s.AddCollectGem([&n](int32_t, Vector3, int32_t) { ++n; }); },
       [](GemServices& s) { s.DoCollectAni(1, {}, 1); }, true},
      {"coin reward", [](GemServices& s, int& n) { s.AddReceiveCoinRewardMonitor([&n](const GemResult&) { ++n; }); },
       [](GemServices& s) { s.ReceiveCoinReward(result); }, true},
      {"target effect", [](GemServices& s, int& n) { s.AddPlayTargetEffect([&n](int32_t) { ++n; }); },
       [](GemServices& s) { s.PlayTargetEffect(1); }, false},
      {"count", [](GemServices& s, int& n) { s.AddCountGemStone([&n](const std::map<int32_t, int32_t>&) { ++n; }); },
       [](GemServices& s) {
         s.CountGemStone({{1, 2}});
       },
       false},
      {"level", [](GemServices& s, int& n) { s.AddLevelNumMonitor([&n](int32_t) { ++n; }); },
       [](GemServices& s) { s.SetLevelNum(4); }, true},
      {"state", [](GemServices& s, int& n) { s.AddGameStateMonitor([&n](int32_t) { ++n; }); },
       [](GemServices& s) { s.GameState(1); }, true},
      {"skill", [](GemServices& s, int& n) { s.AddUseSkillMonitor([&n](int32_t, bool) { ++n; }); },
       [](GemServices& s) { s.UseSkill(1, true); }, false},
      {"butler",
       [](GemServices& s, int& n) {
         s.AddUseButlersGitMonitor([&n](const std::vector<Vector3>&, const std::vector<int32_t>&) { ++n; });
       },
       [](GemServices& s) { s.UseButlersGit({}, {}); }, false},
      {"auto run", [](GemServices& s, int& n) { s.AddAutoRunMonitor([&n](int32_t, const std::string&) { ++n; }); },
       [](GemServices& s) { s.AutoRunState(1, "run"); }, false},
      {"king target", [](GemServices& s, int& n) { s.AddGameKingTargetNum([&n](int32_t, int32_t) { ++n; }); },
       [](GemServices& s) { s.GameKingTargetChange(1, 5); }, false},
      {"king fly",
       [](GemServices& s, int& n) { s.AddGameKingDoFly([&n](int32_t, int32_t, Vector3, Vector3, float) { ++n; }); },
       [](GemServices& s) { s.GameKingDoFly(1, 2, {}, {}, 0.0f); }, true},
      {"king time", [](GemServices& s, int& n) { s.AddGameKingTimeInitFinish([&n](float) { ++n; }); },
       [](GemServices& s) { s.SetGameKingTime(30.0f); }, false},
  };
  return slots;
}

TEST(GemServicesTest, EachMonitorHeldByItsLastRegistrationAndClearMonitorDropsOneLevelsInterface) {
  for (const Slot& slot : Slots()) {
    SCOPED_TRACE(slot.name);
    // A fresh service for each slot, so that no registration or clear of one slot reaches the
    // next.
    GemServices services;
    int first = 0, second = 0;
    slot.add(services, first);
    // The second registration replaces the first instead of joining it: after one call the
    // counters stand at 0 and 1.
    slot.add(services, second);
    slot.call(services);
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);

    services.ClearMonitor();
    if (slot.keptByClear) {
      // A kept slot still reaches the second callback, which takes its counter from 1 to 2.
      slot.call(services);
      EXPECT_EQ(2, second);
    } else if (std::string(slot.name) != "moves") {
      slot.call(services);  // reaches nobody and does nothing
      EXPECT_EQ(1, second);
    } else {
      // This slot is a callable member that is invoked directly, with no method in between to
      // check it. After the clear it is therefore tested for being empty and not called.
      EXPECT_FALSE(services.MoveNumFun);  // the level calls the moves callback only when set
    }
  }
}

// Game over is the exception to the rule that the last registration wins: its callbacks add up and
// run in the order in which they were registered.
TEST(GemServicesTest, GameOverMonitorsChainUntilClearMonitorWhileTheFlightsStillArrive) {
  GemServices services;
  std::vector<std::string> heard;
  services.AddGameOverMonitor([&](int32_t state) { heard.push_back("a" + std::to_string(state)); });
  services.AddGameOverMonitor([&](int32_t state) { heard.push_back("b" + std::to_string(state)); });
  int flights = 0;
  services.AddFlyMonitor([&](int32_t, int32_t, Vector3, Vector3, float) { ++flights; });

  // The callbacks take a plain number, so the enum value made from 2 arrives as 2 and gives "a2"
  // followed by "b2".
  services.GameOver(static_cast<Const::OverState>(2));
  EXPECT_EQ((std::vector<std::string>{"a2", "b2"}), heard);

  // The clear drops the whole game over chain at once but keeps the fly monitor, so pieces still
  // in flight when the level ends can arrive.
  services.ClearMonitor();
  services.GameOver(static_cast<Const::OverState>(2));
  // A second argument of 0 does not hold the flight back, unlike the count of DoCollectAni.
  services.DoFly(1, 0, {}, {}, 0.0f);
  EXPECT_EQ(2u, heard.size());
  EXPECT_EQ(1, flights);
}

TEST(GemServicesTest, ACollectAnimationWithoutPiecesCallsNothing) {
  GemServices services;
  std::vector<int32_t> counts;
  services.AddCollectGem([&](int32_t, Vector3, int32_t count) { counts.push_back(count); });
  // Of 0, -1 and 2 only the 2 reaches the callback.
  for (int32_t count : {0, -1, 2}) services.DoCollectAni(1, {}, count);
  EXPECT_EQ((std::vector<int32_t>{2}), counts);
}

TEST(GemServicesTest, TheRegisteredFunctionsAnswerAndAMissingOneGivesFalseOrNothing) {
  GemServices services;
  // With nothing registered the getters fall back to false, an empty path and zero, so they may be
  // asked before the scripts have set their functions.
  EXPECT_FALSE(services.GetPlaneActivityStatues());
  EXPECT_FALSE(services.GetBookActivityStatus());
  EXPECT_EQ("", services.GetGemstoneFilePath(7));
  EXPECT_EQ(0.0f, services.GetGameKingTime());  // no level

  struct Case {
    int32_t activity;
    bool plane;
    bool book;
  };
  // One registered number answers both questions: 8 means the plane, 4 means the book, and 0 and 3
  // mean neither.
  for (const Case& c : {Case{8, true, false}, Case{4, false, true}, Case{0, false, false}, Case{3, false, false}}) {
    // Registering again replaces the function of the previous case. The lambda reads the case by
    // reference, so the questions have to be asked within the same pass.
    services.RegisterGetPlaneActivityFunc([&] { return c.activity; });
    EXPECT_EQ(c.plane, services.GetPlaneActivityStatues()) << c.activity;
    EXPECT_EQ(c.book, services.GetBookActivityStatus()) << c.activity;
  }
  services.RegisterGetGemFilePathFunc([](int32_t id) { return "Gem/" + std::to_string(id); });
  EXPECT_EQ("Gem/7", services.GetGemstoneFilePath(7));
}

TEST(GemServicesTest, FinishingTheAutomaticRunsShowsTheMainWindowAndClosesTheLevelWindows) {
  GemServices services;
  services.FinishLevel();  // no window stack: nothing happens
  std::vector<std::string> calls;
  // The service knows no windows itself; it reaches them through these two callbacks, and
  // FinishLevel has to cope with both being unset.
  services.showMainWindow = [&] { calls.push_back("main"); };
  services.closeWindow = [&](const std::string& name) { calls.push_back(name); };
  services.FinishLevel();
  // The order is part of the check: the main window is shown first, then the three level windows
  // are closed.
  EXPECT_EQ((std::vector<std::string>{"main", "GameHUD", "GameKingHUD", "GameAutoRunWindow"}), calls);
}

// The targets are scene objects, so these tests need the scene that the plain GemServices tests do
// without.
class GemServicesTargetTest : public platform::SceneTest {};

TEST_F(GemServicesTargetTest, ATargetsPanelObjectGivesItsPositionAndAnUnsetOrGoneOneTheZeroVector) {
  GemServices services;
  // The zero vector stands for "no object", so a panel object placed exactly at the origin looks
  // the same as an unset one.
  EXPECT_EQ(Vector3(0, 0, 0), services.GetGameTarget(5));

  auto* first = platform::SceneObject::Create("first");
  first->transform().set_position({1, 2, 0});
  auto* second = platform::SceneObject::Create("second");
  second->transform().set_position({-3, 4, 0});
  services.SetGameTarget(5, first);
  services.SetGameTarget(6, second);
  EXPECT_EQ(Vector3(1, 2, 0), services.GetGameTarget(5));
  services.SetGameTarget(5, second);  // replaced
  EXPECT_EQ(Vector3(-3, 4, 0), services.GetGameTarget(5));

  // Id 6 was set and never cleared, but its object is now gone; the lookup has to notice that and
  // answer zero.
  platform::DestroyImmediate(second);
  EXPECT_EQ(Vector3(0, 0, 0), services.GetGameTarget(6));
  // The first object is still alive, so a zero for id 7 afterwards can come only from
  // ClearGameTarget.
  services.SetGameTarget(7, first);
  services.ClearGameTarget();
  EXPECT_EQ(Vector3(0, 0, 0), services.GetGameTarget(7));
}

}  // namespace
}  // namespace Vantor::test
