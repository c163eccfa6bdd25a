// leveltool: packs a level given as the level editor's table (JSON) into a level file, and dumps a level
// file's working records as JSON. `leveltool --help` and `leveltool pack --help` say how.
//
// Exit status: 0 done, 1 input refused (the message names the field or the file), 2 bad command line.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "LevelDocumentCheck.h"
#include "apps/cli/CommandLine.h"
#include "assets/LevelDataChecker.h"
#include "assets/LevelDataReader.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "assets/LevelRecordsJson.h"
#include "board/TiledIdTable.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/data/Json.h"

namespace {

namespace fs = std::filesystem;
using Vantor::apps::Refuse;
using namespace Vantor;

constexpr const char* kProgram = "leveltool";

bool SamePath(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// The level data checker's findings on the packed level: printed as warnings, the level is still packed.
void WarnAboutFindings(const std::vector<uint8_t>& bytes) {
  LevelManagerDef def;
  def.loadAsset = [&bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; };
  def.levelTable = [] { return nullptr; };
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  def.persistentDataPath = "/nonexistent/leveltool";  // no player folder: the asset source answers
  LevelManager levels(def);
  // The findings come back as texts, printed below as warnings; the checker's own log lines stay quiet.
  platform::Log::SetConsoleEnabled(false);
  std::vector<std::string> findings;
  if (levels.loadLevelData(1)) findings = LevelDataChecker(levels).CheckLevelData();
  platform::Log::SetConsoleEnabled(true);
  for (const std::string& finding : findings) std::cerr << kProgram << ": warning: " << finding << "\n";
}

int Pack(const fs::path& input, const fs::path& output) {
  if (SamePath(input, output)) return Refuse(kProgram, "the output " + output.string() + " is the input itself");
  std::string error;
  const auto text = platform::ReadWholeFile(input, &error);
  if (!text) return Refuse(kProgram, error);
  const auto document = platform::JsonUtils::TryParse(*text, &error);
  if (!document) return Refuse(kProgram, input.string() + " is not JSON: " + error);
  const std::vector<std::string> problems = CheckLevelDocument(*document);
  for (const std::string& problem : problems) std::cerr << kProgram << ": " << input.string() << ": " << problem << "\n";
  if (!problems.empty()) return Vantor::apps::kBadInput;

  const auto bytes = LevelEditorWriter::BuildLevelDocument(*document);
  if (!bytes) return Refuse(kProgram, input.string() + " is not a level table");
  // Never leave behind a file the game would refuse.
  if (LevelDataReader check; !check.loadLevelData(*bytes))
    return Refuse(kProgram, "the level built from " + input.string() + " does not read back");
  WarnAboutFindings(*bytes);
  if (!platform::WriteFileAtomically(output, *bytes, &error)) return Refuse(kProgram, error);
  return 0;
}

int Dump(const fs::path& input) {
  std::string error;
  if (!platform::FileReader::Open(input, &error)) return Refuse(kProgram, error);
  LevelDataReader reader;
  if (!reader.loadLevelFile(input)) return Refuse(kProgram, input.string() + " is not a readable level file");
  // Texts in a level file come from outside: invalid UTF-8 is shown as U+FFFD, never thrown on.
  std::cout << platform::JsonUtils::Dump(LevelRecordsToJson(reader), 2) << "\n";
  return std::cout ? 0 : Vantor::apps::kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Packs level tables into level files and dumps level files.", kProgram);
  app.require_subcommand(1);
  std::string input, output;
  CLI::App* pack = app.add_subcommand("pack", "Pack a level table (JSON) into a level file.");
  pack->add_option("LEVEL", input, "the level table: the editor's keys with \"size\", \"items\" and \"cellData\"")
      ->required();
  pack->add_option("OUT", output, "the level file to write (replaced whole, never in part)")->required();
  CLI::App* dump = app.add_subcommand("dump", "Print a level file's records as JSON.");
  dump->add_option("FILE", input, "the level file")->required();
  if (auto stop = Vantor::apps::ParseCommandLine(app, argc, argv)) return *stop;
  return pack->parsed() ? Pack(input, output) : Dump(input);
}
