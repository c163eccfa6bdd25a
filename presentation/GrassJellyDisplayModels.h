#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Timer.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/LiquidDisplay.h"

namespace Vantor {

/// One pending redraw at the next clock update, however often it is asked for before then.
class NextFrameRedraw {
 public:
  ~NextFrameRedraw() { Cancel(); }
  /// Schedules `draw` for the next frame unless a redraw is pending already; at once without a clock.
  void Request(const std::shared_ptr<BaseDisplayModel*>& alive, std::function<void(BaseDisplayModel&)> draw);
  void Cancel();
  bool Pending() const { return timer_ != nullptr; }

 private:
  std::shared_ptr<Timer> timer_;
};

/// The blueberry grass: a life-1 layer and a life-2 layer, each joined with the like grass around it, two
/// juice dots placed by the level's generator, a ball look for grass thrown across the board.
class BlueBerryDisplayModel final : public BaseDisplayModel {
 public:
  /// The dot sprites, light and dark, drawn by index.
  static const std::array<const char*, 3> kLightDots;
  static const std::array<const char*, 3> kDarkDots;

  BlueBerryDisplayModel();
  void DoInit() override;
  void OnDispose() override;
  void UpdateShow();
  void OnLifeChange(int32_t life);
  void OnGrassSwitchToBall(const std::string& state);
  void OnPlaySingleSpreadAni();
  void RandomDianSprite();
  void DelayUpdateShow();

  LiquidDisplay* Layer1() const { return liquidDisplay1.get(); }
  LiquidDisplay* Layer2() const { return liquidDisplay2.get(); }
  /// How often the layers were drawn, and whether a next-frame redraw waits.
  int32_t Redraws() const { return redraws_; }
  bool RedrawPending() const { return updateShowTimer.Pending(); }
  /// The dot sprites chosen (their sprite keys).
  const std::string& Dot1() const { return dot1_; }
  const std::string& Dot2() const { return dot2_; }

 private:
  platform::SceneObject* Named(const char* key) const;

  std::unique_ptr<LiquidDisplay> liquidDisplay1;
  std::unique_ptr<LiquidDisplay> liquidDisplay2;
  NextFrameRedraw updateShowTimer;
  std::shared_ptr<BaseDisplayModel*> alive_;
  int32_t redraws_ = 0;
  std::string dot1_, dot2_;
};

/// The purple grass: one icon whose order follows the life, a spread animation turned toward where the grass
/// came from, and edges that hide when the neighbour on that side goes.
class GrassDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr std::array<const char*, 4> kEdges = {"left", "right", "top", "bottom"};

  void DoInit() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  void OnGrassPlaySpreadAni(float delayTime, float angle);
  void OnPlaySingleSpreadAni();
  void OnGrassSwitchToBall(const std::string& state);
  void OnNeighborDispose(platform::Vector2Int pos);

  platform::SpriteRenderer* Icon() const { return icon.get(); }
  bool IsNeedAni() const { return isNeedAni; }

 private:
  void ApplyOrder();
  void PlaySpread();

  platform::Ref<platform::SpriteRenderer> icon;
  platform::Ref<platform::SceneObject> grassBall;
  bool isNeedAni = false;
};

/// The jelly: joined with the jellies around it, redrawn a frame after the board or a neighbour changes.
class JellyDisplayModel final : public BaseDisplayModel {
 public:
  JellyDisplayModel();
  void DoInit() override;
  void OnDispose() override;
  void OnJellyExpand();
  void DelayUpdateShow();
  void UpdateShow();

  int32_t Redraws() const { return redraws_; }
  bool RedrawPending() const { return updateShowTimer.Pending(); }

 private:
  std::unique_ptr<LiquidDisplay> liquidDisplay;
  NextFrameRedraw updateShowTimer;
  std::shared_ptr<BaseDisplayModel*> alive_;
  int32_t redraws_ = 0;
};

/// Registers the grass and jelly views with the obstacle kinds.
void RegisterGrassJellyViews();

}  // namespace Vantor
