#pragma once

// The board fixture with views on: the view components registered, the content's clip sets in the animation
// library, templates served from the content sources (or from text a test gives), a mechanism table in which
// boxes shake when tapped and gems do not, and pieces made from the content's piece template.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/DataManager.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/TimeManager.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/CameraSwitch.h"
#include "presentation/EffectsPool.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"
#include "tests/board/BoardFixture.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {

class ViewTest : public BoardTest {
 protected:
  ViewTest() {
    Global::ShowGemDisplay = true;
    TimeManager::Instance();
    RegisterPresentation();
    for (const char* set : {"GemstoneAni", "GemstoneShake"}) {
      const std::string location = std::string("Assets/ArtRes/Gem/Anim/") + set + ".json";
      std::optional<std::string> text = ContentText(location);
      EXPECT_TRUE(text.has_value()) << location;
      if (text) platform::AnimationLibrary::AddClipSet(set, platform::AnimationClipSet::Parse(*text, location));
    }
    const std::string table = R"({"mechanism": [
        {"id": 1, "tiledId": 1, "gemstoneType": 1, "shake": 0, "connect": "", "size": 1, "size_h": 1},
        {"id": 21, "tiledId": 21, "gemstoneType": 11, "shake": 1, "connect": "", "size": 1, "size_h": 1}]})";
    DataManager::Instance().Init([table](const std::string& name) -> std::optional<std::string> {
      if (name == "mechanism.json") return table;
      return std::nullopt;
    });
    ViewAssets::SetTemplateLoader([this](const std::string& key) { return Template(key); });
    // The templates' sprites come from the content's atlas; its pictures are not needed here.
    const std::optional<std::string> atlasText = ContentText(kAtlas);
    EXPECT_TRUE(atlasText.has_value());
    if (atlasText) atlas = platform::SpriteAtlas::Parse(*atlasText, kAtlas);
    ViewAssets::SetSpriteLoader([this](const std::string& key) -> platform::Sprite* {
      const std::string prefix = std::string(kAtlas) + "[";
      if (!atlas || key.rfind(prefix, 0) != 0 || key.back() != ']') return nullptr;
      return atlas->GetSprite(key.substr(prefix.size(), key.size() - prefix.size() - 1));
    });
    GameVibration::ClearRecords();
  }
  ~ViewTest() override {
    CameraSwitch::sceneCamera = nullptr;
    CameraSwitch::uiCamera = nullptr;
    ViewAssets::SetTemplateLoader(nullptr);
    ViewAssets::SetSpriteLoader(nullptr);
    platform::AnimationLibrary::Clear();
    GameVibration::ClearRecords();
  }

  /// The template at the location: the text a test gave for it, else the content's file; counted.
  const platform::Template* Template(const std::string& key) {
    ++loads[key];
    auto it = templates.find(key);
    if (it != templates.end()) return it->second.get();
    std::optional<std::string> text;
    if (auto given = texts.find(key); given != texts.end()) text = given->second;
    if (!text) text = ContentText(key);
    if (!text) return nullptr;
    return (templates[key] = platform::Template::Parse(*text, key)).get();
  }

  /// A piece made from the content's piece template: seat "item", the clip animations, the touch box.
  Gemstone* MakeViewPiece(GT type, int32_t tile) {
    const platform::Template* source = Template(GemstoneModelFactory::kGemstonePrefab);
    EXPECT_NE(source, nullptr);
    platform::SceneObject* object = source->Instantiate();
    auto* piece = object->AddComponent<Gemstone>();
    piece->set_InstanceId(nextInstanceId++);
    piece->set_gemstoneType(type);
    piece->set_tiledId(tile);
    piece->set_isNormal(type == GT::Blue || type == GT::Green || type == GT::Red || type == GT::Yellow ||
                        type == GT::Pink || type == GT::Orange);
    piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
    piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
    return piece;
  }
  /// The piece with its view bound to the content's template of that name.
  Gemstone* MakeShownPiece(GT type, int32_t tile, const std::string& templateName = "shield") {
    Gemstone* piece = MakeViewPiece(type, tile);
    piece->initDisplay(templateName, ViewAssets::PieceTemplateKey(templateName), 1.0f);
    return piece;
  }
  /// The board camera, showing 7 units above and below the board's centre, and the interface camera set apart
  /// at x 100, showing 5: both handed to CameraSwitch (and taken back when the test ends).
  static void TwoCameras() {
    platform::SceneObject* sceneObject = platform::SceneObject::Create("Main Camera");
    sceneObject->transform().set_position({0, 0, -10});
    auto* scene = sceneObject->AddComponent<platform::Camera>();
    scene->set_orthographicSize(7.0f);
    platform::SceneObject* uiObject = platform::SceneObject::Create("Camera");
    uiObject->transform().set_position({100, 0, -10});
    auto* ui = uiObject->AddComponent<platform::Camera>();
    ui->set_orthographicSize(5.0f);
    CameraSwitch::sceneCamera = scene;
    CameraSwitch::uiCamera = ui;
  }
  /// A piece of the kind made from the content's piece template, set up for the tile with its view.
  template <typename Kind>
  Kind* Shown(int32_t tile) {
    const platform::Template* source = Template(GemstoneModelFactory::kGemstonePrefab);
    EXPECT_NE(source, nullptr);
    auto* piece = source->Instantiate()->AddComponent<Kind>();
    piece->set_InstanceId(nextInstanceId++);
    piece->init(tile);
    return piece;
  }
  /// The piece's view as the given kind; null for another kind or no piece.
  template <typename View = BaseDisplayModel>
  static View* ViewOf(Gemstone* piece) {
    return piece != nullptr ? dynamic_cast<View*>(piece->DisplayModel()) : nullptr;
  }

  static constexpr const char* kAtlas = "Assets/ArtRes/Gem/Texture/GemArt.spriteatlas";
  std::unique_ptr<platform::SpriteAtlas> atlas;
  std::map<std::string, std::unique_ptr<platform::Template>> templates;
  std::map<std::string, std::string> texts;
  std::map<std::string, int32_t> loads;
};

}  // namespace Vantor::testing
