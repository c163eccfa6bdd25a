#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"
#include "board/DamageParams.h"
#include "board/FillPoint.h"
#include "board/GemstoneRef.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Fwd.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/IMatchBoard.h"
#include "play/SpecialItemMgr.h"

namespace Vantor {

class CellGridInfo;
class CircleDamager;
class Gemstone;
class IBoardTimeEffect;
class IComboItemContainer;
class IEstimateBoard;
class IGemServices;
class IGuideService;
class ISpawnItemMgr;
class ItemModel;
class RectDamager;

/// The four corners of a cell background.
enum class GridBlock : int32_t { LT = 0, LB = 1, RT = 2, RB = 3 };

/// The board controller: owns the board's scene layers (a root "checkerboard" with a background, a piece and a
/// mask layer), builds a level's board from the level data into the cell grid, lets it enter the scene, and
/// offers the board services the level controller, the special items and the obstacles use (swaps,
/// replacements, removal by damage, target and landing queries, the lists of items in use, input locks and
/// running combinations, the board shake and the lift above the interface).
///
/// The level controller makes exactly one in its own set-up and keeps it; the newest one is `Instance()`.
/// The timed board effects (IBoardTimeEffect) and the per-level special-item managers (BaseSpecialItemMgr)
/// come with the item kinds; the controller owns them for the level, steps them and asks them, and it keeps the
/// level's registry of light-sphere colours and wind-up paint chains (SpecialItemMgr). Refill and the drop choice are
/// in GemControllerRefill.cpp, the board services in GemControllerServices.cpp, the placeholder colours and the opening
/// move in GemControllerOpening.cpp.
class GemController : public IMatchBoard {
 public:
  /// Makes a new piece of a tile at a cell under the piece layer (not yet placed in the grid). The default is
  /// the piece factory (GemstoneModelFactory::createModel); a test may put in its own (MakeBasicPiece builds
  /// plain pieces) and an empty maker brings the factory back.
  using PieceMaker = std::function<Gemstone*(int32_t column, int32_t row, int32_t tiledId, platform::Transform* parent,
                                             bool withView)>;
  /// Hears each piece the controller made (once the maker gave it) with its instance id, tile and cell; and each
  /// placeholder cell the level build gave an instance id without making a piece (piece null: its colour, and
  /// with it its piece, comes later in the build).
  using PieceWatcher =
      std::function<void(Gemstone* piece, int32_t instanceId, int32_t tiledId, platform::Vector2Int cell)>;

  GemController();
  ~GemController() override;
  GemController(const GemController&) = delete;
  GemController& operator=(const GemController&) = delete;

  /// The newest controller, or null once it is gone.
  static GemController* Instance() { return instance_; }

  static void SetPieceMaker(PieceMaker maker);
  /// The maker in use, so a tool can wrap it (and put it back).
  static const PieceMaker& GetPieceMaker();
  /// An empty watcher hears nothing.
  static void SetPieceWatcher(PieceWatcher watcher);
  /// A plain piece of the tile: its type from the tile table, a normal gem for the six colours, one life,
  /// hitting itself and losing a life per hit; fresh instance ids from 1.
  static Gemstone* MakeBasicPiece(int32_t column, int32_t row, int32_t tiledId, platform::Transform* parent,
                                  bool withView);

  static inline bool SuperBallEnable = false;
  static inline bool SuperPlaneEnable = false;

  // ---- set-up and building ----
  void Init(platform::SceneObject* parent);
  /// Builds the loaded level's board.
  void initMap();
  /// Brings a built board into the scene; the board counts as ready when the entry ends.
  void CheckEnterScene();
  /// Creates a piece of the tile at the cell (never null); the target inventory counts it.
  Gemstone* addItem(int32_t column, int32_t row, int32_t tiledId);
  /// addItem, then the piece goes into its layer slot of the cell.
  Gemstone* addCellItem(int32_t column, int32_t row, int32_t tiledId);
  void SetGemstone(int32_t column, int32_t row, Gemstone* gem);
  platform::SceneObject* addItemBg(int32_t column, int32_t row);
  void AddItemMask(int32_t column, int32_t row);
  void UpdateDropFillPosition();
  void CheckFillPointMaskPosition(const FillPoint& fillPoint);
  void UpdateFillPointPosition(const FillPoint& fillPoint, int32_t x, int32_t y);
  void SetItemMaskPosition(platform::Vector2Int from, platform::Vector2Int to);
  void InitTargetInventory();
  /// Clears the board: grid, combinations, timed effects, cell entries and every layer's scene objects.
  void removerAllStone();

  // ---- moving and replacing pieces ----
  void SwapGemstone(Gemstone* gem1, Gemstone* gem2, float swapDeltatime);
  void SwapGemstoneWithNull(Gemstone* gem, int32_t column, int32_t row, float swapDeltatime);
  static Const::SwipeType getSwipeType(Gemstone* gem1, Gemstone* gem2);
  static Const::SwipeType getSwipeTypeByPos(int32_t c1, int32_t r1, int32_t c2, int32_t r2);
  void ReplaceGemstone(Gemstone* targetGem, Gemstone* gem);
  void ReplaceGemstone(int32_t column, int32_t row, Gemstone* gem, bool destory);
  Gemstone* createAndReplace(Gemstone* gem, int32_t tiledId, bool destory);
  void DestroyGemstone(Gemstone* gem);

  // ---- removal by damage ----
  bool RemoveGemstone(Gemstone* gem, Const::GemDamageType damageType);
  bool RemoveGemstone(Gemstone* gem, const DamageParams& damageParams);
  bool RemoveGemstoneByNeighbor(Gemstone* gem, Gemstone* neighbor);

  // ---- queries ----
  Gemstone* GetGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill) const;
  std::vector<Gemstone*> GetNeighbors(Gemstone* gem) const;
  /// The same into `out` (left, right, below, above; the pieces found come first), without a list; how many.
  size_t GetNeighborsInto(Gemstone* gem, Gemstone* (&out)[4]) const;
  std::vector<CellGridInfo*> GetNeighborGrids(Gemstone* gem) const;
  Gemstone* GetTargetGemstone(int32_t x, int32_t y) const;
  Gemstone* GetUnfinishTargetGemstone(int32_t column, int32_t row, bool sourceJelly) const;
  bool isVaildTarget(Gemstone* gem) const;
  bool IsTarget(Gemstone* gem) const;
  bool IsSelectable(Gemstone* gem) const;
  bool CanMatch() const;
  bool GetCanFlyToTheGrid(CellGridInfo* cell, int32_t tiledId) const;
  bool GetCanFlyToTheGrid(CellGridInfo* cell, Const::GemstoneType gemstoneType) const;

  // ---- items in use, input locks, combinations ----
  void addUsingGemstone(Gemstone* stone);
  bool removeUsingGemstone(Gemstone* stone);
  bool hasUsingGemstone() const { return !usingItemStones.empty(); }
  bool hasUsingPlane() const { return hasUsingItem(Const::GemstoneType::Plane); }
  bool hasUsingItem(Const::GemstoneType gemstoneType) const;
  bool hasUsingItem(const std::function<bool(Gemstone*)>& filter) const;
  /// The live items in use (a destroyed one reads as gone).
  std::vector<Gemstone*> GetUsingGemstones() const;
  std::vector<Gemstone*> GetUsingGemstonesByType(Const::GemstoneType type) const;
  void AddUsingItemLock(Gemstone* item);
  void RemoveUsingItemLock(Gemstone* item);
  bool IsHasItemLock() const;
  /// Not owned: the combination stays alive while registered.
  void addComboItemContainer(IComboItemContainer* container);
  void removeComboItemContainer(IComboItemContainer* container);
  bool hasComboItemContainer() const { return !comboItemContainers.empty(); }
  const std::vector<IComboItemContainer*>& GetAllComboItemContainers() const { return comboItemContainers; }
  /// Steps every running combination from the last to the first, so one may unregister itself in its step.
  void UpdateComboItemContainer(float dt);

  // ---- timed board effects ----
  /// Appends the effect and starts it; it is first stepped in the next CheckBoardTimeEffect. The special
  /// items' queues and damagers come through here.
  void AddBoardTimeEffect(std::unique_ptr<IBoardTimeEffect> effect);
  /// One step of the effects that run at the call, in the order added; then the finished ones are dropped,
  /// one added meanwhile too when it reports finished already.
  void CheckBoardTimeEffect(float dt) {
    // Mostly no effect runs: the step is passed by without a call.
    if (!timeEffects.empty()) StepBoardTimeEffects(dt);
  }
  /// Whether some effect has not finished (a finished one that is not dropped yet does not count).
  bool HasUnfinishBoardTimeEffect() const;
  const std::vector<std::unique_ptr<IBoardTimeEffect>>& TimeEffects() const { return timeEffects; }
  /// Queues the special items to go off one after another, `useDelay` seconds apart, the first at the next
  /// step of the time effects.
  void AddItemUseQueue(const std::vector<Gemstone*>& gemstones, float useDelay);
  /// A rectangle blast from the cell, grown by `size` on every side ((-1, -1): the whole board) and `step` rings
  /// per interval: appended, started and returned, so the caller can set its trigger. The blasts are built
  /// with the special items, above this layer, so these are templates that the special items instantiate.
  template <typename Damager = RectDamager>
  Damager* AddRectDamager(platform::Vector2Int pos, platform::Vector2Int size, platform::Vector2Int step,
                          bool expandJelly) {
    auto damager = std::make_unique<Damager>();
    damager->set_ExpandJelly(expandJelly);
    damager->SetGridDamageData(pos, size, step);
    return AddDamager(std::move(damager));
  }
  /// The same from a rectangle of cells.
  template <typename Damager = RectDamager>
  Damager* AddRectDamager(platform::RectInt rect, platform::Vector2Int size, platform::Vector2Int step,
                          bool expandJelly) {
    auto damager = std::make_unique<Damager>();
    damager->set_ExpandJelly(expandJelly);
    damager->SetRectDamageData(rect, size, step);
    return AddDamager(std::move(damager));
  }
  /// A circular blast around a board position, from `initRadius` growing `radiusStep` per interval.
  template <typename Damager = CircleDamager>
  Damager* AddCircleDamager(platform::Vector3 center, float initRadius, float radiusStep, bool expandJelly) {
    auto damager = std::make_unique<Damager>();
    damager->set_ExpandJelly(expandJelly);
    damager->SetDamageData(center, initRadius, radiusStep);
    return AddDamager(std::move(damager));
  }

  // ---- special-item managers of the level ----
  /// The spawner managers of the level's Bell, Pink and Grass targets.
  void InitSpawnItemMgr();
  /// The managers the board needs, from the board's pieces, the drop sets and the predefined drops, made by
  /// the makers the item kinds registered (SpecialItemMgrMakers). Drops the managers of the last board first.
  void CreateSpecialItemMgr();
  /// Appends the manager; the controller owns it for the level.
  void AddSpecialItemMgr(std::unique_ptr<BaseSpecialItemMgr> manager);
  /// The first registered manager whose class is exactly T (a class derived from T does not match), or null.
  template <typename T>
  T* GetSpecialItemMgr() const {
    for (const auto& manager : specialItemMgrs)
      if (typeid(*manager) == typeid(T)) return static_cast<T*>(manager.get());
    return nullptr;
  }
  const std::vector<std::unique_ptr<BaseSpecialItemMgr>>& SpecialItemMgrs() const { return specialItemMgrs; }
  /// The spawner manager of the type, or null.
  ISpawnItemMgr* GetSpawnItemMgr(Const::GemstoneType type) const;
  size_t SpawnItemMgrCount() const { return spawnItemMgrDict.size(); }
  /// The managers see the finished board; an automatic run also scans the items alone.
  void InitSpecialItemMgr();
  void BoardInitSpecialItemMgr();
  // Called every frame: defined here so the frame reaches the managers without a call of its own. By index: a
  // manager may add another while it is told.
  void PreUpdateSpecialItemMgr(float dt) {
    for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->PreUpdate(dt);
  }
  void AfterUpdateSpecialItemMgr(float dt) {
    for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->AfterUpdate(dt);
  }
  /// A piece was removed by a hit with these parameters.
  void SpecialItemMgrOnGemstoneDispose(Gemstone* gem, const DamageParams& from);
  /// A light sphere's ray reached the gem it picked.
  void SpecialItemMgrOnLightsphereSelectTarget(Gemstone* lightsphere, Gemstone* target);
  /// Damage reached a cell without a piece; `source` is the damaging piece's cell, (-1, -1) without one.
  void SpecialItemMgrOnEmptyGridDispose(platform::Vector2Int pos, Const::Trigger trigger, platform::Vector2Int source);
  /// A normal gem is being disposed: the managers are asked in order until one takes it; true when one did.
  bool SpecialItemMgrHandleNormalGemstoneDispose(ItemModel* gem);
  /// A cell item was hit, before the hit counts for the targets.
  void SpecialItemMgrHandleHitCell(Gemstone* gem);
  /// Every manager lets the level end (asked in order until one refuses; true without managers).
  bool IsItemManagerCanEnterResult() const;
  /// Drops the managers of the level, each told first.
  void DisposeSpecialItemMgr();

  // ---- the level's registry of light-sphere colours and wind-up paint chains ----
  SpecialItemMgr& GetSpecialItemMgr() const { return *specialItemMgr; }
  /// Matches leave the colours the light spheres are clearing alone.
  bool IsLightTarget(Const::GemstoneType type) override;

  // ---- refill and the drop choice ----
  /// Spawns the due refills of every column: a new piece on the spawn cell of each fill point whose drop
  /// cell has emptied, falling from there. `forceNormal` drops uniform tiles 1 to 4.
  void CheckFillInGemstone(bool forceNormal = false);
  /// One refill at the spawn cell (column, row); `useFillIn` reads the column's predefined drops first.
  Gemstone* newFillInGemstone(int32_t column, int32_t row, bool useFillIn, bool forceNormal);
  Gemstone* randomGemstone(int32_t column, int32_t row);
  /// The drop choice during play: a set of the column by its weight, then a tile by the set's weights.
  int32_t randomGemstoneTileid(int32_t column, int32_t row);
  /// The drop choice of the result phase (the engine's global random source).
  int32_t RandomGemstoneInResult(int32_t column, int32_t row);
  /// The names of the sets that apply to the column (a set may be named twice).
  std::vector<std::string> getSetData(int32_t column);
  void GetSetDataByParams(int32_t column, std::vector<std::string>& into);
  /// The sets getSetData names, as entries of the level's sets, into `into` (emptied first).
  void CollectDropSets(int32_t column, std::vector<const LevelSetRecord::Entry*>& into);
  void CollectDropSetsByParams(int32_t column, std::vector<const LevelSetRecord::Entry*>& into);
  /// A weighted index: one draw in [0, 1 + sum); index 0 has one extra chance.
  static int32_t getRandoIndexByRatio(const std::vector<int32_t>& weights);
  std::vector<int32_t> DealNormalGemRatios(const LevelSetInfo& set, int32_t column) const;
  bool GetHasAddRatios() const;
  bool FillInHasGemstone(Const::GemstoneType type) const;
  void FillDefaultNewGemstoneType(int32_t count, bool forceNormal);
  int32_t RandomNormalTileId(int32_t column, int32_t tileId);
  bool isSetDataContain(int32_t column, int32_t tiledId) const;
  void replaceFillInList(const LevelPredefinedRecord& lists) { fillInGemstoneList = lists; }
  static bool GetIsOpenFillInProps() { return false; }
  static bool GetIsTestNewFill() { return false; }
  /// Every id is a colour 1 to 5 (an empty set counts as normal).
  static bool IsNormalSet(const LevelSetInfo& set);
  void SetAddRationEnable(bool value);
  bool AddRationEnable() const { return addRation; }

  // ---- initial colours and the opening move ----
  /// A tile of the set that completes no line of three or square at the cell, or 13 when none is left.
  int32_t SetDataToTiledIdByCheckerboard(int32_t column, int32_t row, const std::string& setName);
  /// Gives the board's placeholders colours that make no ready match (up to three passes).
  void SetPlaceholderColors();
  /// Prepares one move when the fresh board has none.
  void CheckCheckerboard();
  /// The first neighbour of `now` (offset order) that is a normal gem with a tile, not in `excludes`.
  Gemstone* GetNeighborGem(Gemstone* now, const std::vector<Gemstone*>& excludes) const;
  /// Replaces the gem by a weighted "set1" gem whose tile differs from that of `excludes` where it can.
  Gemstone* ReplaceGemToRandomGem(Gemstone* nowGem, Gemstone* excludes);
  /// The neighbour offsets: up, down, left, right.
  static constexpr std::array<platform::Vector2Int, 4> offset{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

  // ---- presentation ----
  void ShakeScreen(float multiple, int32_t shakeNum, float shakeInterval);
  void MakeBoardTop(bool value);

  // ---- accessors ----
  platform::SceneObject* CheckBoardGem() const { return checkerboardGem.get(); }
  platform::SceneObject* CheckBoard() const { return checkerboard.get(); }
  platform::SceneObject* CheckBoardBG() const { return checkerboardBG.get(); }
  platform::SceneObject* CheckBoardMask() const { return checkerboardMask.get(); }
  const LevelPredefinedRecord& FillGemstoneList() const { return fillInGemstoneList; }
  /// The level's drop sets, to change: the drop choice reads them again afterwards.
  LevelSetRecord& SetData() {
    dropTableValid_ = false;
    return setData;
  }
  int32_t ColumnNum() const { return columnNum; }
  int32_t RowNum() const { return rowNum; }
  bool BoardInitFinish() const { return boardInitFinish; }
  bool isInitMapFinished() const { return isInitMapFinish; }
  bool SwipeEnable() const { return swipeEnable; }
  void set_SwipeEnable(bool value) { swipeEnable = value; }
  bool IsShakeScreen() const { return isShakeScccreen; }
  bool IsBoardOnTop() const { return isBoardOnTop; }
  float NormalCheckBordYPos() const { return normalCheckBordYPos; }
  IEstimateBoard* GetEstimateBoard() const { return estimateBoard.get(); }
  const LevelGridRecord& GetGridData() const;
  const RecordMap<int32_t, int32_t>& TargetInventory() const { return targetInventory; }
  /// The fill-point mask stored for a cell, or null.
  platform::SceneObject* GetMask(int32_t column, int32_t row) const;

 private:
  void StepBoardTimeEffects(float dt);
  void LayCell(int32_t column, int32_t row, const LevelCellRecord& entry);
  /// Whether the placeholder tile at the cell can wait for its colour without a piece: the default maker would
  /// build a plain placeholder there that nothing reads before its colour is known.
  bool CanDeferPlaceholder(int32_t column, int32_t row, int32_t tiledId, const LevelCellRecord& entry) const;
  /// Gives the deferred placeholder at the cell its instance id, as building it would have.
  void DeferPlaceholder(int32_t column, int32_t row, int32_t tiledId);
  /// The tile of the deferred placeholder at the cell, 0 for none.
  int32_t DeferredTile(int32_t column, int32_t row) const;
  /// The tile the cell shows to the colour choice: a cover or the main piece, as GetGemstone sees them, with a
  /// deferred placeholder standing in the main slot. False when GetGemstone would give no piece.
  bool ShownTile(int32_t column, int32_t row, int32_t& tile) const;
  int32_t TileByCheckerboard(int32_t column, int32_t row, const std::vector<int32_t>& ids);
  void PlaceSafeCell(int32_t column, int32_t row);
  bool IsEmptyEntry(int32_t column, int32_t row) const;
  void SetBoardIInitialized();
  const LevelSetInfo* FindSet(const std::string& name) const { return setData.Find(name); }
  bool IsVisibleColourGem(Gemstone* gem) const;
  platform::Vector3 RestingPlace() const;
  static platform::SceneObject* MakeLayer(std::string_view name, platform::Transform* parent);
  platform::SceneObject* MakeCellBackground();
  static void DestroyChildren(platform::SceneObject* layer);

  template <typename Damager>
  Damager* AddDamager(std::unique_ptr<Damager> damager) {
    Damager* added = damager.get();
    AddBoardTimeEffect(std::move(damager));
    return added;
  }

  static inline GemController* instance_ = nullptr;

  platform::Ref<platform::SceneObject> gameObject;
  platform::Vector3 originalPos;
  platform::Ref<platform::SceneObject> checkerboard;
  platform::Ref<platform::SceneObject> checkerboardBG;
  platform::Ref<platform::SceneObject> checkerboardGem;
  platform::Ref<platform::SceneObject> checkerboardMask;
  bool isInitMapFinish = false;
  LevelPredefinedRecord fillInGemstoneList;
  LevelSetRecord setData;
  std::map<int32_t, platform::Ref<platform::SceneObject>> _maskObjects;
  int32_t columnNum = 0;
  int32_t rowNum = 0;
  std::vector<std::unique_ptr<IBoardTimeEffect>> timeEffects;
  bool addRation = false;
  RecordMap<int32_t, int32_t> targetInventory;
  bool hasTargetInventory = false;
  std::vector<GemstoneRef> usingItemStones;
  float normalCheckBordYPos = -0.18f;
  std::vector<IComboItemContainer*> comboItemContainers;
  std::vector<GemstoneRef> usingItemLock;
  bool boardInitFinish = false;
  // The level's grid as the level manager read it (shared with it: the build only reads it); null once the
  // board is cleared.
  std::shared_ptr<const LevelGridRecord> gridData;
  // Placeholder cells of the board being built whose piece waits for its colour: the tile per cell
  // (column + row * columnNum), 0 for none; empty once the colours are given.
  std::vector<int32_t> deferredTiles_;
  // The colour choice's working list, kept to spare an allocation per cell.
  std::vector<int32_t> colourChoice_;
  // The drop choice's working lists (the column's sets, the drawable ids and their weights), kept to spare
  // allocations per refill.
  std::vector<const LevelSetRecord::Entry*> dropSets_;
  // The drop sets as the drop choice reads them: per set, in the sets' order, its entry and its fields (an empty
  // list for a field it lacks), and the first set of its name. Read again when the sets are given anew or
  // SetData() is asked for, and whenever the records changed their shape (a set or a field added: the counts or
  // the storage moved). Test builds check each view against the fields by name.
  struct DropSetView {
    const LevelSetRecord::Entry* entry = nullptr;
    const LevelSetInfo::Entry* fields = nullptr;
    size_t fieldCount = 0;
    const std::vector<int32_t>* ids = nullptr;
    const std::vector<int32_t>* cols = nullptr;
    const std::vector<int32_t>* ratios = nullptr;
    const std::vector<int32_t>* createRatio = nullptr;
    size_t firstOfName = 0;
  };
  std::vector<DropSetView> dropTable_;
  const LevelSetRecord::Entry* dropTableSets_ = nullptr;
  // The first set named "set1", or past the end for none.
  size_t dropSet1_ = 0;
  bool dropTableValid_ = false;
  const std::vector<DropSetView>& DropTable();
  void BuildDropTable(std::vector<DropSetView>& table, size_t& set1) const;
  bool DropTableHolds() const;
  const DropSetView& DropViewOf(const std::vector<DropSetView>& table, const LevelSetRecord::Entry* entry) const {
    return table[static_cast<size_t>(entry - std::to_address(setData.begin()))];
  }
  void CollectDropSetsFrom(int32_t column, const std::vector<DropSetView>& table,
                           std::vector<const LevelSetRecord::Entry*>& into);
  std::vector<int32_t> dropCandidates_;
  std::vector<int32_t> dropWeights_;
  std::vector<Gemstone*> dropVisible_;
  // The refill check's kept answer (CheckFillInGemstone): every column's drop cells held and no drop fill point
  // to move, as found at this ground stamp and fill stamp of the board. Test builds also keep the fill points
  // read (per column of the board with fill points: the column and its point count; then each point's type,
  // cell row and drop row) and check them against the stamp.
  struct FillRestColumn {
    int32_t column;
    size_t count;
  };
  struct FillRestPoint {
    int32_t type;
    int32_t row;
    int32_t dropRow;
  };
  uint64_t fillRestGround_ = 0;
  uint64_t fillRestFill_ = 0;
  int32_t fillRestColumns_ = -1;
  std::vector<FillRestColumn> fillRestColumnList_;
  std::vector<FillRestPoint> fillRestPoints_;
  bool FillRestHolds() const;
  bool FillPointsAsKept() const;
  void KeepFillRest();
  // The drop cells the refill check reads, kept with the fill stamp and the stamp of unlocated changes (the
  // cells made anew move it): every fill point's drop cell of the board's columns, in the order the check reads
  // them. Unusable when a drop fill point has to move down or a drop cell is off the grid (the check then reads
  // the points). Test builds check the list against the fill points and the grid.
  std::vector<const CellGridInfo*> restDropCells_;
  uint64_t restDropFill_ = 0;
  uint64_t restDropCellsMade_ = 0;
  int32_t restDropColumns_ = -1;
  bool restDropUsable_ = false;
  /// Whether every column's drop cells hold a main piece and no drop fill point has to move, read through the
  /// kept drop cells: the refill check's "every column at rest", without its walk of the fill points.
  bool DropCellsHeld();
  void KeepDropCells(std::vector<const CellGridInfo*>& cells, bool& usable) const;
  std::unique_ptr<IEstimateBoard> estimateBoard;
  platform::ScopedSubscription eventMoveChange;
  bool isBoardOnTop = false;
  std::vector<std::unique_ptr<BaseSpecialItemMgr>> specialItemMgrs;
  bool swipeEnable = true;
  bool isShakeScccreen = false;
  platform::SequencePtr shakeSequence;
  std::unique_ptr<SpecialItemMgr> specialItemMgr;
  std::map<Const::GemstoneType, std::unique_ptr<ISpawnItemMgr>> spawnItemMgrDict;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
