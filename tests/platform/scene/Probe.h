/*
 * Each hook the component overrides appends one line to a process-wide list before doing anything
 * that can fail. Tests clear that list, drive the objects and compare it whole, so a wrong order
 * across objects shows as well as a missing call.
 */
#pragma once

// Components for the scene tests that record their hooks into one shared journal.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform::test {

// A static inside an inline function is one list for all test files; lines stay until a test
// clears them.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Writes "<object>.<hook>" for every hook; throws from the hook named in `throwIn`.
class Probe : public Component {
 public:
  std::string throwIn;
  int32_t updates = 0;

  void Serialize(FieldSet& f) override { f.Field("throwIn", throwIn); }

 protected:
  void Record(const char* hook) {
    Journal().push_back(sceneObject().name() + "." + hook);
    // The line is already written, so a hook that fails still shows in the journal.
    if (throwIn == hook) throw std::runtime_error(sceneObject().name() + " fails in " + hook);
  }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override {
    // Counted ahead of Record, so an Update that throws is counted too.
    ++updates;
    Record("Update");
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Record("Quit"); }
};

}  // namespace Vantor::platform::test
