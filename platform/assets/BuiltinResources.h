#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace Vantor::platform {

class Template;

/// The program's built-in resources: texts, templates and scene documents that ship with the program itself,
/// outside every package, for what runs before any content is ready (the first scene, the loading screen,
/// the start-up texts). A resource is found by its name below the resources folder:
///  - a text by its name, else its name with ".txt" or ".bytes" ("lang/en.lua");
///  - a template by its name with ".prefab" ("Loading/Loading");
///  - a scene document by its name with ".scene".
/// Names are checked as safe relative paths before they touch the disk: a name with "..", a leading '/'
/// or a '\\' is refused with an error log and finds nothing. The folder is "<streaming assets>/Resources"
/// unless SetRoot moved it. Templates stay loaded, one per name, until UnloadAll. Main thread only.
class BuiltinResources {
 public:
  static constexpr const char* kFolderName = "Resources";

  static std::filesystem::path Root();
  /// An empty path goes back to the default folder. Loaded templates are dropped.
  static void SetRoot(std::filesystem::path root);

  /// The text, or nothing when there is no such resource.
  static std::optional<std::string> LoadText(std::string_view name);
  /// The template, or null when there is none or it does not parse (logged). The store owns it.
  static const Template* LoadTemplate(std::string_view name);
  /// The scene document, or nothing when there is none or it does not parse (logged).
  static std::optional<Json> LoadScene(std::string_view name);

  /// Drops every loaded template; pointers handed out before no longer hold.
  static void UnloadAll();

 private:
  static std::optional<std::string> Read(std::string_view name, std::initializer_list<const char*> endings);
};

}  // namespace Vantor::platform
