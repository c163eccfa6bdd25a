/*
 * Edits file names and asset paths purely as text, without touching the disk. The asset path
 * methods cut out known folder names wherever they occur in the string, not just at its start.
 */
#include "foundation/PathUtils.h"

#include "platform/runtime/Application.h"

namespace Vantor {
namespace {

// The part must not be empty, or the loop would never end. The search resumes at the cut, so a
// match formed across it from earlier text stays: removing "ab" from "aabb" leaves "ab".
std::string RemoveAll(std::string text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::string PathUtils::FileNameWithoutSuffix(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searched in the last component only, so a dot in a folder name is ignored: "a.b/c" gives "c",
  // and "x.tar.gz" gives "x.tar".
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string PathUtils::FileNameWithSuffix(std::string_view fileName, std::string_view suffix) {
  std::string tail(1, '.');
  tail.append(suffix);
  if (EndsWith(fileName, tail)) return std::string(fileName);
  return std::string(fileName) + tail;
}

std::string PathUtils::AssetsPath2ABSPath(std::string_view path) {
  std::string rest = RemoveAll(RemoveAll(std::string(path), "Assets/"), "Assets\\");
  return platform::Application::dataPath() + "/" + rest;
}

std::string PathUtils::AssetPath2ReltivePath(std::string_view path) {
  std::string rest(path);
  for (std::string_view folder : {"Assets/GameResources", "Assets\\GameResources", "Assets/Config", "Assets\\Config",
                                  "Assets/3rd", "Assets\\3rd"}) {
    rest = RemoveAll(std::move(rest), folder);
  }
  const size_t firstNotSlash = rest.find_first_not_of('/');
  // With no other character found, the rest is empty or all slashes and is erased whole.
  rest.erase(0, firstNotSlash == std::string::npos ? rest.size() : firstNotSlash);
  const size_t firstNotBackslash = rest.find_first_not_of('\\');
  rest.erase(0, firstNotBackslash == std::string::npos ? rest.size() : firstNotBackslash);
  return rest;
}

}  // namespace Vantor
