#pragma once

// The content's own files for the views tests: a file's text by its location under content/, and the view
// templates served from those files for fixtures built on another board fixture.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "platform/scene/Template.h"
#include "presentation/ViewAssets.h"

namespace Vantor::testing {

inline std::filesystem::path ViewSourceDir() {
  const char* dir = std::getenv("VANTOR_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

/// The text of the content file at the location (as "Assets/ArtRes/..."), or nothing.
inline std::optional<std::string> ContentText(const std::string& location) {
  return platform::ReadWholeFile(ViewSourceDir() / "content" / location);
}

/// The content's templates parsed once each; nothing for a location without a file.
class ContentTemplates {
 public:
  const platform::Template* Get(const std::string& key) {
    if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
    std::optional<std::string> text = ContentText(key);
    if (!text) return nullptr;
    return (templates_[key] = platform::Template::Parse(*text, key)).get();
  }

 private:
  std::map<std::string, std::unique_ptr<platform::Template>> templates_;
};

/// While it lives, the views load their templates from the content and, unless a test sets its own sprite
/// loader, no sprites; both loaders are cleared when it goes. Keep it as a fixture member.
class ContentViewAssets {
 public:
  ContentViewAssets() {
    ViewAssets::SetTemplateLoader([this](const std::string& key) { return templates.Get(key); });
    ViewAssets::SetSpriteLoader([](const std::string&) -> platform::Sprite* { return nullptr; });
  }
  ~ContentViewAssets() {
    ViewAssets::SetTemplateLoader(nullptr);
    ViewAssets::SetSpriteLoader(nullptr);
  }
  ContentViewAssets(const ContentViewAssets&) = delete;
  ContentViewAssets& operator=(const ContentViewAssets&) = delete;

  ContentTemplates templates;
};

}  // namespace Vantor::testing
