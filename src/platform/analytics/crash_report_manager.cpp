/*
 * Links the crash reporter to the game through static fields: OnAppSetConfigComplete stores the
 * build identity when the app configuration arrives, and TagReport reads it each time a report is
 * about to go out. Configure registers TagReport as the hook, independently of the component's
 * life. Until the configuration arrives, the version tags are set from empty optionals.
 */
#include "platform/analytics/crash_report_manager.h"

#include <stdexcept>

#include "core/signal_bus.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/crash_reporter.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/analytics_convert.h"
#include "records/lua_datas/account_records.h"

namespace Pelorin::Tools {

namespace {
using Match3::Tools::SignalBus;

// A string is returned without quotes, and any other value as its JSON text, so the number 12
// becomes "12". A missing key and an explicit null both give none.
std::optional<std::string> TextMember(const engine::Json& config, std::string_view key) {
  const auto* value = config.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  if (const auto* text = value->AsString()) return *text;
  return value->Dump();
}
}  // namespace

void CrashReportOptionsConfiguration::Configure(engine::CrashReportOptions& options) {
  options.environment = "Official";
  options.debug = false;
  options.sendDefaultPii = true;
  options.attachScreenshot = true;
  options.beforeSend = &CrashReportOptionsConfiguration::TagReport;
}

bool CrashReportOptionsConfiguration::TagReport(engine::CrashReport& report) {
  std::optional<std::string> uid;
  if (const auto login = Match3::Services::HttpService::Instance()->LoginResult) {
    try {
      uid = login->uid();
    } catch (const std::exception&) {
      uid = std::nullopt;  // a report must go out even when the record is incomplete
    }
  }
  report.SetTag("uid", uid);
  report.SetTag("appVersion", CrashReportManager::AppVersion);
  report.SetTag("resourceVersion", CrashReportManager::ResourceVersion);
  report.SetTag("jenkinsBuildVersion", CrashReportManager::JenkinsBuildVersion);
  return true;
}

void CrashReportManager::Start() {
  // OnDestroy removes this same handler, so the bus does not keep calling a destroyed component.
  SignalBus::OnAppSetConfigComplete.Add(this, &CrashReportManager::OnAppSetConfigComplete);
  SendConvertEventRecord("SDKCrashReportInit", "Request");
}

void CrashReportManager::OnDestroy() {
  SignalBus::OnAppSetConfigComplete.Remove(this, &CrashReportManager::OnAppSetConfigComplete);
}

void CrashReportManager::OnAppSetConfigComplete(std::string configJson) {
  PATCHABLE(OnAppSetConfigComplete, configJson);
  // Returning here also skips the parsing, so the static fields keep their earlier values while
  // reporting is disabled.
  if (!engine::CrashReporter::IsEnabled()) {
    engine::Log(engine::LogLevel::Warning, "crash reporting is disabled");
    return;
  }
  // Depends only on the reporter being enabled; the configuration is parsed afterwards.
  SendConvertEventRecord("SDKCrashReportInit", "Success", false);
  const auto config = engine::Json::Parse(configJson);
  if (!config || !config->AsObject())
    throw std::invalid_argument("the app configuration is not a JSON object");
  ServerUrl = TextMember(*config, "server_url");
  AppVersion = TextMember(*config, "app_version");
  ResourceVersion = TextMember(*config, "resource_version");
  if (const auto* build = config->Find("jenkins_build_version")) {
    const auto number = build->AsInt();
    // Checked before the number is stored as text: 512 becomes "512", while 2147483648 is one
    // above the limit and throws. The three text fields above are already stored by then.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
      throw std::invalid_argument("jenkins_build_version is not a 32-bit integer");
    JenkinsBuildVersion = std::to_string(*number);
  } else {
    JenkinsBuildVersion = "0";
  }
}

}  // namespace Pelorin::Tools
