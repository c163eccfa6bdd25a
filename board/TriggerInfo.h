#pragma once

#include <cstdint>

#include "assets/Const.h"

namespace Vantor {

/// What last triggered a piece: the triggering piece's instance id and type, and the kind of trigger.
struct TriggerInfo {
  int32_t InstanceId = 0;
  Const::GemstoneType GemstoneType = Const::GemstoneType::None;
  Const::Trigger TriggerType = Const::Trigger::Unknown;
};

}  // namespace Vantor
