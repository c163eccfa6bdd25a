// The piece's touches: taps select it, drags beyond the swipe threshold ask for a swap with a neighbour.

#include <cmath>
#include <string>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "board/ItemSwapArgs.h"
#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Log;
using platform::Ref;
using platform::Vector2;
using platform::Vector2Int;
using Swipe = Const::SwipeType;

namespace {
bool Clicks(OperationType op) { return op == OperationType::Click || op == OperationType::AllOp; }
bool Swipes(OperationType op) { return op == OperationType::Swape || op == OperationType::AllOp; }
}  // namespace

bool Gemstone::GuideRuns() const { return BoardServices::Guide().GetIsHasGuide(); }

Swipe Gemstone::SwipeOf(Vector2 delta, float threshold) {
  const float ax = std::fabs(delta.x);
  const float ay = std::fabs(delta.y);
  // A delta exactly at the threshold is no swipe yet. Written as negated comparisons, the test
  // also turns a NaN delta into None.
  if (!(ax > threshold) && !(ay > threshold)) return Swipe::None;
  // The longer axis wins and a tie goes to the horizontal one: with threshold 40, (50, -50) is
  // LeftToRight and (30, -50) is TopToBottom.
  if (ax >= ay) return delta.x > 0.0f ? Swipe::LeftToRight : Swipe::RightToLeft;
  return delta.y > 0.0f ? Swipe::BottomToTop : Swipe::TopToBottom;
}

// Rows grow upwards, so from column 2, row 5 a BottomToTop swipe gives (2, 6). The result is not
// checked against the board's edges and may be negative, for instance column -1 from column 0.
Vector2Int Gemstone::SwipeTarget(Swipe swipe) const {
  const int32_t c = ColumnIndex();
  const int32_t r = RowIndex();
  switch (swipe) {
    case Swipe::LeftToRight: return {c + 1, r};
    case Swipe::RightToLeft: return {c - 1, r};
    case Swipe::BottomToTop: return {c, r + 1};
    case Swipe::TopToBottom: return {c, r - 1};
    default: return {c, r};
  }
}

void Gemstone::OnTouchStart(const platform::Gesture&) {
  if (BoardServices::GemManager().moveNum() <= 0) return;
  // While a guide runs, a piece that may be tapped raises no TouchStart.
  if (GuideRuns() && Clicks(OpType())) return;
  gemstoneEvent->Invoke(GemstoneEventType::TouchStart);
}

void Gemstone::OnDrag(const platform::Gesture& gesture) {
  IGemManagerServices& level = BoardServices::GemManager();
  if (GuideRuns() && !Swipes(OpType())) return;
  // isDrag is set once a swap has been asked for, so further drag events of the same gesture stop
  // here instead of asking for a second swap.
  if (isDrag() || isFallIn() || isLock() || level.moveNum() <= 0 || BoardServices::GemController().IsHasItemLock())
    return;
  // The threshold is measured in the board's design points, so that a drag of about 0.6 cell swipes on any
  // screen (on a 540 pixel wide window a cell is about 60 pixels, which 70 pixels would never exceed).
  const float pixelsPerPoint = GlobalDefine::ScreenPixelsPerDesignPoint(static_cast<float>(platform::Screen::width()),
                                                                        static_cast<float>(platform::Screen::height()));
  const Swipe swipe = SwipeOf(gesture.position - gesture.startPosition, GlobalDefine::SwipeThreshold * pixelsPerPoint);
  if (swipe == Swipe::None) return;
  const Vector2Int to = SwipeTarget(swipe);
  const Ref<Gemstone> self(this);
  // The level's check on this piece and the piece's own rule refuse without any event. They come
  // before the target cell's check, which does raise one.
  if (level.IsSwipeBlock(self, to.x, to.y) || !CanSwipe(to.x, to.y)) return;
  // A blocked target cell is reported with the swipe's direction, and no swap is asked for. isDrag
  // stays unset on this path, so OnTouchEnd does not take the touch for a finished swipe.
  if (level.IsSwipeBlock(to.x, to.y)) {
    gemstoneEvent->Invoke(GemstoneEventType::SwipeBlock, swipe);
    platform::Messenger::Default().Publish(std::string(EventMsg::StartDrop), dataModel.get());
    return;
  }
  // Set before SwipeStart and DoSwap, so that whatever they trigger already sees the piece as
  // dragged.
  set_isDrag(true);
  gemstoneEvent->Invoke(GemstoneEventType::SwipeStart);
  level.DoSwap(self, to.x, to.y);
}

void Gemstone::OnTouchEnd(const platform::Gesture&) {
  Log::Info(BoardTexts::OnTouchEndLog);
  if (BoardServices::GemManager().moveNum() <= 0) return;
  if (isDrag()) {
    set_isDrag(false);  // the touch swiped: its end is no tap
    return;
  }
  if (isMoveing() || isFallIn() || !Clicks(OpType()) || BoardServices::GemController().IsHasItemLock()) return;
  onTouchEnd();
}

// Runs the tap itself, after OnTouchEnd has ruled out swipes, moving pieces and item locks. The
// order matters: the tier is restored first, then the piece is selected, and only then is the
// guide or the touch target told.
void Gemstone::onTouchEnd() {
  if (isUpTier) {
    BackToCell();
    isUpTier = false;
  }
  // This handle reads as null once the piece is destroyed, which is what makes the check after
  // SelectGemstone possible; no member may be used before that check.
  const Ref<Gemstone> self(this);
  IGemManagerServices& level = BoardServices::GemManager();
  // A piece that cannot be selected hands the tap to useSkill, and neither the guide nor the touch
  // target hears of it.
  if (!BoardServices::GemController().IsSelectable(self)) {
    level.useSkill(self);
    return;
  }
  level.SelectGemstone(self);
  if (!self) return;  // the selection may take the piece away
  // In a guide that allows taps, the guide's end message replaces the TouchEnd event; the target
  // does not get both.
  if (GuideRuns() && Clicks(OpType())) {
    BoardServices::Guide().GamePostEventToGuid(std::string(BoardTexts::EndGameOperation), "", "", "");
  } else if (Gemstone* target = GetTouchEventTarget()) {
    // The event is raised on the target, which may be a different piece from the one touched.
    target->Event().Invoke(GemstoneEventType::TouchEnd);
  }
  Log::Info(std::string(BoardTexts::OnTouchEndTypeLog) + EnumToString(gemstoneType()));
}

void Gemstone::OnItemSwapPositionChange(int32_t, int32_t) {
  // The data model is given the piece's current column and row before PositionUpdate, so listeners
  // read the new cell. The two arguments are unused, and unlike OnSwapPositionChange no ItemSwap
  // message goes out.
  dataModel->SetPosition(ColumnIndex(), RowIndex(), true);
  if (GuideRuns() && Swipes(OpType()))
    BoardServices::Guide().GamePostEventToGuid(std::string(BoardTexts::EndGameOperation), "", "", "");
  gemstoneEvent->Invoke(GemstoneEventType::PositionUpdate);
}

void Gemstone::OnSwapPositionChange(int32_t fromX, int32_t fromY) {
  dataModel->SetPosition(ColumnIndex(), RowIndex(), true);
  // Only item pieces announce the swap. The message carries the cell the piece came from, because
  // the data model already holds the new one.
  if (isItem())
    platform::Messenger::Default().Publish(std::string(EventMsg::ItemSwap),
                                           ItemSwapArgs{Ref<Gemstone>(this), Vector2Int(fromX, fromY)});
  if (GuideRuns() && Swipes(OpType()))
    BoardServices::Guide().GamePostEventToGuid(std::string(BoardTexts::EndGameOperation), "", "", "");
  gemstoneEvent->Invoke(GemstoneEventType::PositionUpdate);
}

// Stamps the time the fall stopped, then looks for matches. A normal piece is passed itself; any
// other is checked by its cell, with None as the type.
void Gemstone::CheckMatches() {
  IGemManagerServices& level = BoardServices::GemManager();
  set_stopFallInTime(level.GameRunTime());
  if (isNormal())
    level.GetCheckMatches(Ref<Gemstone>(this), 3);
  else
    level.CheckMatches(dataModel->CellPosition(), 3, false, Const::GemstoneType::None);
}

AudioChannel Gemstone::PlaySound(const std::string& clip, bool loop) {
  return SoundFxManager::Instance().PlaySound(clip, loop);
}

void Gemstone::initDisplay(const std::string& templateName, const std::string& templateAssetKey, float order) {
  if (Global::ShowGemDisplay) {
    // A display model that is already set is kept; the plain one only fills the gap.
    if (!displayModel) displayModel = IDisplayModel::MakePlain();
    if (displayModel) displayModel->Init(this, templateName, templateAssetKey);
    if (platform::Transform* collider = transform().Find("touchCollider")) {
      platform::Vector3 p = collider->localPosition();
      // A higher order gives a lower z: order 3 puts the collider at -0.3. Its x and y stay as
      // they were.
      p.z = order * -0.1f;
      collider->set_localPosition(p);
    }
  }
  // Outside the display branch, so a board without displays still takes on the guide's allowed
  // operation.
  if (GuideRuns()) set_OpType(BoardServices::Guide().GetOperationType());
}

}  // namespace Vantor
