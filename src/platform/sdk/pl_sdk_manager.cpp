/*
 * Connects application events and outside services to the game. `Awake` claims the single instance
 * and subscribes to deep links and pause changes; `Init`, called separately, sets the
 * failed-request handler and starts statistics. A pause change leads to `OnApplicationPause`,
 * which schedules or clears reminders through `AndroidNotificationSender`. A deep link is only
 * stored in `deeplinkURL` and is parsed anew at each `GetDeeplinkDataParemer` call.
 */
#include "platform/sdk/pl_sdk_manager.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/deep_link.h"
#include "engine/script/patch.h"
#include "net/i_post_task.h"
#include "platform/analytics/analytics_convert.h"
#include "platform/analytics/pl_statistics_manager.h"
#include "platform/sdk/android_notification_sender.h"

namespace Pelorin::Tools {

namespace {
using Match3::Tools::SignalBus;

// The two reminders: "💎Ready to score！" and "It's bigger and better！" (full-width marks).
constexpr std::string_view kReminderTitle = "\U0001F48EReady to score\uFF01";
constexpr std::string_view kReminderText = "It's bigger and better\uFF01";

struct ReminderDelay {
  int day, hour, minute, second;
};
// Each delay is an hour short of a whole day or week: leaving on Monday at 20:00 gives reminders
// on Tuesday at 19:00 and the next Monday at 19:00.
constexpr ReminderDelay kReminders[] = {{0, 23, 0, 0}, {6, 23, 0, 0}};

/// The name part of one deep-link parameter: before its '=', after a '?' that opens the query.
std::string_view ParameterName(std::string_view piece) {
  // The '=' is cut first, so a '?' inside the value plays no part. "open?id=7" becomes "open?id",
  // then "id".
  piece = piece.substr(0, piece.find('='));
  if (const auto query = piece.rfind('?'); query != std::string_view::npos) piece.remove_prefix(query + 1);
  return piece;
}
}  // namespace

void PLSDKManager::Awake() {
  // A manager made by a later scene gives way to the one that holds the stored link.
  if (!RecordIfNone()) {
    if (auto holder = GetSceneObject()) holder->DestroyLater();
    return;
  }
  if (auto holder = GetSceneObject()) holder->DontDestroyOnLoad();
  engine::DeepLink::Activated.Add(this, &PLSDKManager::OnDeepLinkActivated);
  engine::AppLifecycle::PauseChanged.Add(this, &PLSDKManager::OnPauseChanged);
  // The link that launched the game is read here; later ones arrive through the event and replace
  // it.
  if (auto url = engine::DeepLink::LaunchUrl()) deeplinkURL = *url;
}

void PLSDKManager::OnDestroy() {
  engine::DeepLink::Activated.Remove(this, &PLSDKManager::OnDeepLinkActivated);
  engine::AppLifecycle::PauseChanged.Remove(this, &PLSDKManager::OnPauseChanged);
}

void PLSDKManager::OnDeepLinkActivated(std::string url) { deeplinkURL = std::move(url); }
void PLSDKManager::OnPauseChanged(bool paused) { OnApplicationPause(paused); }

void PLSDKManager::Init() {
  PATCHABLE(Init);
  engine::Weak<PLSDKManager> self(this);
  // Clearing first keeps a repeated `Init` from stacking handlers, which would open several tips
  // for one failure. It also removes handlers added elsewhere.
  SignalBus::OnHttpFailed.Clear();
  SignalBus::OnHttpFailed.Add([self](engine::Ref<IPostTask> task) {
    if (auto manager = self.Lock()) manager->HandleHttpFailed(std::move(task));
  });
  PLStatisticsManager::Instance()->Init();
}

void PLSDKManager::SendConvertEvent(const std::string& eventId, const std::string& network) {
  SendConvertEventRecord(eventId, network);
}

// Only reports the request to analytics; no service is started in this body.
void PLSDKManager::InitFirebase() {
  PATCHABLE(InitFirebase);
  SendConvertEvent("SDKFirebaseInit", "Request");
}

void PLSDKManager::InitFacebook() { PATCHABLE(InitFacebook); }

void PLSDKManager::OnFacebookInitComplete() {
  PATCHABLE(OnFacebookInitComplete);
  SendConvertEvent("SDKFacebookInit", "Success");
}

void PLSDKManager::OnHideUnity(bool isGameShown) {
  PATCHABLE(OnHideUnity, isGameShown);
  PLDebug::Log(std::string("PLSDKManager isGameShown:") + (isGameShown ? "True" : "False"));
}

// The tip's action holds its own reference to the task, so the task is still there when the action
// runs.
void PLSDKManager::HandleHttpFailed(engine::Ref<IPostTask> postTask) {
  PATCHABLE(HandleHttpFailed, postTask);
  // The tip's close action runs while the tip shows: the request goes again at once.
  LurvikTools::Instance()->OpenNetTip(
      "connection.error.problem.tittle", "connection.error.problem.doc", "connection.error.problem.btn",
      [postTask] {
        if (postTask) postTask->Execute();
      },
      "");
}

void PLSDKManager::OnApplicationPause(bool isPaused) {
  PATCHABLE(OnApplicationPause, isPaused);
  // Clearing empties the sender's list too, so reminders do not pile up over repeated pauses.
  if (!isPaused) return AndroidNotificationSender::clearNotification();
  for (const auto& delay : kReminders)
    AndroidNotificationSender::SendNotification(std::string(kReminderTitle), std::string(kReminderText),
                                                delay.day, delay.hour, delay.minute, delay.second,
                                                _sendSmallIcon, _sendBigIcon);
}

std::optional<std::string> PLSDKManager::GetAdjustDeeplinkData(const std::string& key, char spl) {
  PATCHABLE(GetAdjustDeeplinkData, key, spl);
  return std::nullopt;
}

std::optional<std::string> PLSDKManager::GetDeeplinkDataParemer(const std::string& key, char spl) {
  PATCHABLE(GetDeeplinkDataParemer, key, spl);
  // An empty value counts as none here, and the search goes on in the stored link.
  if (auto value = GetAdjustDeeplinkData(key, spl); value && !value->empty()) return value;
  if (!deeplinkURL) return std::nullopt;
  // The whole name must match: "id" must not read the value of "uid=7".
  std::string_view rest = *deeplinkURL;
  // Takes one piece per turn, and the first matching name wins. With '&' and key "uid",
  // "open?id=7&uid=9" gives "id", which does not match, then "uid" with the value "9".
  while (true) {
    const auto end = rest.find(spl);
    const std::string_view piece = rest.substr(0, end);
    if (ParameterName(piece) == key) {
      const auto eq = piece.find('=');
      if (eq == std::string_view::npos) return std::nullopt;
      const std::string_view value = piece.substr(eq + 1);
      // The value ends at a further '=', so "a=b=c" yields "b". The result is a copy, independent
      // of later changes to `deeplinkURL`.
      return std::string(value.substr(0, value.find('=')));
    }
    // This was the last piece, so no parameter has the name.
    if (end == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace Pelorin::Tools
