#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "assets/Const.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;
class GemstoneEntity;

/// Small board queries and moves shared by both piece architectures. Stateless but for the level's target
/// table, which the level play hands in at level start.
class GemstoneHelper {
 public:
  GemstoneHelper() = delete;

  /// Level-target tests count these types as the type they map to (fish tanks collect fish).
  static const std::map<Const::GemstoneType, Const::GemstoneType>& targetMapping();

  /// The count the running level still asks for of a piece type. Set by the level play at level start; unset,
  /// every count is 0.
  static inline std::function<int32_t(Const::GemstoneType)> levelTargetCount;

  /// For a multi-cell tile (size above 1, or size_h 2 or more): makes the connected pieces on their cells,
  /// under the piece's parent and without display, links them to the piece and lifts their cells' freeze.
  /// Connect data whose offsets and ids differ in count logs "tiledId:{0} connect 数据不一致!!" and makes none.
  static void CreateConnectChildren(Gemstone* gemstone);
  /// For a multi-cell tile laid with its connected pieces already on the board (a level's cells): links each
  /// connected piece standing at its offset with its tile id and no main piece yet, as CreateConnectChildren
  /// links the pieces it makes, so that they move and die with the piece. Nothing when the piece has children.
  static void LinkConnectChildren(Gemstone* gemstone);
  /// Kills, with a delay of 0, the piece on each of the tile's connected cells.
  static void TryDisposeConnectChildren(Gemstone* gemstone);
  /// Whether the piece stands on the bottom of the board or only above empty-type pieces and fill cells.
  static bool IsReachBottom(Gemstone* entity);
  /// The damage source id of the piece's last hit, else its trigger instance id, else -1.
  static int32_t GetDamageId(Gemstone* gemstone);
  /// Not a new fill, and its type (or the type it maps to) is still a target of the level.
  static bool IsLevelTarget(Gemstone* gemstone);
  /// A random cell (level generator) whose piece is not of type Empty and that is not a fill cell; null when
  /// there is none.
  static CellGridInfo* GetRandomCanAttackGrid();
  static bool FindAliveGemstone(int32_t column, int32_t row, Const::GemstoneType gemstoneType);
  /// A live, attackable camera lock stands on the cell.
  static bool FindFinishCameraLock(int32_t column, int32_t row);

  /// Moves the node from the board camera's view to the same place in the interface camera's view (z 5), and
  /// scales it by interface size over board size. Nothing without either camera.
  static void MoveToUICamera(platform::Transform* transform);
  /// The way back: from the interface camera's view to the board camera's, scaled by board over interface.
  static void MoveToMainCamera(platform::Transform* transform);

  /// Sets the sorting layer of every renderer of kind T under the node, inactive ones included.
  template <typename T>
  static void UpdateRendererLayer(platform::Transform* transform, std::string_view layerName) {
    if (transform == nullptr) return;
    for (T* renderer : transform->sceneObject().template GetComponentsInChildren<T>(true))
      renderer->set_sortingLayerName(layerName);
  }
};

}  // namespace Vantor
