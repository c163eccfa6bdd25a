#pragma once

#include <cstdint>

#include "assets/Const.h"
#include "platform/framework/Messenger.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

/// Turns each move into a start and an end of that move's damage for one piece type: "OneDamageStart" when
/// the move counter changes, "OneDamageEnd" once at least 0.1 s has passed and no item use is still running.
/// The board controller makes one for the packages, one for the shrewmice and one for the drop lamps of a
/// level that has them.
class PackgeItemMgr final : public BaseSpecialItemMgr {
 public:
  static constexpr float kEndDelay = 0.1f;

  explicit PackgeItemMgr(Const::GemstoneType mgrType) : GemstoneType(mgrType) {}
  ~PackgeItemMgr() override { moveEvent.Dispose(); }

  void BoardInit() override;
  void AfterUpdate(float dt) override;
  void Dispose() override { moveEvent.Dispose(); }

  Const::GemstoneType GemstoneType;
  bool isStartChacke = false;
  float checkUseItemFinishTime = 0.0f;

 private:
  void OnMoveNumChange();

  platform::Subscription moveEvent;
};

}  // namespace Vantor
