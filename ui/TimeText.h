#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Vantor {

/// Shows a countdown to an end time, or a count-up from a start time, on the text label of its object,
/// refreshed once per tick against the server clock (TimeManager). Times are seconds since 1970.
/// The format takes hours, minutes and seconds as {0}, {1} and {2}; whole days go in front as "Nd ".
class TimeText : public platform::Component {
 public:
  /// Gets the milliseconds left (end × 1000 − now; negative once past the end) and answers the text.
  using OnGetText = std::function<std::string(int64_t totalMs)>;

  static void Register();

  static constexpr const char* kDefaultFormat = "{0:00}{1:00}{2:00}";

  /// The display follows on the next due tick.
  void SetTime(int64_t starttime, int64_t endtime, bool isCountdown);
  /// Takes {hh} {h} {mm} {m} {ss} {s} for hours, minutes and seconds (two digits or as they are).
  void SetFormatText(const std::string& text);
  /// A fixed text; the ticking stops until TickInterval is set again.
  void SetText(const std::string& text);
  void SetTextFunction(OnGetText f) { getTextFunc = std::move(f); }

  bool IgnoreSecWhileDay() const { return ignoreSecWhileDay; }
  void set_IgnoreSecWhileDay(bool ignore) { ignoreSecWhileDay = ignore; }
  /// Seconds between refreshes; 0 or less stops the ticking.
  float TickInterval() const { return _tickInterval; }
  void set_TickInterval(float seconds) { _tickInterval = seconds; }

  const std::string& formatText() const { return _formatText; }
  /// The text for a number of seconds as the formatter writes it (days in front, seconds maybe dropped).
  std::string FormatSeconds(int64_t seconds) const;

  void Serialize(platform::FieldSet& fields) override;

  OnGetText getTextFunc;
  bool ignoreSecWhileDay = true;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Text* Label();

  platform::Ref<platform::Text> _textCtrl;
  int64_t _startTimestamp = 0;
  int64_t _endTimestamp = 0;
  bool _isCountdown = false;
  std::string _formatText = kDefaultFormat;
  float _tickInterval = 0.5f;
  int64_t _tickTimestamp = 0;
};

}  // namespace Vantor
