// The crash reports' game side: `CrashReportOptionsConfiguration` sets the reporting
// options and a hook that tags every report with the player and the build, and
// `CrashReportManager` records the build identity from the app configuration and
// reports the service's start-up to analytics.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"

namespace engine {
struct CrashReportOptions;
struct CrashReport;
}  // namespace engine

namespace Pelorin::Tools {

class CrashReportOptionsConfiguration : public engine::Object {
 public:
  /// Called by the reporting service while it starts.
  ZIN_HIDDEN static void Configure(engine::CrashReportOptions& options);
  /// Tags one report; it is never dropped.
  ZIN_HIDDEN static bool TagReport(engine::CrashReport& report);
};

class CrashReportManager : public ComponentSingleton<CrashReportManager> {
 public:
  static engine::Ref<CrashReportManager> Instance() { return ComponentSingleton::Instance(); }

  static inline std::optional<std::string> ServerUrl;
  static inline std::optional<std::string> AppVersion;
  static inline std::optional<std::string> ResourceVersion;
  static inline std::optional<std::string> JenkinsBuildVersion;

  void Start() override;
  void OnDestroy() override;
  /// Handler of the hub's app-configuration event; a text that is not a JSON object throws.
  void OnAppSetConfigComplete(std::string configJson);
};

}  // namespace Pelorin::Tools
