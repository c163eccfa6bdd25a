#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Vantor::platform {

/// Clips by name. Filled from a folder of sound files at start-up or by code (tests, generated content).
class AudioClipRegistry {
 public:
  /// Adds or replaces a clip. A negative or non-finite length is stored as 0.
  void Register(AudioClip clip);
  void Register(std::string name, float length, std::string path = {}) {
    Register(AudioClip{std::move(name), length, std::move(path)});
  }

  /// Registers every .wav and .ogg file under the folder (recursively). A clip's name is its path
  /// relative to the folder, without the extension, with '/' separators ("Gemstone/kongtou1").
  /// Files whose length cannot be read are logged as errors and skipped. Returns the number registered.
  int32_t LoadFolder(const std::filesystem::path& folder);

  /// The clip of that name, or null.
  const AudioClip* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  size_t size() const { return clips_.size(); }
  /// Clip names in registration order.
  const std::vector<std::string>& names() const { return names_; }
  void Clear();

  /// The play length in seconds of a WAV (PCM or float) or Ogg Vorbis file; none when the file is
  /// missing or broken.
  static std::optional<float> ReadSoundLength(const std::filesystem::path& file);

 private:
  std::unordered_map<std::string, AudioClip> clips_;  // looked up only; order lives in names_
  std::vector<std::string> names_;
};

}  // namespace Vantor::platform
