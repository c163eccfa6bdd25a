/*
 * Checks a level document member by member and gathers the problems as texts, so that one pass can
 * report several mistakes. The function at the end walks the document, while a small checker
 * converts the values and keeps the one problem list they share. The board's size is read first,
 * because the lengths of the later lists are compared with its cell count. A value that fails a
 * check yields nothing, and the checks that depend on it are skipped.
 */
#include "LevelDocumentCheck.h"

#include <cstdint>
#include <optional>

#include "assets/Const.h"
#include "assets/JsonApi.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelRecords.h"
#include "platform/core/Format.h"
#include "platform/data/Json.h"

namespace Vantor {
namespace {

using nlohmann::json;
using platform::Format;
using platform::JsonUtils;

// The value as the problem shows it: short, and valid UTF-8 whatever the document held.
std::string Shown(const json& value) {
  std::string text = JsonUtils::Dump(value);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Holds the problems in the order they are found. Its methods record a failure themselves and
// return nothing or null, so callers only test the result and add no second message.
class Checker {
 public:
  std::vector<std::string> problems;

  // A whole number (or numeric text, as the editor writes) at least `min`; nothing after noting why not.
  std::optional<int32_t> Whole(const json* value, const std::string& field, int32_t min) {
    // A null pointer stands for a missing member, so callers can pass the result of a lookup
    // straight in.
    if (value == nullptr) {
      problems.push_back(Format("\"{0}\" is missing", field));
      return std::nullopt;
    }
    const auto number = JsonApi::ToInt(*value);
    if (!number) {
      problems.push_back(Format("\"{0}\" is {1}, not a whole number", field, Shown(*value)));
      return std::nullopt;
    }
    // The minimum itself is allowed: with a minimum of 1, 1 passes and 0 is refused.
    if (*number < min) {
      problems.push_back(Format("\"{0}\" is {1}; it cannot be less than {2}", field, *number, min));
      return std::nullopt;
    }
    return number;
  }

  // Whole has already reported a missing, malformed or negative id, so membership is tested only
  // for a usable number.
  void TileId(const json* value, const std::string& field) {
    const auto id = Whole(value, field, 0);
    if (id && !IsEnumMember(static_cast<Const::TiledId>(*id)))
      problems.push_back(Format("\"{0}\" is {1}, which is no tile id", field, *id));
  }

  // The entries of a list; anything else but a missing member is a problem.
  const json* List(const json& document, const char* key, bool required) {
    const json* list = JsonUtils::Find(document, key);
    if (list == nullptr) {
      // An optional list that is missing also gives null, but without a problem, and the caller
      // skips its entries.
      if (required) problems.push_back(Format("\"{0}\" is missing", key));
      return nullptr;
    }
    if (!list->is_array()) {
      problems.push_back(Format("\"{0}\" is {1}, not a list", key, Shown(*list)));
      return nullptr;
    }
    return list;
  }
};

// Builds the field names in the messages; a key "items" with index 12 gives "items[12]", and
// nested names are joined with a dot.
std::string At(const char* key, size_t index) { return Format("{0}[{1}]", key, index); }

}  // namespace

std::vector<std::string> CheckLevelDocument(const json& document) {
  Checker check;
  // The checks below look members up by key, so nothing else is worth reporting for a list or a
  // bare value.
  if (!document.is_object()) return {"the document is not a JSON object"};

  // Zero means that the size is not known. A valid board has at least one cell, so the value is
  // free for this, and a bad size does not bring on misleading complaints about list lengths.
  size_t cells = 0;
  const json* size = JsonUtils::Find(document, EditorKey::size);
  if (size == nullptr || !(size->is_object() || (size->is_array() && size->size() == 2))) {
    check.problems.push_back("\"size\" must be {\"x\": columns, \"y\": rows} or [columns, rows]");
  } else {
    // The list form has exactly two elements by the test above, so both indexes exist.
    const json* x = size->is_array() ? &(*size)[0] : JsonUtils::Find(*size, "x");
    const json* y = size->is_array() ? &(*size)[1] : JsonUtils::Find(*size, "y");
    // Both sides are read before either is tested, so two bad sides give two problems.
    const auto columns = check.Whole(x, "size.x", 1), rows = check.Whole(y, "size.y", 1);
    if (columns && rows) {
      // The same limit holds for columns and rows. Only a size within it sets the cell count: 9 by
      // 8 gives 72.
      if (*columns > kLevelFileMaxColumn || *rows > kLevelFileMaxColumn)
        check.problems.push_back(
            Format("\"size\" is {0}x{1}; a board has 1 to {2} columns and rows", *columns, *rows, kLevelFileMaxColumn));
      else
        cells = static_cast<size_t>(*columns) * static_cast<size_t>(*rows);
    }
  }

  check.Whole(JsonUtils::Find(document, EditorKey::MoveNum), EditorKey::MoveNum, 0);

  if (const json* items = check.List(document, EditorKey::items, true)) {
    if (cells != 0 && items->size() != cells)
      check.problems.push_back(Format("\"items\" holds {0} tile ids for a board of {1} cells", items->size(), cells));
    // The ids are checked even when their number is wrong, so both kinds of mistake show at once.
    for (size_t i = 0; i < items->size(); ++i) check.TileId(&(*items)[i], At(EditorKey::items, i));
  }
  if (const json* cellData = check.List(document, EditorKey::cellData, false)) {
    if (cells != 0 && cellData->size() != cells)
      check.problems.push_back(Format("\"cellData\" holds {0} cells for a board of {1}", cellData->size(), cells));
    for (size_t i = 0; i < cellData->size(); ++i) {
      const json& cell = (*cellData)[i];
      if (!cell.is_object()) {
        check.problems.push_back(Format("\"{0}\" is {1}, not an object", At(EditorKey::cellData, i), Shown(cell)));
        // Only this entry is skipped; the cells after it are still checked.
        continue;
      }
      // Every member of a cell must be a whole number of at least 0, whatever its key.
      for (const auto& [layer, value] : cell.items())
        check.Whole(&value, At(EditorKey::cellData, i) + "." + layer, 0);
    }
  }
  if (const json* targets = check.List(document, EditorKey::TargetData, false)) {
    for (size_t i = 0; i < targets->size(); ++i) {
      const std::string field = At(EditorKey::TargetData, i);
      const json& target = (*targets)[i];
      const auto kind = check.Whole(JsonUtils::Find(target, EditorKey::gemstoneType), field + ".gemstoneType", 0);
      if (kind && !IsEnumMember(static_cast<Const::GemstoneType>(*kind)))
        check.problems.push_back(Format("\"{0}.gemstoneType\" is {1}, which is no target kind", field, *kind));
      // Checked even when the kind was refused, as the two do not depend on each other.
      check.Whole(JsonUtils::Find(target, EditorKey::count), field + ".count", 0);
    }
  }
  if (const json* presets = check.List(document, EditorKey::PredefinedData, false)) {
    for (size_t i = 0; i < presets->size(); ++i)
      check.TileId(JsonUtils::Find((*presets)[i], EditorKey::tiledId), At(EditorKey::PredefinedData, i) + ".tiledId");
  }
  if (const json* sets = check.List(document, EditorKey::SetData, false)) {
    for (size_t i = 0; i < sets->size(); ++i) {
      const json* ids = JsonUtils::Find((*sets)[i], EditorKey::items);
      // A set without a list of ids is passed over and adds no problem.
      if (ids == nullptr || !ids->is_array()) continue;
      for (size_t k = 0; k < ids->size(); ++k)
        check.TileId(&(*ids)[k], At(EditorKey::SetData, i) + "." + At(EditorKey::items, k));
    }
  }
  return check.problems;
}

}  // namespace Vantor
