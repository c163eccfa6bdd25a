#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/OwnedSpriteCache.h"
#include "platform/scene/Component.h"
#include "platform/script/ScriptRef.h"
#include "shell/LuaVariables.h"

namespace Vantor {

/// Where a panel's script comes from: a module name ("ui.panel"), or the text of a script asset.
struct LuaScriptSource {
  std::string fileName;
  std::optional<std::string> text;
};

/// A panel inside a window whose behaviour is a script class. Its first creation runs the panel's chunk in a
/// private environment (globals reachable, "target" = this panel), keeps the one table the chunk returns,
/// binds the panel's variables into it and takes its onCreate, onShow, onHide and onDismiss.
class LuaSubWindow : public platform::Component {
 public:
  static constexpr const char* kTypeName = "LuaSubWindow";
  /// The shared sprite cache the panels record their sprites in; set by the window stack that owns it.
  static inline platform::OwnedSpriteCache* spriteCache = nullptr;

  LuaScriptSource script;
  std::vector<LuaVariable> variables;
  platform::ScriptTable scriptEnv;
  platform::ScriptTable metatable;
  platform::ScriptFunction onCreate, onShow, onHide, onDismiss;
  bool initialized = false;

  /// The name the panel's sprites are recorded under: the one set, else the object's name.
  std::string Name() const;
  void set_Name(std::string name) { name_ = std::move(name); }
  virtual platform::ScriptTable GetMetatable() const { return metatable; }

  /// Activates the object, OnCreate(bundle), then onShow.
  void Create(const platform::ScriptValue& bundle);
  /// Initialize once (throws like it), then onCreate(self, bundle).
  void OnCreate(const platform::ScriptValue& bundle);
  void Show();
  void OnShow();
  void OnHide();
  /// When the object is active: onHide, then the sprites under Name are released; the object stays active.
  void Hide();
  /// onDismiss, then the functions, the class table and the environment are let go.
  void OnDismiss();
  /// The sprite at `path` into the image through the shared sprite cache, recorded under Name; nothing
  /// without a cache.
  void LoadImage(platform::Image* image, const std::string& path, bool setNativeSize);
  void LoadImageAsync(platform::Image* image, const std::string& path, bool setNativeSize);

  /// The chunk of the script source (see the class comment); throws ScriptError with an empty message when
  /// the chunk fails or does not return exactly one table; the panel then has no functions.
  void Initialize();
  /// The variables into `table` (LuaVariables' rule), then "gameObject", "transform" and "rectTransform".
  void SetTableByVariables(const platform::ScriptTable& table, const std::vector<LuaVariable>& list);

  /// The chunk text for a module name: the name goes in as a quoted string, never as code.
  static std::string ChunkForFile(const std::string& fileName);

 private:
  void CallWithSelf(const platform::ScriptFunction& function);
  std::string name_;
};

}  // namespace Vantor
