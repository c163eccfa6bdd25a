#pragma once

#include <functional>

#include "board/BoardServices.h"

namespace Vantor {

class GemManager;

/// The board's seams answered by the level play: the level controller's side, the board controller's side
/// and the hint search, forwarded to the live GemManager, its GemController and its hint manager. The level
/// controller installs one while it lives (Install) and takes it out when it goes (Uninstall); calls that
/// arrive while a side is missing answer the board's quiet defaults.
class GemBoardServices : public IGemManagerServices,
                         public IGemControllerServices,
                         public IHintSearch,
                         public IGuideServices {
 public:
  explicit GemBoardServices(GemManager& owner) : owner_(&owner) {}
  ~GemBoardServices() override;

  void Install();
  /// Takes out whatever of this object is installed.
  void Uninstall();

  // IGemManagerServices
  float GameRunTime() override;
  bool IsDelayGemstone(int32_t instanceId) override;
  void RemoveDelayDisposeStone(const platform::Ref<Gemstone>& gemstone) override;
  void hitCellItem(const platform::Ref<Gemstone>& item) override;
  void CheckBoardMatches(Const::GemstoneType type) override;
  TimeTaskManager* timeTaskManager() override;
  void WaitTime(float time, std::function<void()> callback) override;
  int32_t moveNum() override;
  void SetDelayDisposeStone(const platform::Ref<Gemstone>& gemstone, bool removeFromGrid, float maxDelayTime) override;
  void AutoUseItem(const platform::Ref<Gemstone>& item) override;

  // IGemControllerServices
  bool removeUsingGemstone(const platform::Ref<Gemstone>& stone) override;
  bool hasUsingItem(const std::function<bool(const platform::Ref<Gemstone>&)>& filter) override;
  bool IsHasItemLock() override;
  bool IsSelectable(const platform::Ref<Gemstone>& gemstone) override;

  // IGuideServices (the tutorial service the scripts register)
  bool GetIsHasGuide() override;
  void GamePostEventToGuid(const std::string& eventName, const std::string& a, const std::string& b,
                           const std::string& c) override;

  // IHintSearch
  bool getTriple(const platform::Ref<Gemstone>& piece) override;

 private:
  GemManager* owner_;
  bool installed_ = false;
};

}  // namespace Vantor
