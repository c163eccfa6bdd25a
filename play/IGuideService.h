#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

enum class GuideState : int32_t { None = 0, StartGuide = 1, WaiteEnd = 2, EndGuide = 3 };

/// The tutorial service as the level sees it.
class IGuideService {
 public:
  virtual ~IGuideService() = default;
  virtual bool GetIsHasGuide() = 0;
  virtual GuideState GetCurGuideState() = 0;
  virtual bool GetCurrentLvHasGuide(int32_t level) = 0;
  virtual bool GetIsEndAll() = 0;
  virtual void InitCurLvGuide(int32_t level) = 0;
  virtual void GamePostEventToGuid(const std::string& eventName, const std::string& text1, const std::string& text2,
                                   const std::string& text3) = 0;
};

}  // namespace Vantor
