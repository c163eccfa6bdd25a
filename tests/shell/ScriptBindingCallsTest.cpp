// The binding's own choices, called from scripts: one script name for a proxy operation's two forms, a
// script listener joining a piece bus's shape, whole or fractional draws, the refused capture paths, and a
// kept service outliving its registration.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LuaFixture.h"
#include "board/Gemstone.h"
#include "board/GemstoneEvent.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Listener.h"
#include "platform/runtime/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemResult.h"
#include "shell/GemServices.h"
#include "support/NullUserDataService.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

// Each test hands C++ objects to the Lua runtime as globals, runs a script on them and reads the
// results back from globals. Globals set by one Run stay visible to the next one in the same test.
class ScriptBindingCallsTest : public LuaTest {};

TEST_F(ScriptBindingCallsTest, TheProxyTakesThreeNumbersOrOneVector) {
  pf::SceneObject* node = pf::SceneObject::Create("Node");
  Lua().SetGlobal("node", &node->transform());
  Run("EngineProxy.SetTransformLocalPosition(node, 1, 2, 3)");
  EXPECT_EQ(pf::Vector3(1, 2, 3), node->transform().localPosition());
  // Uses other numbers than the call before, so a vector form that did nothing would leave (1, 2,
  // 3) and be noticed.
  Run("EngineProxy.SetTransformLocalPosition(node, Vector3(4, 5, 6))");
  EXPECT_EQ(pf::Vector3(4, 5, 6), node->transform().localPosition());
  Run("EngineProxy.SetTransformLocalScale(node, 2, 2, 2)");
  // A point one unit along x in the node's space: scaled by 2 and moved by (4, 5, 6).
  Run("p = EngineProxy.TransformPoint(node, 1, 0, 0); q = EngineProxy.TransformPoint(node, Vector3(1, 0, 0))");
  // The node has scale 2 and position (4, 5, 6), so (1, 0, 0) becomes (2 + 4, 0 + 5, 0 + 6). Both
  // forms have to give this same point.
  EXPECT_EQ(pf::Vector3(6, 5, 6), Lua().GetGlobal<pf::Vector3>("p"));
  EXPECT_EQ(pf::Vector3(6, 5, 6), Lua().GetGlobal<pf::Vector3>("q"));
}

TEST_F(ScriptBindingCallsTest, AScriptListenerJoinsTheShapeOfItsEventName) {
  auto* piece = pf::SceneObject::Create("Piece")->AddComponent<Gemstone>();
  GemstoneEvent& bus = piece->Event();
  int32_t heardInCode = 0;
  // This listener comes first and fixes the shape of "TestLife" as one int32_t, which lets the
  // script join below without naming a shape.
  bus.AddEventListener<int32_t>(
      "TestLife", pf::Listener<void(int32_t)>(pf::ListenerKey("code"), [&](int32_t life) { heardInCode = life; }));
  Lua().SetGlobal("piece", piece);
  // Covers three ways to join: "TestLife" already has a shape, "Ping" is new and states "none",
  // and "Pong" is new and states nothing. Only the last is refused, and it gets the key 0.
  Run(R"(
    heard = {}
    bus = piece.Event
    lifeKey = bus:AddEventListener("TestLife", function(life) heard[#heard + 1] = "life " .. life end)
    pingKey = bus:AddEventListener("Ping", function() heard[#heard + 1] = "ping" end, "none")
    unsaidKey = bus:AddEventListener("Pong", function() heard[#heard + 1] = "pong" end)
  )");
  // A new name without its shape is refused, so the piece's own listener of that name still joins.
  int32_t pongInCode = 0;
  bus.AddEventListener<int32_t>(
      "Pong", pf::Listener<void(int32_t)>(pf::ListenerKey("pong"), [&](int32_t v) { pongInCode = v; }));
  // The refused script listener must not have fixed a shape for "Pong"; if it had, this call with
  // a number would not reach the listener just added.
  bus.Invoke("Pong", 4);
  EXPECT_EQ(4, pongInCode);
  EXPECT_EQ(0, Lua().GetGlobal<int64_t>("unsaidKey"));
  EXPECT_TRUE(Logged(pf::LogType::Error, "\"Pong\" has no listener yet"));

  bus.Invoke("TestLife", 3);
  Run(R"(bus:Invoke("Ping"))");
  bus.Invoke("Ping", 7);  // another shape than the name's: dropped
  // The key removes the script's listener alone, so the next Invoke with 2 changes heardInCode but
  // adds nothing to the script's list.
  Run(R"(bus:RemoveEventListener("TestLife", lifeKey))");
  bus.Invoke("TestLife", 2);
  Run("heardText = table.concat(heard, ', ')");
  EXPECT_EQ("life 3, ping", Lua().GetGlobal<std::string>("heardText"));
  EXPECT_EQ(2, heardInCode) << "the code's own listener stays";
  EXPECT_NE(0, Lua().GetGlobal<int64_t>("pingKey"));
}

TEST_F(ScriptBindingCallsTest, AKeptBusOrDataModelOfAGonePieceIsAScriptErrorNotACrash) {
  auto* piece = pf::SceneObject::Create("Piece")->AddComponent<Gemstone>();
  Lua().SetGlobal("piece", piece);
  // Reading life once while the piece lives shows that the handle worked before, so the later
  // failure comes from the destroyed piece.
  Run("bus = piece.Event; model = piece.DataModel; lifeBefore = model.life");
  pf::Destroy(&piece->sceneObject());
  // A frame passes after Destroy, so the piece is really gone when the script uses the handles it
  // kept.
  Step();
  // pcall turns each script error into a false and a message, which lets both handles be checked
  // in one run.
  Run(R"(
    busOk, busError = pcall(function() bus:Invoke("Ping") end)
    modelOk, modelError = pcall(function() return model.life end)
  )");
  EXPECT_FALSE(Lua().GetGlobal<bool>("busOk"));
  EXPECT_NE(std::string::npos, Lua().GetGlobal<std::string>("busError").find("the piece of this handle is gone"));
  EXPECT_FALSE(Lua().GetGlobal<bool>("modelOk"));
  EXPECT_NE(std::string::npos, Lua().GetGlobal<std::string>("modelError").find("the piece of this handle is gone"));
}

TEST_F(ScriptBindingCallsTest, WholeBoundsDrawWholeNumbersAndOthersNumbers) {
  // A fixed seed makes the fifty draws the same in every run.
  RandomUtils::InitLevelRandom(5);
  // Whole bounds leave the upper one out, so (1, 4) gives 1, 2 or 3, while fractional bounds may
  // also give 1.5 itself. math.type tells Lua's integers from its floats, which a plain comparison
  // would not. Equal bounds, (2, 2), return that bound.
  Run(R"(
    wholeOk, fractionOk = true, true
    for _ = 1, 50 do
      local w = RandomUtils.LevelRange(1, 4)
      if math.type(w) ~= "integer" or w < 1 or w >= 4 then wholeOk = false end
      local f = RandomUtils.LevelRange(0.5, 1.5)
      if math.type(f) ~= "float" or f < 0.5 or f > 1.5 then fractionOk = false end
    end
    same = RandomUtils.LevelRange(2, 2)
  )");
  EXPECT_TRUE(Lua().GetGlobal<bool>("wholeOk"));
  EXPECT_TRUE(Lua().GetGlobal<bool>("fractionOk"));
  EXPECT_EQ(2, Lua().GetGlobal<int32_t>("same"));
}

TEST_F(ScriptBindingCallsTest, AScriptFindsTheBoardServiceByItsClassAndHearsTheTargetsAsATable) {
  auto services = std::make_shared<GemServices>();
  // Registered under the interface, which is also the name the script resolves.
  PlayServices::Container().Register<IGemServices>(services);
  Run(R"(
    local board = Services:Resolve(IGemServices)
    board:AddTargetDataMonitor(function(targets, state, reset)
      told = string.format("%d %d %d %s", targets[2], targets[5], state, tostring(reset))
    end)
  )");
  // The ids 2 and 5 become the keys of the script's table, not the positions 1 and 2, so the
  // monitor reads targets[2] and targets[5].
  LevelTargetRecord targets;
  targets.Set(2, 15);
  targets.Set(5, 7);
  services->RefreshTargetData(targets, true);  // no level runs: state 0
  // No frame is run before this check: the monitor is called inside RefreshTargetData.
  EXPECT_EQ("15 7 0 true", Lua().GetGlobal<std::string>("told"));
}

TEST_F(ScriptBindingCallsTest, ACoinRewardMonitorGetsItsOwnCopyOfTheResult) {
  auto services = std::make_shared<GemServices>();
  PlayServices::Container().Register<IGemServices>(services);
  Run(R"(
    Services:Resolve(IGemServices):AddReceiveCoinRewardMonitor(function(result) kept = result end)
  )");
  {
    GemResult result;
    result.Level = 7;
    result.MoveNum = 20;
    services->ReceiveCoinReward(result);
  }  // the record told is gone; the script's copy stays
  // Writes to the kept value as well as reading it, 20 + 1 = 21, so the script has to own a full
  // copy and not a view of the record.
  Run("kept.MoveNum = kept.MoveNum + 1; told = kept.Level .. ' ' .. kept.MoveNum");
  EXPECT_EQ("7 21", Lua().GetGlobal<std::string>("told"));
}

// A window script keeps the player's data; a return to the login drops it (the container held the last share).
TEST_F(ScriptBindingCallsTest, ThePlayerDataKeptPastAReturnToTheLoginIsAScriptErrorNotACrash) {
  // Takes the empty answers of the base for everything except the level, the one value this test
  // reads.
  struct Player : testing::NullUserDataService {
    int32_t level = 0;
    int32_t GetLevel() override { return level; }
  };
  auto player = std::make_shared<Player>();
  player->level = 12;
  PlayServices::Container().Register<IUserDataService>(player);
  // Gives up the test's own share, so the container's is the last one and the return to the login
  // really ends the object's life.
  player.reset();
  // The script keeps the handle in a global across BackToLogin and calls it again through
  // ShowLevel, as a window that stays open would.
  Run(R"(
    player = Services:Resolve(IUserDataService)
    before = player:GetLevel()
    function ShowLevel() shown = player:GetLevel() end
    LuaUtils.BackToLogin()
    afterOk, afterError = pcall(ShowLevel)
  )");
  EXPECT_EQ(12, Lua().GetGlobal<int32_t>("before"));
  EXPECT_FALSE(Lua().GetGlobal<bool>("afterOk"));
  EXPECT_EQ("[string \"test\"]:4: the service IUserDataService of this handle is no longer registered",
            Lua().GetGlobal<std::string>("afterError"));

  // The next frame's call from the game: logged, the game goes on.
  auto show = Lua().GetGlobal<pf::ScriptFunction>("ShowLevel");
  // A script function called from C++ reports the error through its result and the log, and no
  // exception leaves the call.
  EXPECT_FALSE(show.Call());
  EXPECT_TRUE(Logged(pf::LogType::Error, "the service IUserDataService of this handle is no longer registered"));

  // Logged in again: the kept value reaches the new player's data.
  auto next = std::make_shared<Player>();
  next->level = 3;
  PlayServices::Container().Register<IUserDataService>(next);
  // The script does not resolve the service again, so the kept handle must look up whatever is
  // registered at the time of the call.
  Run("ShowLevel()");
  EXPECT_EQ(3, Lua().GetGlobal<int32_t>("shown"));
}

TEST_F(ScriptBindingCallsTest, AKeptEventOfAGoneTriggerListenerIsAScriptErrorNotACrash) {
  pf::SceneObject* button = pf::SceneObject::Create("Button");
  Lua().SetGlobal("button", button);
  // Adds a listener and fires it once, so the event is known to work before its object goes. The
  // last line checks that two handles to the same event compare as equal.
  Run(R"(
    click = EventTriggerListener.Get(button).onClick
    heard = 0
    key = click:AddListener(function(go) heard = heard + 1; return true end)
    click:Invoke(button)
    same = click == EventTriggerListener.Get(button).onClick
  )");
  EXPECT_EQ(1, Lua().GetGlobal<int32_t>("heard"));
  EXPECT_TRUE(Lua().GetGlobal<bool>("same"));
  pf::Destroy(button);
  Step();
  Run(R"(
    addOk, addError = pcall(function() click:AddListener(function() return true end) end)
    removeOk = pcall(function() click:RemoveListener(key) end)
  )");
  EXPECT_FALSE(Lua().GetGlobal<bool>("addOk"));
  EXPECT_EQ("[string \"test\"]:2: the listener of this event is gone", Lua().GetGlobal<std::string>("addError"));
  EXPECT_FALSE(Lua().GetGlobal<bool>("removeOk"));
}

TEST_F(ScriptBindingCallsTest, ACapturePathOutsideTheDataFolderIsRefusedAndNothingWritten) {
  // The paths leave the folder by a parent step, by an absolute path, and by a detour:
  // "a/../../shot.png" goes down one and up two. The empty path names no file, and the last one
  // uses a backslash.
  for (const char* path : {"../shot.png", "/tmp/shot.png", "a/../../shot.png", "", "a\\b.png"}) {
    SCOPED_TRACE(path);
    // Cleared for each path, so an error left by the one before cannot pass for this one's.
    log_.Clear();
    Lua().SetGlobal("path", std::string(path));
    // The flag is set back to false each time, so a true afterwards comes from this call's
    // callback.
    Run("done = false; ScreenCaptureUtils.ScreenCapture(path, function() done = true end)");
    EXPECT_TRUE(Logged(pf::LogType::Error, "screen capture refused"));
    EXPECT_TRUE(Lua().GetGlobal<bool>("done")) << "the caller still hears the end";
  }
  // Both "../shot.png" and "a/../../shot.png" would end up here, one level above the data folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(pf::Application::dataPath()).parent_path() / "shot.png"));
}

}  // namespace
}  // namespace Vantor::test
