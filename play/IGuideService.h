#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/GemstoneState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GuideNodeBase;

enum class GuideState : int32_t { None = 0, StartGuide = 1, WaiteEnd = 2, EndGuide = 3 };

/// The tutorial service between the level, the board and the scripts' guide steps.
class IGuideService {
 public:
  /// The scripts' callback: (event type, step id as text, param1, param2).
  using GuideEvent = std::function<void(const std::string& eventType, const std::string& guideId,
                                        const std::string& param1, const std::string& param2)>;
  using LevelHasGuideFunc = std::function<bool(int32_t level)>;

  virtual ~IGuideService() = default;
  virtual bool GetIsHasGuide() = 0;
  /// false also ends every guide.
  virtual void SetIsHasGuide(bool value) { (void)value; }
  /// Registers an interface anchor under its key; a taken key gets "clone" appended.
  virtual void AddGuideNode(const std::string& key, GuideNodeBase* node) { (void)key, (void)node; }
  virtual void RemoveGuideNode(const std::string& key) { (void)key; }
  /// The board tells the scripts what happened.
  virtual void GamePostEventToGuid(const std::string& eventName, const std::string& text1, const std::string& text2,
                                   const std::string& text3) = 0;
  /// The scripts tell the game what to do.
  virtual void LuaGuidePostEventToGame(const std::string& eventType, const std::string& param1,
                                       const std::string& param2, const std::string& param3) {
    (void)eventType, (void)param1, (void)param2, (void)param3;
  }
  virtual GuideState GetGuideState() { return GetCurGuideState(); }
  virtual void AddGamePostEventToGuid(GuideEvent callback) { (void)callback; }
  /// The world position of the piece at the cell, or (0, 0, 0) when there is none.
  virtual platform::Vector3 GetGemPosToGuide(int32_t row, int32_t column) {
    (void)row, (void)column;
    return {};
  }
  /// The piece's lower left corner, or (0, 0, 0) when there is none.
  virtual platform::Vector3 GetGemLeftBottomPosToGuide(int32_t row, int32_t column) {
    (void)row, (void)column;
    return {};
  }
  /// Starts a step on an area of the screen.
  virtual void GuideToTriggerEnablee(int32_t guideId, int32_t opType, platform::Vector4 area) {
    (void)guideId, (void)opType, (void)area;
  }
  virtual void WhenHasNewItemGuide(int32_t gemstoneType) { (void)gemstoneType; }
  virtual GuideState GetCurGuideState() = 0;
  /// Hides the level's hint when one shows.
  virtual void CloseHint() {}
  /// 0 to 3 and 11 (every input) set the allowed input; any other value keeps it.
  virtual void SetOperationType(int32_t type) { (void)type; }
  virtual OperationType GetOperationType() { return OperationType::AllOp; }
  virtual void UpGemstoneTier(platform::Vector4 area) { (void)area; }
  virtual void DowGemstoneTier() {}
  virtual void EndAllGuide() {}
  virtual bool GetCurrentLvHasGuide(int32_t level) = 0;
  virtual void RegisterGetCurLvHasGuideFunc(LevelHasGuideFunc func) { (void)func; }
  virtual bool GetIsEndAll() = 0;
  virtual void InitCurLvGuide(int32_t level) = 0;
  /// The form without a level does nothing but tell the caller.
  virtual void InitCurLvGuide() {}
};

}  // namespace Vantor
