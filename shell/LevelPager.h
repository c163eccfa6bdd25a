#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "ui/PageControl.h"

namespace Vantor {

/// The level pager in the city: the game's levels in pages of nine numbers on a page control, with one
/// indicator toggle a page showing where the player is (a click on one turns to its page). It opens on the page of the
/// player's level; a click on a number hands the level to the window's script ("onPickLevel"), which starts it as Play
/// does.
///
/// `Open` loads the window; this component is added to it once it shows and lives as long as the window.
class LevelPager : public platform::Component {
 public:
  static constexpr const char* kName = "LevelPager";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/LevelPager";
  static constexpr const char* kPagesPath = "Panel/Pages";
  static constexpr const char* kContentPath = "Panel/Pages/Viewport/Content";
  static constexpr const char* kIndicatorsPath = "Panel/Indicators";
  static constexpr const char* kPageTemplatePath = "Panel/Templates/Page";
  static constexpr const char* kLevelTemplatePath = "Panel/Templates/LevelBtn";
  static constexpr const char* kDotTemplatePath = "Panel/Templates/Dot";
  static constexpr const char* kPickFunction = "onPickLevel";
  static constexpr int32_t kColumns = 3;
  static constexpr int32_t kPerPage = 9;
  /// The distance between two numbers of a page, across and down.
  static constexpr float kCellStep = 280.0f;

  /// Opens the pager over the city with the built-in levels; nothing while it is open or loading, or during
  /// a level.
  static void Open();
  static LevelPager* Current();
  /// The level numbers of the game's content, lowest first.
  static std::vector<int32_t> BuiltInLevels();

  /// Lays `levels` out in pages and turns to the page holding `playerLevel` (the first page when none does).
  void Build(const std::vector<int32_t>& levels, int32_t playerLevel);
  /// Turns to `page` at once, as a click on its indicator does (an unknown page changes nothing).
  void TurnTo(int32_t page);
  /// Hands `level` to the window's script; false when the script has no taker.
  bool Pick(int32_t level);

  PageControl* pages() const { return pages_.get(); }
  int32_t pageCount() const { return pageCount_; }
  /// The level shown at `slot` (0 to 8) of `page`, 0 for an empty place.
  int32_t LevelAt(int32_t page, int32_t slot) const;
  /// Which indicator toggles are on, a page each.
  std::vector<bool> Indicators() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowPage(int32_t page);

  platform::Ref<PageControl> pages_;
  std::vector<int32_t> levels_;
  int32_t pageCount_ = 0;
};

}  // namespace Vantor
