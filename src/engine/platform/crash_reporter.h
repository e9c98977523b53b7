// The crash- and error-reporting service, on a local sink: once initialised, every
// error line of the log and every report captured by hand becomes a record of the
// "crash_reports" report file (see RecordLog), after the options' hook has tagged
// it. Nothing is sent off the machine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

/// One report as the hook sees it.
struct ZIN_HIDDEN CrashReport {
  std::string level;  // "error", "fatal", ...
  std::string message;
  std::vector<std::pair<std::string, std::optional<std::string>>> tags;
  /// Sets a tag, replacing an earlier value; none records a null.
  void SetTag(const std::string& key, std::optional<std::string> value);
};

struct ZIN_HIDDEN CrashReportOptions {
  std::string environment = "production";
  bool debug = false;
  bool sendDefaultPii = false;
  bool attachScreenshot = false;
  /// Runs for every report before it is written; false drops it.
  std::function<bool(CrashReport&)> beforeSend;
};

class ZIN_HIDDEN CrashReporter {
 public:
  static constexpr std::string_view kReportName = "crash_reports";

  /// Starts the service: `configure` fills the options, then error lines are reported.
  static void Init(const std::function<void(CrashReportOptions&)>& configure);
  static bool IsEnabled() noexcept;
  static void Capture(const std::string& level, const std::string& message);
  /// Stops reporting (tests, shutdown).
  static void Close();
};

}  // namespace engine
