#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace Vantor::testing {

/// A fresh, empty folder under the system's temporary folder, unique to this process and object, removed
/// with the object (its write permission given back first, for tests that take it away).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "vantor-test") {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      if (entry.is_directory(ignored)) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Vantor::testing
