#pragma once

#include <cstdint>
#include <string>

#include "obstacles/CoverItemModels.h"
#include "play/IGrassCover.h"

namespace Vantor {

/// The shared part of the two grass covers: the invincible time after they grow, which holds back only the
/// plain hit, and the spread look.
class GrassCoverItemModel : public CoverItemModel, public IGrassCover {
 public:
  using Gemstone::Dispose;
  /// The plain hit, refused while the grass is still invincible.
  void Dispose() override;
  void UpdateFrame(float deltaTime) override;
  /// Grass takes no hit from a match beside it: only the removal of the piece standing on it hurts it.
  bool CanWithNeighborMatchExplode(Gemstone* gem) override { return Gemstone::CanWithNeighborMatchExplode(gem); }

  float wudiCD() const override { return wudiCD_; }
  void set_wudiCD(float seconds) override { wudiCD_ = seconds; }
  void SetWudiCD(float cdTime) { wudiCD_ = cdTime; }
  void PlaySpreadAni(float delayTime, float rotateAngle) override;

 protected:
  /// Raises "NeighborDispose" with this cell on the grass of type `type` in the cells at `offsets`.
  template <size_t N>
  void TellNeighborsDispose(const int32_t (&offsets)[N][2], Const::GemstoneType type);

 private:
  float wudiCD_ = 0.0f;
};

/// The blueberry grass (tiles 31 and 32, one and two lives): lies under the cell's main piece, loses a life
/// when the piece on it is removed, and tells the grass around it about every change so their joined edges
/// redraw. Grass grown during play announces itself at once.
class GrassItemModel final : public GrassCoverItemModel {
 public:
  /// The cell the factory makes the grass for: grass grown during play tells its neighbours from there in init.
  void SetMadeAt(int32_t column, int32_t row) {
    madeColumn_ = column;
    madeRow_ = row;
    madeAt_ = true;
  }
  void init(int32_t tileId) override;
  void OnDispose() override;
  /// A target while the level asks for grass and nothing covers it or stands on it that aims elsewhere (a
  /// top cover, a snail, a wizard).
  bool GetIsTarget() override;
  /// Raises "NeighborLifeChange" (this cell, this life) on the blueberry grass of the eight neighbours.
  void NotifyNeighborLifeChange() override;
  /// "Normal" or "Ball": the grass as a cover or as a flying ball.
  void SwitchFlyBall(const std::string& state);
  /// The ball landed: its own spread look, then the neighbours redraw.
  void PlaySingleSpreadAni();

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  void OnDataLifeChange(int32_t life);
  bool neighbourListening_ = false;
  bool madeAt_ = false;
  int32_t madeColumn_ = 0;
  int32_t madeRow_ = 0;
};

/// The purple grass (tile 19, one life), built only where the mechanism table gives tile 19 a type that is not
/// made of entity components. It joins by its four edges: a neighbour that goes hides the shared edge.
class PurpleGrassItemModel final : public GrassCoverItemModel {
 public:
  void OnDispose() override;
  /// Purple grass keeps no joined drawing with its neighbours' lives.
  void NotifyNeighborLifeChange() override {}

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

}  // namespace Vantor
