/*
 * Turns error log lines and direct Capture calls into records of a report file. Init registers a
 * log sink that feeds Capture; Capture lets the options' hook edit or drop the report, then
 * appends it; Close removes the sink and switches Capture off. One static state, guarded by its
 * mutex, links them.
 */
#include "engine/platform/crash_reporter.h"

#include <mutex>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device_info.h"
#include "engine/platform/record_log.h"

namespace engine {

namespace {
struct ReporterState {
  std::mutex lock;
  bool enabled = false;
  int sink = 0;
  CrashReportOptions options;
  bool reporting = false;  // a report's own log lines are not reported again
};

ReporterState& State() {
  static ReporterState state;
  return state;
}

Json::Members DeviceFacts() {
  return {{"model", DeviceInfo::DeviceModel()},
          {"os", DeviceInfo::OperatingSystem()},
          {"memoryMB", DeviceInfo::SystemMemoryMB()}};
}
}  // namespace

void CrashReport::SetTag(const std::string& key, std::optional<std::string> value) {
  // Replacing in place keeps one entry per name at its first position: setting a, b and then a
  // again leaves the order a, b.
  for (auto& [name, old] : tags)
    if (name == key) {
      old = std::move(value);
      return;
    }
  tags.emplace_back(key, std::move(value));
}

void CrashReporter::Init(const std::function<void(CrashReportOptions&)>& configure) {
  // Closing first removes the sink of an earlier Init; with two sinks, each error line would be
  // reported twice.
  Close();
  auto& s = State();
  {
    std::lock_guard lock(s.lock);
    s.options = CrashReportOptions{};
    // This runs under the state's lock, which is not recursive, so `configure` must not call
    // Capture, Init or Close.
    if (configure) configure(s.options);
    s.enabled = true;
  }
  s.sink = AddLogSink([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) Capture("error", std::string(text));
  });
}

bool CrashReporter::IsEnabled() noexcept { return State().enabled; }

void CrashReporter::Capture(const std::string& level, const std::string& message) {
  auto& s = State();
  CrashReport report{level, message, {}};
  CrashReportOptions options;
  {
    std::lock_guard lock(s.lock);
    if (!s.enabled || s.reporting) return;
    // Set until the last lines of this method: an error logged by the hook or during the append
    // comes back through the sink and is turned away above instead of recursing.
    s.reporting = true;
    // The copy lets the hook run without the lock, which the nested Capture from a logged error
    // needs to take.
    options = s.options;
  }
  bool keep = true;
  try {
    if (options.beforeSend) keep = options.beforeSend(report);
  } catch (const std::exception&) {
    keep = true;  // a failing hook must not lose the report
  }
  if (keep) {
    Json::Members tags;
    for (const auto& [key, value] : report.tags) tags.emplace_back(key, value ? Json(*value) : Json());
    Json::Members record = {{"time", Time::NowMs()},
                            {"level", report.level},
                            {"message", report.message},
                            {"environment", options.environment},
                            {"screenshot", options.attachScreenshot},
                            {"tags", Json(std::move(tags))}};
    if (options.sendDefaultPii) record.emplace_back("device", Json(DeviceFacts()));
    RecordLog::Append(kReportName, Json(std::move(record)));
  }
  std::lock_guard lock(s.lock);
  s.reporting = false;
}

void CrashReporter::Close() {
  auto& s = State();
  // Zero stands for no registered sink, so a repeated Close, or the one in a first Init, skips the
  // removal.
  if (s.sink) RemoveLogSink(s.sink);
  s.sink = 0;
  std::lock_guard lock(s.lock);
  s.enabled = false;
}

}  // namespace engine
