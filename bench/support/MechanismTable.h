#pragma once

// A mechanism table of one-cell tiles for boards built by hand in benchmarks and tests: each tile listed counts
// as a main tile of one cell (so it may fall), of the given piece type. Header only.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "assets/DataManager.h"

namespace Vantor::bench {

/// The table rows of one-cell tiles, comma separated.
inline std::string OneCellMechanismRows(std::initializer_list<int32_t> tiles, int32_t gemstoneType = 0) {
  std::string rows;
  for (int32_t tile : tiles) {
    if (!rows.empty()) rows += ", ";
    rows += R"({"id": )" + std::to_string(tile) + R"(, "tiledId": )" + std::to_string(tile) +
            R"(, "gemstoneType": )" + std::to_string(gemstoneType) + R"(, "connect": "", "size": 1, "size_h": 1})";
  }
  return rows;
}

/// Loads a mechanism table of these rows, and no other table.
inline void UseMechanismRows(const std::string& rows) {
  const std::string table = R"({"mechanism": [)" + rows + "]}";
  DataManager::Instance().Init([table](const std::string& name) -> std::optional<std::string> {
    if (name == "mechanism.json") return table;
    return std::nullopt;
  });
}

}  // namespace Vantor::bench
