/*
 * Runs the tutorial between the scripts and the board. Script events enter through
 * LuaGuidePostEventToGame and become lifted pieces, messenger topics or a state change; board
 * events enter through GamePostEventToGuid and go on to the registered callback with the current
 * guide id. GuideToTriggerEnablee starts a step and resets its state, after which EndGameOperation
 * followed by StopStill publishes the end area once. Lifted pieces are remembered by instance id,
 * so they can be found again after moving.
 */
#include "shell/GuideService.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "assets/Global.h"
#include "board/Gemstone.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Screen.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IHintManager.h"
#include "shell/GuideNode.h"
#include "shell/GuideTexts.h"

namespace Vantor {

namespace T = GuideTexts;
using platform::Format;
using platform::Log;
using platform::Vector3;
using platform::Vector4;

namespace {

constexpr int32_t kWizardType = 1010;
// The area that tells the board the level's last step has ended.
constexpr Vector4 kEndArea{12.0f, 12.0f, 12.0f, 12.0f};
constexpr int32_t kAllOpCode = 11;

void Publish(std::string_view topic, const std::string& text) {
  platform::Messenger::Default().Publish(std::string(topic), text);
}

/// The numbers of a "a;b;c" text; nothing when a piece is not an integer.
std::optional<std::vector<int32_t>> Numbers(const std::string& text) {
  std::vector<int32_t> numbers;
  // One bad piece rejects the whole text: "10;2;x" gives nothing, while "10; 2" gives 10 and 2
  // because each piece is trimmed.
  for (const std::string& piece : platform::Split(text, ';')) {
    std::optional<int32_t> value = platform::ParseInteger<int32_t>(platform::Trim(piece));
    if (!value) return std::nullopt;
    numbers.push_back(*value);
  }
  return numbers;
}

}  // namespace

// One function shared by all service instances; it is installed by assigning to the returned
// reference.
GuideService::WizardBodyLift& GuideService::wizardBodyLift() {
  static WizardBodyLift lift;
  return lift;
}

void GuideService::SetIsHasGuide(bool value) {
  isHasGuide_ = value;
  // Only false touches isEndAll_. Passing true leaves an earlier end in force until a step starts
  // or InitCurLvGuide is called with a level that has a guide.
  if (!value) isEndAll_ = true;
}

// Keeps one live node per key. With "shop" taken, a second node becomes "shopclone" and a third
// "shopcloneclone". An entry whose node is gone is overwritten, and a node registering again under
// its own key changes nothing.
void GuideService::AddGuideNode(const std::string& key, GuideNodeBase* node) {
  if (node == nullptr) return;
  auto found = guideNodes_.find(key);
  if (found != guideNodes_.end() && found->second.get() != nullptr) {
    if (found->second.get() == node) return;
    // The node takes the key with "clone" after it and registers again, so each clash appends once more.
    node->SetGuideKey(key + std::string(T::CloneSuffix));
    return;
  }
  guideNodes_[key] = node;
}

GuideNodeBase* GuideService::GetGuideNode(const std::string& key) const {
  auto found = guideNodes_.find(key);
  // A known key can give null as well, once its node is gone.
  return found == guideNodes_.end() ? nullptr : found->second.get();
}

bool GuideService::GetIsNeedGuide() const { return Global::ShowGemDisplay && Global::GuideEnable; }

void GuideService::GamePostEventToGuid(const std::string& eventType, const std::string& param1,
                                       const std::string& param2, const std::string& param3) {
  (void)param3;
  // Only arms the end, from whatever state the guide is in; the area goes out with the next
  // StopStill.
  if (eventType == T::EndGameOperation) guideState_ = GuideState::WaiteEnd;
  if (eventType == T::StopStill) {
    // Once the end area is out, further StopStill events stop here and do not reach guideEvent_
    // either, until GuideToTriggerEnablee clears the flag. The StopStill that publishes the area
    // does reach it.
    if (isPostEndEvent_) return;
    if (guideState_ == GuideState::WaiteEnd) {
      // The end uses the same topic as a step's start, so subscribers can tell it only by the
      // area's value.
      platform::Messenger::Default().Publish(std::string(T::StartGuide), kEndArea);
      isPostEndEvent_ = true;
    }
  }
  if (guideEvent_) guideEvent_(eventType, std::to_string(guideId_), param1, param2);
}

// Unknown event names have no effect, and neither has a wheel target that is not exactly two
// integers, such as "3;4".
void GuideService::LuaGuidePostEventToGame(const std::string& eventType, const std::string& param1,
                                           const std::string& param2, const std::string& param3) {
  (void)param2, (void)param3;
  if (eventType.empty()) return;
  if (eventType == T::EndNewItemGuide) {
    PutBackLiftedPieces();
  } else if (eventType == T::NewItemGuide) {
    LiftNewItemPieces(param1);
  } else if (eventType == T::UIGuideNodeUp || eventType == T::UIGuideNodeDown) {
    Publish(eventType, param1);
  } else if (eventType == T::EndNowGuide) {
    guideState_ = GuideState::EndGuide;
  } else if (eventType == T::SetWheelTarget) {
    std::optional<std::vector<int32_t>> numbers = Numbers(param1);
    if (numbers && numbers->size() == 2)
      platform::Messenger::Default().Publish(std::string(T::SetWheelTarget),
                                             platform::Vector2Int((*numbers)[0], (*numbers)[1]));
  }
}

// A wizard lift that answers false falls back to the piece's own methods. It should answer alike
// for raising and lowering, or a piece raised one way would be lowered the other.
void GuideService::Lift(Gemstone& piece, bool up) {
  if (static_cast<int32_t>(piece.gemstoneType()) == kWizardType) {
    if (WizardBodyLift& lift = wizardBodyLift(); lift && lift(piece, up)) return;
  }
  if (up)
    piece.GuideMakeTop();
  else
    piece.FinishGuideMakeTop();
}

// Takes "type" for the whole board or "type;column;row;width;height" for a part: "7;2;3;2;1" looks
// for type 7 at columns 2 and 3 of row 3. Other counts of numbers lift nothing.
void GuideService::LiftNewItemPieces(const std::string& spec) {
  guideTopGmestons_.clear();
  std::optional<std::vector<int32_t>> numbers = Numbers(spec);
  if (!numbers || (numbers->size() != 5 && numbers->size() != 1)) return;
  const int32_t type = (*numbers)[0];
  GemController* board = GemController::Instance();
  int32_t firstColumn = 0, firstRow = 0, width = 0, height = 0;
  // Without a board, width and height stay 0, so the loops below do not run and the null pointer
  // is not used.
  if (board != nullptr) {
    if (numbers->size() == 5) {
      firstColumn = (*numbers)[1], firstRow = (*numbers)[2], width = (*numbers)[3], height = (*numbers)[4];
    } else {
      width = board->ColumnNum(), height = board->RowNum();
    }
  }
  std::set<int32_t> seen;  // a piece over several cells is lifted once
  for (int32_t column = firstColumn; column < firstColumn + width; ++column) {
    for (int32_t row = firstRow; row < firstRow + height; ++row) {
      Gemstone* piece = board->GetGemstone(column, row, false, false);
      if (piece == nullptr || static_cast<int32_t>(piece->gemstoneType()) != type) continue;
      if (!seen.insert(piece->InstanceId()).second) continue;
      Lift(*piece, true);
      guideTopGmestons_.push_back(piece->InstanceId());
    }
  }
  if (guideTopGmestons_.empty()) Log::Error(Format(T::NotFoundError, type));
}

void GuideService::PutBackLiftedPieces() {
  GemController* board = GemController::Instance();
  if (board != nullptr && !guideTopGmestons_.empty()) {
    // The set shrinks as pieces are found: erase returns 1 at a piece's first cell and 0 at its
    // others, so each piece is lowered once. The whole board is searched because a piece may have
    // left the area it was lifted in; one that is no longer on the board is passed over.
    std::set<int32_t> lifted(guideTopGmestons_.begin(), guideTopGmestons_.end());
    for (int32_t column = 0; column < board->ColumnNum(); ++column) {
      for (int32_t row = 0; row < board->RowNum(); ++row) {
        Gemstone* piece = board->GetGemstone(column, row, false, false);
        if (piece == nullptr || lifted.erase(piece->InstanceId()) == 0) continue;
        Lift(*piece, false);
      }
    }
  }
  guideTopGmestons_.clear();
}

// Takes the row first, while the board takes the column first. A failed lookup clears tempGem_
// too.
Gemstone* GuideService::PieceAt(int32_t row, int32_t column) {
  GemController* board = GemController::Instance();
  Gemstone* piece = board != nullptr ? board->GetGemstone(column, row, false, false) : nullptr;
  tempGem_ = piece;
  return piece;
}

Vector3 GuideService::GetGemPosToGuide(int32_t row, int32_t column) {
  Gemstone* piece = PieceAt(row, column);
  return piece != nullptr ? piece->transform().position() : Vector3{};
}

Vector3 GuideService::GetGemLeftBottomPosToGuide(int32_t row, int32_t column) {
  Gemstone* piece = PieceAt(row, column);
  if (piece == nullptr) return {};
  const int32_t height = platform::Screen::height();
  // A height of 0 gives an aspect of 0 instead of a division by zero; the offset is then 0 as
  // well.
  const float aspect = height > 0 ? static_cast<float>(platform::Screen::width()) / static_cast<float>(height) : 0.0f;
  // A 1080 by 1920 screen has aspect 0.5625 and gives 0.6; wider screens are capped there. A
  // narrower one of 1080 by 2400 has 0.45, a ratio of 0.8, and gives 0.48.
  const float d = std::min(aspect / 0.5625f, 1.0f) * 1.2f * 0.5f;
  Vector3 position = piece->transform().position();
  position.x -= d;
  position.y -= d;
  return position;
}

// The state is complete before the topic goes out, so a subscriber that asks the service finds the
// new step. An unknown opType keeps the input allowed before.
void GuideService::GuideToTriggerEnablee(int32_t guideId, int32_t opType, Vector4 area) {
  guideId_ = guideId;
  isPostEndEvent_ = false;
  guideState_ = GuideState::StartGuide;
  isEndAll_ = false;
  SetOperationType(opType);
  platform::Messenger::Default().Publish(std::string(T::StartGuide), area);
}

void GuideService::WhenHasNewItemGuide(int32_t gemstoneType) {
  platform::Messenger::Default().Publish(std::string(T::NewItemGuide), gemstoneType);
}

void GuideService::CloseHint() {
  GemManager* level = GemManager::Instance();
  IHintManager* hints = level != nullptr ? level->hintManager() : nullptr;
  if (hints != nullptr && hints->IsHintEnabled()) hints->DisableShouldShown();
}

void GuideService::SetOperationType(int32_t type) {
  switch (type) {
    case 0: guideOpType_ = OperationType::None; break;
    case 1: guideOpType_ = OperationType::Click; break;
    case 2: guideOpType_ = OperationType::Swape; break;
    case 3:
    case kAllOpCode: guideOpType_ = OperationType::AllOp; break;
    default: break;  // the allowed input stays as it is
  }
}

void GuideService::UpGemstoneTier(Vector4 area) {
  platform::Messenger::Default().Publish(std::string(T::UpGemTier), area);
}

void GuideService::DowGemstoneTier() { Publish(T::DownGemTier, std::string()); }

// Allows all input again before GuideEnd goes out. guideState_ keeps its value, so GetIsEndAll is
// what tells that the guides are over.
void GuideService::EndAllGuide() {
  isEndAll_ = true;
  guideOpType_ = OperationType::AllOp;
  Publish(T::GuideEnd, std::string());
}

// Changes no state; only the overload with a level sets isEndAll_.
void GuideService::InitCurLvGuide() { Log::Error(T::CheckInterfaceError); }

}  // namespace Vantor
