#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/Fwd.h"

namespace Vantor::platform {

/// Animation documents by name, so that components made from templates find theirs: the asset layer
/// (or a test) adds controllers, clip sets and skeleton data as it loads them; components name them in
/// their fields ("controller", "clipSet", "skeletonData"). Adding under a name already used replaces it.
class AnimationLibrary {
 public:
  static void AddController(std::string name, std::shared_ptr<const AnimatorController> controller);
  static std::shared_ptr<const AnimatorController> FindController(std::string_view name);
  static void AddClipSet(std::string name, std::shared_ptr<const AnimationClipSet> clips);
  static std::shared_ptr<const AnimationClipSet> FindClipSet(std::string_view name);
  static void AddSkeleton(std::string name, std::shared_ptr<const SkeletonData> data);
  static std::shared_ptr<const SkeletonData> FindSkeleton(std::string_view name);
  static void Clear();

  /// The text of a document file; a missing file is logged ("<path>: <kind> file not found").
  static std::optional<std::string> ReadFile(const std::string& path, std::string_view kind);
};

}  // namespace Vantor::platform
