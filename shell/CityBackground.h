#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "shell/SpriteScaler.h"

namespace Vantor {

/// How the city background is drawn: by the "ScriptScale" renderer scaled to the camera, or by tiles
/// elsewhere (the renderer hidden).
enum class BGAlignmentType : int32_t { ScriptScale = 0, TileImage = 1 };

/// The city's background sprite, its map object and the trail effect. Made, it becomes the static
/// Instance (kept after it goes; it then reads null) and finds its children "ScriptScale" (renderer and
/// scaler) and "Effect" (the trail template).
class CityBackground : public platform::Component {
 public:
  static constexpr const char* kTypeName = "CityBackground";
  static void Register();

  static CityBackground* Instance();

  /// The camera the timeline director reads; set on the scene or by the scripts.
  platform::Ref<platform::Camera> MapCamera;

  /// The script variables of the city map object, or null.
  platform::Component* GetCityUIVariables() const { return cityVariables_.get(); }
  /// Type 1 hides the scaled renderer (its sprite stays) and remembers the sprite; any other type draws it
  /// scaled.
  void SetBackgroud(platform::Sprite* bgSprite, int32_t intType);
  static BGAlignmentType IntToBGType(int32_t intType);
  void LoadBgSprite(const std::string& spriteName, int32_t type);
  void LoadBgSpriteAsync(const std::string& spriteName, int32_t type);
  /// The background named by "background_png_name" in "<configPath>/game.config.txt"; false (nothing
  /// changed) when the file, the name or the image is missing.
  bool SetGameBg(const std::string& configPath);
  /// Replaces the city map: the old one goes first, even when the template is then missing.
  void LoadCity();
  /// A copy of the trail flies to the point; a copy without a Bezier tween is destroyed at once.
  void PlayTuoweiMove(platform::Vector3 targetPosition);

  BGAlignmentType curBgType() const { return curBgType_; }
  platform::Sprite* curSprite() const { return curSprite_.get(); }
  platform::SpriteRenderer* scriptScaleBg() const { return scriptScaleBg_.get(); }
  platform::SceneObject* cityGo() const { return cityGo_.get(); }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;

 private:
  BGAlignmentType curBgType_ = BGAlignmentType::ScriptScale;
  platform::Ref<platform::Sprite> curSprite_;
  platform::Ref<platform::SpriteRenderer> scriptScaleBg_;
  platform::Ref<SpriteScaler> spriteScaler_;
  platform::Ref<platform::SceneObject> tuoweiEffect_;
  platform::Ref<platform::SceneObject> cityGo_;
  platform::Ref<platform::Component> cityVariables_;
};

}  // namespace Vantor
