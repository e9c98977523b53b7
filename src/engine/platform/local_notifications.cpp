/*
 * Keeps two process-wide lists, one of channels and one of scheduled notifications, and mirrors
 * changes to them into the report file through RecordLog. The lists live in function-local
 * statics, so they exist from first use, and no lock guards them. Nothing here fires a
 * notification or drops it when its time passes, so an entry stays until CancelAll or Reset.
 */
#include "engine/platform/local_notifications.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/record_log.h"

namespace engine {

namespace {
std::vector<ScheduledNotification>& ScheduledList() {
  static std::vector<ScheduledNotification> list;
  return list;
}
std::vector<NotificationChannel>& ChannelList() {
  static std::vector<NotificationChannel> list;
  return list;
}
}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto& channels = ChannelList();
  // A repeated id replaces the earlier channel and moves to the end of the list, so ids stay
  // unique.
  std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels.push_back(channel);
  RecordLog::Append(kReportName, Json(Json::Members{{"type", "channel"},
                                                    {"id", channel.id},
                                                    {"name", channel.name},
                                                    {"description", channel.description},
                                                    {"importance", channel.importance}}));
}

void LocalNotifications::Schedule(const ScheduledNotification& n) {
  // Unlike channels, notifications are not matched by id: scheduling id 7 twice leaves two
  // entries.
  ScheduledList().push_back(n);
  Log(LogLevel::Info, fmt::format("notification {} scheduled for {} ms: {}", n.id, n.fireTimeMs, n.title));
  RecordLog::Append(kReportName, Json(Json::Members{{"type", "schedule"},
                                                    {"id", n.id},
                                                    {"channel", n.channelId},
                                                    {"title", n.title},
                                                    {"text", n.text},
                                                    {"smallIcon", n.smallIcon},
                                                    {"largeIcon", n.largeIcon},
                                                    {"fireTime", n.fireTimeMs}}));
}

void LocalNotifications::CancelAll() {
  // Channels stay registered, so scheduling can go on without registering them again.
  ScheduledList().clear();
  RecordLog::Append(kReportName, Json(Json::Members{{"type", "cancel_all"}}));
}

// Both accessors hand out the live list, so a later Schedule or CancelAll can invalidate iterators
// and element references.
const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return ScheduledList(); }
const std::vector<NotificationChannel>& LocalNotifications::Channels() { return ChannelList(); }

// Empties the memory state without appending a record; earlier report lines remain in the file.
void LocalNotifications::Reset() {
  ScheduledList().clear();
  ChannelList().clear();
}

}  // namespace engine
