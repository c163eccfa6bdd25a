#pragma once

#include <nlohmann/json.hpp>

#include "assets/LevelDataReader.h"

namespace Vantor {

/// Every working record of a loaded level as one JSON document (the level tool's dump): "MoveNum",
/// "LuckyLockerReward", "GridSize", "Grid", "Targets", "Predefined", "Sets", "WindupPaints", "SafeDoors",
/// "GiftChestRatios", "WheelRatios". Map keys that are numbers are written as their text.
nlohmann::ordered_json LevelRecordsToJson(const LevelDataReader& reader);

}  // namespace Vantor
