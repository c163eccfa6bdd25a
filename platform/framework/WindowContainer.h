#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/framework/Window.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// A named layer of windows ("MAIN", "SLAVE"): an object under the global window manager whose children are
/// its windows, kept bottom to top by sorting order (the sibling order follows). Its ordinary transition
/// policy hides the window beneath a full window and leaves it visible beneath the other kinds.
class WindowContainer : public Component {
 public:
  static constexpr const char* kTypeName = "WindowContainer";

  /// A new container object named `name` under the GlobalWindowManager's object (at the scene root when
  /// there is none), stretched over its parent.
  static WindowContainer* Create(const std::string& name);
  /// The live container of that name (inactive ones too), or null.
  static WindowContainer* Find(std::string_view name);

  const std::string& name() const;
  /// Whether the container's object is shown.
  bool Visibility() const;
  void set_Visibility(bool visible);
  /// Makes this the active container; the others lose it.
  void Activate();
  bool Activated() const { return activated_; }

  /// Windows bottom to top; index 0 is the bottom one.
  int32_t Count() const;
  Window* Get(int32_t index) const;
  std::vector<Window*> Windows() const;
  /// The active window: the one shown last that is still visible, or null.
  Window* Current() const;

  /// Puts the window in this container (taking it out of another), under this object, in its order.
  void Add(Window& window);
  void Remove(Window& window);

  /// The window beneath `window` that the ordinary policy acts on: the highest visible one below it.
  Window* Beneath(const Window& window) const;
  static TransitionAction OrdinaryPolicy(const Window& beneath, const Window& shown);

  void Serialize(FieldSet& fields) override;

 protected:
  void OnDestroy() override;

 private:
  friend class Window;
  void Resort();
  void Shown(Window& window);
  void Gone(Window& window);
  void RefreshActivation();
  void Prune() const;

  bool activated_ = false;
  mutable std::vector<Ref<Window>> windows_;    // bottom to top
  mutable std::vector<Ref<Window>> showOrder_;  // oldest show first
};

}  // namespace Vantor::platform
