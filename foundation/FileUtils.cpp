#include "foundation/FileUtils.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using platform::Format;
using platform::Log;

// The entries of a folder by name; snapshotting first keeps a walk stable while it changes the tree.
std::vector<fs::directory_entry> Entries(const fs::path& dir) {
  std::vector<fs::directory_entry> out;
  for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry);
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return out;
}

bool IsRealFolder(const fs::directory_entry& entry) { return entry.is_directory() && !entry.is_symlink(); }

// A plain file, or a link to one. Links to folders, sockets and the like are neither files nor folders here.
bool IsFile(const fs::directory_entry& entry) { return entry.is_regular_file(); }

// As the phone platform counts it: a '.' with something after it (".bashrc" has one, "notes." has none).
bool HasExtension(const fs::path& file) {
  const std::string name = file.filename().string();
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

// "*.<suffix>": an empty suffix stands for "*.*", which lists every file; the callers then keep only the
// files without an extension.
bool Matches(const fs::path& file, std::string_view suffix) {
  if (suffix.empty()) return !HasExtension(file);
  const std::string name = file.filename().string();
  std::string tail(1, '.');
  tail.append(suffix);
  return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether `target` is `source` or lies somewhere inside it.
bool InsideOf(const fs::path& target, const fs::path& source) {
  const fs::path t = fs::weakly_canonical(target);
  const fs::path s = fs::weakly_canonical(source);
  auto ti = t.begin();
  for (auto si = s.begin(); si != s.end(); ++si, ++ti) {
    if (si->empty()) continue;  // a trailing separator
    if (ti == t.end() || *ti != *si) return false;
  }
  return true;
}

bool RefuseCopyIntoItself(const std::string& from, const std::string& to) {
  if (!InsideOf(to, from)) return false;
  Log::Error(Format("Cannot copy the folder {0} into {1}, which lies inside it", from, to));
  return true;
}

// Copies through the one file writer, so that the target is the old file or the copy whole, never a part.
void CopyOneFile(const fs::path& from, const fs::path& to) {
  std::string error;
  const auto bytes = platform::ReadWholeFileBytes(from, &error);
  if (!bytes || !platform::WriteFileAtomically(to, *bytes, &error))
    throw fs::filesystem_error(error, from, to, std::make_error_code(std::errc::io_error));
}

void CopyDirectoryTree(const fs::path& src, const fs::path& target) {
  const auto entries = Entries(src);
  fs::create_directories(target);
  for (const auto& entry : entries) {
    if (IsFile(entry)) CopyOneFile(entry.path(), target / entry.path().filename());
  }
  for (const auto& entry : entries) {
    if (IsRealFolder(entry)) CopyDirectoryTree(entry.path(), target / entry.path().filename());
  }
}

void CopyDirTree(const fs::path& from, const fs::path& to, std::string_view suffix, bool isContainSubDir) {
  const auto entries = Entries(from);
  fs::create_directories(to);
  for (const auto& entry : entries) {
    if (IsFile(entry) && Matches(entry.path(), suffix))
      FileUtils::CopyFile(entry.path().string(), (to / entry.path().filename()).string());
  }
  if (!isContainSubDir) return;
  for (const auto& entry : entries) {
    if (IsRealFolder(entry)) CopyDirTree(entry.path(), to / entry.path().filename(), suffix, true);
  }
}

void DeleteTree(const fs::path& dir) {
  for (const auto& entry : Entries(dir)) {
    if (IsRealFolder(entry))
      DeleteTree(entry.path());
    else
      fs::remove(entry.path());
  }
  fs::remove(dir);
}

}  // namespace

void FileUtils::RemoveDirectory(const std::string& path) {
  if (!fs::is_directory(fs::symlink_status(path))) return;  // never through a link into its target
  for (const auto& entry : Entries(path)) {
    if (IsRealFolder(entry)) fs::remove_all(entry.path());
  }
  fs::remove_all(path);
}

void FileUtils::CreateDirectory(const std::string& path) {
  if (!fs::exists(path)) fs::create_directories(path);
}

void FileUtils::CreateFolder(const std::string& path) { CreateDirectory(path); }

void FileUtils::ClearDirectory(const std::string& path) {
  RemoveDirectory(path);
  CreateDirectory(path);
}

void FileUtils::DeleteFolder(const std::string& dir) {
  if (!fs::is_directory(fs::symlink_status(dir))) return;
  DeleteTree(dir);
}

void FileUtils::ClearFolder(const std::string& path) {
  DeleteFolder(path);
  CreateFolder(path);
}

void FileUtils::CopyDirectory(const std::string& srcPath, const std::string& targetPath) {
  if (!fs::is_directory(srcPath)) return;
  if (RefuseCopyIntoItself(srcPath, targetPath)) return;
  CopyDirectoryTree(srcPath, targetPath);
}

void FileUtils::CopyDir(const std::string& from, const std::string& to, std::string_view suffix, bool isContainSubDir) {
  if (!fs::is_directory(from)) return;
  if (RefuseCopyIntoItself(from, to)) return;
  CopyDirTree(from, to, suffix, isContainSubDir);
}

void FileUtils::CopyFile(const std::string& from, const std::string& to) {
  if (!fs::exists(from)) return;
  fs::path target(to);
  const fs::path folder = target.parent_path();
  if (folder.empty() || fs::exists(folder)) {
    if (fs::is_directory(target)) target /= fs::path(from).filename();
    if (fs::exists(target) && fs::equivalent(from, target)) return;
  }
  CopyOneFile(from, target);
}

void FileUtils::ChangeDirName(const std::string& srcFolderPath, const std::string& destFolderPath) {
  if (!fs::is_directory(srcFolderPath)) return;
  if (fs::exists(destFolderPath)) {
    Log::Error(
        Format("ChangeDirName fail, destFolderPath {0} has existed ,srcFolderPath {1}", destFolderPath, srcFolderPath));
    return;
  }
  fs::rename(srcFolderPath, destFolderPath);
}

void FileUtils::ChangeFileName(const std::string& srcFileName, const std::string& destFileName) {
  if (!fs::is_regular_file(srcFileName)) return;
  if (fs::exists(destFileName)) {
    Log::Error(Format("ChangeFileName fail, destFileName {0} has existed ,srcFileName {1}", destFileName, srcFileName));
    return;
  }
  fs::rename(srcFileName, destFileName);
}

bool FileUtils::IsDirIsEmpty(const std::string& dirName) {
  return fs::directory_iterator(dirName) == fs::directory_iterator();
}

void FileUtils::GetAllFiles(std::vector<std::string>& result, const std::string& path, std::string_view suffix,
                            bool fullName) {
  if (!fs::is_directory(path)) return;
  const auto entries = Entries(path);
  for (const auto& entry : entries) {
    if (!IsFile(entry) || !Matches(entry.path(), suffix)) continue;
    result.push_back(fullName ? entry.path().string() : entry.path().filename().string());
  }
  for (const auto& entry : entries) {
    if (IsRealFolder(entry)) GetAllFiles(result, entry.path().string(), suffix, true);
  }
}

void FileUtils::GetAllFiles(std::vector<fs::directory_entry>& result, const std::string& path,
                            std::string_view suffix) {
  if (!fs::is_directory(path)) return;
  const auto entries = Entries(path);
  std::string_view rest = suffix;
  while (true) {
    const size_t bar = rest.find('|');
    const std::string_view part = rest.substr(0, bar);
    for (const auto& entry : entries) {
      if (IsFile(entry) && Matches(entry.path(), part)) result.push_back(entry);
    }
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  for (const auto& entry : entries) {
    if (IsRealFolder(entry)) GetAllFiles(result, entry.path().string(), suffix);
  }
}

}  // namespace Vantor
