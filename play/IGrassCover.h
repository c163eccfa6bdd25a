#pragma once

namespace Vantor {

/// A grass cover as the level's spreading sees it (grass and purple grass in a cell's grass slot). The grass
/// kinds implement it beside their piece; the level finds it on the cover's piece. Life goes through the piece
/// (Gemstone::SetLife).
class IGrassCover {
 public:
  virtual ~IGrassCover() = default;
  /// Seconds during which the cover takes no damage.
  virtual float wudiCD() const = 0;
  virtual void set_wudiCD(float seconds) = 0;
  /// Plays the spread look after `delay` seconds, coming from `angle` degrees.
  virtual void PlaySpreadAni(float delay, float angle) = 0;
  /// Tells the covers around that this one's life changed.
  virtual void NotifyNeighborLifeChange() = 0;
};

}  // namespace Vantor
