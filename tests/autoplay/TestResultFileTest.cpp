// The test-run statistics and files: a level's slots turned into its entry (worked out by hand), the entry's
// keys and text forms in the file, the error entries beside the statistics, the numbered detail files, an
// unreadable file kept aside, and the tools that read the files back.

#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/SaveLevelTestData.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

using platform::LogCapture;
using platform::LogType;
using platform::OrderedJson;

// Each test gets its own scratch folder, used as both of the folders that SaveLevelTestData works
// with. That class keeps its folders in static state, so the fixture has to set them before a test
// and clear them after it.
class TestResultFileTest : public ::testing::Test {
 protected:
  // The folder member is declared last in the class but is still built before this body runs, so
  // its path is ready here. The destructor body likewise runs before the folder goes away.
  TestResultFileTest() { SaveLevelTestData::SetFolders(folder.path(), folder.path()); }
  ~TestResultFileTest() override { SaveLevelTestData::SetFolders({}, {}); }

  std::string FileText() const { return platform::ReadWholeFile(SaveLevelTestData::ResultFilePath()).value_or(""); }
  // The first line of the result file is a comment, so parsing starts after the first line break.
  // The parse result is dereferenced unchecked: call this after a save that left a readable file.
  OrderedJson File() const {
    const std::string text = FileText();
    const size_t body = text.find('\n');
    return *platform::JsonUtils::TryParseOrdered(std::string_view(text).substr(body + 1));
  }
  RunTestResult Level(const std::string& level, std::vector<int32_t> slots) {
    RunTestResult r;
    r.level = level;
    r.autoTimesMoveNum = std::move(slots);
    return r;
  }

  ScratchFolder folder{"autoplay-results"};
};

TEST_F(TestResultFileTest, SlotsOfTenTwentyAndZeroUnderALimitOfFifteen) {
  RunTestResult r = Level("7", {10, 20, 0});
  LogCapture log;
  // The statistics are worked out here and the save below writes them, so this call comes first.
  // The argument is the move limit. The log capture already stands, so it catches the error about
  // the zero slot; the 2 in that text is the slot's index counted from zero.
  r.ComputeStatistics(15);
  // 10 passes, 20 fails, 0 is left out: means 10, 20 and (10 + 20) / 2 = 15; the smallest slot is the 0.
  EXPECT_EQ(1, r.sucTimes);
  EXPECT_EQ(1, r.failTimes);
  EXPECT_FLOAT_EQ(10.0f, r.sucAverage);
  EXPECT_FLOAT_EQ(20.0f, r.failAverage);
  EXPECT_FLOAT_EQ(15.0f, r.moveOrCoinNum);
  EXPECT_EQ(20, r.maxMove);
  EXPECT_EQ(0, r.minMove);
  EXPECT_EQ(std::vector<std::string>{"第2步数为0？？？"}, log.Texts(LogType::Error));

  SaveLevelTestData::SaveAutoRunAllLevel(r, 15, DifficultyBounds{});
  const std::string text = FileText();
  // The whole start of the file is compared as text: the comment line, the two-space indent, and a
  // whole mean that still carries its decimal, 15.0 and not 15.
  EXPECT_EQ(0u, text.find(std::string(SaveLevelTestData::kResultComment) + "\n{\n  \"7\": {\n    \"moveOrCoinNum\": 15.0,"));
  const OrderedJson entry = File()["7"];
  std::vector<std::string> keys;
  // The keys are collected in file order, which works because File() parses into ordered JSON.
  // With default bounds the entry has none of the band keys (stepDist, variance, mdfv).
  for (const auto& [key, value] : entry.items()) keys.push_back(key);
  EXPECT_EQ((std::vector<std::string>{"moveOrCoinNum", "isCoinLEvel", "originalMoveNum", "levelState", "maxMove",
                                      "miniMove", "sucTimes", "failTimes", "sucAverage", "failAverage", "sucRate",
                                      "autoTimesMoveNum"}),
            keys);
  EXPECT_EQ("success", entry["levelState"]);
  // One pass out of two counted runs. If the zero slot were in the divisor this would read 33.33%.
  EXPECT_EQ("50.00%", entry["sucRate"]);
  EXPECT_EQ(0, entry["miniMove"]);
  EXPECT_EQ("10, 20, 0", entry["autoTimesMoveNum"]);
  EXPECT_NE(std::string::npos, text.find("\"failAverage\": 20.0,"));
}

TEST_F(TestResultFileTest, AllRunsOverTheLimitAndAMeanAboveTheCap) {
  // Both runs are above 15, so the average of the passing runs is 0 / 0. JSON has no number for
  // NaN, so the entry holds it as text.
  RunTestResult over = Level("3", {20, 30});
  over.ComputeStatistics(15);
  SaveLevelTestData::SaveAutoRunAllLevel(over, 15, DifficultyBounds{});
  EXPECT_EQ("NaN", File()["3"]["sucAverage"]);
  EXPECT_EQ("0.00%", File()["3"]["sucRate"]);
  EXPECT_EQ("fail", File()["3"]["levelState"]);

  // Two runs of 201 have a mean of 201, which is replaced by -1. The entry then reads "success"
  // with both runs above the limit of 15, so levelState does not follow from the pass rate.
  RunTestResult capped = Level("4", {201, 201});
  capped.ComputeStatistics(15);
  SaveLevelTestData::SaveAutoRunAllLevel(capped, 15, DifficultyBounds{});
  EXPECT_FLOAT_EQ(-1.0f, capped.moveOrCoinNum);
  EXPECT_NE(std::string::npos, FileText().find("\"moveOrCoinNum\": -1.0,"));
  EXPECT_EQ("success", File()["4"]["levelState"]);
  // The first level's entry stays, and stays first.
  EXPECT_EQ("3", File().begin().key());
}

TEST_F(TestResultFileTest, TheDifficultyBandsCountEverySlot) {
  // L 20, bounds 20 - 8 = 12 and 20 - 4 = 16: 0 and 10 in the first band, 14 in the second, 25 in the third.
  RunTestResult r = Level("9", {10, 14, 25, 0});
  r.ComputeStatistics(20);
  DifficultyBounds model{true, 8, 4, 0, 0, "a"};
  SaveLevelTestData::SaveAutoRunAllLevel(r, 20, model);
  const OrderedJson entry = File()["9"];
  // A bound belongs to the band below it: 12 falls in the first band and 16 in the second. The
  // zero slot is counted here although the averages leave it out.
  EXPECT_EQ("[0-12]:2 (12-16]:1 (16 - 999]:1", entry["stepDist"]);
  // Mean of 10, 14, 25 = 49 / 3; variance over all four slots, not divided.
  const double mean = static_cast<double>(49.0f / 3.0f);
  // The last term is the zero slot, (0 - mean) squared. With a mean of 16.33 the sum is about
  // 40.11 + 5.44 + 75.11 + 266.78 = 387.44.
  const double variance = (10 - mean) * (10 - mean) + (14 - mean) * (14 - mean) + (25 - mean) * (25 - mean) + mean * mean;
  EXPECT_NEAR(variance, entry["variance"].get<double>(), 1e-3);
  // |m - 14| summed: 4 + 0 + 11 + 14 = 29, over the 3 counted runs.
  EXPECT_NEAR(29.0 / 3.0, entry["mdfv"].get<double>(), 1e-5);

  // Every slot 0: nothing counted, so the spread is divided by zero and stored as text.
  RunTestResult zeros = Level("10", {0, 0});
  // With no counted run the mean is 0 / 0, which is NaN, while the distances of the two zero slots
  // still add up to more than zero, and that over 0 is infinity.
  zeros.ComputeStatistics(20);
  SaveLevelTestData::SaveAutoRunAllLevel(zeros, 20, model);
  EXPECT_EQ("Infinity", File()["10"]["mdfv"]);
  EXPECT_EQ("NaN", File()["10"]["moveOrCoinNum"]);
}

TEST_F(TestResultFileTest, TryTimesAndTheStatisticsKeepEachOther) {
  // The two kinds of save write to the same entry in turn, so each has to merge its keys into what
  // is there and not replace the entry.
  SaveLevelTestData::SaveAutoRunErrorData("5", 2);
  RunTestResult r = Level("5", {8});
  r.ComputeStatistics(10);
  SaveLevelTestData::SaveAutoRunAllLevel(r, 10, DifficultyBounds{});
  EXPECT_EQ(2, File()["5"]["TryTimes"]);
  EXPECT_EQ(1, File()["5"]["sucTimes"]);
  // The count is overwritten, not added up: 3 after 2 reads 3, not 5.
  SaveLevelTestData::SaveAutoRunErrorData("5", 3);
  EXPECT_EQ(3, File()["5"]["TryTimes"]);
  EXPECT_EQ(1, File()["5"]["sucTimes"]);
}

TEST_F(TestResultFileTest, AnUnreadableFileIsKeptAsideAndAFreshOneStarted) {
  const auto path = SaveLevelTestData::ResultFilePath();
  // The broken text is written before the log capture starts, so the single error counted below
  // comes from the save that meets it.
  ASSERT_TRUE(platform::WriteFileAtomically(path, std::string("//comment\n{ \"1\": { broken")));
  LogCapture log;
  SaveLevelTestData::SaveAutoRunErrorData("6", 1);
  EXPECT_EQ(1u, log.Count(LogType::Error));
  EXPECT_EQ("//comment\n{ \"1\": { broken", platform::ReadWholeFile(path.string() + ".unreadable").value_or(""));
  // The fresh file holds level 6 alone; nothing of the broken level 1 entry is carried over.
  EXPECT_EQ(1u, File().size());
  EXPECT_EQ(1, File()["6"]["TryTimes"]);
}

TEST_F(TestResultFileTest, DetailFilesAreNumberedFromOne) {
  const std::string first = SaveLevelTestData::saveData("12", 17, {{1, 2}}, {{{3, 4}}}, {}, {}, {{5, 6}});
  // The second save for the same level takes the next number and leaves the first file as it was,
  // which the text comparison below relies on.
  const std::string second = SaveLevelTestData::saveData("12", 18, {}, {}, {}, {}, {});
  EXPECT_EQ((folder.path() / "TestData" / "12_1.txt").string(), first);
  EXPECT_EQ((folder.path() / "TestData" / "12_2.txt").string(), second);
  // Empty lists are still written, as [], so the file keeps its six lines in a fixed order. There
  // is no line break after the last one.
  EXPECT_EQ("moveNum:17\nfillInGem:[[1,2]]\nmatchGem:[[[3,4]]]\nplaneTarget:[]\nlightSphereTarget:[]\ncrossPoint:[[5,6]]",
            platform::ReadWholeFile(first).value_or(""));
}

TEST_F(TestResultFileTest, PassRateLookupsTakeTheSortedRunAtTheRate) {
  // The runs are given unsorted and an entry keeps its slots in the order given, so the sorting
  // belongs to the lookup.
  RunTestResult r = Level("299", {12, 5, 9, 7});
  r.ComputeStatistics(10);
  SaveLevelTestData::SaveAutoRunAllLevel(r, 10, DifficultyBounds{});
  // Sorted 5, 7, 9, 12: rate 0.5 gives i = 2, the 9; rate 1 gives 4, limited to 3, the 12; 0.09 gives 1.
  EXPECT_EQ(9, SaveLevelTestData::PassNumberAt("299", 0.5f));
  EXPECT_EQ(12, SaveLevelTestData::PassNumberAt("299", 1.0f));
  LogCapture log;
  SaveLevelTestData::RateToLevelPassNumber();
  EXPECT_TRUE(log.Contains("第299, 通关率设置为0.09的步数为:7"));
  EXPECT_FALSE(SaveLevelTestData::PassNumberAt("300", 0.5f).has_value());
  EXPECT_TRUE(log.Contains(LogType::Error, "TestRunAllLevel 没有 300的数据"));
}

TEST_F(TestResultFileTest, TheAdjustListCheckFindsOneGapThenOneRepeat) {
  LogCapture log;
  // After 1 and 2 the check expects 3 and meets 4, the one gap logged; the 3 that follows the 4
  // adds no second message. The repeat is the 6, given to both 2 and 3.
  SaveLevelTestData::TestAdjustLevelText("1:5;2:6;4:7;3:6");
  EXPECT_EQ((std::vector<std::string>{"出现不连续的关卡3===>4", "出现重复关卡！6"}), log.Texts(LogType::Error));
}

TEST_F(TestResultFileTest, ReadCsvCases) {
  // EXPECT_TRUE is needed here because a fatal ASSERT can't be used in a function that returns a
  // value.
  const auto write = [this](const std::string& name, const std::string& text) {
    const auto path = folder.path() / name;
    EXPECT_TRUE(platform::WriteFileAtomically(path, text));
    return path;
  };
  // A header without rows gives no table, the same answer as a missing file.
  EXPECT_FALSE(SaveLevelTestData::ReadCSV(write("header.csv", "a,b\n")).has_value());
  EXPECT_FALSE(SaveLevelTestData::ReadCSV(folder.path() / "missing.csv").has_value());
  const auto table = SaveLevelTestData::ReadCSV(write("rows.csv", "a,b\n1,2,3\n,5\n"));
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), table->columns);
  ASSERT_EQ(2u, table->rows.size());
  // The extra piece is dropped; the empty cell shifts the 5 into the first column.
  EXPECT_EQ((std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}), table->rows[0]);
  // A short row has no key at all for the column it lacks, so a reader must look up "b" before
  // using it.
  EXPECT_EQ((std::map<std::string, std::string>{{"a", "5"}}), table->rows[1]);

  DataTable out;
  LogCapture log;
  EXPECT_FALSE(SaveLevelTestData::DataTableToCsv(out, (folder.path() / "none").string()));
  EXPECT_TRUE(log.Contains(LogType::Error, "table.Columns.Count <= 0"));
  out.columns = {"x", "y"};
  // Cells are trimmed on writing: " 1 " comes out as 1. The path is passed without an extension
  // and the writer adds .csv.
  out.rows = {{{"x", " 1 "}, {"y", "2"}}};
  EXPECT_TRUE(SaveLevelTestData::DataTableToCsv(out, (folder.path() / "out").string()));
  // The file starts with the three bytes of the UTF-8 byte order mark. A hex escape takes in all
  // hex digits after it, so a column name from a to f could not follow directly in this literal.
  EXPECT_EQ("\xEF\xBB\xBFx,y\n1,2\n", platform::ReadWholeFile(folder.path() / "out.csv").value_or(""));
}

TEST_F(TestResultFileTest, ACsvFieldWithACommaAQuoteOrALineBreakIsQuoted) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"[1,2]", "\"[1,2]\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\nb", "\"a\nb\""},
      {"a\rb", "\"a\rb\""},
      {" x,y ", "\"x,y\""},  // trimmed first, as every cell
      {"", ""},
  };
  for (const auto& [cell, written] : cases) {
    DataTable out;
    out.columns = {"v"};
    out.rows = {{{"v", cell}}};
    // All cases write to the same cell.csv, so each save has to replace the text of the one
    // before.
    ASSERT_TRUE(SaveLevelTestData::DataTableToCsv(out, (folder.path() / "cell").string()));
    EXPECT_EQ("\xEF\xBB\xBFv\n" + written + "\n", platform::ReadWholeFile(folder.path() / "cell.csv").value_or(""))
        << cell;
  }
  // Column names are quoted by the same rule as cells, while the row maps are keyed by the plain
  // name, a,b without quotes.
  DataTable named;
  named.columns = {"a,b", "c"};
  named.rows = {{{"a,b", "1"}, {"c", "2,3"}}};
  ASSERT_TRUE(SaveLevelTestData::DataTableToCsv(named, (folder.path() / "named").string()));
  EXPECT_EQ("\xEF\xBB\xBF\"a,b\",c\n1,\"2,3\"\n", platform::ReadWholeFile(folder.path() / "named.csv").value_or(""));
}

TEST_F(TestResultFileTest, TheItemExportTakesLevels500To6100InOrder) {
  const auto csv = folder.path() / "level_Item.csv";
  // Without LevelGem.json the export writes nothing, not even a header.
  SaveLevelTestData::FillAutoRunLevelGemData();
  EXPECT_FALSE(std::filesystem::exists(csv));
  // The levels stand out of order, with 499 and 6101 just outside the two ends. The values cover
  // text, a number, a list and null; null becomes an empty cell.
  ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "LevelGem.json",
                                            R"({"6101": {"in500": "x", "inFlishItems": "y"},
                                                "6100": {"in500": 3, "inFlishItems": "c"},
                                                "499": {"in500": "x", "inFlishItems": "y"},
                                                "500": {"in500": "a", "inFlishItems": "b"},
                                                "501": {"in500": [7, 8], "inFlishItems": null}})"));
  SaveLevelTestData::FillAutoRunLevelGemData();
  // A list of items stays one cell.
  EXPECT_EQ("\xEF\xBB\xBF关卡,在500关内的道具,已经实现了的道具\n500,a,b\n501,\"[7,8]\",\n6100,3,c\n",
            platform::ReadWholeFile(csv).value_or(""));
}

TEST_F(TestResultFileTest, ADetailFileReadsBackAsValues) {
  EXPECT_TRUE(SaveLevelTestData::loadData("7_1").empty());
  ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "TestData" / "7_1.txt",
                                            "moveNum:12\nfillInGem:[[1,2],[3]]\nmatchGem:[[[4,5]]]\n"
                                            "planeTarget:[[6,7]\nlightSphereTarget:[]\ncrossPoint:[[8,9]]\nmore:[1]"));
  LogCapture log;
  // The name goes in without folder or extension: "7_1" stands for TestData/7_1.txt.
  const auto data = SaveLevelTestData::loadData("7_1");
  EXPECT_EQ(12, data.at("moveNum").get<int32_t>());
  EXPECT_EQ((std::vector<std::vector<int32_t>>{{1, 2}, {3}}),
            data.at("fillInGem").get<std::vector<std::vector<int32_t>>>());
  EXPECT_EQ(4, data.at("matchGem")[0][0][0].get<int32_t>());
  // An empty list is present as an empty value, unlike a line that failed to read, which has no
  // key. This line also comes after the broken one, so reading goes on past an error.
  EXPECT_TRUE(data.at("lightSphereTarget").empty());
  EXPECT_EQ(9, data.at("crossPoint")[0][1].get<int32_t>());
  // The broken plane line is logged and left out; the seventh line is not read.
  EXPECT_EQ(0u, data.count("planeTarget"));
  // Six lines are read and one of them is left out, which makes five.
  EXPECT_EQ(5u, data.size());
  const std::vector<std::string> errors = log.Texts(LogType::Error);
  ASSERT_EQ(1u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("\"planeTarget\" does not read"));
}

}  // namespace
}  // namespace Vantor::testing
