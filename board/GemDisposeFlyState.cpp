/*
 * Sends a collected piece to its goal counter and then removes it. OnEnter finds the piece, builds
 * one Flight for it and picks the motion by gem type; StartCurve moves it into the interface
 * camera's space and flies it to the goal. The curve's completion and the piece's timer share that
 * Flight, and whichever calls Finish first hits the cell, kills the piece and plays the counter's
 * effect.
 */
#include "board/GemDisposeFlyState.h"

#include <memory>

#include "assets/Global.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "foundation/TweenUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Ref;
using platform::Vector3;
using GT = Const::GemstoneType;

namespace {

Gemstone* PieceFrom(const std::any& userData) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so empty or
  // unrelated data ends as a null piece, on which OnEnter returns without starting a flight.
  if (const auto* piece = std::any_cast<Gemstone*>(&userData)) return *piece;
  if (const auto* ref = std::any_cast<Ref<Gemstone>>(&userData)) return ref->get();
  return nullptr;
}

/// One flight's finish, shared by the curve's end and the timer.
struct Flight {
  Ref<Gemstone> piece;
  // Copied when the flight starts, so the effect played after KillSelf need not read the piece.
  GT type = GT::None;
  bool finished = false;

  void Finish() {
    if (finished) return;
    // Set before the calls below, so a Finish reached again from inside them does nothing.
    finished = true;
    Gemstone* p = piece.get();
    if (p == nullptr || p->isDestroy) return;
    BoardServices::GemManager().hitCellItem(piece);
    p->sceneObject().SetActive(false);
    p->KillSelf();
    BoardServices::Game().PlayTargetEffect(type);
  }
};

/// Lifts the piece to the interface camera: same screen point, scaled by the cameras' sizes. Without both
/// cameras the piece flies in the board's space.
void LiftToInterface(Gemstone& piece) {
  platform::Camera* board = platform::Camera::main();
  platform::Camera* ui = InterfaceUtils::GetUICamera();
  if (board == nullptr || ui == nullptr) return;
  platform::Transform& t = piece.transform();
  t.set_position(InterfaceUtils::ViewportToUIWorldPoint(InterfaceUtils::WorldToViewportPoint(t.position())));
  // With a board size of 8 and an interface size of 4 the scale is halved, which keeps the piece's
  // size on screen; the test avoids dividing by zero.
  if (board->orthographicSize() > 0.0f)
    t.set_localScale(t.localScale() * (ui->orthographicSize() / board->orthographicSize()));
}

void StartCurve(const std::shared_ptr<Flight>& flight, bool first, float controlHeight) {
  Gemstone* piece = flight->piece.get();
  // After a drop this runs from a delayed call, by which time the piece may already be finished or
  // destroyed.
  if (piece == nullptr || piece->isDestroy || flight->finished) return;
  LiftToInterface(*piece);
  platform::Transform& t = piece->transform();
  const Vector3 start = t.position();
  const Vector3 goal = BoardServices::Game().GetGameTarget(flight->type);
  platform::TweenPtr tween;
  if (first) {
    tween = TweenUtils::DoBezierMove(t, start, goal, controlHeight, 0.6f, 0.4f);
    if (tween) tween->SetEase(platform::Ease::InCubic);
  } else {
    const Vector3 control((start.x + goal.x) * 0.5f, start.y - 10.0f, start.z);
    tween = TweenUtils::DoBezierMoveWithControl(t, start, goal, control, 0.6f);
    if (tween) tween->SetEase(platform::Ease::Linear);
  }
  TweenUtils::SetCompleteAction(tween, [flight] { flight->Finish(); });
}

}  // namespace

void GemDisposeFlyState::OnEnter(GemstoneDataModel* model, const std::any& userData) {
  IGemManagerServices& level = BoardServices::GemManager();
  Gemstone* piece = nullptr;
  // Only a piece the level does not hold yet is looked up and registered, so one already held is
  // not registered again.
  if (!level.IsDelayGemstone(model->InstanceId)) {
    piece = CellGridManager::GetGemstoneByInstanceId(model->InstanceId);
    if (piece != nullptr) level.SetDelayDisposeStone(Ref<Gemstone>(piece), true, 5.0f);
  } else {
    piece = PieceFrom(userData);
  }
  if (piece == nullptr) return;

  auto flight = std::make_shared<Flight>();
  flight->piece = Ref<Gemstone>(piece);
  flight->type = piece->gemstoneType();
  const float controlHeight = piece->transform().position().x >= 0.0f ? -1.0f : 1.0f;
  const bool display = Global::ShowGemDisplay;
  float finishTime = kDropFinishTime;

  if (flight->type == GT::Fish) {
    finishTime = kFishFinishTime;
    if (display) {
      platform::Tweens::Scale(piece->transform(), 0.67f, platform::TweenDef(0.5f));
      StartCurve(flight, true, controlHeight);
    }
  } else if (flight->type == GT::Bird) {
    finishTime = kBirdFinishTime;
    if (display) StartCurve(flight, false, controlHeight);
  } else {
    if (display) {
      platform::TweenPtr drop = TweenUtils::DoLocalMoveOffset(piece->transform(), 0.0f, -2.0f, 0.0f, 0.4f);
      TweenUtils::SetCompleteAction(drop, [flight, controlHeight] {
        platform::Tweens::DelayedCall(0.2f, [flight, controlHeight] { StartCurve(flight, true, controlHeight); });
      });
    }
    piece->Event().Invoke(GemstoneEventType::StopDisplayEventAction);
    piece->Event().Invoke(GemstoneEventType::DisplayEvent, BoardTexts::DisposeFlyDisplayEvent);
  }
  // This runs with the display off too, when there is no curve and it is the only call to Finish.
  // With the display on, it also ends a flight whose curve never completes.
  piece->WaitTime(finishTime, [flight] { flight->Finish(); });
}

}  // namespace Vantor
