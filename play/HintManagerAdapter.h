#pragma once

#include <memory>
#include <vector>

#include "play/HintManager.h"
#include "play/IHintManager.h"

namespace Vantor {

/// The level controller's hint manager: the real search and display behind IHintManager. IHintManager::Create
/// makes one when no other maker is registered, so every started level searches its board for real; the
/// board's shuffle reaches the same search through the level's board services.
class HintManagerAdapter : public IHintManager {
 public:
  explicit HintManagerAdapter(platform::SceneObject* hintItem);
  ~HintManagerAdapter() override;

  void ManualUpdate(bool checkMatchSwap) override;
  void EnableShouldShown() override;
  void DisableShouldShown() override;
  bool IsHintEnabled() const override;
  int32_t GetHintcount() const override;
  std::vector<GemstoneRef> getItems() const override;
  bool getTriple(Gemstone* piece) override;
  void Release() override;

  /// The search itself, for the callers that read its lists (selectors, the difficulty model, autoplay).
  HintManager& Hints() { return *hints_; }

 private:
  std::unique_ptr<HintManager> hints_;
};

}  // namespace Vantor
