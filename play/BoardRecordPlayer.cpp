/*
 * Drives a replay from frame ticks: wait for an idle board, check the last move's snapshot, then
 * perform the next input. The controller's move number tells whether an input has become a move,
 * so currentMove holds the number seen just before each input.
 */
#include "play/BoardRecordPlayer.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/BoardRecord.h"
#include "play/GemManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Format;

// The recording switch is not touched and survives a reset.
void BoardRecordPlayer::Reset() {
  playIndex = -1;
  finish = false;
  currentMove = 0;
  initWaitTime = kInitWaitTime;
  checkInterval = 0.0f;
  checkedSteps = 0;
  firstError.clear();
}

void BoardRecordPlayer::Stop(std::string error) {
  platform::Log::Error(error);
  firstError = std::move(error);
  // Ends the ticks too, so a later failure cannot replace the first error.
  finish = true;
}

bool BoardRecordPlayer::CheckPlayedStep() {
  const BoardStepRecord* played = manager_.GetGemResult().boardRecord.GetStepRecord(playIndex);
  if (played == nullptr || !played->Check()) {
    Stop(Format(PlayTexts::ReplayResultCheckFailed, playIndex + 1));
    return false;
  }
  ++checkedSteps;
  return true;
}

void BoardRecordPlayer::CheckEndedLevel() {
  if (finish || playIndex == -1 || currentMove >= manager_.MoveNum()) return;
  if (!CheckPlayedStep()) return;
  // Catching up with the move number makes a second call return early instead of checking the same
  // move twice.
  currentMove = manager_.MoveNum();
  finish = manager_.GetGemResult().boardRecord.GetStepRecord(playIndex + 1) == nullptr;
}

void BoardRecordPlayer::UpdateFrame(float dt) {
  if (finish) return;
  if (initWaitTime > 0.0f) {
    initWaitTime -= dt;
    return;
  }
  // Inputs follow one another at least a second of idle board apart.
  if (manager_.NowGameState() != Const::GameState::IsGameing || !manager_.isAllGemIdle()) return;
  // Only idle frames add up: at 0.02 seconds a frame, about 50 of them pass between inputs.
  checkInterval += dt;
  if (checkInterval < kCheckInterval) return;
  checkInterval = 0.0f;
  const BoardRecord& record = manager_.GetGemResult().boardRecord;
  if (playIndex != -1) {
    // The replayed input has not become a move yet (a replay counts its moves up from 0).
    if (currentMove >= manager_.MoveNum()) return;
    if (!CheckPlayedStep()) return;
  }
  // Taken before the input runs: if it is 3 here, the next check waits until the controller counts
  // 4.
  currentMove = manager_.MoveNum();
  ++playIndex;
  const BoardStepRecord* next = record.GetStepRecord(playIndex);
  if (next == nullptr || next->Input() == nullptr) {
    finish = true;
    return;
  }
  if (!next->Input()->Check()) {
    Stop(Format(PlayTexts::ReplayInputCheckFailed, playIndex + 1));
    return;
  }
  next->Input()->Replay();
}

}  // namespace Vantor
