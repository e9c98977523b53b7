// The event-tracking analytics service, on a local sink: events, user properties and
// logins become records of the "analytics" report file (see RecordLog) instead of
// travelling to a receiver. Every event carries the static super properties, then
// those of the dynamic provider, then its own, later keys overriding earlier ones.
// The project token is kept, never written anywhere. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN EventTracker {
 public:
  /// The automatic events of `EnableAutoTrack`.
  enum AutoTrack : std::int32_t { AppStart = 1, AppEnd = 2, AppInstall = 32 };
  static constexpr std::string_view kReportName = "analytics";

  /// Starts the service for one project; `endpoint` names the receiver the records are for.
  static void Start(const std::string& appId, const std::string& endpoint, const std::string& timeZone);

  /// Merges into the static super properties.
  static void SetSuperProperties(const Json::Members& properties);
  static void SetDynamicSuperProperties(std::function<Json::Members()> provider);
  /// The service's own id of this installation, made once and kept in the preferences.
  static std::string GetDistinctId();
  static void Identify(const std::string& distinctId);
  static void Login(const std::string& accountId);
  static void UserSet(const Json::Members& properties);
  static void Track(const std::string& eventName, const Json::Members& properties = {});
  /// Records app start now and app install on the first start of the installation,
  /// and app end when the application quits, for the flags given.
  static void EnableAutoTrack(std::int32_t flags);
  /// Off: events and properties are dropped until switched on again.
  static void EnableTracking(bool enabled);
  static bool IsTrackingEnabled() noexcept;
  /// Whether each record is echoed to the debug log as well.
  static void EnableConsoleLog(bool enabled);

  /// Back to a fresh process (tests).
  static void Reset();

 private:
  static void Write(const std::string& type, const std::string& eventName, Json::Members properties);
};

}  // namespace engine
