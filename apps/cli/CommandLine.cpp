#include "apps/cli/CommandLine.h"

#include <filesystem>
#include <iostream>

namespace Vantor::apps {
namespace {

namespace fs = std::filesystem;

std::string Check(const std::string& path, bool folder) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return path + ": no such " + (folder ? "folder" : "file");
  if (folder && !fs::is_directory(status)) return path + " is not a folder";
  if (!folder && fs::is_directory(status)) return path + " is a folder, not a file";
  return {};
}

}  // namespace

const CLI::Validator kExistingFolder([](std::string& path) { return Check(path, true); }, "FOLDER");
const CLI::Validator kExistingFile([](std::string& path) { return Check(path, false); }, "FILE");

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& help) {
    app.exit(help);  // --help: the text of the program or of the subcommand asked about
    return 0;
  } catch (const CLI::ParseError& error) {
    // One line naming what could not be read, then how the program is called.
    std::cerr << app.get_name() << ": " << error.what() << "\n"
              << CLI::Formatter().make_usage(&app, app.get_name()) << "Run with --help for more information.\n";
    return kBadCommandLine;
  }
}

int Refuse(const std::string& program, const std::string& message) {
  std::cerr << program << ": " << message << "\n";
  return kBadInput;
}

}  // namespace Vantor::apps
