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
  // Taps: an armed tool takes the piece, else a tapped special item is used.
  void SelectGemstone(const platform::Ref<Gemstone>& item) override;
  bool useSkill(const platform::Ref<Gemstone>& item) override;
  // Swaps and matches.
  bool CheckMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItem,
                    Const::GemstoneType gemstoneType) override;
  bool FindBlockOperaInGrid(int32_t column, int32_t row) override;
  void DoSwap(const platform::Ref<Gemstone>& gem1, int32_t swapColumnIndex, int32_t swapRowIndex) override;
  bool IsSwipeBlock(const platform::Ref<Gemstone>& gemstone, int32_t toX, int32_t toY) override;
  bool IsSwipeBlock(int32_t columnIndex, int32_t rowIndex) override;
  void GetCheckMatches(const platform::Ref<Gemstone>& gem, int32_t radius) override;
  bool RemoveSelectGemstone(platform::Vector2Int gemPos, const DamageParams& damageParams) override;
  bool RemoveSelectGemstone(const platform::Ref<Gemstone>& gem, const DamageParams& damageParams) override;

  // IGemControllerServices
  bool removeUsingGemstone(const platform::Ref<Gemstone>& stone) override;
  bool hasUsingItem(const std::function<bool(const platform::Ref<Gemstone>&)>& filter) override;
  bool IsHasItemLock() override;
  bool IsSelectable(const platform::Ref<Gemstone>& gemstone) override;

  // IGuideServices (the tutorial service the scripts register)
  bool GetIsHasGuide() override;
  OperationType GetOperationType() override;
  void GamePostEventToGuid(const std::string& eventName, const std::string& a, const std::string& b,
                           const std::string& c) override;

  // IHintSearch
  bool getTriple(const platform::Ref<Gemstone>& piece) override;

 private:
  GemManager* owner_;
  bool installed_ = false;
};

}  // namespace Vantor
