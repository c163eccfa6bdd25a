#include "ui/TimeText.h"

#include <algorithm>

#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vantor {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void TimeText::Register() { platform::ComponentRegistry::Register<TimeText>("TimeText"); }

void TimeText::SetTime(int64_t starttime, int64_t endtime, bool isCountdown) {
  _startTimestamp = starttime;
  _endTimestamp = endtime;
  _isCountdown = isCountdown;
}

void TimeText::SetFormatText(const std::string& text) {
  std::string format = text;
  // Two-letter names first, so "{hh}" is not read as "{h}" followed by "h}".
  ReplaceAll(format, "{hh}", "{0:00}");
  ReplaceAll(format, "{h}", "{0}");
  ReplaceAll(format, "{mm}", "{1:00}");
  ReplaceAll(format, "{m}", "{1}");
  ReplaceAll(format, "{ss}", "{2:00}");
  ReplaceAll(format, "{s}", "{2}");
  _formatText = std::move(format);
}

void TimeText::SetText(const std::string& text) {
  if (platform::Text* label = Label()) label->set_text(text);
  _tickInterval = -1.0f;
}

std::string TimeText::FormatSeconds(int64_t seconds) const {
  const int64_t days = seconds / 86400;
  const int64_t hours = seconds / 3600 % 24;
  const int64_t minutes = seconds / 60 % 60;
  const int64_t secs = seconds % 60;
  std::string text;
  if (days > 0 && ignoreSecWhileDay) {
    text = platform::Format(_formatText, hours, minutes, std::string());
    while (!text.empty() && text.back() == ':') text.pop_back();
  } else {
    text = platform::Format(_formatText, hours, minutes, secs);
  }
  if (days > 0) text = std::to_string(days) + "d " + text;
  return text;
}

void TimeText::Start() { _textCtrl = sceneObject().GetComponent<platform::Text>(); }

platform::Text* TimeText::Label() {
  if (_textCtrl.get() == nullptr) _textCtrl = sceneObject().GetComponent<platform::Text>();
  return _textCtrl.get();
}

void TimeText::Update() {
  platform::Text* label = _textCtrl.get();
  if (label == nullptr || _endTimestamp == 0 || !(_tickInterval > 0.0f)) return;
  const int64_t now = TimeManager::Instance()->GetServerTimeStamp();
  if (_tickTimestamp > 0 && _tickTimestamp >= now) return;
  _tickTimestamp = now + int64_t(_tickInterval * 1000.0f);
  if (getTextFunc) {
    label->set_text(getTextFunc(_endTimestamp * 1000 - now));
    return;
  }
  const int64_t nowSec = now / 1000;
  const int64_t seconds = _isCountdown ? std::max<int64_t>(_endTimestamp - std::min(nowSec, _endTimestamp), 0)
                                       : std::max(nowSec, _startTimestamp) - _startTimestamp;
  label->set_text(FormatSeconds(seconds));
}

void TimeText::Serialize(platform::FieldSet& fields) {
  fields.Field("ignoreSecWhileDay", ignoreSecWhileDay);
  fields.Field("_formatText", _formatText);
  fields.Field("_tickInterval", _tickInterval);
}

}  // namespace Vantor
