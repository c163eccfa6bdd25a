/*
 * Builds a level's board, brings it into view and clears it away again. Init makes the layers,
 * then initMap reads the level's records, lays the cells through LayCell and addItem, and raises
 * isInitMapFinish. CheckEnterScene takes that flag down and either rests the board at once or
 * slides it in, ending with boardInitFinish set. Pieces come from a maker shared by all
 * controllers, with a basic piece as the fallback. Work that finishes later holds a weak pointer
 * to alive_, so it does nothing once the controller is gone.
 */
#include "play/GemController.h"
#include "play/ISafeItemLayout.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "board/BoardVersion.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "board/TiledIdTable.h"
#include "foundation/EventMgr.h"
#include "foundation/MathUtils.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/BoardScreen.h"
#include "play/BuildHintSearch.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "play/IBoardTimeEffect.h"
#include "play/IEstimateBoard.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/ItemModel.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;

namespace {

// Tile ids the board build treats specially.
constexpr int32_t kTileNone = 0;
constexpr int32_t kTileFill = 11;
constexpr int32_t kTileEmpty = 13;
// The placeholder tiles: a colour of the level's "set1", "set2" or "set3" comes in their place.
constexpr int32_t kTileSet1 = 14;
// CanDeferPlaceholder tests the range from kTileSet1 to this id, so the placeholder ids must stay
// consecutive.
constexpr int32_t kTileSet3 = 16;
constexpr int32_t kTileLightSphere = 50;
// Placed through the windupPaint key, which leads to PlaceSafeCell; under tiledId the same value
// is logged as an error and lays no piece.
constexpr int32_t kTileNewSafeItem = 1019;
constexpr int32_t kTileNewSafeItemSlave = 1020;
constexpr int32_t kTileDropFill = 1100;
constexpr int32_t kTileSuperLightSphere = 9999;

// The cell record keys as views: a key of another length is passed without a compare.
constexpr std::string_view kKeyTiledId = LevelKey::tiledId;
constexpr std::string_view kKeyFillType = LevelKey::fillType;
constexpr std::string_view kKeyWindupPaint = LevelKey::windupPaint;
constexpr int32_t kCoinType = 21;
// The board's entry slides in from the right of the view.
constexpr float kOffBoardX = 15.0f;
constexpr float kEnterTime = 0.5f;
// Counted from the end of the slide, so the board is ready about 0.5 + 0.5 = 1 s after the slide
// begins.
constexpr float kReadyDelay = 0.5f;

// The piece factory, with the normal gem kinds registered when nothing else has been.
Gemstone* FactoryPiece(int32_t column, int32_t row, int32_t tiledId, Transform* parent, bool withView) {
  RegisterItemModels();
  return GemstoneModelFactory::createModel(column, row, tiledId, parent, withView);
}

// A function-local static is built on first use, so a maker can be put in even while other source
// files are still setting up their statics.
GemController::PieceMaker& Maker() {
  static GemController::PieceMaker maker(&FactoryPiece);
  return maker;
}

// Starts empty, so callers test it first; calling an empty std::function throws.
GemController::PieceWatcher& Watcher() {
  static GemController::PieceWatcher watcher;
  return watcher;
}

// Moves on whenever a maker is put in.
uint64_t gMakersPut = 0;

// std::function::target gives a pointer only when the stored callable has exactly the type asked
// for. A lambda that merely calls FactoryPiece therefore counts as another maker, and placeholders
// are then built instead of deferred.
bool FactoryIsTheMaker() {
  using Plain = Gemstone* (*)(int32_t, int32_t, int32_t, Transform*, bool);
  const Plain* plain = Maker().target<Plain>();
  return plain != nullptr && *plain == &FactoryPiece;
}

// Whether pieces come from the piece factory itself (not a maker a test or a tool put in): asked of the maker
// once after each maker put in (a board build asks at every placeholder).
bool FactoryMakesPieces() {
  // Kept one above gMakersPut so that 0 can mean never asked: before any maker is put in the
  // wanted stamp is 1, after one put it is 2.
  static uint64_t askedAt = 0;
  static bool answer = false;
  if (askedAt != gMakersPut + 1) {
    answer = FactoryIsTheMaker();
    askedAt = gMakersPut + 1;
  }
  assert(answer == FactoryIsTheMaker());
  return answer;
}

int32_t gNextBasicInstanceId = 1;

// Relies on the colour kinds forming one unbroken run of the enum; a kind inserted between Blue
// and Yellow would count as a colour.
bool IsColourType(GT type) {
  const auto n = static_cast<int32_t>(type);
  return n >= static_cast<int32_t>(GT::Blue) && n <= static_cast<int32_t>(GT::Yellow);
}

}  // namespace

// The newest controller takes over both instance_ and the match board. specialItemMgr is made here
// because IsLightTarget uses it without a null check.
GemController::GemController() : specialItemMgr(std::make_unique<SpecialItemMgr>()) {
  instance_ = this;
  IMatchBoard::Set(this);
}

// Gives up instance_ and the match board only if they still name this controller, so destroying an
// old one after a new one was made leaves the new one in place.
GemController::~GemController() {
  *alive_ = false;
  if (shakeSequence) shakeSequence->Kill();
  if (instance_ == this) instance_ = nullptr;
  if (&IMatchBoard::Get() == static_cast<IMatchBoard*>(this)) IMatchBoard::Set(nullptr);
}

// An empty maker puts the factory back. The count must move with each change, or
// FactoryMakesPieces would go on giving its stored answer for the former maker.
void GemController::SetPieceMaker(PieceMaker maker) {
  Maker() = maker ? std::move(maker) : PieceMaker(&FactoryPiece);
  ++gMakersPut;
}

const GemController::PieceMaker& GemController::GetPieceMaker() { return Maker(); }

void GemController::SetPieceWatcher(PieceWatcher watcher) { Watcher() = std::move(watcher); }

bool GemController::IsLightTarget(GT type) { return specialItemMgr->IsLightTarget(type); }

// Fallback for addItem when the maker yields nothing: a bare Gemstone whose kind comes from the
// tile table, with itself as hit target and a life-decreasing hit strategy. Its ids come from
// gNextBasicInstanceId, not from the factory's count.
Gemstone* GemController::MakeBasicPiece(int32_t column, int32_t row, int32_t tiledId, Transform* parent,
                                        bool withView) {
  (void)withView;
  SceneObject* object = SceneObject::Create("gemstone");
  if (parent != nullptr) object->transform().SetParent(parent, false);
  auto* piece = object->AddComponent<Gemstone>();
  const GT type = TiledIdTable::TiledIdToGemstoneType(tiledId);
  piece->init(tiledId);
  piece->set_InstanceId(gNextBasicInstanceId++);
  piece->set_gemstoneType(type);
  piece->set_isNormal(IsColourType(type));
  piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  piece->SetPosition(column, row, false);
  piece->UpdatePosition(column, row);
  return piece;
}

// ---- set-up ----

SceneObject* GemController::MakeLayer(std::string_view name, Transform* parent) {
  SceneObject* layer = SceneObject::Create(std::string(name));
  layer->transform().SetParent(parent, false);
  layer->transform().set_localPosition({0.0f, 0.0f, 0.0f});
  return layer;
}

// The checkerboard comes first because the other three layers hang from its transform. Moving it
// alone therefore moves backgrounds, pieces and masks together, which the entry slide relies on.
void GemController::Init(SceneObject* parent) {
  gameObject = parent;
  originalPos = parent != nullptr ? parent->transform().position() : Vector3{};
  Transform* parentTransform = parent != nullptr ? &parent->transform() : nullptr;
  checkerboard = MakeLayer(PlayTexts::Checkerboard, parentTransform);
  checkerboardBG = MakeLayer(PlayTexts::CheckerboardBG, &checkerboard->transform());
  checkerboardGem = MakeLayer(PlayTexts::CheckerboardGem, &checkerboard->transform());
  checkerboardMask = MakeLayer(PlayTexts::CheckerboardMask, &checkerboard->transform());
  checkerboardGem->transform().set_localPosition({0.0f, 0.0f, -1.0f});
  checkerboardMask->transform().set_localPosition({0.0f, 0.0f, -2.0f});
  // Board space is the piece layer's space: the cells' positions and the pieces' local positions live there.
  MathUtils::set_boardRoot(&checkerboardGem->transform());
  timeEffects.clear();
  spawnItemMgrDict.clear();
  // The difficulty model of the level hears every change of the moves left.
  std::weak_ptr<bool> alive = alive_;
  eventMoveChange = platform::Messenger::Default().Subscribe<int32_t>(std::string(EventMsg::MoveNumChange),
                                                                      [this, alive](int32_t moves) {
                                                                        // Tested before any member is touched, as the
                                                                        // message can arrive when the controller is gone or
                                                                        // already being destroyed. estimateBoard needs its
                                                                        // own test because initMap makes it later than this
                                                                        // subscription.
                                                                        if (alive.expired() || !*alive.lock()) return;
                                                                        if (estimateBoard)
                                                                          estimateBoard->handleMoveChange(moves);
                                                                      });
}

// The cell background: four corners, each with its five looks, all hidden until the build picks one.
SceneObject* GemController::MakeCellBackground() {
  SceneObject* background = SceneObject::Create(std::string(PlayTexts::SprBg));
  for (std::string_view corner : {PlayTexts::CornerLT, PlayTexts::CornerLB, PlayTexts::CornerRT, PlayTexts::CornerRB}) {
    // addItemBg finds corners and looks by name, so both functions must use the same PlayTexts
    // entries.
    SceneObject* cornerObject = SceneObject::Create(std::string(corner));
    cornerObject->transform().SetParent(&background->transform(), false);
    for (std::string_view look : {PlayTexts::LookSide, PlayTexts::LookCross, PlayTexts::LookSideOut,
                                  PlayTexts::LookLineV, PlayTexts::LookLineH}) {
      SceneObject* lookObject = SceneObject::Create(std::string(look));
      lookObject->transform().SetParent(&cornerObject->transform(), false);
      lookObject->SetActive(false);
    }
  }
  return background;
}

// ---- building ----

void GemController::initMap() {
  LevelManager* levels = LevelManager::Instance();
  GemManager* manager = GemManager::Instance();
  if (levels == nullptr) {
    Log::Error("initMap: no level manager");
    return;
  }
  const GridPoint size = levels->getGridSize();
  columnNum = size.x;
  rowNum = size.y;

  // Resting height: the board sits under the top bar, shifted by the uneven parts of the safe area; a screen
  // or canvas without height adds nothing for its part.
  const float screenHeight = BoardScreen::Size().y;
  const platform::Rect safe = BoardScreen::SafeArea();
  const float canvasHeight = BoardScreen::CanvasHeight();
  // Each further row lowers the board by 0.6: 9 rows give 8 * -0.6 + 5.15 = 0.35, and 10 rows give
  // -0.25.
  float y = static_cast<float>(rowNum - 1) * -0.6f + 5.75f - 0.6f;
  // The bracket is the inset before safe.y minus the one past the far end of the safe area. With a
  // height of 2000, safe.y 0 and safe.height 1900 it is -100, so y changes by 0.01 * -100 * 0.5 =
  // -0.5.
  if (screenHeight > 0.0f) y += (20.0f / screenHeight) * (safe.y - (screenHeight - safe.y - safe.height)) * 0.5f;
  if (canvasHeight > 0.0f) y += (20.0f / canvasHeight) * -140.0f * 0.5f;
  normalCheckBordYPos = y;
  // Lowered so that SetBoardIInitialized can take effect again for this level.
  boardInitFinish = false;
  if (checkerboard) {
    const Vector3 p = checkerboard->transform().localPosition();
    checkerboard->transform().set_localPosition({kOffBoardX, normalCheckBordYPos, p.z});
  }

  _maskObjects.clear();
  fillInGemstoneList = levels->getPredefinedData();
  setData = levels->getSetData();
  dropTableValid_ = false;
  gridData = levels->sharedGridData();
  // Refers into gridData, which therefore has to stay set until the cells are laid.
  const LevelGridRecord& grid = GetGridData();

  // The grid needs its size before LayCell puts pieces into it. deferredTiles_ gets one slot per
  // cell, where 0 means nothing deferred.
  CellGridManager::initCheckerboard(columnNum, rowNum);
  deferredTiles_.assign(static_cast<size_t>(std::max(columnNum, 0) * std::max(rowNum, 0)), 0);
  if (manager != nullptr) manager->TargetScanner().SetBoardSize(columnNum, rowNum);
  InitSpawnItemMgr();
  // Comes before the cells are laid because PlaceSafeCell looks through specialItemMgrs.
  CreateSpecialItemMgr();

  // Records run row by row, so index equals r * columnNum + c, the sum IsEmptyEntry uses too. A
  // record list shorter than the board leaves the remaining cells unlaid.
  int32_t index = 0;
  for (int32_t r = 0; r < rowNum; ++r) {
    for (int32_t c = 0; c < columnNum; ++c, ++index) {
      if (index >= static_cast<int32_t>(grid.size())) continue;
      LayCell(c, r, grid[static_cast<size_t>(index)]);
    }
  }

  // Has to follow the whole loop: a deferred placeholder is just a tile id in deferredTiles_, with
  // no piece in its cell yet.
  SetPlaceholderColors();
  CellGridManager::CheckAvailGrids();
  InitSpecialItemMgr();
  BuildHintSearch::Forget();
  if (manager != nullptr && manager->hintManager() != nullptr) {
    manager->hintManager()->ManualUpdate(true);
    BuildHintSearch::Ran(manager->hintManager());
  }
  CheckCheckerboard();
  // Counts the pieces standing on the board, so it runs after laying and colouring; the mask check
  // that follows reads those pieces as well.
  InitTargetInventory();
  UpdateDropFillPosition();

  if (manager != nullptr) manager->TargetScanner().Init();
  // Made after the scanner's Init, since the total unlock life handed over here is read from the
  // scanner.
  estimateBoard = IEstimateBoard::Create();
  estimateBoard->Init(columnNum, rowNum, manager != nullptr ? manager->MoveNum() : 0,
                      manager != nullptr ? manager->TargetScanner().GetTotalUnlockLife() : 0);

  auto& messenger = platform::Messenger::Default();
  messenger.Publish(std::string(EventMsg::GemstoneInitFinish), std::string(EventMsg::GemstoneInitFinish));
  messenger.Publish(std::string(EventMsg::LuaGemstoneInitFinish), std::string(EventMsg::LuaGemstoneInitFinish));
  Event::EventMgr::Instance().SendEvent(EventMsg::GemstoneAfterInitFinish);
  isInitMapFinish = true;
}

// Each key of the record adds something of its own: the main piece, a fill point with its mask, a
// safe, or, for another key with a nonzero value, a cell item. Keys are handled in the record's
// order, so no branch may count on another having run.
void GemController::LayCell(int32_t c, int32_t r, const LevelCellRecord& entry) {
  for (const auto& [key, value] : entry) {
    if (key == kKeyTiledId) {
      // Value 11 becomes 0 here: no background, and the piece is asked for with id 0. Value 1100
      // skips the background too but keeps its id.
      const int32_t t = value == kTileFill ? kTileNone : value;
      if (t != kTileNone && value != kTileDropFill) {
        // The cell background is a view: a board run without views has none.
        if (Global::ShowGemDisplay) addItemBg(c, r);
        // Ends the work for this key alone; a fill point or cell item in the same record is still
        // placed.
        if (value == kTileEmpty) continue;
        if (value == kTileNewSafeItem) {
          Log::Error(Format(PlayTexts::SafeOnTiledId, c, r));
          continue;
        }
      }
      if (CanDeferPlaceholder(c, r, t, entry))
        DeferPlaceholder(c, r, t);
      else
        SetGemstone(c, r, addItem(c, r, t));
    } else if (key == kKeyFillType) {
      if (value == 1 || value == 2) {
        CellGridManager::SetFillIndex(c, r, value);
        // Rows count upwards, so the mask sits just above the fill point, and for the top row it
        // lies outside the board.
        AddItemMask(c, r + 1);
      }
    } else if (key == kKeyWindupPaint) {
      if (value == kTileNewSafeItem) PlaceSafeCell(c, r);
    } else if (value != 0) {
      addCellItem(c, r, value);
    }
  }
}

// Tells whether building a placeholder can be skipped. Pieces must come from the factory itself;
// another maker has to see the call, so its placeholders are built.
bool GemController::CanDeferPlaceholder(int32_t c, int32_t r, int32_t tiledId, const LevelCellRecord& entry) const {
  if (tiledId < kTileSet1 || tiledId > kTileSet3 || !FactoryMakesPieces()) return false;
  // isFillIndex knows the fill points already set; the loop below finds one whose fillType key
  // LayCell has yet to reach.
  if (CellGridManager::GetCellGrid(c, r) == nullptr || CellGridManager::isFillIndex(c, r)) return false;
  // A placeholder on a fill point keeps its piece: the colours pass it by.
  for (const auto& [key, value] : entry)
    if (key == kKeyFillType && (value == 1 || value == 2)) return false;
  return static_cast<size_t>(c + r * columnNum) < deferredTiles_.size();
}

void GemController::DeferPlaceholder(int32_t c, int32_t r, int32_t tiledId) {
  // What building the placeholder would leave behind: the factory set up, an instance id taken, the target
  // inventory counted. The piece itself would be replaced before anything read it.
  RegisterItemModels();
  GemstoneModelFactory::LoadGemstoneTemplates();
  // Taking an id keeps the numbers of later pieces the same as if the placeholder had been built.
  const int32_t id = GemstoneModelFactory::GetAndIncreaseInstanceId();
  deferredTiles_[static_cast<size_t>(c + r * columnNum)] = tiledId;
  // The watcher gets a null piece here, along with the id and tile, so it must test the pointer
  // before using it.
  if (Watcher()) Watcher()(nullptr, id, tiledId, {c, r});
  if (hasTargetInventory)
    if (int32_t* left = targetInventory.Find(static_cast<int32_t>(GT::Set))) *left = std::max(0, *left - 1);
}

// Column and row are tested separately because the sum alone would wrap: with 9 columns, c = 9 and
// r = 0 gives index 9, the first cell of row 1. The answer 0 stands for outside the board, nothing
// deferred, or a list emptied by removerAllStone.
int32_t GemController::DeferredTile(int32_t c, int32_t r) const {
  if (c < 0 || r < 0 || c >= columnNum || r >= rowNum) return 0;
  const auto index = static_cast<size_t>(c + r * columnNum);
  return index < deferredTiles_.size() ? deferredTiles_[index] : 0;
}

void GemController::PlaceSafeCell(int32_t c, int32_t r) {
  // The level's safe records say which safe the cell belongs to; without the safe kind's manager (or a record
  // for the cell) the cell stays without its door.
  ISafeItemLayout* safes = nullptr;
  for (const auto& made : specialItemMgrs)
    if (safes == nullptr) safes = dynamic_cast<ISafeItemLayout*>(made.get());
  // Usable safe ids start at 1, so -1 sends a missing manager through the same error as a missing
  // record.
  const int32_t id = safes != nullptr ? safes->GetSafeId(c, r) : -1;
  if (id < 1) {
    Log::Error(Format(PlayTexts::SafeDataMissing, c, r));
    return;
  }
  // The main cell's piece alone is given the safe's data; the safe's other cells get the slave
  // tile and no set-up.
  const bool main = safes->IsMainTiled(c, r);
  Gemstone* piece = addCellItem(c, r, main ? kTileNewSafeItem : kTileNewSafeItemSlave);
  if (main && piece != nullptr) safes->SetUpMainPiece(piece, safes->GetSafeData(id));
}

// Makes a piece without placing it in the grid, and never returns null, since MakeBasicPiece steps
// in when the maker is empty or yields nothing. Once a target inventory exists, each new piece
// takes one off its type's count, down to 0 at the lowest.
Gemstone* GemController::addItem(int32_t column, int32_t row, int32_t tiledId) {
  GemManager* manager = GemManager::Instance();
  // Swapped before the maker runs, so maker and watcher both see 9999 instead of 50.
  if (SuperBallEnable && manager != nullptr && manager->LevelEnv().SuperBallState && tiledId == kTileLightSphere)
    tiledId = kTileSuperLightSphere;
  Transform* layer = checkerboardGem ? &checkerboardGem->transform() : nullptr;
  Gemstone* piece = Maker() ? Maker()(column, row, tiledId, layer, true) : nullptr;
  // Runs before the fallback, so a basic piece is not reported to the watcher.
  if (piece != nullptr && Watcher()) Watcher()(piece, piece->InstanceId(), tiledId, {column, row});
  if (piece == nullptr) piece = MakeBasicPiece(column, row, tiledId, layer, true);
  if (hasTargetInventory) {
    if (int32_t* left = targetInventory.Find(static_cast<int32_t>(piece->gemstoneType())))
      *left = std::max(0, *left - 1);
  }
  return piece;
}

// Puts the piece in through SetCellItem, whereas LayCell hands the main piece to SetGemstone.
Gemstone* GemController::addCellItem(int32_t column, int32_t row, int32_t tiledId) {
  Gemstone* piece = addItem(column, row, tiledId);
  CellGridManager::SetCellItem(column, row, piece);
  return piece;
}

void GemController::SetGemstone(int32_t column, int32_t row, Gemstone* gem) {
  if (gem == nullptr) return;
  CellGridManager::SetGemstone(column, row, gem);
}

// Answers with a shared empty record while gridData is unset, as after removerAllStone, so callers
// can check the size without a null test.
const LevelGridRecord& GemController::GetGridData() const {
  static const LevelGridRecord none;
  return gridData ? *gridData : none;
}

bool GemController::IsEmptyEntry(int32_t column, int32_t row) const {
  const LevelGridRecord& grid = GetGridData();
  // Just the sum is range-checked, so a column off the side wraps into a neighbouring row: with 9
  // columns, (-1, 2) gives 17, which is cell (8, 1). addItemBg therefore overrides the side
  // neighbours at the board's edges.
  const int32_t index = row * columnNum + column;
  if (index < 0 || index >= static_cast<int32_t>(grid.size())) return true;
  const int32_t tile = grid[static_cast<size_t>(index)].Get(LevelKey::tiledId);
  // These are the three values for which LayCell draws no background, which keeps the borders in
  // step with the backgrounds.
  return tile == kTileNone || tile == kTileFill || tile == kTileDropFill;
}

SceneObject* GemController::addItemBg(int32_t column, int32_t row) {
  SceneObject* background = MakeCellBackground();
  if (checkerboardBG) background->transform().SetParent(&checkerboardBG->transform(), false);
  background->transform().set_localPosition(GemstoneDataModel::CellToLocalPosition(column, row));
  background->transform().set_localScale({1.0f, 1.0f, 1.0f});
  if (GetGridData().empty()) return background;

  // Neighbours by (dc, dr): left, right, lower, upper and the four diagonals; true = empty.
  auto empty = [&](int32_t dc, int32_t dr) { return IsEmptyEntry(column + dc, row + dr); };
  bool left = empty(-1, 0), right = empty(1, 0), lower = empty(0, -1), upper = empty(0, 1);
  bool lowerLeft = empty(-1, -1), upperLeft = empty(-1, 1), lowerRight = empty(1, -1), upperRight = empty(1, 1);
  // At the board's edges the side outside the board counts as empty.
  if (column == 0) {
    left = lowerLeft = upperLeft = true;
  } else if (column == columnNum - 1) {
    right = lowerRight = upperRight = true;
  }
  if (row == 0) {
    lower = lowerLeft = lowerRight = true;
  } else if (row == rowNum - 1) {
    upper = upperLeft = upperRight = true;
  }

  struct Corner {
    std::string_view name;
    bool h, v, d;
    bool bottom;
  };
  const std::array<Corner, 4> corners{{{PlayTexts::CornerLT, left, upper, upperLeft, false},
                                       {PlayTexts::CornerLB, left, lower, lowerLeft, true},
                                       {PlayTexts::CornerRT, right, upper, upperRight, false},
                                       {PlayTexts::CornerRB, right, lower, lowerRight, true}}};
  for (const Corner& corner : corners) {
    Transform* cornerTransform = background->transform().Find(corner.name);
    if (cornerTransform == nullptr) continue;
    auto show = [&](std::string_view look, bool active) {
      if (Transform* t = cornerTransform->Find(look)) t->sceneObject().SetActive(active);
    };
    // An outer corner; a cell standing alone shows LookSide at all four. Where two cells touch
    // only diagonally, the lower one draws LookCross at its top corner and the upper one draws
    // nothing at its bottom corner, so the cross appears once.
    if (corner.h && corner.v) {
      if (corner.bottom)
        show(PlayTexts::LookSide, corner.d);  // side when the diagonal is empty too, else nothing
      else
        show(corner.d ? PlayTexts::LookSide : PlayTexts::LookCross, true);
    } else if (!corner.h && corner.v && !corner.d) {
      // An inner corner: the side and diagonal cells are filled, the vertical one is empty. Seen
      // from the diagonal cell, the side is empty and the vertical filled, which matches no
      // branch, so this corner too is drawn once.
      show(PlayTexts::LookSideOut, true);
    } else if (corner.h && !corner.v && corner.d) {
      show(PlayTexts::LookLineV, true);
    } else if (!corner.h && corner.v && corner.d) {
      show(PlayTexts::LookLineH, true);
    }
  }
  return background;
}

void GemController::AddItemMask(int32_t column, int32_t row) {
  SceneObject* mask = SceneObject::Create(std::string(PlayTexts::SprMask));
  if (checkerboardMask) mask->transform().SetParent(&checkerboardMask->transform(), false);
  mask->transform().set_localPosition(GemstoneDataModel::CellToLocalPosition(column, row));
  mask->transform().set_localScale({1.0f, 1.0f, 1.0f});
  // The key may lie past the board: with 9 columns and 9 rows, a fill point at (4, 8) has its mask
  // in row 9, key 4 + 9 * 9 = 85. GetMask and SetItemMaskPosition use the same sum.
  _maskObjects[column + row * CellGridManager::columnNum] = mask;
}

SceneObject* GemController::GetMask(int32_t column, int32_t row) const {
  auto it = _maskObjects.find(column + row * CellGridManager::columnNum);
  return it == _maskObjects.end() ? nullptr : it->second.get();
}

// Looks downwards from a type 2 fill point for the first cell without a static piece and makes it
// the drop place. If the walk meets a fill point or runs out of rows first, the result stays at
// fillPoint.Y.
void GemController::CheckFillPointMaskPosition(const FillPoint& fillPoint) {
  if (fillPoint.Type != 2) return;
  int32_t result = fillPoint.Y;
  for (int32_t row = fillPoint.Y; row >= 0; --row) {
    if (CellGridManager::isFillIndex(fillPoint.X, row)) break;
    Gemstone* piece = CellGridManager::GetGemstone(fillPoint.X, row, true, true);
    if (piece == nullptr || !piece->isStaticItem()) {
      result = row;
      break;
    }
  }
  if (result != fillPoint.DropY) UpdateFillPointPosition(fillPoint, fillPoint.X, result);
}

void GemController::UpdateFillPointPosition(const FillPoint& fillPoint, int32_t x, int32_t y) {
  // The mask moves first because its old cell is read from DropX and DropY. If fillPoint refers to
  // the stored entry, the loop below overwrites those values.
  SetItemMaskPosition({fillPoint.DropX, fillPoint.DropY + 1}, {x, y + 1});
  auto it = CellGridManager::fillIndexList.find(fillPoint.X);
  if (it == CellGridManager::fillIndexList.end()) return;
  for (FillPoint& stored : it->second) {
    if (stored.Type == fillPoint.Type && stored.X == fillPoint.X && stored.Y == fillPoint.Y) {
      stored.DropX = x;
      stored.DropY = y;
      BoardVersion::TouchFill();
    }
  }
}

void GemController::SetItemMaskPosition(Vector2Int from, Vector2Int to) {
  const int32_t fromKey = from.x + from.y * CellGridManager::columnNum;
  auto it = _maskObjects.find(fromKey);
  if (it == _maskObjects.end()) return;
  // Copied before the erase, which makes the iterator invalid.
  platform::Ref<SceneObject> mask = it->second;
  _maskObjects.erase(it);
  if (mask) mask->transform().set_localPosition(GemstoneDataModel::CellToLocalPosition(to.x, to.y));
  _maskObjects[to.x + to.y * CellGridManager::columnNum] = mask;
}

void GemController::UpdateDropFillPosition() {
  for (const FillPoint& fillPoint : CellGridManager::GetDropFills()) CheckFillPointMaskPosition(fillPoint);
}

// Works out how many pieces of each target type the board does not hold yet. A target of 10 with 4
// on the board leaves 6; with 12 on the board it stops at 0. Starting afresh from the level's data
// drops what addItem took off during laying, so no piece counts twice.
void GemController::InitTargetInventory() {
  targetInventory = {};
  hasTargetInventory = true;
  if (LevelManager* levels = LevelManager::Instance())
    for (const auto& [type, count] : levels->getTargetData())
      if (type != kCoinType) targetInventory.Set(type, count);
  // Every piece of every cell counts once, whatever the order; a cell of no layers and no other pieces holds
  // its main piece alone.
  auto count = [this](const Gemstone* piece) {
    if (int32_t* left = targetInventory.Find(static_cast<int32_t>(piece->gemstoneType())))
      *left = std::max(0, *left - 1);
  };
  for (auto& column : CellGridManager::checkerboardData)
    for (auto& cell : column) {
      // Shortcut past the cell's full piece list; the assert checks in debug builds that both ways
      // agree on the number.
      if (cell->HoldsMainOnly()) {
        assert(cell->GetAllGemstone().size() == (cell->gem() != nullptr ? 1u : 0u));
        if (const Gemstone* piece = cell->gem()) count(piece);
        continue;
      }
      for (Gemstone* piece : cell->GetAllGemstone()) count(piece);
    }
}

// ---- entering the scene ----

Vector3 GemController::RestingPlace() const {
  // Nine columns rest at x = 0, and each column fewer shifts the board by 0.6, so 7 columns rest
  // at 1.2.
  const float z = checkerboard ? checkerboard->transform().localPosition().z : 0.0f;
  return {static_cast<float>(9 - columnNum) * 0.6f, normalCheckBordYPos, z};
}

void GemController::CheckEnterScene() {
  if (!isInitMapFinish) return;
  // Taken down at once, so repeated calls enter the scene once per finished initMap.
  isInitMapFinish = false;
  GemManager* manager = GemManager::Instance();
  auto enterLevel = [] {
    // Fetched again because this can run after the slide, when the manager seen at its start may
    // have gone.
    GemManager* level = GemManager::Instance();
    platform::Messenger::Default().Publish(std::string(PlayTexts::GameInitFinish),
                                           std::string(PlayTexts::GameInitFinish));
    if (auto* guide = PlayServices::Resolve<IGuideService>(); guide != nullptr && level != nullptr) {
      const std::string name =
          level->NowGameType() != Const::GameType::Normal ? level->CurLevelStr() : std::to_string(level->CurrentLv());
      guide->GamePostEventToGuid(std::string(PlayTexts::GuideEnterLevel), name, "", "");
    }
  };
  if (manager != nullptr && manager->SilentMode()) {
    if (checkerboard) checkerboard->transform().set_localPosition(RestingPlace());
    enterLevel();
    SetBoardIInitialized();
  } else if (manager != nullptr && manager->NowGameType() != Const::GameType::Normal &&
             manager->GameRunType() == Const::GameRunType::Replay) {
    // A replay of a named level starts at rest.
    if (checkerboard) checkerboard->transform().set_localPosition(RestingPlace());
    // Set directly, so this path neither runs enterLevel nor calls CheckerboardReadyToFinish.
    boardInitFinish = true;
  } else {
    // Every other level slides in and is ready 0.5 s after the slide: numbered levels and named levels
    // alike (a named level of any type would otherwise never become ready, and its level step never run).
    if (checkerboard) {
      Transform& root = checkerboard->transform();
      root.set_localPosition({kOffBoardX, normalCheckBordYPos, root.localPosition().z});
      if (manager != nullptr) manager->SetTouchEnable(false);
      // The slide and the wait can end after the controller is destroyed; both callbacks test this
      // pointer before touching a member.
      std::weak_ptr<bool> alive = alive_;
      platform::Tweens::LocalMoveX(root, RestingPlace().x, platform::TweenDef(kEnterTime))
          ->OnComplete([this, alive, enterLevel] {
            if (alive.expired()) return;
            enterLevel();
            TimeManager::Instance();  // the application clock runs the wait; make sure it is there
            TimeManager::delayCall(kReadyDelay, TimeManager::CallBack([this, alive](const TimerDatas&) {
                                     if (!alive.expired()) SetBoardIInitialized();
                                   }));
          });
    }
  }
  // Reached as soon as the slide is started, not when it ends, so these lists are already empty
  // when the callbacks run.
  usingItemStones.clear();
  timeEffects.clear();
  usingItemLock.clear();
}

// The early return keeps CheckerboardReadyToFinish from being called twice for one build.
void GemController::SetBoardIInitialized() {
  if (boardInitFinish) return;
  boardInitFinish = true;
  if (GemManager* manager = GemManager::Instance()) manager->CheckerboardReadyToFinish();
}

// Goes from the last child to the first, so the remaining indices stay right even if a destroyed
// child leaves its parent at once.
void GemController::DestroyChildren(SceneObject* layer) {
  if (layer == nullptr) return;
  Transform& t = layer->transform();
  for (int32_t i = t.childCount() - 1; i >= 0; --i)
    if (Transform* child = t.GetChild(i)) platform::Destroy(&child->sceneObject());
}

// Clears the grid before destroying the piece objects, so its cells do not go on naming pieces
// that are gone. The layers themselves stay in place for another initMap.
void GemController::removerAllStone() {
  CellGridManager::ClearGemstone();
  comboItemContainers.clear();
  timeEffects.clear();
  gridData.reset();
  deferredTiles_.clear();
  DestroyChildren(checkerboardGem.get());
  DestroyChildren(checkerboardBG.get());
  DestroyChildren(checkerboardMask.get());
  _maskObjects.clear();
}

}  // namespace Vantor
