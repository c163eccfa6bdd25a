/*
 * Stores the automatic player's run statistics and move captures on disk, and reads them back for
 * a set of offline tools. Saving a level is a read, change and write of one shared JSON document:
 * ReadResultFile loads it, LevelEntry picks the level's object, and WriteResultFile puts the whole
 * document back. The captures go to separate text files, which loadData takes apart again by line
 * position. The tools load their JSON through ReadToolInput and either log what they find or pass
 * a table to DataTableToCsv. The two base folders are process-wide state that the savers and tools
 * share.
 */
#include "autoplay/SaveLevelTestData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

#include "foundation/StringUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/data/Json.h"
#include "platform/runtime/Application.h"

namespace Vantor {

using platform::OrderedJson;
namespace fs = std::filesystem;

namespace {

// The folder is a function-local static, so it is built on first use, and it is handed out by
// reference because SetFolders and PersistentDataPath assign to it.
fs::path& PersistentFolder() {
  static fs::path folder;
  return folder;
}
fs::path& DataFolder() {
  static fs::path folder;
  return folder;
}

/// A float as the file shows it: its shortest decimal form as a JSON number with a decimal point; a value
/// that is not finite as a string ("NaN", "Infinity", "-Infinity"), which JSON has no number for.
OrderedJson FloatValue(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  // Widening the float directly would show its rounding error: 0.1f as a double prints as
  // 0.10000000149011612. Printing the shortest float text, "0.1", and parsing that as a double
  // gives a number that prints as 0.1 again. to_chars writes no terminating zero, so the length
  // comes from the returned end pointer.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return platform::ParseDouble(std::string_view(text, static_cast<size_t>(end - text))).value_or(value);
}

/// The file's object without its comment line. An unreadable file is logged and moved aside, so that the
/// entries it holds are not lost when the fresh object is written over it.
OrderedJson ReadResultFile(const fs::path& path, std::string_view errorFormat) {
  std::error_code ec;
  // A missing file is the normal first run: it gives an empty object with no log entry and nothing
  // to move aside.
  if (!fs::exists(path, ec)) return OrderedJson::object();
  std::string error;
  const auto text = platform::ReadWholeFile(path, &error);
  std::optional<OrderedJson> doc;
  if (text) {
    std::string_view body(*text);
    // JSON has no comments, so the heading line is cut off before parsing. A file that is only a
    // comment without a line feed leaves an empty body.
    if (body.starts_with("//")) {
      const size_t end = body.find('\n');
      body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    }
    doc = platform::JsonUtils::TryParseOrdered(body, &error);
    // Text that parses as a list or a bare number is still turned away, because the callers look
    // entries up by level name, which needs an object.
    if (doc && !doc->is_object()) {
      error = "the file holds no object";
      doc.reset();
    }
  }
  if (doc) return *doc;
  platform::Log::Error(platform::Format(errorFormat, error));
  fs::path aside = path;
  aside += ".unreadable";
  // Looks for a free name, ".unreadable", then ".unreadable2", ".unreadable3" and so on, so that a
  // copy kept earlier is not replaced by the rename.
  for (int32_t n = 2; fs::exists(aside, ec); ++n) {
    aside = path;
    aside += ".unreadable" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec)
    platform::Log::Error(platform::Format("could not move the unreadable {0} aside: {1}", path.string(), ec.message()));
  else
    platform::Log::Warning(platform::Format("the unreadable result file was kept as {0}", aside.string()));
  return OrderedJson::object();
}

bool WriteResultFile(const fs::path& path, const OrderedJson& doc) {
  std::string text = SaveLevelTestData::kResultComment;
  text += '\n';
  text += doc.dump(2);
  std::string error;
  if (platform::WriteFileAtomically(path, text, &error)) return true;
  platform::Log::Error(platform::Format("could not write {0}: {1}", path.string(), error));
  return false;
}

// Indexing creates the key when the level is new, and a value of another kind is replaced by an
// empty object, so the callers can set keys at once. The reference points into doc, which is how
// their changes reach the document that is written.
OrderedJson& LevelEntry(OrderedJson& doc, const std::string& level) {
  OrderedJson& entry = doc[level];
  if (!entry.is_object()) entry = OrderedJson::object();
  return entry;
}

std::string JoinSlots(const std::vector<int32_t>& slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(slots[i]);
  }
  return text;
}

}  // namespace

void SaveLevelTestData::SetFolders(fs::path persistentDataPath, fs::path dataPath) {
  PersistentFolder() = std::move(persistentDataPath);
  DataFolder() = std::move(dataPath);
}

const fs::path& SaveLevelTestData::PersistentDataPath() {
  // The platform is asked only while the folder is still empty, so a path given to SetFolders
  // wins. Giving SetFolders an empty path brings the platform's folder back on the next call.
  if (PersistentFolder().empty()) PersistentFolder() = platform::Application::persistentDataPath();
  return PersistentFolder();
}

const fs::path& SaveLevelTestData::DataPath() {
  if (DataFolder().empty()) DataFolder() = platform::Application::dataPath();
  return DataFolder();
}

fs::path SaveLevelTestData::ResultFilePath() { return PersistentDataPath() / "TestDataAllLevel" / "TestRunAllLevel.json"; }

std::string SaveLevelTestData::SaveAutoRunAllLevel(RunTestResult& r, int32_t levelMoves, const DifficultyBounds& model,
                                                   int32_t moveCap) {
  const fs::path path = ResultFilePath();
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  OrderedJson doc = ReadResultFile(path, "{0}");
  if (!r.isCoinLEvel && r.moveOrCoinNum > static_cast<float>(moveCap)) r.moveOrCoinNum = -1.0f;
  // The entry is updated key by key rather than replaced, so a "TryTimes" stored by
  // SaveAutoRunErrorData survives.
  OrderedJson& entry = LevelEntry(doc, r.level);
  entry["moveOrCoinNum"] = FloatValue(r.moveOrCoinNum);
  entry["isCoinLEvel"] = r.isCoinLEvel;
  entry["originalMoveNum"] = levelMoves;
  entry["levelState"] = r.moveOrCoinNum > static_cast<float>(levelMoves) ? "fail" : "success";
  entry["maxMove"] = r.maxMove;
  entry["miniMove"] = r.minMove;
  entry["sucTimes"] = r.sucTimes;
  entry["failTimes"] = r.failTimes;
  entry["sucAverage"] = FloatValue(r.sucAverage);
  entry["failAverage"] = FloatValue(r.failAverage);
  // Only slots above 0 were counted as passes or failures, so this can be lower than the number of
  // slots. With 3 passes and 5 failures the rate below is 300 / 8, written as "37.50%".
  const int32_t counted = r.sucTimes + r.failTimes;
  entry["sucRate"] = counted > 0
                        ? platform::Format("{0:F2}%", static_cast<float>(r.sucTimes * 100) / static_cast<float>(counted))
                        : std::string("NaN%");
  if (model.inGameEnable) {
    const bool groupB = model.userABMode == "b";
    // The larger bound gives the lower edge because both are subtracted from the limit. With a
    // limit of 30, a maximum of 10 and a minimum of 4, a is 20 and b is 26, so runs of 20, 25 and
    // 45 moves fall one into each band: "[0-20]:1 (20-26]:1 (26 - 999]:1".
    const int32_t a = levelMoves - (groupB ? model.diffcultBMax : model.diffcultMax);
    const int32_t b = levelMoves - (groupB ? model.diffcultBMin : model.diffcultMin);
    int32_t first = 0, second = 0, third = 0;
    double variance = 0.0, spread = 0.0;
    for (int32_t m : r.autoTimesMoveNum) {
      if (m >= 0 && m <= a)
        ++first;
      else if (m > a && m <= b)
        ++second;
      else
        ++third;
      // Both sums run over all slots. For 20, 25 and 45 with mean 30, "variance" holds the
      // undivided sum of squares 100 + 25 + 225 = 350. The spread is measured from the middle of
      // the band a to b, here 23, giving 3 + 2 + 22 = 27, and "mdfv" is 27 / 3 = 9. Multiplying by
      // 0.5 keeps the half when a + b is odd.
      const double d = static_cast<double>(m) - static_cast<double>(r.moveOrCoinNum);
      variance += d * d;
      spread += std::fabs(static_cast<double>(m) - static_cast<double>(a + b) * 0.5);
    }
    entry["stepDist"] = platform::Format("[0-{0}]:{1} ({2}-{3}]:{4} ({5} - 999]:{6}", a, first, a, b, second, b, third);
    entry["variance"] = FloatValue(static_cast<float>(variance));
    // Every slot ≤ 0 leaves nothing counted: the division by zero is stored as not-finite.
    entry["mdfv"] = FloatValue(static_cast<float>(spread) / static_cast<float>(counted));
  }
  entry["autoTimesMoveNum"] = JoinSlots(r.autoTimesMoveNum);
  WriteResultFile(path, doc);
  return path.string();
}

std::string SaveLevelTestData::SaveAutoRunErrorData(const std::string& level, int32_t tryTimes) {
  const fs::path path = ResultFilePath();
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  OrderedJson doc = ReadResultFile(path, "Parse TestRunAllLevel.json failed:{0}");
  LevelEntry(doc, level)["TryTimes"] = tryTimes;
  WriteResultFile(path, doc);
  return path.string();
}

std::string SaveLevelTestData::saveData(const std::string& level, int32_t moveNum,
                                        const std::vector<std::vector<int32_t>>& fillInGem,
                                        const std::vector<std::vector<std::vector<int32_t>>>& matchGem,
                                        const std::vector<std::vector<int32_t>>& planeTarget,
                                        const std::vector<std::vector<int32_t>>& lightSphereTarget,
                                        const std::vector<std::vector<int32_t>>& crossPoint) {
  // The folder is built as "TestData/" + "/" + name; the doubled separator names the same folder.
  const fs::path folder = PersistentDataPath() / "TestData";
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path path;
  // The search starts at 1 on each call, so a number freed by deleting a file is used again before
  // a higher one.
  for (int32_t n = 1;; ++n) {
    path = folder / (level + "_" + std::to_string(n) + ".txt");
    if (!fs::exists(path, ec)) break;
  }
  // The order of these lines is a contract with loadData, which goes by position and not by the
  // label in front of the colon. dump() without an indent keeps each capture on a single line,
  // which that reading also needs.
  std::string text = "moveNum:" + std::to_string(moveNum);
  text += "\nfillInGem:" + OrderedJson(fillInGem).dump();
  text += "\nmatchGem:" + OrderedJson(matchGem).dump();
  text += "\nplaneTarget:" + OrderedJson(planeTarget).dump();
  text += "\nlightSphereTarget:" + OrderedJson(lightSphereTarget).dump();
  text += "\ncrossPoint:" + OrderedJson(crossPoint).dump();
  std::string error;
  if (!platform::WriteFileAtomically(path, text, &error))
    platform::Log::Error(platform::Format("could not write {0}: {1}", path.string(), error));
  return path.string();
}

namespace {

// A field with a comma, a quote or a line break is quoted and its quotes doubled, so that an item list such
// as "[1,2]" stays one cell for a spreadsheet.
void AppendCsvField(std::string& text, std::string_view field) {
  // Plain fields pass through unchanged. A field such as a"b,c becomes "a""b,c" through the loop
  // below.
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

}  // namespace

bool SaveLevelTestData::DataTableToCsv(const DataTable& table, const std::string& file) {
  const fs::path path = file + ".csv";
  std::error_code ec;
  // The old file goes first, so a refused table or a failed write does not leave an earlier result
  // that looks like the new one.
  fs::remove(path, ec);
  if (table.columns.empty()) {
    platform::Log::Error("table.Columns.Count <= 0");
    return false;
  }
  // The UTF-8 byte-order mark lets spreadsheet programs recognise the encoding, without which the
  // Chinese column names could show up garbled.
  std::string text = "\xEF\xBB\xBF";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) text += ',';
    AppendCsvField(text, table.columns[i]);
  }
  text += '\n';
  for (const auto& row : table.rows) {
    // Going through the columns rather than the row's map fixes the cell order. A column the row
    // lacks still gets its comma and an empty cell, so later cells stay in place, and a row key
    // that names no column is not written.
    for (size_t i = 0; i < table.columns.size(); ++i) {
      const auto it = row.find(table.columns[i]);
      if (i > 0) text += ',';
      if (it != row.end()) AppendCsvField(text, platform::Trim(it->second));
    }
    text += '\n';
  }
  std::string error;
  if (platform::WriteFileAtomically(path, text, &error)) return true;
  platform::Log::Error(platform::Format("could not write {0}: {1}", path.string(), error));
  return false;
}

std::optional<DataTable> SaveLevelTestData::ReadCSV(const fs::path& filePath) {
  const auto text = platform::ReadWholeFile(filePath);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= the loop also visits the position just past a final line feed: "a\n" gives "a" and
  // then an empty line, which is removed after the loop. "a\nb" gives "a" and "b" and stops.
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    // Files with CR LF line ends are accepted: without this the last cell of each line would keep
    // the carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // A final line feed ends the last line; it starts no line of its own.
  if (!lines.empty() && lines.back().empty() && !text->empty() && text->back() == '\n') lines.pop_back();
  if (lines.size() < 2) return std::nullopt;
  DataTable table;
  std::string header = lines[0];
  // DataTableToCsv writes this mark. Left in place, its three bytes would become part of the first
  // column's name and lookups by that name would miss.
  if (header.starts_with("\xEF\xBB\xBF")) header.erase(0, 3);
  table.columns = StringUtils::splitToStr(header, StringUtils::SEP_comma);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto pieces = StringUtils::splitToStr(lines[i], StringUtils::SEP_comma);
    std::map<std::string, std::string> row;
    // Lines need not match the header's width. With columns A and B, a line of three pieces loses
    // the third, and a line of one piece gives a row without the key B, not one with an empty
    // cell.
    for (size_t k = 0; k < pieces.size() && k < table.columns.size(); ++k) row[table.columns[k]] = pieces[k];
    table.rows.push_back(std::move(row));
  }
  return table;
}

namespace {

/// The tools' reading of a result file: logged by path; none when missing or unreadable.
std::optional<OrderedJson> ReadToolInput(const fs::path& path) {
  // In contrast to ReadResultFile, an unreadable input stays where it is, since the tools do not
  // write back to the files they read here.
  platform::Log::Info(platform::Format("File Path:{0}", path.string()));
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  const auto text = platform::ReadWholeFile(path);
  if (!text) return std::nullopt;
  std::string_view body(*text);
  if (body.starts_with("//")) {
    const size_t end = body.find('\n');
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
  }
  std::string error;
  auto doc = platform::JsonUtils::TryParseOrdered(body, &error);
  if (!doc || !doc->is_object()) {
    platform::Log::Error(platform::Format("{0} is unreadable: {1}", path.string(), error));
    return std::nullopt;
  }
  return doc;
}

// Not-a-number stands for a key that is absent or not numeric. That covers the strings FloatValue
// stores for values that are not finite, so "NaN" and "Infinity" both arrive here as not-a-number.
// It then carries through any arithmetic into the cell.
double NumberOf(const OrderedJson& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_number() ? it->get<double>() : std::nan("");
}

std::string CellText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

void SaveLevelTestData::FillAutoRunAllLevelData() {
  const auto doc = ReadToolInput(DataPath() / "TestRunAllLevel.json");
  if (!doc) return;
  DataTable table;
  table.columns = {"关卡", "成功率", "模拟成功平均步数", "模拟失败平均步数"};
  // Counting upwards and looking each level up puts the rows in numeric order whatever the order
  // in the file. Levels without an entry are skipped and leave no blank row.
  for (int32_t level = 1; level <= 2500; ++level) {
    const auto it = doc->find(std::to_string(level));
    if (it == doc->end() || !it->is_object()) continue;
    platform::Log::Error(platform::Format("================={0}", level));
    const double suc = NumberOf(*it, "sucTimes"), fail = NumberOf(*it, "failTimes");
    table.rows.push_back({{"关卡", std::to_string(level)},
                          {"成功率", CellText(suc / (suc + fail))},
                          {"模拟成功平均步数", CellText(NumberOf(*it, "sucAverage"))},
                          {"模拟失败平均步数", CellText(NumberOf(*it, "failAverage"))}});
  }
  DataTableToCsv(table, (DataPath() / "level").string());
}

void SaveLevelTestData::FillAutoRunLevelGemData() {
  const auto doc = ReadToolInput(DataPath() / "LevelGem.json");
  if (!doc) return;
  const auto text = [](const OrderedJson& entry, const char* key) -> std::string {
    const auto it = entry.find(key);
    // An absent or null value becomes an empty cell. A string is taken bare because dump() would
    // put quotes around it; a list is dumped, for example as [1,2], and its comma then makes
    // AppendCsvField quote the cell.
    if (it == entry.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  DataTable table;
  table.columns = {"关卡", "在500关内的道具", "已经实现了的道具"};
  for (int32_t level = 500; level <= 6100; ++level) {
    const auto it = doc->find(std::to_string(level));
    if (it == doc->end() || !it->is_object()) continue;
    table.rows.push_back({{"关卡", std::to_string(level)},
                          {"在500关内的道具", text(*it, "in500")},
                          {"已经实现了的道具", text(*it, "inFlishItems")}});
  }
  DataTableToCsv(table, (DataPath() / "level_Item").string());
}

void SaveLevelTestData::FindCantPassLevel() {
  const auto doc = ReadToolInput(DataPath() / "TestRunAllLevel.json");
  std::string found;
  if (doc)
    for (int32_t level = 1; level <= 2500; ++level) {
      const auto it = doc->find(std::to_string(level));
      if (it == doc->end() || !it->is_object()) continue;
      const std::string runs = platform::JsonUtils::GetString(*it, "autoTimesMoveNum");
      platform::Log::Error(platform::Format("================={0}", level));
      // The pieces between commas are counted, whatever their values: "12, 0, 15, 9" has four and
      // lists the level, while a fifth run keeps it out.
      if (platform::Split(runs, ',').size() <= 4) found += std::to_string(level) + "|";
    }
  // This is logged even when the input could not be read; the list after the text is then empty.
  platform::Log::Error("===查找完毕=======" + found);
}

std::optional<int32_t> SaveLevelTestData::PassNumberAt(const std::string& level, float rate) {
  const auto doc = ReadToolInput(ResultFilePath());
  if (!doc) return std::nullopt;
  const auto it = doc->find(level);
  if (it == doc->end() || !it->is_object()) {
    platform::Log::Error(platform::Format("TestRunAllLevel 没有 {0}的数据", level));
    return std::nullopt;
  }
  const auto runs = it->find("autoTimesMoveNum");
  if (runs == it->end() || !runs->is_string()) {
    platform::Log::Error(platform::Format("Level{0}缺少通关每次的步数数据", level));
    return std::nullopt;
  }
  // The text is the list JoinSlots wrote, one number per run in playing order, so it has to be
  // sorted before a position in it can stand for a rate.
  std::vector<int32_t> moves = StringUtils::splitToInt(platform::Trim(runs->get<std::string>()), StringUtils::SEP_comma);
  // An empty run list has no move count to give.
  if (moves.empty()) {
    platform::Log::Error(platform::Format("Level{0}缺少通关每次的步数数据", level));
    return std::nullopt;
  }
  std::sort(moves.begin(), moves.end());
  const auto count = static_cast<int32_t>(moves.size());
  // With 10 runs and a rate of 0.35 the product is 3.5, so i is 4 and the fifth smallest count is
  // taken. A rate of 1 would give 10, one past the end, and is held at 9. Only the upper end is
  // limited, so the rate is expected to be 0 or more.
  const int32_t i = std::min(static_cast<int32_t>(std::ceil(rate * static_cast<float>(count))), count - 1);
  const int32_t value = moves[static_cast<size_t>(i)];
  platform::Log::Info(platform::Format("第{0}, 通关率设置为{1}的步数为:{2}", level, rate, value));
  return value;
}

void SaveLevelTestData::RateToLevelPassNumber() { PassNumberAt("299", 0.09f); }

void SaveLevelTestData::RateToTenLevelPassNumber() {
  const float rates[] = {0.45f, 0.35f, 0.35f, 0.25f, 0.15f, 0.35f, 0.25f, 0.15f, 0.10f, 0.40f};
  // The rates pair with the levels by position, 0.45 with 1151 through 0.40 with 1160, so the
  // array length and the loop bound must change together. Each call reads the result file again,
  // and a level without data is logged while the rest still run.
  for (int32_t k = 0; k < 10; ++k) PassNumberAt(std::to_string(1151 + k), rates[k]);
}

// The argument is the file name without its extension, including the number saveData added, such
// as "299_1" and not "299".
std::map<std::string, OrderedJson> SaveLevelTestData::loadData(const std::string& level) {
  static constexpr const char* kKeys[] = {"moveNum", "fillInGem", "matchGem", "planeTarget", "lightSphereTarget",
                                          "crossPoint"};
  std::map<std::string, OrderedJson> data;
  const fs::path path = PersistentDataPath() / "TestData" / (level + ".txt");
  const auto text = platform::ReadWholeFile(path);
  if (!text) return data;
  const std::vector<std::string> lines = platform::Split(*text, '\n');
  // Line i belongs to key i, and the label before the colon is not compared. A line that is
  // skipped still uses up its position, so the following ones keep their keys, and lines after the
  // sixth are not read.
  for (size_t i = 0; i < lines.size() && i < std::size(kKeys); ++i) {
    const size_t colon = lines[i].find(':');
    if (colon == std::string::npos) continue;
    std::string error;
    auto value = platform::JsonUtils::TryParseOrdered(std::string_view(lines[i]).substr(colon + 1), &error);
    // The move count is a whole number, every capture a list.
    const bool fits = value && (i == 0 ? value->is_number_integer() : value->is_array());
    if (!fits) {
      platform::Log::Error(platform::Format("{0}: \"{1}\" does not read: {2}", path.string(), kKeys[i], error));
      continue;
    }
    data[kKeys[i]] = std::move(*value);
  }
  return data;
}

void SaveLevelTestData::TestAdjustLevel() {
  const fs::path path = DataPath() / "Editor" / "LevelAdjustResult.txt";
  platform::Log::Info(platform::Format("File Path:{0}", path.string()));
  const auto text = platform::ReadWholeFile(path);
  if (!text) return;
  TestAdjustLevelText(*text);
}

void SaveLevelTestData::TestAdjustLevelText(const std::string& text) {
  int32_t expected = 1;
  std::set<int32_t> seen;
  for (const std::string& raw : platform::Split(text, ';')) {
    const std::string_view entry = platform::Trim(raw);
    // The empty piece after a closing semicolon is passed over silently, and so is a piece without
    // a colon.
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    const auto n = platform::ParseInteger<int32_t>(platform::Trim(entry.substr(0, colon)));
    const auto v = platform::ParseInteger<int32_t>(platform::Trim(entry.substr(colon + 1)));
    if (!n || !v) {
      platform::Log::Error(platform::Format("LevelAdjustResult: not two numbers: {0}", entry));
      continue;
    }
    // The expected number moves on only when an entry matches it. For "1:30;2:31;4:32;3:33" the
    // entry 4 is logged against the expected 3, and 3:33 is then accepted. A rejected entry's
    // second number does not take part in the check for repeats.
    if (*n != expected) {
      platform::Log::Error(platform::Format("出现不连续的关卡{0}===>{1}", expected, *n));
      continue;
    }
    // A repeat is logged but still counts as the next in sequence: "1:7;2:8;3:7" reports 7 once
    // and goes on to expect 4.
    if (!seen.insert(*v).second) platform::Log::Error(platform::Format("出现重复关卡！{0}", *v));
    ++expected;
  }
}

}  // namespace Vantor
