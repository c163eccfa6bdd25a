#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Vantor {

/// A button's click sound. A click plays `AudioClip` once, or the effect clip named `AudioName` when no clip
/// is set, through the game's sound manager (effect clips are the content's sounds by name, such as
/// "Gemstone/kongtou1"); nothing plays while the effect volume is 0 or less.
class SFXPlayer : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SFXPlayer";
  static void Register();

  std::string AudioName;
  std::string AudioClip;

  /// What a click does (also reachable without a button).
  void Play();

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;

 private:
  platform::Ref<platform::Button> button_;
};

}  // namespace Vantor
