/*
 * Builds blinds that cover a rectangle of cells and open once enough gems of their colour are
 * collected. BoardInit filters the level's records, has MainWindupPaintMgr make one cord per blind
 * id, then fills the cells with pieces that join their cord by winId. A disposed gem goes through
 * HandleNormalGemstoneDispose to the registry, and KillTarget counts the cord down; at zero
 * OpenWinUp raises the pieces, removes them and destroys the cord. Cords must exist before pieces
 * are added, and without display the same removal happens at once, with no chain or timers.
 */
#include "obstacles/WindupPaint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "assets/SoundFxManager.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/ItemModel.h"
#include "play/SpecialItemMgr.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// Cell spacing in board units; with kOriginY it gives the local height of a row's centre, so row 4
// lies at 4 × 1.22 - 5.75 = -0.87.
constexpr float kCell = 1.22f;
constexpr float kOriginY = -5.75f;
constexpr int32_t kMatchRadius = 3;
// The sorting orders of a blind's bottom and top rows; the top row draws over the pieces that
// slide up to it.
constexpr int32_t kBottomOrder = 5;
constexpr int32_t kTopOrder = 10;
// The shortest time in seconds that an opened cord stays, so that its loosened links have time to
// fall even when the pieces rise quickly.
constexpr float kMinLife = 2.0f;
constexpr float kTailAnchor = -0.2f;
constexpr float kHeadAnchor = 0.2f;
constexpr float kLooseImpulse = 2.0f;
constexpr int32_t kGuideType = 56;

constexpr const char* kPieceTemplate = "WindupPaintItem";
constexpr const char* kNodeFront = "ChainNodeFront";
constexpr const char* kNodeSide = "ChainNodeSide";
constexpr const char* kNodeEnd = "ChainNodeEnd";
constexpr const char* kNodeHead = "ChainNodeHead";
constexpr const char* kTopLayer = "GemTop";
constexpr const char* kCountText = "targetNum/value";
constexpr const char* kEndSprite = "sprite";
constexpr const char* kCountSound = "count";
constexpr const char* kOpenSound = "juanlian";
constexpr const char* kBoomSound = "dileiboom";
constexpr const char* kBreakEffect = "WindupPaintBrokeEffect";
constexpr float kEffectLife = 2.0f;
constexpr const char* kFinishedWarning = "数据错误或者目标已完成！！！！！";
constexpr const char* kBadColour = "wind-up paint {0}: colour {1} is no blind colour; no blind built";
constexpr const char* kNoCell = "wind-up paint {0}: cell ({1}, {2}) is not on the board";
// InitShow reads these names letter by letter: the first gives the vertical neighbour to test, the
// second the horizontal one.
constexpr const char* kCorners[4] = {"TR", "TL", "BR", "BL"};
// Indexed by targetId from 1 to 4; entry 0 is a filler that the range check in InitWinUpChain
// keeps from being used.
constexpr const char* kColourSprites[5] = {"", "Items-Curtain-collect_blue", "Items-Curtain-collect_green",
                                           "Items-Curtain-collect_red", "Items-Curtain-collect_yellow"};

std::string PieceKey(const std::string& name) {
  return std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab";
}

const platform::Template* LoadTemplate(const std::string& name) {
  GameResourceManager* resources = GameResourceManager::instance();
  return resources != nullptr ? resources->LoadAsset<platform::Template>(PieceKey(name)) : nullptr;
}

// A missing template gives an empty object of the same name, so the chain can still receive its
// bodies and joints. The name is set in both cases because later code and tools see it instead of
// the template's own.
SceneObject* Copy(const std::string& name) {
  const platform::Template* source = LoadTemplate(name);
  SceneObject* copy = source != nullptr ? source->Instantiate() : nullptr;
  if (copy == nullptr) copy = SceneObject::Create(name);
  copy->set_name(name);
  return copy;
}

// Gives null both off the board and on a cell without a blind, so InitShow can probe past the
// edges without checking ranges.
WindupPaintItemModel* PaintAt(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? dynamic_cast<WindupPaintItemModel*>(cell->windupPaint.get()) : nullptr;
}

// The level's clock when a level runs, else nothing happens later.
void Later(float seconds, std::function<void()> work) {
  if (GemManager* level = GemManager::Instance()) level->WaitTime(seconds, std::move(work));
}

}  // namespace

// ---- the pieces ----

void WindupPaintItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::WindupPaint);
  set_tiledId(tileId);
  set_isItem(false);
  set_isUseing(false);
  set_isStopFill(true);
  set_isStaticItem(true);
  set_isUnMatch(true);
  set_isCellItem(true);
  set_isUnShuffe(true);
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<LoopHitStrategt>());
  if (Global::ShowGemDisplay) initDisplay(kPieceTemplate, PieceKey(kPieceTemplate), 1.0f);
  // The guard keeps a repeated init from subscribing twice. The borders wait for the
  // GemstoneInitFinish message because InitShow looks at neighbouring pieces, which may not be
  // built yet at this point.
  if (listening_) return;
  listening_ = true;
  subcrieEvents.push_back(platform::Messenger::Default().Subscribe<std::string>(
      std::string(EventMsg::GemstoneInitFinish), Ref<platform::Object>(this), [this](const std::string&) {
        if (Global::ShowGemDisplay) InitShow();
      }));
}

void WindupPaintItemModel::InitWinNodeData(const LevelWindupPaintRecord& record) {
  // The piece must already have its board position, since IsTop compares RowIndex with the blind's
  // last row: MinY 2 and Height 3 make row 4 the top.
  winId = record.Get("Id");
  minX = record.Get("MinX");
  minY = record.Get("MinY");
  width = record.Get("Width");
  height = record.Get("Height");
  IsTop = RowIndex() == minY + height - 1;
}

void WindupPaintItemModel::InitShow() {
  const int32_t c = ColumnIndex();
  const int32_t r = RowIndex();
  // Neighbours count only with the same winId, so two blinds that touch keep a border between
  // them.
  auto same = [this](int32_t column, int32_t row) {
    const WindupPaintItemModel* other = PaintAt(column, row);
    return other != nullptr && other->winId == winId;
  };
  const bool up = same(c, r + 1), down = same(c, r - 1), left = same(c - 1, r), right = same(c + 1, r);
  SceneObject* view = getGemstoneObj();
  if (view != nullptr) {
    for (const char* corner : kCorners) {
      Transform* node = view->transform().Find(corner);
      if (node == nullptr) continue;
      // Each corner tests one vertical and one horizontal neighbour. For TR, a piece above but
      // none to the right shows lineV, the reverse shows lineH, both show fillL and neither shows
      // corner. The diagonal cell is not tested.
      const bool vertical = corner[0] == 'T' ? up : down;
      const bool horizontal = corner[1] == 'R' ? right : left;
      const char* shown = vertical && horizontal ? "fillL" : vertical ? "lineV" : horizontal ? "lineH" : "corner";
      for (int32_t i = 0; i < node->childCount(); ++i) {
        Transform* child = node->GetChild(i);
        child->sceneObject().SetActive(child->sceneObject().name() == shown);
      }
    }
  }
  // In a blind one row high both conditions hold, and the top order, set last, wins.
  if (r == minY) SetSortLayer(kTopLayer, kBottomOrder);
  if (r == minY + height - 1) SetSortLayer(kTopLayer, kTopOrder);
}

float WindupPaintItemModel::MoveToTop() {
  const float topY = static_cast<float>(minY + height - 1) * kCell + kOriginY;
  const Vector3 at = transform().localPosition();
  const float distance = std::fabs(topY - at.y);
  if (distance <= 0.0f || RowIndex() >= minY + height - 1) return 0.0f;
  const float time = distance / speed;
  platform::Tweens::LocalMove(transform(), {at.x, topY, at.z}, time);
  return time;
}

void WindupPaintItemModel::KillWindupPaintItem() {
  DataModel().BeHit();
  // The cell is copied before KillSelf so that the match check afterwards does not depend on the
  // ended piece. The check must follow the kill, when the piece no longer blocks the cell.
  const platform::Vector2Int cell(ColumnIndex(), RowIndex());
  // Each piece of an opened blind finishes and counts for a blind target, as every finishing piece does.
  BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(this));
  KillSelf();
  BoardServices::GemManager().CheckMatches(cell, kMatchRadius, false, GT::None);
}

// ---- the cord ----

void MainWindupPaint::InitWinNodeData(const LevelWindupPaintRecord& record) {
  data = record;
  winUpId_ = record.Get("Id");
  colorId = record.Get("ColorId");
  cellCount = record.Get("CellCount");
  // Both counts start at the record's Target. targetNum is the one on the label and the one
  // KillTarget lowers as gems arrive, while HandleNormalGemstoneDispose consults the real count to
  // decide whether another gem is wanted.
  targetNum = realTargetNum = record.Get("Target");
  minX = record.Get("MinX");
  minY = record.Get("MinY");
  width = record.Get("Width");
  height = record.Get("Height");
  // The colour is turned into the tile id of the gems to collect; KillTarget and the end node's
  // sprite both go by this id.
  targetId = WindupPaintItemMgr::TargetTileOf(colorId);
}

// Null until InitWinUpChain has built the end node, and so throughout a run without display;
// callers skip the push in that case.
platform::Rigidbody2D* MainWindupPaint::EndRigidBody() const {
  SceneObject* end = endNode.get();
  return end != nullptr ? end->GetComponent<platform::Rigidbody2D>() : nullptr;
}

Transform* MainWindupPaint::TargetEndNodeTrans() const {
  SceneObject* end = endNode.get();
  return end != nullptr ? &end->transform() : nullptr;
}

void MainWindupPaint::InitWinUpChain() {
  // A chain that exists is kept, so a second call does not hang another one from the same node.
  if (!Global::ShowGemDisplay || !chain.empty()) return;
  Transform& node = transform();
  tailPos = node.position();
  // For a blind four rows high this point is 2.44 + 0.605 = 3.045 below the node. The chain takes
  // just its direction from here; its length comes from nodeCount and kLinkStep.
  headPos = {tailPos.x, tailPos.y - static_cast<float>(height) * 0.5f * kCell - 0.605f, -0.01f};
  SceneObject* head = Copy(kNodeHead);
  head->transform().SetParent(&node, false);
  head->transform().set_localPosition(Vector3::zero());
  nodeHeadGo = Ref<SceneObject>(head);

  // The cord hangs from a kinematic body on its node, which follows the board wherever it slides.
  auto* hook = sceneObject().GetComponent<platform::Rigidbody2D>();
  if (hook == nullptr) hook = sceneObject().AddComponent<platform::Rigidbody2D>();
  hook->set_bodyType(platform::RigidbodyType2D::Kinematic);
  // Three links for each row of the blind, so a height of 4 gives 12.
  nodeCount = height * 3;
  Vector3 down = headPos - tailPos;
  down.z = 0.0f;
  down = down.magnitude() > 0.0f ? down.normalized() : Vector3(0.0f, -1.0f, 0.0f);
  platform::Rigidbody2D* previous = nullptr;
  platform::HingeJoint2D* previousHead = nullptr;
  for (int32_t i = 0; i < nodeCount; ++i) {
    // The chain grows by one at the end of each pass, so front and side links alternate, starting
    // with a front one.
    SceneObject* link = Copy(chain.size() % 2 == 0 ? kNodeFront : kNodeSide);
    auto* body = link->AddComponent<platform::Rigidbody2D>();
    auto* tail = link->AddComponent<platform::HingeJoint2D>();
    if (previous == nullptr) {
      link->set_name("tail");
      link->transform().SetParent(&node, false);
      link->transform().set_localPosition(Vector3::zero());
      tail->set_connectedBody(hook);
    } else {
      Transform& before = previous->transform();
      // Links are nested, each under the one before, so the position is set in world space; a
      // local offset would pass through the parents' transforms.
      link->transform().SetParent(&before, true);
      link->transform().set_position(before.position() + down * kLinkStep);
      tail->set_connectedBody(previous);
      tail->set_connectedAnchor({0.0f, kTailAnchor});
      // The previous link's head joint was left disabled for want of a partner and can be joined
      // now. Neighbouring links are thus held by two joints, this link's tail and the previous
      // link's head.
      if (previousHead != nullptr) {
        previousHead->set_connectedBody(body);
        previousHead->set_connectedAnchor({0.0f, kHeadAnchor});
        previousHead->set_enabled(true);
      }
    }
    auto* headJoint = link->AddComponent<platform::HingeJoint2D>();
    headJoint->set_enabled(false);  // joined to the next link, or to the end node
    chain.emplace_back(link);
    previous = body;
    previousHead = headJoint;
  }

  SceneObject* end = Copy(kNodeEnd);
  // With a height of 0 there are no links, and the end node hangs straight from the hook.
  if (previous != nullptr) {
    end->transform().SetParent(&previous->transform(), true);
    end->transform().set_position(previous->transform().position() + down * kEndAnchor);
  } else {
    end->transform().SetParent(&node, false);
  }
  auto* endBody = end->AddComponent<platform::Rigidbody2D>();
  auto* endJoint = end->AddComponent<platform::HingeJoint2D>();
  endJoint->set_anchor({0.0f, kEndAnchor});
  if (previous != nullptr) {
    endJoint->set_connectedBody(previous);
    previousHead->set_connectedBody(endBody);
    previousHead->set_connectedAnchor({0.0f, kEndAnchor});
    previousHead->set_enabled(true);
  } else {
    endJoint->set_connectedBody(hook);
  }
  endNode = Ref<SceneObject>(end);
  // Other target ids, including one outside this range for the pink blind, keep the sprite that
  // the end node came with.
  if (targetId >= 1 && targetId <= 4)
    if (Transform* spriteNode = end->transform().Find(kEndSprite))
      if (auto* renderer = spriteNode->sceneObject().GetComponent<platform::SpriteRenderer>())
        if (platform::Sprite* sprite = GameResourceManager::instance()->LoadAsset<platform::Sprite>(
                std::string("Assets/ArtRes/Gem/Texture/WindupPaint.spriteatlas[") + kColourSprites[targetId] + "]"))
          renderer->set_sprite(sprite);
  ShowCount();
}

void MainWindupPaint::ShowCount() {
  SceneObject* end = endNode.get();
  if (end == nullptr) return;
  if (Transform* text = end->transform().Find(kCountText))
    if (auto* label = text->sceneObject().GetComponent<platform::TextMesh>())
      label->set_text(std::to_string(targetNum));
}

void MainWindupPaint::AddWinNode(WindupPaintItemModel* piece) {
  if (piece == nullptr) return;
  // A piece is listed once, so that opening the blind neither raises nor ends it twice.
  if (std::any_of(winNode.begin(), winNode.end(), [piece](const GemstoneRef& ref) { return ref.get() == piece; }))
    return;
  winNode.emplace_back(piece);
}

void MainWindupPaint::KillTarget(int32_t tiledId) {
  // Calls for another tile, after opening or with nothing left change no count. With a target of
  // 3, the third matching call opens the blind and a fourth just logs the warning.
  if (opened_ || tiledId != targetId || targetNum <= 0) {
    platform::Log::Warning(kFinishedWarning);
    return;
  }
  --targetNum;
  if (Global::ShowGemDisplay) {
    HitTheEndNode();
    ShowCount();
  }
  if (targetNum == 0) OpenWinUp();
}

void MainWindupPaint::HitTheEndNode() {
  SoundFxManager::Instance().PlaySound(kCountSound, false);
  if (platform::Rigidbody2D* body = EndRigidBody()) {
    // The side is drawn at random, so repeated hits do not keep swinging the cord the same way.
    const float side = RandomUtils::Range(0, 2) == 0 ? -kPushSide : kPushSide;
    body->AddForce({side, -kPushDown});
  }
}

void MainWindupPaint::OpenWinUp() {
  // Set before anything else: KillTarget then refuses further gems, and OnDestroy treats any
  // pieces still left as those of an opened blind.
  opened_ = true;
  if (!Global::ShowGemDisplay) {
    RemovePieces();
    platform::Destroy(&sceneObject());
    return;
  }
  SoundFxManager::Instance().PlaySound(kOpenSound, false);
  if (platform::Rigidbody2D* body = EndRigidBody()) body->AddForce({0.0f, kOpenPush}, platform::ForceMode2D::Impulse);
  const Ref<MainWindupPaint> self(this);
  // After a short delay the joints are switched off and each link gets a random push, so the cord
  // falls apart. The callback holds a reference and checks it, since the cord may be gone by then.
  Later(kLooseDelay, [self] {
    MainWindupPaint* cord = self.get();
    if (cord == nullptr) return;
    if (SceneObject* head = cord->nodeHeadGo.get()) head->SetActive(false);
    for (const Ref<SceneObject>& ref : cord->chain) {
      SceneObject* link = ref.get();
      if (link == nullptr) continue;
      for (auto* joint : link->GetComponents<platform::HingeJoint2D>()) joint->set_enabled(false);
      if (auto* body = link->GetComponent<platform::Rigidbody2D>())
        body->AddForce(
            {RandomUtils::Range(-kLooseImpulse, kLooseImpulse), RandomUtils::Range(-kLooseImpulse, kLooseImpulse)},
            platform::ForceMode2D::Impulse);
    }
  });
  // The pieces start together but arrive at different times, so removal waits for the slowest.
  // With a single row this stays 0.
  float longest = 0.0f;
  for (const GemstoneRef& ref : winNode)
    if (auto* piece = dynamic_cast<WindupPaintItemModel*>(ref.get())) longest = std::max(longest, piece->MoveToTop());
  Later(longest, [self] {
    MainWindupPaint* cord = self.get();
    if (cord == nullptr) return;
    // The effects come before the removal because they are placed from winNode, which RemovePieces
    // empties.
    cord->ShowBreakEffects();
    cord->RemovePieces();
  });
  // The extra 0.1 s lets the removal above run first. A longest slide of 1.5 s gives 2 s here, one
  // of 3 s gives 3.1 s.
  Later(std::max(kMinLife, longest + 0.1f), [self] {
    if (MainWindupPaint* cord = self.get()) platform::Destroy(&cord->sceneObject());
  });
}

void MainWindupPaint::ShowBreakEffects() {
  GameResourceManager* resources = GameResourceManager::instance();
  const platform::Template* effect =
      resources != nullptr ? resources->LoadAsset<platform::Template>(
                                 std::string(GameResourceManager::EFFECT_GEM_BORKE_URL) + kBreakEffect + ".prefab")
                           : nullptr;
  if (effect == nullptr) return;
  for (const GemstoneRef& ref : winNode) {
    auto* piece = dynamic_cast<WindupPaintItemModel*>(ref.get());
    // After the slide the pieces overlap at the top, so one effect for each column's top piece is
    // enough.
    if (piece == nullptr || piece->isDestroy || piece->RowIndex() != minY + height - 1) continue;
    // The copy hangs from the piece's parent, not the piece, because the piece is ended right
    // after this and would take the effect along.
    SceneObject* copy = effect->Instantiate(piece->transform().parent());
    if (copy == nullptr) continue;
    copy->transform().set_localPosition(piece->transform().localPosition());
    Later(kEffectLife, [shown = Ref<SceneObject>(copy)] {
      if (SceneObject* object = shown.get()) platform::Destroy(object);
    });
  }
}

void MainWindupPaint::RemovePieces(bool opening) {
  // The list is copied and emptied first: ending a piece looks for matches, which can lead back
  // into this cord, and a nested call must find nothing left to end. It also makes the later call
  // from OnDestroy harmless.
  const std::vector<GemstoneRef> pieces = winNode;
  winNode.clear();
  for (const GemstoneRef& ref : pieces) {
    auto* piece = dynamic_cast<WindupPaintItemModel*>(ref.get());
    if (piece == nullptr || piece->isDestroy) continue;
    // A cord that goes with its board takes its pieces quietly: there is no board left to look for matches on.
    if (opening)
      piece->KillWindupPaintItem();
    else
      piece->KillSelf();
  }
  // The sound and the board-wide check come once, after the last piece is gone, so that matches
  // across several freed cells are seen together.
  if (pieces.empty() || !opening) return;
  SoundFxManager::Instance().PlaySound(kBoomSound, false);
  BoardServices::GemManager().CheckBoardMatches(GT::None);
}

void MainWindupPaint::Start() {
  // Remembered so that MoveToInterface can put the cord back when the guide ends.
  restPosition = transform().localPosition();
  auto& messenger = platform::Messenger::Default();
  guideSubscription =
      messenger.Subscribe<int32_t>(std::string("NewItemGuide"), Ref<platform::Object>(this), [this](int32_t type) {
        if (type == kGuideType) MoveToInterface(true);
      });
  guideEndSubscription = messenger.Subscribe(std::string("GuideEnd"), [self = Ref<MainWindupPaint>(this)] {
    if (MainWindupPaint* cord = self.get()) cord->MoveToInterface(false);
  });
}

void MainWindupPaint::MoveToInterface(bool toInterface) {
  // Without both cameras (headless) the cord stays where it hangs.
  if (toInterface) {
    GemstoneHelper::MoveToUICamera(&transform());
    return;
  }
  transform().set_localPosition(restPosition);
  transform().set_localScale(Vector3::one());
}

void MainWindupPaint::OnDestroy() {
  // Subscriptions go first so that no guide message reaches a cord that is being taken down.
  // opened_ then decides whether leftover pieces count as opened or leave quietly.
  guideSubscription.reset();
  guideEndSubscription.reset();
  RemovePieces(opened_);
  if (GemController* board = GemController::Instance()) board->GetSpecialItemMgr().RemoveWinChain(this);
}

// ---- the cords of the level ----

MainWindupPaintMgr* MainWindupPaintMgr::Instance() {
  // The manager lives as a component on the board's gem root and is added on first use, so there
  // is one per root. Null means that there is no board to hang cords on.
  GemController* board = GemController::Instance();
  SceneObject* root = board != nullptr ? board->CheckBoardGem() : nullptr;
  if (root == nullptr) return nullptr;
  if (auto* manager = root->GetComponent<MainWindupPaintMgr>()) return manager;
  return root->AddComponent<MainWindupPaintMgr>();
}

void MainWindupPaintMgr::InitMainWinUpPaint(const std::vector<LevelWindupPaintRecord>& records) {
  // Clears the previous level's entries, or the duplicate check below would take their ids as
  // already built.
  Dispose();
  windupPaintData = records;
  for (const LevelWindupPaintRecord& record : windupPaintData) {
    const int32_t id = record.Get("Id");
    // The first record with an id wins; a later one makes no second cord.
    if (Find(id) != nullptr) continue;
    SceneObject* node = SceneObject::Create("WinUpNode" + std::to_string(id));
    node->transform().SetParent(&transform(), false);
    const float w = static_cast<float>(record.Get("Width"));
    const float h = static_cast<float>(record.Get("Height"));
    // Centres the node across the blind and puts it near its top edge: MinX 3 with Width 2 gives 4
    // × 1.22 - 5.48 = -0.60, and MinY 2 with Height 3 gives 5 × 1.22 - 6.4 = -0.30.
    node->transform().set_localPosition({(w * 0.5f + static_cast<float>(record.Get("MinX"))) * kCell - 5.48f,
                                         (static_cast<float>(record.Get("MinY")) + h) * kCell - 6.4f, -0.01f});
    auto* cord = node->AddComponent<MainWindupPaint>();
    // The record must be read before InitWinUpChain, which takes its link count from height and
    // its sprite and label from the target.
    cord->InitWinNodeData(record);
    chainEffect[id] = Ref<MainWindupPaint>(cord);
    if (GemController* board = GemController::Instance()) board->GetSpecialItemMgr().AddWinUp(cord);
    cord->InitWinUpChain();
  }
}

void MainWindupPaintMgr::AddWinNodeGem(int32_t row, int32_t column, WindupPaintItemModel* piece) {
  (void)row, (void)column;
  if (piece == nullptr) return;
  // The cord is found by the piece's winId, so the piece needs its InitWinNodeData first; a piece
  // with an unknown id joins none.
  if (MainWindupPaint* cord = Find(piece->winId)) cord->AddWinNode(piece);
}

void MainWindupPaintMgr::Dispose() {
  // Drops the records and the id map, after which Find gives null; the cords themselves are not
  // destroyed here.
  windupPaintData.clear();
  chainEffect.clear();
}

MainWindupPaint* MainWindupPaintMgr::Find(int32_t id) const {
  const auto it = chainEffect.find(id);
  return it != chainEffect.end() ? it->second.get() : nullptr;
}

// ---- the level's set-up and counting ----

int32_t WindupPaintItemMgr::TargetTileOf(int32_t colorId) {
  // Maps 111 to 1 and 114 to 4. Zero stands for a colour that no blind has, and BoardInit rejects
  // records on it.
  if (colorId >= 111 && colorId <= 114) return colorId - 110;
  if (colorId == kPinkPaintTile) return static_cast<int32_t>(Const::TiledId::Pink);
  return 0;
}

void WindupPaintItemMgr::BoardInit() {
  LevelManager* levels = LevelManager::Instance();
  GemController* board = GemController::Instance();
  MainWindupPaintMgr* cords = MainWindupPaintMgr::Instance();
  if (levels == nullptr || board == nullptr || cords == nullptr) return;
  const std::optional<std::vector<LevelWindupPaintRecord>> records = levels->getWindupPaintData();
  if (!records) return;
  std::vector<LevelWindupPaintRecord> kept;
  for (const LevelWindupPaintRecord& record : *records) {
    const int32_t colour = record.Get("ColorId");
    if (TargetTileOf(colour) == 0) {
      // A blind that counts nothing would keep its cells blocked for the rest of the level.
      platform::Log::Error(platform::Format(kBadColour, record.Get("Id"), colour));
      continue;
    }
    kept.push_back(record);
  }
  // The cords are made before the pieces, since AddWinNodeGem attaches a piece to a cord that
  // already exists.
  cords->InitMainWinUpPaint(kept);
  SceneObject* layer = board->CheckBoardGem();
  for (const LevelWindupPaintRecord& record : kept) {
    const int32_t id = record.Get("Id");
    const int32_t x0 = record.Get("MinX"), y0 = record.Get("MinY");
    for (int32_t r = y0; r < y0 + record.Get("Height"); ++r) {
      for (int32_t c = x0; c < x0 + record.Get("Width"); ++c) {
        CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
        if (cell == nullptr) {
          platform::Log::Error(platform::Format(kNoCell, id, c, r));
          continue;
        }
        // A cell that already has a blind piece keeps it, and no second one is stacked on top.
        if (cell->windupPaint) continue;
        SceneObject* object =
            GemstoneModelFactory::InstantiateGemstoneGo(layer != nullptr ? &layer->transform() : nullptr);
        auto* piece = object->AddComponent<WindupPaintItemModel>();
        piece->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
        // The position is set before InitWinNodeData, which derives IsTop from the row, and that
        // call comes before AddWinNodeGem, which needs winId.
        piece->SetPosition(c, r, false);
        piece->init(record.Get("ColorId"));
        piece->UpdatePosition(c, r);
        CellGridManager::SetCellItem(c, r, piece);
        piece->InitWinNodeData(record);
        cords->AddWinNodeGem(r, c, piece);
      }
    }
  }
}

// Returns true when a cord takes the gem, in which case its ending is handled here too. A null or
// special gem, a missing board or a colour no cord still wants gives false and changes nothing.
bool WindupPaintItemMgr::HandleNormalGemstoneDispose(ItemModel* gemstone) {
  GemController* board = GemController::Instance();
  if (gemstone == nullptr || board == nullptr || !gemstone->isNormal()) return false;
  SpecialItemMgr& registry = board->GetSpecialItemMgr();
  const int32_t tile = gemstone->tiledId();
  // Only a cord with gems still to come takes the gem.
  bool wanted = false;
  for (IMainWindupPaint* cord : registry.GetMainWindupPaintList())
    wanted = wanted || (cord->TargetId() == tile && cord->RealTargetNum() > 0);
  if (!wanted) return false;
  // The registry hears of the gem at once, but the visible count waits for RefreshTargetNum, after
  // the delay below.
  registry.SubtractTargetNum(tile);
  float delay = kCollectDelay;
  if (Global::ShowGemDisplay) {
    // A copy of the gem flies to the cord's end node and is counted when it lands.
    IMainWindupPaint* target = nullptr;
    // The flight goes to the first matching cord that has an end node to fly to.
    for (IMainWindupPaint* cord : registry.GetMainWindupPaintList())
      if (target == nullptr && cord->TargetId() == tile && cord->TargetEndNodeTrans() != nullptr) target = cord;
    SceneObject* layer = board->CheckBoardGem();
    Gemstone* copy = target != nullptr
                         ? GemstoneModelFactory::createModel(gemstone->ColumnIndex(), gemstone->RowIndex(), tile,
                                                             layer != nullptr ? &layer->transform() : nullptr, true)
                         : nullptr;
    // Without a copy nothing flies, and the count follows after kCollectDelay instead of the
    // flight time.
    if (copy != nullptr) {
      copy->transform().set_localPosition(gemstone->transform().localPosition());
      registry.FlyToTargetWinChain(copy, target, 1.0f);
      delay = Const::gemRunRate;
    }
  }
  // The callback keeps just the tile and looks the board up again, since the gem is ended below
  // and the board may have gone by the time it runs.
  Later(delay, [tile] {
    if (GemController* now = GemController::Instance()) now->GetSpecialItemMgr().RefreshTargetNum(tile);
  });
  // A gem taken here is no longer ended by its own disposal, so it goes now (its copy does the flying); a gem
  // being made into a special item is ended by that making.
  if (!gemstone->isInItemCompose() && !gemstone->isDestroy) gemstone->KillSelf();
  return true;
}

void WindupPaintItemMgr::Dispose() {
  if (MainWindupPaintMgr* cords = MainWindupPaintMgr::Instance()) cords->Dispose();
}

}  // namespace Vantor
