// The platform's local-notification service. A desktop shows none: each channel,
// scheduled notification and cancellation becomes a record of the "notifications"
// report file (see RecordLog) and a log line, and the service keeps the scheduled
// ones so that a test can see them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

struct ZIN_HIDDEN NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
};

struct ZIN_HIDDEN ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t fireTimeMs = 0;  // local wall-clock milliseconds since 1970
};

class ZIN_HIDDEN LocalNotifications {
 public:
  static constexpr std::string_view kReportName = "notifications";

  static void RegisterChannel(const NotificationChannel& channel);
  static void Schedule(const ScheduledNotification& notification);
  static void CancelAll();
  /// What is scheduled and not cancelled, in order of scheduling.
  static const std::vector<ScheduledNotification>& Scheduled();
  static const std::vector<NotificationChannel>& Channels();
  static void Reset();
};

}  // namespace engine
