#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/GemstoneComponent.h"
#include "components/GemstoneGeneratorComponent.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// Delays a piece's end so that its life stages can play out: each life change adds the last of its intervals
/// to a countdown; "PreDestroy" comes when the countdown has run out after the last interval was taken (at once
/// when it is 0 at "Dispose").
class LimitTimeDiposeComponent : public GemstoneComponent {
 public:
  LimitTimeDiposeComponent() : GemstoneComponent("LimitTimeDiposeComponent") {}
  void SetLifeChangeIntervals(const std::vector<float>& intervals) { lifeChangeIntervals = intervals; }
  float Countdown() const { return countdown; }
  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnLifeChange(int32_t life);
  void OnDispose();

  std::vector<float> lifeChangeIntervals;
  float countdown = 0.0f;
  bool sent_ = false;
};

/// The shared release of the fish tanks: at the end the generator makes two pieces of one tile (no quota, no
/// delay), and the tank finishes with its default dispose when the last of them starts.
class FishReleaseComponent : public GemstoneComponent {
 public:
  using GemstoneComponent::GemstoneComponent;
  void OnDetach() override;

 protected:
  /// Releases two pieces of the tile; false without a generator.
  bool Release(int32_t tile);
  void FinishTank();

 private:
  /// Ends the parts of this kind whose tank is no longer at their offset.
  void EndStrayParts();
  void OnGenerator(GeneratorEvent event);
  GemstoneGeneratorComponent* generator_ = nullptr;
  bool finished_ = false;
};

/// The big fish tank (two by two, four lives): at "PreDestroy" two medium tanks of one orientation.
class FishTankItemComponent : public FishReleaseComponent {
 public:
  /// The medium tanks: horizontal, vertical.
  static constexpr std::array<int32_t, 2> generalTiledIds{1089, 1088};
  FishTankItemComponent() : FishReleaseComponent("FishTankItemComponent") {}
  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnPreDestroy();
};

/// The medium fish tank (one by two, two lives): at "Dispose" two fish; finished after 5 s at the latest.
class FishMediumItemComponent : public FishReleaseComponent {
 public:
  static constexpr int32_t kFishTile = 1091;
  static constexpr float kTimeout = 5.0f;
  FishMediumItemComponent() : FishReleaseComponent("FishMediumItemComponent") {}
  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnDispose();
  /// A tank laid by the level takes its second cell's piece as its part, so that they fall as one.
  void OnBoardInit();
};

/// The fish (two lives): 0.8 s after its end it leaves the board and strikes up to five random cells together
/// 0.25 s later, then flies to the target counter.
class FishItemComponent : public GemstoneComponent {
 public:
  static constexpr int32_t DamageCount = 5;
  static constexpr float DamageInterval = 0.25f;
  static constexpr float DamageDelay = 0.8f;
  static constexpr float kFlyAfterHits = 0.1f;

  FishItemComponent() : GemstoneComponent("FishItemComponent") {}
  void OnAttach() override;
  void OnDetach() override;
  /// The cells a fish may strike, column by column.
  static std::vector<platform::Vector2Int> StrikeCells();

 private:
  void OnDispose();
  void Strike();
};

}  // namespace Vantor
