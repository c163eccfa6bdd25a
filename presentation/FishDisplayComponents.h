#pragma once

#include <cstdint>

#include "board/GemstoneComponent.h"
#include "platform/core/Vector.h"

namespace Vantor {

// The views of the fish tanks and the fish, as far as the templates carry them: the medium tank shows its
// horizontal or vertical look, the tanks and the fish play their sounds, and a fish's strike shows its effect
// flying to the struck cell.

class FishTankItemDisplayComponent : public GemstoneComponent {
 public:
  FishTankItemDisplayComponent() : GemstoneComponent("FishTankItemDisplayComponent") {}
  void OnAttach() override;
  void OnDetach() override;
  /// The sound of the stage a life leaves (lives 3, 2, 1, 0); empty for another life.
  static const char* StageSound(int32_t life);

 private:
  void OnLifeChange(int32_t life);
};

class FishMediumDisplayComponent : public GemstoneComponent {
 public:
  FishMediumDisplayComponent() : GemstoneComponent("FishMediumDisplayComponent") {}
  void OnAttach() override;
  void OnDetach() override;
  bool Horizontal() const { return horizontal_; }

 private:
  void OnLifeChange(int32_t life);
  void OnPreDestroy();
  bool horizontal_ = false;
};

class FishItemDisplayComponent : public GemstoneComponent {
 public:
  FishItemDisplayComponent() : GemstoneComponent("FishItemDisplayComponent") {}
  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnLifeChange(int32_t life);
  void OnDispose();
  void OnDamage(platform::Vector2Int cell, float time);
};

/// Makes the three views known to the entity assembly table.
void RegisterFishViews();

}  // namespace Vantor
