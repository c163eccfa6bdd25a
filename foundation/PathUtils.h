#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// File names and project asset paths. Both '/' and '\' separate path components: asset paths come
/// written either way.
class PathUtils {
 public:
  /// The last component of the path without its extension ("a/b/c.png" -> "c").
  static std::string FileNameWithoutSuffix(std::string_view path);
  /// fileName unchanged when it already ends with "." + suffix, else fileName + "." + suffix.
  static std::string FileNameWithSuffix(std::string_view fileName, std::string_view suffix);
  /// Removes every "Assets/" and then every "Assets\" and puts the application's data path in front.
  static std::string AssetsPath2ABSPath(std::string_view path);
  /// Removes the project folders ("Assets/GameResources", "Assets/Config", "Assets/3rd", each with either
  /// separator), then leading '/' and after them leading '\'.
  static std::string AssetPath2ReltivePath(std::string_view path);
};

}  // namespace Vantor
