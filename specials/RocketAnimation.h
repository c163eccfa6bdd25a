#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"
#include "specials/GemDamageProcesser.h"
#include "specials/GemstoneDamageTargetComponent.h"

namespace Vantor {

class Gemstone;

/// The travelling rockets of a rocket (or of a bomb swapped with a rocket): a layout launches one entry per
/// direction from a cell, and every frame each entry moves on and hits, through the animation's own damage
/// processor (type Item, the owner as source), the pieces of the cells it has passed. A piece is hit at most
/// once, a cell handled at most once; an upward entry also watches the pieces above it, so one that falls
/// through it is still hit. An entry never stops by itself: it flies on past the board until its owner is
/// killed, which bounds its reach (18.33 units a second for 0.833 s, about twelve cells).
///
/// Plain object, owned by the piece that made it; the owner gives it its damage target component before the
/// first launch and steps it from its own frame update with the frame time times the run rate.
class RocketAnimation {
 public:
  enum class ConfigType : int32_t { Vertical = 0, Horizontal = 1, Cross = 2, HugeCross = 3 };
  enum class Direction : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

  /// One entry of a layout, relative to the launching piece.
  struct RocketPosConfig {
    platform::Vector3 localPosition;
    Direction direction = Direction::None;
    /// The child of the layout's view that shows this entry.
    std::string nodePath;
    /// Added to the launch cell.
    platform::Vector2Int gridOffset;
  };

  /// A layout: its view template and its entries in launch order.
  struct RocketAnimateConfig {
    std::string assetsKey;
    std::vector<RocketPosConfig> posList;
    void AddPos(platform::Vector3 localPosition, Direction direction, std::string_view nodePath,
                platform::Vector2Int gridOffset = {0, 0});
  };

  /// One travelling rocket.
  struct RocketEntry {
    /// The entry's view node; none without a view.
    platform::Ref<platform::Transform> transform;
    /// The launching piece's transform; positions are relative to it.
    platform::Ref<platform::Transform> parent;
    Direction direction = Direction::None;
    platform::Vector2 size{0.8f, 0.8f};
    platform::Vector3 localPosition;
    /// The head in board space, refreshed each frame.
    platform::Vector3 boardPosition;
    platform::Vector2Int originalGridPos;
    /// The last cell handled.
    platform::Vector2Int gridPos;
    bool ExpandJelly() const { return _expandJelly; }
    void set_ExpandJelly(bool value) { _expandJelly = value; }

   private:
    bool _expandJelly = false;
  };

  /// Units per second of scaled time.
  static constexpr float kMoveSpeed = 18.33f;
  /// A piece at the head is hit once it is this close to the head.
  static constexpr float kHitDistance = 0.61f;

  explicit RocketAnimation(Gemstone* owner);

  /// Fills the layout table (Vertical, Horizontal, Cross, HugeCross); safe to call again.
  static void InitDefaultConfig();
  /// The layout table; empty until InitDefaultConfig.
  static const std::map<ConfigType, RocketAnimateConfig>& DefaultConfig();

  /// Launches a layout from the source cell: the piece there is hit first, then the entries start. Nothing
  /// without such a layout.
  void AddRocket(platform::Transform* parent, ConfigType type, platform::Vector2Int sourceCell);
  /// Builds the entries of a layout (replacing the current ones); nothing without parent or entries.
  void AddRocket(platform::Transform* parent, const RocketAnimateConfig& config, platform::Vector2Int sourceCell);
  /// One entry for an existing view node; no position or cells are set.
  void AddRocket(platform::Transform* node, Direction direction, platform::Vector2 size);
  /// Moves every entry by the speed times dt and handles the cells passed.
  void Update(float dt);

  /// Every renderer below the transform goes to the layer; unless order is -1 it is added to their order.
  static void SetSortLayer(platform::Transform* transform, std::string_view layerName, int32_t order);
  static bool gridHasJelly(int32_t column, int32_t row);
  bool gridContainsOwner(int32_t column, int32_t row) const;
  /// The cell of the entry's head, which it also stores in board space; the entry keeps its own line.
  platform::Vector2Int getCurrentPos(RocketEntry& entry) const;
  /// The piece may be hit: attackable, not hit yet, not in use, not disposed, and with an entry, within the
  /// hit distance of the entry's head.
  bool CanRemoveGemstone(Gemstone* piece, const RocketEntry* entry) const;
  /// Hits the piece with the owner as trigger and remembers it.
  void RemoveGemstoneAndMakeFlag(Gemstone* piece, bool expandJelly);
  static Gemstone* GetOffsetGemstone(int32_t column, int32_t row, int32_t dx, int32_t dy);
  static platform::Vector2 getDirectionNormalVector(Direction direction);
  static platform::Vector2 getGirdCheckOffset(Direction direction);
  static bool checkInGrid(platform::Vector3 position, platform::Vector3 cellCentre, Direction direction);

  Gemstone* Owner() const { return owner_; }
  platform::Vector2Int SourceGrid() const { return sourceGrid; }
  const std::vector<RocketEntry>& Entries() const { return rocketTransformList; }
  bool InitUpdate() const { return initUpdate; }
  bool ExpandJelly() const { return expandJelly; }
  void set_ExpandJelly(bool value) { expandJelly = value; }
  void set_showGemstoneDisplay(bool value) { showGemstoneDisplay = value; }
  GemstoneDamageTargetComponent* TargetComponent() const { return targetComponent.get(); }
  void set_TargetComponent(GemstoneDamageTargetComponent* component) { targetComponent = component; }
  GemDamageProcesser& DamageProcesser() { return gemDamageProcesser; }
  bool HasFlag(int32_t instanceId) const;

  /// One cell a travelling line passed in a step; head marks the line's head cell.
  struct PassedCell {
    platform::Vector2Int cell;
    bool head = false;
  };
  using CellTest = bool (*)(int32_t column, int32_t row);
  /// The cells a travelling line (a rocket's entry or a line of damage) passed in one step, from the last cell
  /// handled to its head along its direction: those `onBoard` keeps go to `passed`, the head marked. An upward
  /// line also lists in `watch` the cells of its column from the last one handled to the top row that
  /// `watched` keeps, since a piece there may fall through the line. Both lists are emptied first.
  static void WalkLine(Direction direction, platform::Vector2Int from, platform::Vector2Int head, CellTest onBoard,
                       CellTest watched, std::vector<PassedCell>& passed, std::vector<platform::Vector2Int>& watch);
  /// An upward line that hit nothing this step starts watching the target pieces of the cells in `watch` that
  /// `hits` has not marked: their instance ids join `watched`, each once.
  static void WatchAbove(const std::vector<platform::Vector2Int>& watch, const GemstoneDamageTargetComponent* hits,
                         std::vector<int32_t>& watched);

 private:
  void UpdateEntry(RocketEntry& entry, float step);
  void HandleCell(RocketEntry& entry, const PassedCell& passed, bool& hitThisFrame);
  void AddFlag(int32_t instanceId);
  void MarkHit(platform::Vector2Int cell);
  bool IsHit(platform::Vector2Int cell) const;

  Gemstone* owner_;  // the owner owns this animation and outlives it
  platform::Vector2Int sourceGrid;
  std::vector<RocketEntry> rocketTransformList;
  float moveSpeed = kMoveSpeed;
  std::vector<int32_t> flagGem;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent;
  std::vector<int32_t> upGemInstanceList;
  bool initUpdate = true;
  bool showGemstoneDisplay = true;
  GemDamageProcesser gemDamageProcesser;
  bool expandJelly = false;
  // Reused by every entry's step.
  std::vector<PassedCell> passed_;
  std::vector<platform::Vector2Int> watch_;
};

}  // namespace Vantor
