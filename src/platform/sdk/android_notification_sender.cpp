/*
 * Schedules local notifications on one channel and keeps a list of what was sent, so that the same
 * set can be scheduled again. The long `SendNotification` runs `Init`, appends a record and passes
 * it to the short overload, which turns the record's delay into a fire time. `ReSendNotification`
 * cancels what is scheduled and puts each listed record through that overload again;
 * `NotificationSender` calls it when focus returns. The list, the next id and the initialised flag
 * are static, so every caller shares them.
 */
#include "platform/sdk/android_notification_sender.h"

#include "core/date_time.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/local_notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
engine::NotificationChannel DefaultChannel() {
  engine::NotificationChannel channel;
  channel.id = AndroidNotificationSender::kChannelId;
  channel.name = "Default Channel";
  channel.description = "Generic notifications";
  channel.importance = 4;  // high
  channel.canBypassDnd = false;
  channel.canShowBadge = true;
  channel.enableLights = true;
  channel.enableVibration = false;
  channel.lockScreenVisibility = 1;  // public
  return channel;
}
}  // namespace

void AndroidNotificationSender::Init() {
  PATCHABLE_STATIC(AndroidNotificationSender, Init);
  if (_isInitialized) return;
  _notificationInfos = engine::List<engine::Ref<NotificationInfo>>::New();
  // Cancels what was scheduled earlier and registers the channel before the first notification
  // names it.
  ResetNotificationChannel();
  auto holder = engine::SceneObject::Create("NotificationBehaviour");
  // The component subscribes to focus changes in its `Awake`; its holder outlives scene loads, so
  // the subscription does too.
  holder->AddComponent<NotificationSender>();
  holder->DontDestroyOnLoad();
  _isInitialized = true;
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text,
                                                 std::int32_t day, std::int32_t hour, std::int32_t minute,
                                                 std::int32_t second, const std::string& smallIconId,
                                                 const std::string& largeIconId) {
  PATCHABLE_STATIC(AndroidNotificationSender, SendNotification, title, text, day, hour, minute, second,
                   smallIconId, largeIconId);
  Init();
  auto info = engine::MakeRef<NotificationInfo>();
  info->title = title;
  info->text = text;
  info->day = day;
  info->hour = hour;
  info->minute = minute;
  info->second = second;
  info->smallIcon = smallIconId;
  info->largeIcon = largeIconId;
  _notificationInfos.Add(info);
  SendNotification(info);
}

// The delay counts from this call, so a re-send moves the fire time later. It leaves the list
// alone, because `ReSendNotification` walks that list while calling it.
void AndroidNotificationSender::SendNotification(const engine::Ref<NotificationInfo>& notificationInfo) {
  PATCHABLE_STATIC(AndroidNotificationSender, SendNotification, notificationInfo);
  const DateTime now = DateTime::Now();
  const std::int64_t nowSeconds = (now.Ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
  // The first product is already 64-bit, which carries the whole sum in 64 bits. For 6 days 23
  // hours: 6 * 24 + 23 = 167 hours, 10,020 minutes, 601,200 seconds.
  const std::int64_t delay =
      ((std::int64_t{notificationInfo->day} * 24 + notificationInfo->hour) * 60 + notificationInfo->minute) *
          60 +
      notificationInfo->second;
  engine::ScheduledNotification notification;
  notification.id = _notificationId++;
  notification.channelId = kChannelId;
  notification.title = notificationInfo->title;
  notification.text = notificationInfo->text;
  notification.smallIcon = notificationInfo->smallIcon;
  notification.largeIcon = notificationInfo->largeIcon;
  notification.fireTimeMs = (nowSeconds + delay) * 1000;  // whole seconds of local time
  engine::LocalNotifications::Schedule(notification);
}

void AndroidNotificationSender::clearNotification() {
  PATCHABLE_STATIC(AndroidNotificationSender, clearNotification);
  engine::LocalNotifications::CancelAll();
  // The list exists only after `Init`. Emptying it keeps a later focus change from bringing the
  // cancelled notifications back.
  if (_isInitialized) _notificationInfos.Clear();
}

void AndroidNotificationSender::ReSendNotification() {
  PATCHABLE_STATIC(AndroidNotificationSender, ReSendNotification);
  if (!_isInitialized || _notificationInfos.Count() == 0) return;
  ResetNotificationChannel();
  for (int i = 0; i < _notificationInfos.Count(); ++i) SendNotification(_notificationInfos[i]);
}

void AndroidNotificationSender::ResetNotificationChannel() {
  PATCHABLE_STATIC(AndroidNotificationSender, ResetNotificationChannel);
  // Numbering starts over together with the cancel below, so re-sent records get 1, 2, 3 in list
  // order.
  _notificationId = 1;
  engine::LocalNotifications::CancelAll();
  engine::LocalNotifications::RegisterChannel(DefaultChannel());
}

void AndroidNotificationSender::Reset() {
  // Flag and list go together: the next `Init` must not return early, since it makes the new list.
  _isInitialized = false;
  _notificationInfos = nullptr;
  _notificationId = 1;
  engine::LocalNotifications::Reset();
}

void NotificationSender::Awake() {
  engine::AppLifecycle::FocusChanged.Add(this, &NotificationSender::OnFocusChanged);
}

void NotificationSender::OnDestroy() {
  engine::AppLifecycle::FocusChanged.Remove(this, &NotificationSender::OnFocusChanged);
}

void NotificationSender::OnFocusChanged(bool focused) {
  if (focused) ReSendNotification();
}

}  // namespace Pelorin::Tools
