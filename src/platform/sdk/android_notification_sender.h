// Local notifications: one channel, the list of notifications scheduled since the
// last clear, cancel and re-schedule. `NotificationSender`, the component made at
// the first send, schedules the listed ones again whenever the game regains focus.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

/// One notification; the four numbers are its delay from the moment it is sent.
class NotificationInfo : public engine::Object {
 public:
  std::string title;
  std::string text;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::string smallIcon;
  std::string largeIcon;
};

class AndroidNotificationSender : public engine::Component {
 public:
  static inline const std::string kChannelId = "channel_id";

  static void Init();
  static void SendNotification(const std::string& title, const std::string& text, std::int32_t day,
                               std::int32_t hour, std::int32_t minute, std::int32_t second,
                               const std::string& smallIconId, const std::string& largeIconId);
  static void SendNotification(const engine::Ref<NotificationInfo>& notificationInfo);
  static void clearNotification();
  static void ReSendNotification();
  static void ResetNotificationChannel();

  static bool IsInitialized() noexcept { return _isInitialized; }
  static const engine::List<engine::Ref<NotificationInfo>>& NotificationInfos() { return _notificationInfos; }
  /// Back to a fresh process (tests).
  static void Reset();

 private:
  static inline bool _isInitialized = false;
  static inline engine::List<engine::Ref<NotificationInfo>> _notificationInfos;
  static inline std::int32_t _notificationId = 1;
};

/// Re-schedules the listed notifications when the game regains focus.
class NotificationSender : public AndroidNotificationSender {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFocusChanged(bool focused);
};

}  // namespace Pelorin::Tools
