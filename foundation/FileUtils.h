#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Folder and file housekeeping on the device's file system. File-system failures that these operations
/// do not mention reach the caller as std::filesystem::filesystem_error.
///
/// Listings are sorted by name, so every run sees the same order. Symbolic links are never followed into:
/// deleting removes the link itself, and walks and copies do not descend through a linked folder.
/// A suffix matches like the pattern "*.<suffix>": the name ends with "." and the suffix (case counts).
class FileUtils {
 public:
  /// When the folder exists: deletes each immediate subfolder with its contents, then the folder.
  static void RemoveDirectory(const std::string& path);
  /// Creates the folder and missing parents when absent.
  static void CreateDirectory(const std::string& path);
  static void CreateFolder(const std::string& path);
  /// Leaves an empty folder.
  static void ClearDirectory(const std::string& path);
  /// When the folder exists: deletes every entry (subfolders depth first), then the folder.
  static void DeleteFolder(const std::string& dir);
  static void ClearFolder(const std::string& path);

  /// Copies the files of srcPath into targetPath (created when absent, files overwritten), then each
  /// subfolder into targetPath/<its name>. Nothing when the source is absent. A target that is the source
  /// or lies inside it would copy without end: it is refused with an error log.
  static void CopyDirectory(const std::string& srcPath, const std::string& targetPath);
  /// Copies the files of `from` that match the suffix into `to` (created when absent); with
  /// isContainSubDir, subfolders too, into `to`/<name>. Nothing when `from` is absent; a target inside the
  /// source is refused as for CopyDirectory.
  static void CopyDir(const std::string& from, const std::string& to, std::string_view suffix, bool isContainSubDir);
  /// Copies a file. `to` naming an existing folder copies into it under the source's name; an existing
  /// target file is replaced; a missing target folder is created. Nothing when `from` is absent, and
  /// nothing when the target is the source file itself (replacing it would delete it).
  static void CopyFile(const std::string& from, const std::string& to);

  /// Moves a folder when the destination is absent; otherwise logs an error and changes nothing.
  static void ChangeDirName(const std::string& srcFolderPath, const std::string& destFolderPath);
  /// The same for a file.
  static void ChangeFileName(const std::string& srcFileName, const std::string& destFileName);

  /// True when the folder holds neither files nor folders.
  static bool IsDirIsEmpty(const std::string& dirName);

  /// Appends the files under `path` that match `suffix` (an empty suffix: files without an extension),
  /// by full path when fullName is true, else by name; files of subfolders always by full path.
  static void GetAllFiles(std::vector<std::string>& result, const std::string& path, std::string_view suffix,
                          bool fullName);
  /// Appends the file entries under `path` for each of several suffixes joined by "|", part by part
  /// (a file matching two parts is listed twice), then those of each subfolder.
  static void GetAllFiles(std::vector<std::filesystem::directory_entry>& result, const std::string& path,
                          std::string_view suffix);
};

}  // namespace Vantor
