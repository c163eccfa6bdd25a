#pragma once

// The obstacle tests: the level-play fixture of the special items with the obstacle kinds registered too,
// boards without views, and a recorder of the pieces' own events.

#include <string>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Listener.h"
#include "platform/framework/Messenger.h"
#include "specials/SpecialsFixture.h"

namespace Vantor::testing {

struct ObstaclesRegistered {
  ObstaclesRegistered() { RegisterObstacles(); }
};

class ObstaclesTest : public ObstaclesRegistered, public SpecialsTest {
 protected:
  /// What a piece raised on its own bus: "LifeChange 1", "PackageStateChange 0", "DisposeFly", with the
  /// level time in frames when it came.
  struct Heard {
    std::vector<std::string> events;
    std::vector<int32_t> frames;
  };

  void Record(Gemstone* piece, Heard& heard) {
    auto add = [this, &heard](std::string text) {
      heard.events.push_back(std::move(text));
      heard.frames.push_back(frame);
    };
    piece->Event().AddEventListener(GemstoneEventType::LifeChange, platform::Listener<void(int32_t)>(
        "test", [add](int32_t life) { add("LifeChange " + std::to_string(life)); }));
    piece->Event().AddEventListener(GemstoneEventType::PackageStateChange, platform::Listener<void(bool)>(
        "test", [add](bool on) { add(std::string("PackageStateChange ") + (on ? "1" : "0")); }));
    piece->Event().AddEventListener(GemstoneEventType::DisposeFly,
                                    platform::Listener<void()>("test", [add] { add("DisposeFly"); }));
  }

  /// Level steps of one 60 fps frame each, counted.
  void Step60(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      manager->DoUpdate(kFrame);
      ++frame;
    }
  }

  static void Publish(std::string_view channel, int32_t value) {
    platform::Messenger::Default().Publish(std::string(channel), value);
  }

  int32_t frame = 0;
};

}  // namespace Vantor::testing
