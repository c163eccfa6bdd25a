#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"

namespace Vantor {

class Gemstone;

/// One colour of a colour grid and the lives it has left.
struct ColorGridData {
  Const::ColorType ColorType = Const::ColorType::None;
  int32_t Life = 0;
};

/// Colour lives of a piece (the mortar, the new cellar): which coloured match may hit the piece, and which
/// colour a hit takes. The grid's life range runs from `minLife` to the sum of its lives plus `minLife` - 1,
/// fixed once every part of the piece is attached. With the frame lock on, at most one colour goes per frame.
class ColorGridComponent : public GemstoneComponent {
 public:
  ColorGridComponent() : GemstoneComponent("ColorGridComponent") {}
  ~ColorGridComponent() override;

  /// Adds to the first live entry of the colour, or appends a new entry.
  void AddColorLife(Const::ColorType colorType, int32_t life);
  /// The first entry of the colour has a life left.
  bool ContainsColor(Const::ColorType colorType) const;
  const std::vector<ColorGridData>& GetColorLife() const { return colorLifeList; }
  /// The life lies in the grid's range, both ends included.
  virtual bool CheckLife(int32_t life) const;
  /// A match of the gem's colour may hit the piece: the grid is open this frame, the piece's next life lies in
  /// the range, the gem is a normal one of a grid colour with lives (in sequence mode: the first such colour).
  virtual bool CanNeighborHit(Gemstone* fromGemstone) const;
  /// The grid colour of a gem type; none for orange and every type that is not a coloured gem.
  static Const::ColorType GetGemstoneColorType(Const::GemstoneType gemstoneType);
  void SetLifeRange(int32_t min, int32_t max) {
    minLife = min;
    maxLife = max;
  }
  /// The first entry of the colour loses a life and "ColorLifeUpdate" tells it; false, logged, when no
  /// entry has that colour.
  bool DecColorCount(Const::ColorType colorType);
  /// The colour of the first entry with a life left, else none.
  Const::ColorType GetFirstUncompleteColor() const;
  bool IsSequence() const { return isSequence; }
  void set_IsSequence(bool value) { isSequence = value; }
  int32_t MinLife() const { return minLife; }
  int32_t MaxLife() const { return maxLife; }
  bool FrameLock() const { return frameLock; }
  void set_FrameLock(bool value) { frameLock = value; }

  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnInitFinish();
  void OnLifeChange(int32_t life);

  std::vector<ColorGridData> colorLifeList;
  int32_t minLife = 0;
  int32_t maxLife = 3;
  bool isSequence = false;
  bool frameLock = true;
  bool canHit = true;
  /// Shared with the pending next-frame reopen, which does nothing once the grid is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
