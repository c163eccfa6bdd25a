#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The cellar of potions: a bottle per quadrant in its colour; a spent quadrant breaks with its colour's
/// splash and leaves the cellar's map, the others wobble for 2 s.
class CellarDisplayModel final : public BaseDisplayModel {
 public:
  using ColorMap = std::vector<std::pair<std::string, Const::GemstoneType>>;

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  /// The colour splash of a quadrant's colour.
  static const char* GetEffectName(Const::GemstoneType type);
  /// The art colour of a piece type (orange shows green).
  static std::string ColorName(Const::GemstoneType type);
  float ShakeTimer() const { return shakeTimer; }
  /// The quadrants as the view found them, with their first colours.
  const ColorMap& TargetColorTypeClone() const { return clone_; }

 private:
  ColorMap clone_;
  float shakeTimer = 0.0f;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the delayed break asks it
};

/// The safe door: a break stage per lost life with an effect placed by the engine's global source.
class SafedoorDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The jam machine (the tall grass machine's look): one more light on per lost life.
class JamMachineDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  void OnJamMacheineDispose();
  void SetLightOn(int32_t index);
  int32_t LightsOn() const;
  bool AnimationFinish() const { return _animationFinish; }

 private:
  std::vector<platform::Ref<platform::SceneObject>> _lightOnSprites;
  bool _animationFinish = false;
};

/// A life-staged tall grass look that no board kind makes (the machine is shown by the jam machine).
class TailGrassDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The pillow: its cover breaks at the first loss, then one point goes per lost life.
class PillowDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  const std::vector<platform::Ref<platform::SceneObject>>& LifesGO() const { return lifesGO; }

 private:
  void initMainGemStone();
  std::vector<platform::Ref<platform::SceneObject>> lifesGO;
  int32_t coverBreaks_ = 0;

 public:
  int32_t CoverBreaks() const { return coverBreaks_; }
};

/// The nesting doll: its shell breaks at the first loss, then a stage per lost life.
class RusDollDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The explosive box: eight candles, two per colour, one burnt per charge spent.
class ExplosiveBoxDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnDispose() override {}
  void DoBeHit(Const::GemstoneType color);
  void onPreTrigger();
  void onTrigger();
  /// The candle keys burnt so far, in order ("green2" for the first green).
  const std::vector<std::string>& Burnt() const { return burnt_; }

 private:
  std::map<Const::GemstoneType, std::string> type2Color;
  std::map<std::string, platform::Ref<platform::SceneObject>> TargetTransform;
  std::map<std::string, platform::Ref<platform::SceneObject>> TargetEffectTransform;
  std::vector<std::string> burnt_;
};

/// The drop lamp: six bulbs in its colour, a 0.5 s cross-fade to the next colour, one bulb broken per lost life.
class DropLampDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr std::array<const char*, 6> nodeName = {"TM", "TL", "ML", "MM", "TR", "BL"};

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnLifeChange(int32_t life);
  void ChangeDropLampColor(const std::string& name);
  int32_t LitBulbs() const { return static_cast<int32_t>(lifeGo.size()); }
  const std::string& ColorName() const { return colorName; }
  float AniTimer() const { return aniTimer; }
  /// The sprite key of a bulb of a colour (1-based bulb number).
  static std::string BulbSprite(const std::string& color, int32_t bulb);

 private:
  void InitMainGemstone();
  void ShowColor(const std::string& name);

  std::vector<platform::Ref<platform::SceneObject>> lifeGo;
  std::vector<int32_t> bulbIndex_;
  std::string colorName;
  float aniTimer = 0.0f;
};

/// Registers the views of the two-by-two blockers and the colour machines with the obstacle kinds.
void RegisterTwoByTwoViews();

}  // namespace Vantor
