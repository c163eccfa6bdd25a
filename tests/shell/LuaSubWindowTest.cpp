/*
 * Drives a LuaSubWindow through its life with a panel script served from memory. Create runs the
 * chunk, binds the listed variables into the panel's table and calls onCreate and onShow; hiding
 * and dismissing call the other two. The script appends each callback to the global table calls,
 * which the tests read back to check the order, and sprite releases are recorded the same way on
 * the C++ side. Further tests give Create chunks with a wrong result and a file name that contains
 * Lua code, and expect a ScriptError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaFixture.h"
#include "ShellFixture.h"
#include "platform/core/Files.h"
#include "platform/framework/OwnedSpriteCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptTraits.h"
#include "shell/LuaSubWindow.h"
#include "shell/LuaVariables.h"

namespace Vantor::test {
namespace {

using platform::SceneObject;

class LuaSubWindowTest : public LuaTest {
 protected:
  // The order counts here: the modules are served before LoadLuaAsset reads them, the loader is in
  // place before a chunk calls require, and the calls table exists before a panel callback writes
  // to it.
  LuaSubWindowTest() {
    auto system = platform::ReadWholeFile(SourceDir() / "content/scripts/framework/System.lua");
    EXPECT_TRUE(system.has_value());
    ServeScripts({{"framework.System", system.value_or("")},
                  {"ui.panel", R"(
                    local Panel = {}
                    function Panel.onCreate(window, bundle)
                      calls[#calls + 1] = "create " .. window.Name .. " " .. bundle.level
                    end
                    function Panel.onShow(window) calls[#calls + 1] = "show" end
                    function Panel.onHide(window) calls[#calls + 1] = "hide" end
                    function Panel.onDismiss(window) calls[#calls + 1] = "dismiss" end
                    return Panel
                  )"}});
    LuaScriptManager& scripts = LuaScriptManager::GetInstance();
    scripts.LoadLuaAsset();
    Lua().AddLoader([&scripts](std::string& path) { return scripts.LuaLoader(path); });
    Run("calls = {}");
    texture_ = platform::Texture::Create("atlas", 16, 16);
    sprite_ = platform::Sprite::Create(texture_, platform::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100.0f, "icon");
    // One path has a sprite and any other gives null. The cache gets a raw pointer while sprite_
    // stays the owner, so the releaser just notes the path and frees nothing.
    cache_.SetLoaders([this](const std::string& path) { return path == "ui/icon.png" ? sprite_.get() : nullptr; });
    cache_.SetReleaser([this](const std::string& path, platform::Sprite*) { released_.push_back(path); });
    LuaSubWindow::spriteCache = &cache_;
  }
  // The static pointer refers to a member of this fixture. This body runs before the members are
  // destroyed, so the pointer never outlives cache_.
  ~LuaSubWindowTest() override { LuaSubWindow::spriteCache = nullptr; }

  // Lua sequences count from 1, so the loop includes Length() itself.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    auto calls = Lua().GetGlobal<platform::ScriptTable>("calls");
    for (int64_t i = 1; i <= calls.Length(); ++i) out.push_back(calls.Get<std::string>(i));
    return out;
  }
  // Runs a small chunk to get a real script table: Bundle(12) gives { level = 12 }, which onCreate
  // reads as bundle.level.
  static platform::ScriptValue Bundle(int level) {
    auto result = Lua().DoString("return { level = " + std::to_string(level) + " }", "bundle");
    return result.value.at(0);
  }

  std::shared_ptr<platform::Texture> texture_;
  std::unique_ptr<platform::Sprite> sprite_;
  platform::OwnedSpriteCache cache_;
  std::vector<std::string> released_;
};

// One panel goes through all the steps, so each block builds on the state and the call list left
// by the one before.
TEST_F(LuaSubWindowTest, APanelLivesThroughCreateHideAndDismissWithItsVariablesBound) {
  SceneObject* panel = SceneObject::CreateWithRect("Shop");
  SceneObject* icon = SceneObject::CreateWithRect("Icon");
  SceneObject* row = SceneObject::Create("Row");
  auto* rowVariables = row->AddComponent<LuaVariables>();
  rowVariables->variables = {{"label", std::string("first")}};
  auto* window = panel->AddComponent<LuaSubWindow>();
  window->script.fileName = "ui.panel";
  // A blank name is skipped, and outer spaces are cut from the others, so " count " is bound as
  // count. The row entry points to another LuaVariables and arrives in the script as that
  // component's own table.
  window->variables = {{"title", std::string("Sale")},
                       {"  ", 5.0},
                       {" count ", 3.0},
                       {"icon", platform::Ref<platform::Object>(icon)},
                       {"row", platform::Ref<platform::Object>(rowVariables)}};
  // Inactive beforehand, so that the check below proves Create activates the panel itself.
  panel->SetActive(false);

  window->Create(Bundle(12));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create Shop 12", "show"}));

  const platform::ScriptTable self = window->GetMetatable();
  ASSERT_TRUE(self.IsAlive());
  EXPECT_EQ(self.Get<std::string>("title"), "Sale");
  EXPECT_EQ(self.Get<int32_t>("count"), 3) << "the name is trimmed";
  EXPECT_FALSE(self.Has("  "));
  EXPECT_FALSE(self.Has(""));
  EXPECT_EQ(self.Get<SceneObject*>("icon"), icon);
  EXPECT_EQ(self.Get<SceneObject*>("gameObject"), panel);
  EXPECT_EQ(self.Get<platform::Transform*>("transform"), &panel->transform());
  EXPECT_TRUE(self.Has("rectTransform"));
  EXPECT_EQ(self.Get<LuaSubWindow*>("target"), window) << "extends keeps the panel";
  const auto rowTable = self.Get<platform::ScriptTable>("row");
  EXPECT_EQ(rowTable.Get<std::string>("label"), "first");
  EXPECT_EQ(rowTable.Get<SceneObject*>("gameObject"), row);
  EXPECT_FALSE(rowTable.Has("rectTransform")) << "a plain object has no rect transform";
  // The file chunk ends with extends(target,cls), and target is looked up in this environment.
  EXPECT_EQ(window->scriptEnv.Get<LuaSubWindow*>("target"), window);

  auto* image = icon->AddComponent<platform::Image>();
  window->LoadImage(image, "ui/icon.png", false);
  EXPECT_EQ(image->sprite(), sprite_.get());
  EXPECT_EQ(cache_.HeldCount("Shop"), 1u) << "recorded under the panel's name";
  window->Hide();
  EXPECT_TRUE(panel->activeSelf()) << "hiding leaves the object active";
  EXPECT_EQ(released_, std::vector<std::string>{"ui/icon.png"});
  // The release above emptied the panel's record, so this load makes the held count 1 again. With
  // the object inactive, Hide neither calls onHide nor releases: released_ keeps its single entry
  // and the call list gains no second "hide".
  window->LoadImage(image, "ui/icon.png", false);
  panel->SetActive(false);
  window->Hide();
  EXPECT_EQ(released_.size(), 1u) << "an inactive panel releases nothing";
  EXPECT_EQ(cache_.HeldCount("Shop"), 1u);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create Shop 12", "show", "hide"}));

  // Dismissing calls onDismiss and drops both tables. OnShow and OnHide may still arrive
  // afterwards and must then do nothing: no new call and no logged error.
  window->OnDismiss();
  EXPECT_FALSE(window->GetMetatable().IsAlive());
  EXPECT_FALSE(window->scriptEnv.IsAlive());
  window->OnShow();
  window->OnHide();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create Shop 12", "show", "hide", "dismiss"}));
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(LuaSubWindowTest, AChunkThatDoesNotReturnOneTableStopsWithAnEmptyError) {
  struct Case {
    const char* text;
    const char* logged;  // part of the error line, "" when none
  };
  // The chunk has to return exactly one value, and that value has to be a table, so a number, two
  // tables and no value at all are refused. The exception text is empty in each case; when the
  // chunk itself raises an error, the details go to the log, with the object's name as part of the
  // chunk name.
  const std::vector<Case> cases{
      {"return 1", ""},
      {"return {}, {}", ""},
      {"return", ""},
      {"error('broken panel')", R"-([string "LuaSubWindow(Broken)"]:1: broken panel)-"},
  };
  for (const Case& c : cases) {
    SceneObject* panel = SceneObject::Create("Broken");
    auto* window = panel->AddComponent<LuaSubWindow>();
    // Here the script is given as text and runs directly, without the require wrapper used for a
    // file name.
    window->script.text = c.text;
    try {
      window->Create(Bundle(1));
      ADD_FAILURE() << c.text << " was taken";
    } catch (const platform::ScriptError& error) {
      EXPECT_STREQ(error.what(), "") << c.text;
    }
    // The callback must stay unset when Create fails, so nothing of the refused chunk is bound.
    EXPECT_FALSE(window->onShow.IsAlive()) << c.text;
    if (*c.logged != 0) EXPECT_TRUE(Logged(platform::LogType::Error, c.logged)) << c.text;
  }
}

TEST_F(LuaSubWindowTest, TheFileNameGoesIntoTheChunkAsAQuotedString) {
  EXPECT_EQ(LuaSubWindow::ChunkForFile("ui.panel"),
            "require(\"framework.System\");local cls = require(\"ui.panel\");return extends(target,cls);");
  SceneObject* panel = SceneObject::Create("Sneaky");
  auto* window = panel->AddComponent<LuaSubWindow>();
  // Pasted in unquoted, the first quotation mark would end the string and "hacked = true" would
  // run as code. Quoted, the text stays one module name that no loader finds, so require fails and
  // Create throws.
  window->script.fileName = "ui.panel\"); hacked = true; --";
  EXPECT_THROW(window->Create(Bundle(1)), platform::ScriptError);
  EXPECT_FALSE(Lua().GetGlobal<bool>("hacked"));
  EXPECT_TRUE(Logged(platform::LogType::Error, "ui.panel\"); hacked = true; --"))
      << "the whole name was looked up as one module";
}

}  // namespace
}  // namespace Vantor::test
