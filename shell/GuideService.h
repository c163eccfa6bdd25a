#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "play/IGuideService.h"
#include "shell/GuideNode.h"

namespace Vantor {

class GuideNodeBase;

/// The tutorial service: the scripts' guide steps highlight board pieces and interface anchors, restrict the
/// player's input and hear what happens on the board.
class GuideService : public IGuideService {
 public:
  /// Lifts (`up`) or puts back the body of a wizard piece's view; true when it did. Empty until the wizard
  /// view is there: the piece then lifts itself like any other.
  using WizardBodyLift = std::function<bool(Gemstone& piece, bool up)>;
  static WizardBodyLift& wizardBodyLift();

  GuideService() = default;

  bool GetIsHasGuide() override { return isHasGuide_; }
  void SetIsHasGuide(bool value) override;
  void AddGuideNode(const std::string& key, GuideNodeBase* node) override;
  void RemoveGuideNode(const std::string& key) override { guideNodes_.erase(key); }
  void GamePostEventToGuid(const std::string& eventType, const std::string& param1, const std::string& param2,
                           const std::string& param3) override;
  void LuaGuidePostEventToGame(const std::string& eventType, const std::string& param1, const std::string& param2,
                               const std::string& param3) override;
  GuideState GetGuideState() override { return guideState_; }
  void AddGamePostEventToGuid(GuideEvent callback) override { guideEvent_ = std::move(callback); }
  platform::Vector3 GetGemPosToGuide(int32_t row, int32_t column) override;
  platform::Vector3 GetGemLeftBottomPosToGuide(int32_t row, int32_t column) override;
  void GuideToTriggerEnablee(int32_t guideId, int32_t opType, platform::Vector4 area) override;
  void WhenHasNewItemGuide(int32_t gemstoneType) override;
  GuideState GetCurGuideState() override { return guideState_; }
  void CloseHint() override;
  void SetOperationType(int32_t type) override;
  OperationType GetOperationType() override { return guideOpType_; }
  void UpGemstoneTier(platform::Vector4 area) override;
  void DowGemstoneTier() override;
  void EndAllGuide() override;
  bool GetCurrentLvHasGuide(int32_t level) override { return getLvHasGuide_ ? getLvHasGuide_(level) : false; }
  void RegisterGetCurLvHasGuideFunc(LevelHasGuideFunc func) override { getLvHasGuide_ = std::move(func); }
  bool GetIsEndAll() override { return isEndAll_; }
  void InitCurLvGuide(int32_t level) override { isEndAll_ = !GetCurrentLvHasGuide(level); }
  void InitCurLvGuide() override;

  /// Whether guides show at all (the game's switches).
  bool GetIsNeedGuide() const;
  GuideNodeBase* GetGuideNode(const std::string& key) const;
  int32_t guideId() const { return guideId_; }
  /// The instance ids of the pieces lifted above the mask.
  const std::vector<int32_t>& guideTopGmestons() const { return guideTopGmestons_; }
  /// The piece last looked up.
  Gemstone* TempGem() const { return tempGem_.get(); }

 private:
  void LiftNewItemPieces(const std::string& spec);
  void PutBackLiftedPieces();
  void Lift(Gemstone& piece, bool up);
  Gemstone* PieceAt(int32_t row, int32_t column);

  std::map<std::string, platform::Ref<GuideNodeBase>> guideNodes_;
  GuideState guideState_ = GuideState::None;
  OperationType guideOpType_ = OperationType::AllOp;
  int32_t guideId_ = 0;
  bool isHasGuide_ = false;
  bool isEndAll_ = false;
  bool isPostEndEvent_ = false;
  GuideEvent guideEvent_;
  LevelHasGuideFunc getLvHasGuide_;
  std::vector<int32_t> guideTopGmestons_;
  platform::Ref<Gemstone> tempGem_;
};

}  // namespace Vantor
