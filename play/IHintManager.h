#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/GemstoneRef.h"

namespace Vantor::platform {
class SceneObject;
}

namespace Vantor {

class Gemstone;

/// What the level controller asks of the hint search and display. Without a registered maker the level gets the
/// real hint manager (HintManagerAdapter); SetFactory lets a test or a tool put in its own.
class IHintManager {
 public:
  /// Makes the hint manager on the level controller's hint marker (may be null without a marker template).
  using Factory = std::function<std::unique_ptr<IHintManager>(platform::SceneObject* hintItem)>;

  virtual ~IHintManager() = default;
  /// Recomputes the possible moves of the board.
  virtual void ManualUpdate(bool checkMatchSwap) = 0;
  /// Starts showing hints.
  virtual void EnableShouldShown() = 0;
  /// Stops showing hints and hides the marker.
  virtual void DisableShouldShown() = 0;
  /// Whether hints are showing.
  virtual bool IsHintEnabled() const = 0;
  /// The number of moves the last search found (special-item pairs not counted).
  virtual int32_t GetHintcount() const = 0;
  /// The special items the last search found on the board.
  virtual std::vector<GemstoneRef> getItems() const = 0;
  /// Whether the piece completes a plain line of three by one allowed swipe (the board's shuffle asks).
  virtual bool getTriple(Gemstone* piece) {
    (void)piece;
    return false;
  }
  /// Lets go of the hint's scene objects (the level controller is being destroyed).
  virtual void Release() {}

  static void SetFactory(Factory factory);
  /// A new hint manager from the registered maker, else the real one (HintManagerAdapter).
  static std::unique_ptr<IHintManager> Create(platform::SceneObject* hintItem);
};

/// A quiet stand-in for tests and tools that want no search: it answers one move found, so the dead-board
/// shuffle never runs on a board that nobody searched.
class NullHintManager : public IHintManager {
 public:
  void ManualUpdate(bool) override { ++searches; }
  void EnableShouldShown() override { showing = true; }
  void DisableShouldShown() override { showing = false; }
  bool IsHintEnabled() const override { return showing; }
  int32_t GetHintcount() const override { return 1; }
  std::vector<GemstoneRef> getItems() const override { return {}; }

  int32_t searches = 0;
  bool showing = false;
};

}  // namespace Vantor
