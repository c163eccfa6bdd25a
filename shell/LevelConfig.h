#pragma once

#include "platform/script/ScriptRef.h"
#include "play/IShareDataService.h"

namespace Vantor {

/// A level's configuration read from the table a script reader returned: each field of LevelConfig is the
/// table field of the same name ("id", "type", "difficulty_control", "difficulty", "step_fix", "step_fix_b").
/// A missing field keeps its default (0 or ""); a numeric "step_fix" reads as its text.
LevelConfig LevelConfigFromTable(const platform::ScriptTable& table);

}  // namespace Vantor
