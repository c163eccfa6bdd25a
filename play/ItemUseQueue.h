#pragma once

#include <cstdint>
#include <vector>

#include "play/IBoardTimeEffect.h"

namespace Vantor {

class Gemstone;

/// Sets special items off one after another, a fixed interval apart, through the level controller's automatic
/// use. The first goes off at the first tick; each further one at the first tick at which the time gathered
/// since the tick after the previous use reaches the interval, so a long frame fires several. Pieces that have
/// vanished, are in use or are disposed by their turn are skipped without costing one.
///
/// Made by the board controller's AddItemUseQueue, which owns it among its time effects.
class ItemUseQueue : public IBoardTimeEffect {
 public:
  static constexpr float kDefaultUseDelay = 0.033f;
  /// A queued piece stays locked this long after its planned turn.
  static constexpr float kLockMargin = 0.2f;

  /// Queues the pieces, the first given to go first, each locked until shortly after its turn. Ignored while
  /// the queue runs.
  void SetGemstones(const std::vector<Gemstone*>& gemstones, float delay);

  void Start() override { running = true; }
  void UpdateFrame(float dt) override;
  bool IsFinish() const override { return !running && gemstoneList.empty(); }

  /// Instance ids still to use, the next one last.
  const std::vector<int32_t>& GemstoneList() const { return gemstoneList; }
  float UseDelay() const { return useDelay; }
  float LastTimestamp() const { return lastTimestamp; }
  bool Running() const { return running; }

 private:
  // How many items this tick may use; 0 ends the tick.
  int32_t AllowedUses() const;

  std::vector<int32_t> gemstoneList;
  float useDelay = kDefaultUseDelay;
  float lastTimestamp = -1.0f;
  bool running = false;
};

}  // namespace Vantor
