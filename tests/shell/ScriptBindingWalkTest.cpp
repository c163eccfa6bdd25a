// The scripts' registration table walked from a script, and the script functions the system calls, each
// called at its moment with what the moment hands over. The handlers live in scripts/BindingWalk.lua.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "LuaFixture.h"
#include "ShellFixture.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "foundation/TimeManager.h"
#include "online/UserDataManager.h"
#include "platform/core/Files.h"
#include "platform/framework/GlobalWindowManager.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/runtime/Application.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "scene_effects/SceneEffectsScripts.h"
#include "shell/LoginState.h"
#include "shell/LuaSubWindow.h"
#include "shell/LuaUtils.h"
#include "shell/LuaUtilsLevel.h"
#include "shell/LuaUtilsScene.h"
#include "shell/SceneBase.h"
#include "shell/SceneService.h"
#include "shell/WindowsUtils.h"
#include "ui/InputComponents.h"
#include "ui/RecycleScrollList.h"
#include "ui/TextEffects.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

// The tests load the walk script, switch on one of its handlers, trigger the matching moment from
// C++ and compare the text of recorded calls. The handlers write that text in call order, so order
// and arguments are checked together.
class ScriptBindingWalkTest : public LuaTest {
 protected:
  ScriptBindingWalkTest() { RegisterSceneEffectsScripts(); }
  // Puts back the static hooks and registrations the tests change. The level manager and the scene
  // service are locals of a test body and are already destroyed at this point, so their pointers
  // must not stay behind for the next test.
  ~ScriptBindingWalkTest() override {
    LuaUtils::Reset();
    WordText::SetWordSource(nullptr);
    WindowsUtils::Reset();
    SceneHost::Reset();
    PlayServices::Container().Unregister<ISceneService>();
    UserDataManager::OnItemUpdate = nullptr;
    UserDataManager::OnUnlimitItemUpdate = nullptr;
    LuaUtilsLevel::levelManager = nullptr;
    LuaUtilsScene::ResetScriptState();
  }

  /// Loads the walk and its handlers into the runtime as it is now.
  static void LoadWalk() {
    auto text = pf::ReadWholeFile(SourceDir() / "tests/shell/scripts/BindingWalk.lua");
    ASSERT_TRUE(text.has_value());
    Run(*text);
  }
  // Returns the recorded calls as one text. A script that fails or returns nothing gives "<no
  // calls>", which differs from the empty text of a run in which no handler was called.
  static std::string Calls() {
    auto result = Lua().DoString("return CallsText()", "calls");
    return result && !result.value.empty() ? result.value.at(0).To<std::string>().value_or("") : "<no calls>";
  }
};

TEST_F(ScriptBindingWalkTest, EveryListedClassAndMemberIsReachableFromAFreshRuntime) {
  LoadWalk();
  auto result = Lua().DoString("return Walk()", "walk");
  ASSERT_TRUE(result) << result.error;
  // The walk returns the names it could not reach, so an empty text means that everything on its
  // list was found.
  EXPECT_EQ("", result.value.at(0).To<std::string>().value_or("<none>"));
}

TEST_F(ScriptBindingWalkTest, TheWalkNoticesAMemberThatIsNotBound) {
  // The walk itself must fail on what is not there, or its empty answer proves nothing.
  auto text = pf::ReadWholeFile(SourceDir() / "tests/shell/scripts/BindingWalk.lua");
  ASSERT_TRUE(text.has_value());
  // Changes a copy of the script text, so the file itself stays as it is.
  std::string changed = *text;
  const std::string member = "\"SetParamsImm\"";  // the camera controller's is spelt setParamsImm
  // The old and the new name have the same length, 14 characters with their quotes, so
  // member.size() also fits the text being replaced. If the script no longer held the old name,
  // find would return npos and replace would throw std::out_of_range.
  changed.replace(changed.find("\"setParamsImm\""), member.size(), member);
  Run(changed);
  auto result = Lua().DoString("return Walk()", "walk");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ("CameraCtrl:SetParamsImm", result.value.at(0).To<std::string>().value_or(""));
}

TEST_F(ScriptBindingWalkTest, TheMainModuleRunsOnceAfterTheScriptsAreLoaded) {
  // The module counts its own runs, so a second run would show as 2 instead of passing unnoticed.
  ServeScripts({{"main", "mainRuns = (mainRuns or 0) + 1"}});
  LoginState login;
  login.InitLua();
  EXPECT_EQ(1, Lua().GetGlobal<int32_t>("mainRuns"));
}

TEST_F(ScriptBindingWalkTest, ThePerFrameCallbacksRunEveryFrameWithTheFrameTime) {
  // The time manager has to exist before the handlers register with it; the last line of the test
  // takes their callbacks out again, because the manager is shared.
  TimeManager::initMgr();
  LoadWalk();
  Run("Handlers.update()");
  Step(0.25f, 2);  // a time a float holds exactly, so the text shows it as written
  // Within each of the two frames update comes before lateUpdate, and only update is given the
  // frame time.
  EXPECT_EQ("update 0.25; lateUpdate; update 0.25; lateUpdate", Calls());
  TimeManager::Instance()->ClearLuaUpdateCallbacks();
}

TEST_F(ScriptBindingWalkTest, ATextComponentAsksTheScriptsForItsWord) {
  // Connects the text component to the scripts; the destructor of the fixture takes this source
  // out again.
  WordText::SetWordSource([](const std::string& id) { return LuaUtils::GetWordById(id); });
  LoadWalk();
  Run("Handlers.words()");
  auto* label = pf::SceneObject::CreateWithRect("Label")->AddComponent<pf::Text>();
  pf::SceneObject* holder = pf::SceneObject::Create("Words");
  // Switched off before the component is added, so the component does not wake while its word list
  // is still empty.
  holder->SetActive(false);
  auto* words = holder->AddComponent<WordText>();
  words->wordList.push_back({pf::Ref<pf::Text>(label), "17"});
  EXPECT_EQ("", Calls()) << "nothing asked before the component wakes";
  // Activating the holder wakes the component, which asks for the word at once, without a frame.
  holder->SetActive(true);
  EXPECT_EQ("word 17", Calls());
  // The handler answers the id "17" with "w17", and that answer ends up on the label.
  EXPECT_EQ("w17", label->text());
}

TEST_F(ScriptBindingWalkTest, ADebugCommandReachesTheScriptsWithItsIdAndParameter) {
  LoadWalk();
  Run("Handlers.debugCommand()");
  // The id travels as a number and the parameter as text, and the handler receives them in this
  // order.
  LuaUtils::RunDebugCommand(7, "skip");
  EXPECT_EQ("debug 7 skip", Calls());
}

TEST_F(ScriptBindingWalkTest, ItemChangesReachTheScriptsTableFields) {
  LoadWalk();
  Run("Handlers.items()");
  // Starts from an empty bag, so the counts below depend on this test alone.
  UserDataManager::SetBagItems({});
  UserDataManager::AddBagItem(5, 2);
  UserDataManager::AddBagItem(5, 3);
  // The scripts are told the new total, not the amount added: 2 first, then 2 + 3 = 5.
  EXPECT_EQ("item 5 2; item 5 5", Calls());
}

TEST_F(ScriptBindingWalkTest, AWindowShownByShowWindowTellsItsDismissalByName) {
  WindowsUtils::Reset();
  pf::SceneObject::Create("Canvas - MasterCanvas")->AddComponent<pf::GlobalWindowManager>();
  std::unique_ptr<pf::Template> shop = pf::Template::FromJson({{"name", "Shop"}}, "Shop");
  // Answers inside the call and gives the same template for any name. It refers to the local shop,
  // so it must not be used once the test body has ended.
  WindowsUtils::viewLocator().SetTemplateLoader(
      [&](const std::string&, std::function<void(const pf::Template*)> done) { done(shop.get()); });
  WindowsUtils::initMainContainer();
  LoadWalk();
  Run("Handlers.dismissal()");
  // The window is shown over the next frames, which is why the test steps before it looks at the
  // calls.
  WindowsUtils::ShowWindow(
      "Shop", {}, false, [](pf::ScriptWindow*) {}, 300, 0);
  Step(1.0f / 60.0f, 3);
  EXPECT_EQ("", Calls()) << "shown, not dismissed";
  WindowsUtils::CloseViewByName("Shop");
  Step(1.0f / 60.0f, 3);
  // The window is closed by the name it was asked for, but the scripts are told the name of the
  // instance, "Shop(Clone)".
  EXPECT_EQ("dismissed Shop(Clone)", Calls());
}

TEST_F(ScriptBindingWalkTest, TheLevelDataFunctionIsCalledOnceTheTableIsFilled) {
  LevelManagerDef def;
  // Finds no asset for any name, so the level can come only from the file written below.
  def.loadAsset = [](const std::string&) { return std::optional<std::vector<uint8_t>>(); };
  // The cast gives the lambda a pointer return type; a bare nullptr would make it return
  // std::nullptr_t.
  def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
  LevelManager manager(def);
  LuaUtilsLevel::levelManager = &manager;
  // A very small level: a 1 x 1 board with one item, one empty cell object and 9 moves.
  const auto bytes =
      LevelEditorWriter::BuildLevelDocument({{"size", {1, 1}},
                                             {"items", {1}},
                                             {"cellData", nlohmann::json::array({nlohmann::json::object()})},
                                             {"MoveNum", 9}});
  ASSERT_TRUE(bytes.has_value());
  // Written as "walk.bytes" in the Level folder, while the script asks for "walk" without the
  // ending.
  ASSERT_TRUE(pf::WriteFileAtomically(
      std::filesystem::path(pf::Application::persistentDataPath()) / "Level" / "walk.bytes", *bytes));
  Run(R"(
    filled = {}
    LuaUtils.getLevelData("walk", function(d) filled[#filled + 1] = type(d) end, {})
  )");
  auto filled = Lua().GetGlobal<pf::ScriptTable>("filled");
  // No frame has passed since the request, so the callback ran inside getLevelData, and exactly
  // once.
  ASSERT_EQ(1, filled.Length());
  EXPECT_EQ("table", filled.Get<std::string>(1));
}

TEST_F(ScriptBindingWalkTest, ASubWindowGivenByFileNameCallsItsClassFieldsAtEachStep) {
  auto system = pf::ReadWholeFile(SourceDir() / "content/scripts/framework/System.lua");
  ASSERT_TRUE(system.has_value());
  // Serves two modules: the real framework file, which defines extends, and a small panel whose
  // functions each add one word to steps.
  ServeScripts({{"framework.System", *system}, {"ui.walkpanel", R"(
                  local Panel = {}
                  function Panel.onCreate(window) steps[#steps + 1] = "create" end
                  function Panel.onShow(window) steps[#steps + 1] = "show" end
                  function Panel.onHide(window) steps[#steps + 1] = "hide" end
                  function Panel.onDismiss(window) steps[#steps + 1] = "dismiss" end
                  return Panel
                )"}});
  LuaScriptManager& scripts = LuaScriptManager::GetInstance();
  scripts.LoadLuaAsset();
  // Lets the runtime find the served modules by name when the sub-window asks for its file.
  Lua().AddLoader([&scripts](std::string& path) { return scripts.LuaLoader(path); });
  // The table has to exist before Create, because the panel's functions append to it from the
  // first call on.
  Run("steps = {}");
  pf::SceneObject* panel = pf::SceneObject::CreateWithRect("Panel");
  auto* window = panel->AddComponent<LuaSubWindow>();
  window->script.fileName = "ui.walkpanel";
  window->Create(pf::ScriptValue());
  window->Hide();
  window->OnDismiss();
  Run("stepsText = table.concat(steps, ' ')");
  // Four words from three calls: Create alone runs both onCreate and onShow.
  EXPECT_EQ("create show hide dismiss", Lua().GetGlobal<std::string>("stepsText"));
  // The file name went through "framework.System" and its global extends.
  auto extendsType = Lua().DoString("return type(extends)", "extends");
  ASSERT_TRUE(extendsType);
  EXPECT_EQ("function", extendsType.value.at(0).To<std::string>().value_or(""));
}

TEST_F(ScriptBindingWalkTest, APointerHandlerGetsTheObjectAndACopyOfTheEventData) {
  pf::SceneObject* button = pf::SceneObject::CreateWithRect("Button");
  LoadWalk();
  Lua().SetGlobal("button", button);
  Run("Handlers.pointer(button)");
  pf::PointerEventData data;
  data.position = {3.0f, 4.5f};
  // Calls the listener directly, with no input system involved. It has to be the same listener
  // that the handler attached itself to, or nothing would be recorded.
  EventTriggerListener::Get(button)->OnPointerDown(data);
  // The whole coordinate prints as 3.0 because the script receives floats, and Lua writes a float
  // with its decimal point.
  EXPECT_EQ("down Button 3.0 4.5", Calls());
}

TEST_F(ScriptBindingWalkTest, TheObjectExtensionMakesACellsTableTheFirstTimeTheListDrawsIt) {
  auto* list = pf::SceneObject::CreateWithRect("List")->AddComponent<RecycleScrollList>();
  pf::SceneObject* cell = pf::SceneObject::CreateWithRect("Cell7");
  auto* rect = dynamic_cast<pf::RectTransform*>(&cell->transform());
  ASSERT_NE(nullptr, rect);
  LoadWalk();
  Lua().SetGlobal("list", list);
  Run("Handlers.extension(list)");
  EXPECT_EQ("", Calls()) << "nothing made before the list draws";
  // Calls the list's own callback by hand, with 3 as the index to draw, so no scrolling or layout
  // is needed.
  list->onRefreshCellView(rect, 3, 0);
  list->onRefreshCellView(rect, 4, 0);  // the same cell again: its table is reused
  // There is one "extend" for two draws: the table made at index 3 is found again by its cell at
  // index 4.
  EXPECT_EQ("extend Cell7; draw Cell7 3; draw Cell7 4", Calls());
}

TEST_F(ScriptBindingWalkTest, SceneEventsReachTheScriptsWithPhaseAndSceneType) {
  SceneService service;
  // Registers the address of a local, so the container does not own this service; the fixture's
  // destructor takes the registration out.
  PlayServices::Container().Register<ISceneService>(&service);
  LoadWalk();
  Run("Handlers.sceneEvent()");
  // A scene type without an engine scene: the change enters at once, with its error logged.
  service.LoadScene(9, 0);
  Step(1.0f / 60.0f, 20);
  // Phase 1 is the enter event, and 9 is the type. No leave event comes before it, as this is the
  // service's first change.
  EXPECT_EQ("scene 1 9", Calls());
}

}  // namespace
}  // namespace Vantor::test
