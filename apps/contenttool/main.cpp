// The content tool: packs the readable sources under content/ into the built-in folder.
//
//   contenttool pack --content <content dir> --out <streaming assets dir> [--list <content list>]
//                    [--root <name>=<dir> ...]
//   contenttool scripts --folder <script dir> --out <container file>
//
// The package lands in <out>/bundles/<package>/: bundle files with their front pad, the manifest, its MD5
// file and the version file. It is built beside the old package and swapped in whole. The list defaults to
// <content dir>/content.json. "scripts" packs every .lua file below the script folder, ordered by path, into one
// script container ("LuaScripts-ui-main.lua.bytes" for ui/main.lua); two files with the same entry name are
// refused. Exit status: 0 packed, 1 input refused, 2 bad command line.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/cli/CommandLine.h"
#include "platform/assets/ContentList.h"
#include "platform/assets/Services.h"
#include "platform/core/Files.h"
#include "platform/script/ScriptContainer.h"

namespace fs = std::filesystem;
using namespace Vantor::platform;
using Vantor::apps::Refuse;

namespace {

constexpr const char* kProgram = "contenttool";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Packs the content sources into the built-in bundles.", kProgram);
  app.require_subcommand(1);
  std::string content, out, list;
  std::vector<std::string> rootOptions;
  CLI::App* pack = app.add_subcommand("pack", "Pack the content list's sources into a package folder.");
  pack->add_option("--content", content, "the content folder")->required()->check(Vantor::apps::kExistingFolder);
  pack->add_option("--out", out, "the streaming assets folder; the package goes to <out>/bundles/<package>")
      ->required();
  pack->add_option("--list", list, "the content list (default: <content>/content.json)")
      ->check(Vantor::apps::kExistingFile);
  pack->add_option("--root", rootOptions, "a named source folder, NAME=DIR (sources \"@NAME/...\"); repeatable")
      ->allow_extra_args(false);
  std::string scriptFolder, scriptOut;
  CLI::App* scripts = app.add_subcommand("scripts", "Pack a script folder into one script container.");
  scripts->add_option("--folder", scriptFolder, "the script folder")->required()->check(Vantor::apps::kExistingFolder);
  scripts->add_option("--out", scriptOut, "the container file to write")->required();
  if (auto stop = Vantor::apps::ParseCommandLine(app, argc, argv)) return *stop;

  if (scripts->parsed()) {
    std::string error;
    auto entries = ScriptContainer::CollectFolder(scriptFolder, &error);
    if (!entries) return Refuse(kProgram, error);
    if (!WriteFileAtomically(scriptOut, ScriptContainer::Encode(*entries), &error)) return Refuse(kProgram, error);
    std::printf("contenttool: packed %zu scripts into %s\n", entries->size(), scriptOut.c_str());
    return 0;
  }

  std::map<std::string, fs::path> roots;
  for (const std::string& option : rootOptions) {
    const size_t eq = option.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == option.size())
      return Refuse(kProgram, "--root " + option + ": expected NAME=DIR");
    const fs::path folder = option.substr(eq + 1);
    std::error_code error;
    if (!fs::is_directory(folder, error)) return Refuse(kProgram, "--root " + option + ": no such folder");
    roots[option.substr(0, eq)] = folder;
  }
  if (list.empty()) list = (fs::path(content) / ContentList::kFileName).string();

  std::string error;
  auto build = ContentList::Load(list, content, roots, true, &error);
  if (!build) return Refuse(kProgram, error);
  auto manifest = ContentPacker::Pack(*build, fs::path(out) / BuiltinFiles::kRootFolderName, &error);
  if (!manifest) return Refuse(kProgram, error);
  std::printf("contenttool: packed %s %s: %zu bundles, %zu assets\n", manifest->packageName.c_str(),
              manifest->packageVersion.c_str(), manifest->bundleList.size(), manifest->assetList.size());
  return 0;
}
