// The content carries every name the views ask for: clips, nodes, effects, sounds and sorting layers.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "foundation/AutoDestoyBase.h"
#include "foundation/VariablesComponent.h"
#include "play/PlayTexts.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/GemReplaceEffectBase.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/PresentationTexts.h"
#include "presentation/SafeItemDisplayComponent.h"
#include "specials/SpecialsTexts.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

namespace T = PresentationTexts;
using platform::SceneObject;

class ViewContentTest : public ViewTest {
 protected:
  /// A copy of the content's template at the key; fails the test when it is missing or does not build.
  SceneObject* Build(const std::string& key) {
    const platform::Template* source = Template(key);
    EXPECT_NE(source, nullptr) << key;
    return source != nullptr ? source->Instantiate() : nullptr;
  }
};

TEST_F(ViewContentTest, ThePieceTemplatesClipsHoldEveryLook) {
  SceneObject* piece = Build(GemstoneModelFactory::kGemstonePrefab);
  ASSERT_NE(piece, nullptr);
  auto* ani = piece->GetComponent<platform::ClipAnimation>();
  ASSERT_NE(ani, nullptr);
  for (std::string_view clip : {T::HintNone, T::HintUp, T::HintDown, T::HintLift, T::HintRight, T::BlockUp,
                                T::BlockDown, T::BlockLeft, T::BlockRight, T::TapVibrate, T::LightSphereCombAni})
    EXPECT_NE(ani->GetClip(clip), nullptr) << clip;
  platform::Transform* seat = piece->transform().Find(T::SeatNode);
  ASSERT_NE(seat, nullptr);
  auto* shake = seat->sceneObject().GetComponent<platform::ClipAnimation>();
  ASSERT_NE(shake, nullptr);
  EXPECT_NE(shake->GetClip(T::DropRebound), nullptr);
  EXPECT_NE(piece->transform().Find(T::TouchColliderNode), nullptr);

  SceneObject* bare = Build(GemstoneModelFactory::kGemstoneNoTouchPrefab);
  ASSERT_NE(bare, nullptr);
  EXPECT_NE(bare->transform().Find(T::SeatNode), nullptr);
}

TEST_F(ViewContentTest, GemTemplatesHaveTheirIconAndLightning) {
  for (const char* name : {"shield", "leaf", "book", "crown", "gem"}) {
    SceneObject* view = Build(ViewAssets::PieceTemplateKey(name));
    ASSERT_NE(view, nullptr) << name;
    platform::Transform* icon = view->transform().Find(T::IconNode);
    ASSERT_NE(icon, nullptr) << name;
    auto* sprite = icon->sceneObject().GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_NE(sprite->sprite(), nullptr) << name;  // the atlas has the sprite the template names
    EXPECT_NE(view->transform().Find(T::LightningNode), nullptr) << name;
  }
  for (const char* name : {"UnbuiltItem", "RocketItem-horizontal", "RocketItem-vertical", "BombSkeletonItem",
                           "NewLightSphereItem01", "FlyThief"})
    EXPECT_NE(Build(ViewAssets::PieceTemplateKey(name)), nullptr) << name;
  EXPECT_EQ(log_.Count(platform::LogType::Warning), 0u);  // no sprite a template names is missing
}

TEST_F(ViewContentTest, EveryEffectTheViewsNameIsThere) {
  // The effects played beside a piece: its entrance, the light sphere's hit and burst, the bomb's blast, the
  // plane's take-off and strike, the flash of a special item made out of its match, a battery reaching the green
  // diamond and the diamond opening.
  for (std::string_view name :
       {T::EnterEffect, T::LightSphereHitEffect, T::LightSphereExplodeEffect, T::BombBlastEffect, T::PlaneTakeOffEffect,
        T::PlaneArrivalEffect, PlayTexts::ComposeEffect, T::BatteryArrivalEffect, T::GreenDiamondDisposeEffect}) {
    SceneObject* effect = Build(ViewAssets::NormalEffectKey(std::string(name)));
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_EQ(effect->name(), std::string(name) + "(Clone)");
  }
  // The battery's flash is gone after two seconds.
  SceneObject* boom = Build(ViewAssets::NormalEffectKey(std::string(T::BatteryArrivalEffect)));
  ASSERT_NE(boom, nullptr);
  ASSERT_NE(boom->GetComponent<AutoDestoyBase>(), nullptr);
  EXPECT_EQ(boom->GetComponent<AutoDestoyBase>()->time, 2.0f);
  // The coffee splashing from a cup or a cover and the cup breaking, played as break effects of the piece.
  for (std::string_view name : {T::CoffeeSpillEffect, T::CoffeeCupBreakEffect})
    EXPECT_NE(Build(ViewAssets::BreakEffectKey(std::string(name))), nullptr) << name;
  // The fire round a bomb and a rocket swapped together.
  EXPECT_NE(Build(std::string(SpecialsTexts::EffectFolder) + std::string(SpecialsTexts::BombRocketEffect) +
                  std::string(SpecialsTexts::TemplateExtension)),
            nullptr);
  EXPECT_NE(Build(ViewAssets::EffectKey(std::string(T::SpawnerNewStoneEffect))), nullptr);
  SceneObject* lightSphereBreak = Build(ViewAssets::BreakEffectKey(std::string(T::LightSphereBreakEffect)));
  ASSERT_NE(lightSphereBreak, nullptr);
  EXPECT_NE(lightSphereBreak->GetComponent<GemBrokeEffectBase>(), nullptr);
  // The break effects of the content: with and without an auto-destroy of their own, and a replace effect.
  for (const char* name : {"BoxItemBrokeEffect", "LeafBrokeEffect"}) {
    SceneObject* effect = Build(ViewAssets::BreakEffectKey(name));
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_NE(effect->GetComponent<GemBrokeEffectBase>(), nullptr) << name;
  }
  SceneObject* replace = Build(ViewAssets::BreakEffectKey("SpecialReplaceEffect"));
  ASSERT_NE(replace, nullptr);
  EXPECT_NE(replace->GetComponent<GemReplaceEffectBase>(), nullptr);
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(ViewContentTest, EveryEffectLoaderTheSafeViewPlaysIsInItsTemplate) {
  SceneObject* safe = Build(ViewAssets::PieceTemplateKey("NewSafeItem"));
  ASSERT_NE(safe, nullptr);
  const auto* refs = safe->GetComponent<VariablesComponent>();
  ASSERT_NE(refs, nullptr);
  // The badge's pulse and the finish of each colour that has one; orange has none.
  std::vector<std::string> keys = {std::string(T::SafeNumberBgLoader)};
  for (Const::GemstoneType type : {Const::GemstoneType::Blue, Const::GemstoneType::Green, Const::GemstoneType::Red,
                                   Const::GemstoneType::Pink, Const::GemstoneType::Yellow})
    keys.emplace_back(SafeItemDisplayComponent::FinishEffectOf(type));
  EXPECT_EQ(SafeItemDisplayComponent::FinishEffectOf(Const::GemstoneType::Orange), nullptr);
  for (const std::string& key : keys) {
    const EffectLoaderBase* loader = refs->Get<EffectLoaderBase>(key);
    ASSERT_NE(loader, nullptr) << key;
    EXPECT_NE(Build(loader->EffectPath()), nullptr) << key;
  }
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(ViewContentTest, EverySoundTheViewsPlayIsThere) {
  std::vector<std::string_view> sounds = GemBrokeEffectBase::BrokeSounds();
  sounds.push_back(T::WoodBoxBroken);
  for (std::string_view sound : sounds)
    EXPECT_TRUE(
        std::filesystem::exists(ViewSourceDir() / "content/Assets/ArtRes/Sound" / (std::string(sound) + ".wav")))
        << sound;
}

TEST_F(ViewContentTest, TheSortingLayersTheViewsUseExist) {
  ASSERT_TRUE(platform::SortingLayers::LoadFile((ViewSourceDir() / "content/sorting_layers.json").string()));
  std::set<std::string> names;
  for (const auto& layer : platform::SortingLayers::layers()) names.insert(layer.name);
  for (std::string_view layer : {T::OutPropsLayer, T::GemStoneLayer, T::InPropsLayer})
    EXPECT_TRUE(names.contains(std::string(layer))) << layer;
  platform::SortingLayers::Reset();
}

}  // namespace
}  // namespace Vantor::testing
