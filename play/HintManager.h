#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/Const.h"
#include "board/BoardServices.h"
#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"
#include "play/ComboItemGroup.h"
#include "play/MatchGroup.h"

namespace Vantor {

class Gemstone;
class Timer;

/// The moves the board offers, and the hint that shows one of them. A search lists every single swipe that
/// completes a light sphere, T, L, rocket or plane, every pair of neighbouring special items, and only when
/// there is none of these, every swipe that completes a plain row or column of three. The level controller
/// shows hints after the player has stood still and shuffles a board without moves; the board controller,
/// the selectors, the difficulty model and the automatic player read the lists.
///
/// Hint groups hold the gems of the shape before the swipe, SwipeTarget the gem that moves and SwipeType its
/// direction. The level controller owns the manager (through HintManagerAdapter); the newest one is Instance.
/// It answers the board's shuffle (IHintSearch) through the level's board services, or directly where a tool
/// installs it with BoardServices::SetHintSearch. A one-second tick of the clock drives the shown hint.
class HintManager : public IHintSearch {
 public:
  /// One variant of a shape: its cells before the swipe (offsets from the scanned gem, that gem first),
  /// the cell the moving gem enters, the group's direction and swipe, and which cell moves.
  struct ShapeVariant {
    std::vector<platform::Vector2Int> cells;
    platform::Vector2Int swapTarget;
    Const::DirectionType direction;
    Const::SwipeType swipe;
    int32_t moving;
  };

  static inline HintManager* Instance = nullptr;

  // Shape tables, built once.
  static const std::vector<ShapeVariant> lightList;
  static const std::vector<ShapeVariant> tshpaedList;
  static const std::vector<ShapeVariant> lshapedList;
  static const std::vector<ShapeVariant> rocketListX;
  static const std::vector<ShapeVariant> rocketListY;
  static const std::vector<ShapeVariant> planeList;
  static const std::vector<ShapeVariant> tripleList;
  static const std::vector<platform::Vector2Int> crossOffset;

  /// `hintItem`: the marker, whose children are the images "combo", "Plane", "RocketV", "Rocket", "TShaped",
  /// "LShaped" and "LightSphere" (each with a sprite renderer); it may be null on a board without views.
  explicit HintManager(platform::SceneObject* hintItem);
  ~HintManager() override;
  HintManager(const HintManager&) = delete;
  HintManager& operator=(const HintManager&) = delete;

  // ---- fields ----
  int32_t hintIndex = 0;
  bool isHint = false;
  float passTime = 0.0f;
  platform::Ref<platform::SceneObject> hintItem;
  std::vector<GemstoneRef> itemsList;
  std::vector<MatchGroupPtr> matchesList;
  MatchGroupPtr currentMatchGroup;
  std::vector<ComboItemGroupPtr> comboItemGroup;
  ComboItemGroupPtr currentComboItem;
  std::shared_ptr<Timer> timer;

  // ---- search ----
  /// Fills the three lists afresh; `checkMatchSwap` false lets a light-sphere move swap a special item.
  void ManualUpdate(bool checkMatchSwap);
  /// The same search for a reader of the first hint (the first-hint player): of the plain-triple moves only the
  /// first is made, the rest when the lists are first read past it (GetHintcount, getMatches, the shown hints).
  /// Read while the board stands as the search found it, the lists read exactly as ManualUpdate leaves them.
  void ManualUpdateFirst(bool checkMatchSwap);
  /// The first hint group (null when there is none), the rest of the list left as it is.
  MatchGroupPtr FirstHint() const { return matchesList.empty() ? nullptr : matchesList.front(); }
  /// Makes the rest of the list now if the board still stands as the search found it.
  void FinishWhileBoardHolds();
  /// The plain-triple moves of one scanned gem, appended to `list`.
  void getTriple(Gemstone* gem, std::vector<MatchGroupPtr>& list);
  /// The board shuffle's question: whether the piece completes a plain triple with one allowed swipe.
  bool getTriple(const platform::Ref<Gemstone>& piece) override;
  /// Every plain-triple move of the board (columns from the left, each from the bottom).
  std::vector<MatchGroupPtr> getAllTriple();
  /// Gems with a gem of their type directly above or to the right, with that neighbour, without repeats.
  std::vector<Gemstone*> getAdjacentGemStome();

  int32_t GetHintcount() {
    if (restPending_) FinishList();
    return static_cast<int32_t>(matchesList.size());
  }
  int32_t GetItemCount() const { return static_cast<int32_t>(itemsList.size()); }
  const std::vector<GemstoneRef>& getItems() const { return itemsList; }
  std::vector<MatchGroupPtr>& getMatches() {
    if (restPending_) FinishList();
    return matchesList;
  }
  const std::vector<ComboItemGroupPtr>& GetComboItemGroups() const { return comboItemGroup; }
  bool IsHintEnabled() const { return isHint; }
  /// The hint groups that leave a special item (the moves not made yet are plain triples, which leave none).
  std::vector<MatchGroupPtr> GetComposeItemMatches() const;

  // ---- showing ----
  void EnableShouldShown();
  /// Called on every player action: hints off, marker hidden, the gems' hint animation stopped.
  void DisableShouldShown();
  void PlayNextHint();
  void ShowHint(std::string_view name);
  void hideHintImg();
  /// The one-second tick.
  void update();
  /// Stops the tick; the level controller calls it when it is destroyed.
  void StopTimer();

  // ---- shared cell tests ----
  /// The piece a search may start from: the grid's top piece unless it may not match, falls, stands on a
  /// spawn cell, under a cover or with a wizard lock or a stop-fill camera lock; special items only when
  /// `IncludeItem`.
  static Gemstone* GetGemstone(int32_t column, int32_t row, bool IncludeItem);
  /// The same, always worked out from the board (GetGemstone answers from a look at the board in progress).
  static Gemstone* FindGemstone(int32_t column, int32_t row, bool IncludeItem);
  /// An eligible gem at the cell (falling gems excluded), of any type.
  static Gemstone* GetMatchGemstone(int32_t x, int32_t y);
  /// Whether the piece in a swipe's target cell may be swapped.
  static bool targetCanSwap(int32_t column, int32_t row, bool checkItem);
  /// The same, always worked out from the board.
  static bool TargetRule(int32_t column, int32_t row, bool checkItem);

 private:
  struct ShapeKind;
  class ShapeMasks;
  class ShapeSearch;
  struct RestOfList;

  void Search(bool checkMatchSwap, bool firstOnly);
  /// Makes the moves past the first that ManualUpdateFirst left (matchesList is then as ManualUpdate leaves it).
  void FinishList();

  /// One kind's variants at the scanned gem; appends a group per complete variant.
  void ShapeTest(Gemstone* gem, const std::vector<ShapeVariant>& variants, Const::PatternType pattern, bool checkItem,
                 bool isRocket, std::vector<MatchGroupPtr>& out);
  void StopShownAnimation();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The plain-triple moves past the first that ManualUpdateFirst found and has not made yet.
  std::unique_ptr<RestOfList> rest_;
  bool restPending_ = false;
};

}  // namespace Vantor
