// The effects of item views on a shown 9 x 9 board, built from the content: a battery coming in and the green
// diamond opening, a coffee cup spilling, a safe counting and finishing a colour.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "components/Components.h"
#include "components/SafeItemManager.h"
#include "foundation/TimeManager.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstaclesFixture.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "play/ItemModel.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/Presentation.h"
#include "presentation/PresentationTexts.h"
#include "presentation/SafeItemDisplayComponent.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {
namespace {

namespace T = PresentationTexts;
using GT = Const::GemstoneType;

// A level fixture with displays switched on and real templates and clips loaded. Tests start a
// level, cause one event on the board, then step frames until the named effect object appears.
class ItemEffectViewsTest : public ObstaclesTest {
 protected:
  ItemEffectViewsTest() {
    RegisterPresentation();
    RegisterComponents();
    TimeManager::Instance();
    Global::ShowGemDisplay = true;
    // Templates come from the content by location; a missing text gives null rather than an empty
    // template.
    GemstoneModelFactory::SetTemplateLoader([](const std::string& location) -> std::unique_ptr<platform::Template> {
      std::optional<std::string> text = ContentText(location);
      return text ? platform::Template::Parse(*text, location) : nullptr;
    });
    // The views play clips from these two sets, so they are registered before a level is built; a
    // set whose text is absent is skipped.
    for (const char* set : {"GemstoneAni", "GemstoneShake"}) {
      const std::string location = std::string("Assets/ArtRes/Gem/Anim/") + set + ".json";
      if (std::optional<std::string> text = ContentText(location))
        platform::AnimationLibrary::AddClipSet(set, platform::AnimationClipSet::Parse(*text, location));
    }
  }
  // The loader and the clip library are static and would otherwise carry over into the next test.
  ~ItemEffectViewsTest() override {
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    platform::AnimationLibrary::Clear();
  }

  void Start(const nlohmann::json& doc) {
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  /// Frames of the engine until the object of that name stands in the scene; null when it never comes.
  platform::SceneObject* StepUntilFound(std::string_view name, int32_t frames) {
    // The search comes before the step, so an object that already stands costs no frame. The
    // search after the loop catches one created by the last step. 300 frames are 5 s.
    for (int32_t i = 0; i < frames; ++i) {
      if (platform::SceneObject* found = platform::SceneObject::Find(name)) return found;
      Step(1.0f / 60.0f);
    }
    return platform::SceneObject::Find(name);
  }
  // Every captured error becomes its own non-fatal failure, so one run lists them all.
  static void ExpectNoErrors(const platform::LogCapture& log) {
    for (const std::string& line : log.Texts(platform::LogType::Error)) ADD_FAILURE() << line;
  }

  // A member, so it already captures while the constructor body registers and loads, not just once
  // the level runs.
  platform::LogCapture log;
  ContentViewAssets views;
};

TEST_F(ItemEffectViewsTest, ABatteryFlashesAtTheCounterAndTheDiamondOpensWhereItStands) {
  // The diamond 1107 with its parts on columns 3-5, rows 0-2; its one battery at (1, 3)-(1, 4) under a box.
  std::map<Cell, int32_t> tiles = {{{3, 0}, 1107}, {{4, 0}, 1108}, {{5, 0}, 1109}, {{3, 1}, 1104}, {{4, 1}, 1105},
                                   {{5, 1}, 1106}, {{3, 2}, 1101}, {{4, 2}, 1102}, {{5, 2}, 1103}, {{1, 4}, 21}};
  nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, {{1022, 1}}, 0);
  // Cells are stored row by row, nine to a row: (1, 3) is index 28 and (1, 4) is index 37. The
  // battery lies in the bottom layer, under the box.
  doc["cellData"][3 * 9 + 1]["bottom"] = 1111;
  doc["cellData"][4 * 9 + 1]["bottom"] = 1110;
  Start(doc);
  Gemstone* diamond = At(3, 0);
  ASSERT_NE(diamond, nullptr);
  // Hundreds of frames follow, so the diamond is held by a reference that can be asked later
  // whether it still stands; a raw pointer could not tell.
  const GemstoneRef diamondRef(diamond);
  // Read now, so that the later comparison does not depend on the diamond still being there.
  platform::Transform* board = diamond->transform().parent();

  // Removing the box over the battery's lower cell is the only push given; the battery's flight,
  // its arrival and the diamond's opening must follow by themselves.
  At(1, 4)->KillSelf();
  EXPECT_NE(StepUntilFound(T::BatteryArrivalEffect, 300), nullptr);
  platform::SceneObject* opening = StepUntilFound(T::GreenDiamondDisposeEffect, 300);
  ASSERT_NE(opening, nullptr);
  // The diamond must still exist when its opening effect appears.
  ASSERT_TRUE(diamondRef);
  // On the board, at the middle of the diamond's square: column 4 is 4 x 1.22 - 4.85 = 0.03, row 1 is
  // 1.22 - 5.75 = -4.53.
  EXPECT_EQ(opening->transform().parent(), board);
  EXPECT_NEAR(opening->transform().localPosition().x, 0.03f, 1e-4f);
  EXPECT_NEAR(opening->transform().localPosition().y, -4.53f, 1e-4f);
  ExpectNoErrors(log);
}

TEST_F(ItemEffectViewsTest, ACupSpillsItsCoffeeAndBreaksOnItsSecondHit) {
  Start(LevelDoc(NineByNine({{{4, 4}, 88}}), 20, {{30, 1}}, 0));
  Gemstone* cup = At(4, 4);
  ASSERT_NE(cup, nullptr);
  cup->Dispose();  // the lid comes off onto the board
  Step(1.0f / 60.0f);
  // The first hit only takes the lid off, so no coffee may be spilled yet.
  EXPECT_EQ(platform::SceneObject::Find(T::CoffeeSpillEffect), nullptr);
  platform::SceneObject* lid = platform::SceneObject::Find("CoffeeGai");
  ASSERT_NE(lid, nullptr);
  // The lid hangs on the cup's parent and not on the cup, so it does not depend on the cup's own
  // node.
  EXPECT_EQ(lid->transform().parent(), cup->transform().parent());
  // 306 frames are 5.1 s, a little over the lid's 5 s life.
  Step(1.0f / 60.0f, 5 * 60 + 6);  // gone 5 s later
  EXPECT_EQ(platform::SceneObject::Find("CoffeeGai"), nullptr);
  // The cup outlived its first hit, so the same pointer takes the second one, which brings both
  // the spill and the break.
  cup->Dispose();
  EXPECT_NE(StepUntilFound(T::CoffeeSpillEffect, 60), nullptr);
  EXPECT_NE(StepUntilFound(T::CoffeeCupBreakEffect, 60), nullptr);
  ExpectNoErrors(log);
}

TEST_F(ItemEffectViewsTest, ASafeCountingItsLastRedPulsesItsBadgeAndBurstsInRed) {
  // A 2 x 2 safe on columns 1-2, rows 4-5 (its record is one-based) that wants one red; a red gem (tile 3) above.
  nlohmann::json doc = LevelDoc(NineByNine({{{4, 7}, 3}}), 20, {{1007, 1}}, 0);
  // Each of the four covered cells carries the tile: indices 37, 38, 46 and 47. The record below
  // gives the same corner as (2, 5), counted from one.
  for (int32_t c = 1; c <= 2; ++c)
    for (int32_t r = 4; r <= 5; ++r) doc["cellData"][r * 9 + c]["windupPaint"] = 1019;
  doc["safeData"] = nlohmann::json::array({{{"id", 1},
                                            {"order", 1},
                                            {"width", 2},
                                            {"height", 2},
                                            {"minX", 2},
                                            {"minY", 5},
                                            {"target", nlohmann::json::array({{{"type", 4}, {"count", 1}}})}}});
  Start(doc);
  auto* safe = dynamic_cast<GemstoneEntity*>(CellGridManager::GetCellGrid(1, 4)->windupPaint.get());
  ASSERT_NE(safe, nullptr);
  ASSERT_NE(safe->gemstoneObj(), nullptr);
  // The view's loaders are looked up by key in its variables; the finish loader's key is derived
  // from the gem colour.
  const auto* refs = safe->gemstoneObj()->GetComponent<VariablesComponent>();
  ASSERT_NE(refs, nullptr);
  const EffectLoaderBase* badge = refs->Get<EffectLoaderBase>(T::SafeNumberBgLoader);
  const EffectLoaderBase* red = refs->Get<EffectLoaderBase>(SafeItemDisplayComponent::FinishEffectOf(GT::Red));
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(red, nullptr);
  // Nothing is loaded before the count, so an effect found later must come from this gem.
  EXPECT_EQ(red->EffectGo(), nullptr);

  auto* gem = dynamic_cast<ItemModel*>(At(4, 7));
  ASSERT_NE(gem, nullptr);
  // The gem is handed to the manager directly, without a match. The call must accept it, or the
  // wait below would run out for nothing.
  ASSERT_TRUE(controller().GetSpecialItemMgr<SafeItemManager>()->HandleNormalGemstoneDispose(gem));
  // The count completes only when the gem arrives, so frames are stepped until the red effect
  // appears, for at most 5 s.
  for (int32_t i = 0; i < 300 && red->EffectGo() == nullptr; ++i) Step(1.0f / 60.0f);
  ASSERT_NE(red->EffectGo(), nullptr);  // the gem arrived and the red is complete
  EXPECT_NE(badge->EffectGo(), nullptr);
  ExpectNoErrors(log);
}

}  // namespace
}  // namespace Vantor::testing
