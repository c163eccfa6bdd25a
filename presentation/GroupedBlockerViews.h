#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Fwd.h"
#include "platform/tween/Sequence.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/EffectLoaderBase.h"

namespace Vantor {

/// Draws the joined edges of a block with the blocks of its own tile in the main places of the cells around
/// it (covers ignored), by the reduced rule: no "connect" piece.
void DrawJoinedWithSameTile(platform::SceneObject* viewObject, const Gemstone& piece);

/// The soil: its cracks by life ("soil_bomb" 0 to 4, none at full life), a knock at every hit, the
/// recovery effect when it grows back, and one break effect however often the collapse reaches it.
class SoilDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void InitShow();
  void OnLifeChange(int32_t life);
  void OnNeighborDispose();
  void PlayBorkenEffect();
  /// "soil_bomb" followed by the life, as a sheet key of the soil sheet.
  static std::string SpriteFor(int32_t life);

  const std::vector<std::string>& Sounds() const { return sounds_; }
  const std::string& ShownSprite() const { return shownSprite_; }
  int32_t Recoveries() const { return recoveries_; }
  int32_t Breaks() const { return breaks_; }
  const std::vector<GemstoneRef>& SiblingNode() const { return siblingNode; }

 private:
  void SearchBrother(int32_t column, int32_t row);

  platform::Ref<EffectLoaderBase> effectRecovery;
  platform::Ref<EffectLoaderBase> effectDispose;
  std::vector<std::string> spr;
  platform::Ref<platform::SpriteRenderer> icon;
  platform::Ref<platform::SceneObject> effectNode;
  int32_t currentLife = 0;
  bool playBrokeEffect = false;
  std::vector<GemstoneRef> siblingNode;
  std::vector<std::string> sounds_;
  std::string shownSprite_;
  int32_t recoveries_ = 0;
  int32_t breaks_ = 0;
};

/// The sunny-doll holder's cup: shakes (one shake at a time), breaks, and goes with a puff.
class SunnyDollHolderDisplayModel final : public BaseDisplayModel {
 public:
  ~SunnyDollHolderDisplayModel() override;
  void DoInit() override;
  void ShowCupShake(float delay);
  void OnDispose() override;
  bool Shaking() const { return cupShakeTween != nullptr; }
  int32_t Shakes() const { return shakes_; }

 private:
  platform::Ref<platform::SpriteRenderer> icon;
  platform::SequencePtr cupShakeTween;
  int32_t shakes_ = 0;
};

/// Registers the soil and holder views with the obstacle kinds.
void RegisterGroupedBlockerViews();

}  // namespace Vantor
