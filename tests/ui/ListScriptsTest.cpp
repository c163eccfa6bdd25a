// The page control reached from a script: a page turn told to the script's function, and an index out of
// range changing nothing.

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/ScrollRect.h"
#include "support/SceneFixture.h"
#include "ui/InterfaceScripts.h"
#include "ui/PageControl.h"

namespace Vantor {
namespace {

namespace pf = platform;
using pf::SceneObject;

class ListScriptsTest : public pf::SceneTest {};

TEST_F(ListScriptsTest, AScriptTurnsPagesAndHearsOfThem) {
  SceneObject* view = SceneObject::CreateWithRect("Pager");
  auto* viewRect = dynamic_cast<pf::RectTransform*>(&view->transform());
  // The content below is not sized here; the pages are plain children without a size or position
  // of their own set by the test.
  viewRect->set_sizeDelta({100.0f, 50.0f});
  SceneObject* content = SceneObject::CreateWithRect("Content");
  auto* contentRect = dynamic_cast<pf::RectTransform*>(&content->transform());
  contentRect->SetParent(viewRect, false);
  contentRect->set_anchorMin({0.0f, 1.0f});
  contentRect->set_anchorMax({0.0f, 1.0f});
  contentRect->set_pivot({0.0f, 1.0f});
  // Three pages make 0, 1 and 2 the valid indices, so 2 is the last page and 7 lies out of range.
  for (int i = 0; i < 3; ++i) SceneObject::CreateWithRect("Page")->transform().SetParent(contentRect, false);
  auto* scroll = view->AddComponent<pf::ScrollRect>();
  scroll->set_content(contentRect);
  scroll->vertical = false;
  auto* pages = view->AddComponent<PageControl>();
  // The pages, the scroll's content and the control are all in place before this first step, and
  // the script turns pages only after it.
  Step();

  pf::ScriptRegistry registry;
  registry.Class<pf::Component>("Component").Base<pf::Object>();
  registry.Class<pf::Transform>("Transform").Base<pf::Component>();
  BindInterfaceScripts(registry);
  // Created after the bindings and declared after the registry, so it is destroyed before the
  // registry it points to.
  auto state = std::make_unique<pf::ScriptState>(pf::ScriptStateDef{&registry, nullptr});
  state->SetGlobal("pages", static_cast<pf::Component*>(pages));
  // The function is assigned before the first turn, so that turn is heard. It appends each index
  // to a table, whose length then counts the calls.
  auto result = state->DoString(R"(
    local heard = {}
    pages.OnPageChanged = function(index) heard[#heard + 1] = index end
    pages:pageTo(2)
    pages:pageTo(7)
    pages:pageTo(2)
    return #heard, heard[1], pages:GetCurrentPageIndex()
  )",
                                "pager");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(1, result.value.at(0).To<int32_t>().value_or(-1)) << "once: 7 is no page, and 2 again no change";
  // The script hears the same zero-based index that it passed to pageTo, with no shift to
  // one-based counting.
  EXPECT_EQ(2, result.value.at(1).To<int32_t>().value_or(-1));
  EXPECT_EQ(2, result.value.at(2).To<int32_t>().value_or(-1));
  // Page 2 of 0..2 is the far end of the scroll range: 2 / (3 - 1) = 1.
  EXPECT_FLOAT_EQ(1.0f, scroll->horizontalNormalizedPosition());
}

}  // namespace
}  // namespace Vantor
