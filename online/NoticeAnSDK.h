#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "platform/native/LocalNotifications.h"
#include "platform/runtime/Coroutine.h"

namespace Vantor {

/// Schedules, reschedules and cancels the local notifications the scripts ask for (lives full again...),
/// through the notification service of the native backend. Ids are decimal integers in text form; the ids
/// scheduled in this run are kept so that asking again for one updates it instead of adding a second.
/// The bridge starts it at start-up (InitNotice); it lives for the whole run.
class NoticeAnSDK : public SceneSingleton<NoticeAnSDK> {
 public:
  /// Takes the reports of shown notifications, asks for the permission to post them (the job ends when the
  /// answer comes, whatever it is) and logs "===permission finish======" at once.
  void InitNotice();

  /// seconds < 0: nothing; 0: cancels the notification of that id and forgets the id; > 0: registers the
  /// id's channel and schedules the notification `seconds` from now, or updates it when the id is known.
  /// An id that is not a decimal integer is logged and ignored.
  void SendAnNotice(const std::string& id, const std::string& title, const std::string& text, int64_t seconds);

  /// The ids scheduled in this run, in order.
  const std::vector<std::string>& noticeList() const { return noticeList_; }
  /// The decimal value of an id; none for anything else (blanks, signs other than '-', fractions, overflow).
  static std::optional<int32_t> NumericId(const std::string& id);
  /// Whether the permission job is still waiting.
  bool permissionPending() const { return permission_ && permission_->pending(); }

 private:
  void OnNotificationReceived(int32_t id);
  platform::Coroutine PermissionJob();

  std::vector<std::string> noticeList_;
  std::shared_ptr<platform::PermissionRequest> permission_;
};

}  // namespace Vantor
