/*
 * Builds analytics records and appends them to a report file. Track combines the shared properties
 * with the event's own, while Login and UserSet pass theirs straight on; all of them end in Write,
 * which adds time and identity and applies the tracking switch. Settings and identity sit in one
 * static state without a lock, and the installation's id and install mark are kept in the
 * preferences.
 */
#include "engine/platform/event_tracker.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/guid.h"
#include "engine/platform/preferences.h"
#include "engine/platform/record_log.h"

namespace engine {

namespace {

constexpr std::string_view kDistinctIdKey = "event_tracker_distinct_id";
constexpr std::string_view kInstalledKey = "event_tracker_installed";

struct TrackerState {
  bool started = false;
  std::string appId;  // the project token: kept for a real receiver, never written
  std::string endpoint;
  std::string timeZone;
  Json::Members superProperties;
  std::function<Json::Members()> dynamicProvider;
  std::string distinctId;
  std::string accountId;
  bool trackingEnabled = true;
  bool consoleLog = true;
  bool appStartTracked = false;
  bool appEndHooked = false;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

/// Sets `key` in `members`, replacing an earlier value in its place.
void Put(Json::Members& members, const std::string& key, Json value) {
  // A replaced key keeps its place in the list, so overriding a value does not reorder the record.
  for (auto& [name, old] : members)
    if (name == key) {
      old = std::move(value);
      return;
    }
  members.emplace_back(key, std::move(value));
}

void Merge(Json::Members& into, const Json::Members& from) {
  for (const auto& [key, value] : from) Put(into, key, value);
}

}  // namespace

void EventTracker::Start(const std::string& appId, const std::string& endpoint, const std::string& timeZone) {
  auto& s = State();
  s.started = true;
  s.appId = appId;
  s.endpoint = endpoint;
  s.timeZone = timeZone;
}

void EventTracker::SetSuperProperties(const Json::Members& properties) {
  Merge(State().superProperties, properties);
}

void EventTracker::SetDynamicSuperProperties(std::function<Json::Members()> provider) {
  State().dynamicProvider = std::move(provider);
}

// This only returns the stored id, making it on first use. Records carry the id given to Identify,
// and an empty one until that is called.
std::string EventTracker::GetDistinctId() {
  std::string id = Preferences::GetString(kDistinctIdKey);
  if (id.empty()) {
    id = Guid::NewRandom().ToString();
    Preferences::SetString(kDistinctIdKey, id);
  }
  return id;
}

void EventTracker::Identify(const std::string& distinctId) { State().distinctId = distinctId; }

void EventTracker::Login(const std::string& accountId) {
  // Set before writing, so the login record itself already carries the new account id.
  State().accountId = accountId;
  Write("login", "", {});
}

void EventTracker::UserSet(const Json::Members& properties) { Write("user_set", "", properties); }

void EventTracker::Track(const std::string& eventName, const Json::Members& properties) {
  auto& s = State();
  // Works on a copy, so an event's own keys do not leak into the super properties. With super a=1,
  // b=1, provider b=2 and event b=3, c=3, the record holds a=1, b=3, c=3.
  Json::Members all = s.superProperties;
  if (s.dynamicProvider) Merge(all, s.dynamicProvider());
  Merge(all, properties);
  Write("track", eventName, std::move(all));
}

void EventTracker::EnableAutoTrack(std::int32_t flags) {
  auto& s = State();
  // The flags are bits: 33 is AppInstall plus AppStart, which records install, then start, and
  // hooks no end event. The install mark is stored in the preferences, so a later run finds 1 and
  // skips this step.
  if ((flags & AppInstall) && Preferences::GetInt(kInstalledKey, 0) == 0) {
    Preferences::SetInt(kInstalledKey, 1);
    Track("ta_app_install");
  }
  // This mark lives in memory only, so start is tracked once per process however often the method
  // is called.
  if ((flags & AppStart) && !s.appStartTracked) {
    s.appStartTracked = true;
    Track("ta_app_start");
  }
  if ((flags & AppEnd) && !s.appEndHooked) {
    s.appEndHooked = true;
    Application::Quitting.Add([] {
      // The handler stays registered after Reset, so it checks the flag again at quit and records
      // nothing while the flag is cleared.
      if (State().appEndHooked) Track("ta_app_end");
    });
  }
}

void EventTracker::EnableTracking(bool enabled) { State().trackingEnabled = enabled; }
bool EventTracker::IsTrackingEnabled() noexcept { return State().trackingEnabled; }
void EventTracker::EnableConsoleLog(bool enabled) { State().consoleLog = enabled; }

void EventTracker::Reset() { State() = TrackerState{}; }

void EventTracker::Write(const std::string& type, const std::string& eventName, Json::Members properties) {
  auto& s = State();
  // Only records stop here; identity and super properties can still change while tracking is off
  // and show up once it is on again.
  if (!s.trackingEnabled) return;
  Json::Members record = {{"time", Time::NowMs()}, {"type", type}};
  // Login and user_set records pass an empty name and so have no "event" key; likewise
  // "account_id" is left out until Login has set one.
  if (!eventName.empty()) record.emplace_back("event", eventName);
  record.emplace_back("distinct_id", s.distinctId);
  if (!s.accountId.empty()) record.emplace_back("account_id", s.accountId);
  record.emplace_back("properties", Json(std::move(properties)));
  const Json line(std::move(record));
  // The echo is a debug line, which the crash reporter's sink ignores, as it takes error lines
  // only.
  if (s.consoleLog) Log(LogLevel::Debug, "[analytics] " + line.Dump());
  RecordLog::Append(kReportName, line);
}

}  // namespace engine
