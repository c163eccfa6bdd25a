// The content tool: packs the readable sources under content/ into the built-in folder.
//
//   contenttool pack --content <content dir> --out <streaming assets dir> [--list <content list>]
//                    [--root <name>=<dir> ...]
//
// The package lands in <out>/bundles/<package>/: bundle files with their front pad, the manifest, its MD5
// file and the version file. The list defaults to <content dir>/content.json.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/ContentList.h"
#include "platform/assets/Services.h"

namespace fs = std::filesystem;
using namespace Vantor::platform;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: contenttool pack --content <dir> --out <dir> [--list <file>] [--root <name>=<dir> ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "pack") return Usage();
  fs::path content, out, list;
  std::map<std::string, fs::path> roots;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (i + 1 >= args.size()) return Usage();
    const std::string& value = args[++i];
    if (arg == "--content") {
      content = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--list") {
      list = value;
    } else if (arg == "--root") {
      const size_t eq = value.find('=');
      if (eq == std::string::npos || eq == 0) return Usage();
      roots[value.substr(0, eq)] = value.substr(eq + 1);
    } else {
      return Usage();
    }
  }
  if (content.empty() || out.empty()) return Usage();
  if (list.empty()) list = content / ContentList::kFileName;

  std::string error;
  auto build = ContentList::Load(list, content, roots, true, &error);
  if (!build) {
    std::fprintf(stderr, "contenttool: %s\n", error.c_str());
    return 1;
  }
  auto manifest = ContentPacker::Pack(*build, out / BuiltinFiles::kRootFolderName, &error);
  if (!manifest) {
    std::fprintf(stderr, "contenttool: %s\n", error.c_str());
    return 1;
  }
  std::printf("contenttool: packed %s %s: %zu bundles, %zu assets\n", manifest->packageName.c_str(),
              manifest->packageVersion.c_str(), manifest->bundleList.size(), manifest->assetList.size());
  return 0;
}
