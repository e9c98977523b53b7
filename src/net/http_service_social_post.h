// The shared steps of HttpService's social calls: where a call goes, how its failure
// reaches the caller and the log (the calls differ in order, arguments and log), and
// reading the answer's data into the call's record.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/script/json_record.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services::SocialCalls {

using CodeFailure = HttpService::CodeFailure;
using Failure = HttpService::Failure;

/// Where a failure line is written.
enum class LogTo { PLDebugError, EngineWarning, EngineError };

inline void WriteLine(LogTo to, const std::string& line) {
  switch (to) {
    case LogTo::PLDebugError: return ::Pelorin::Tools::PLDebug::LogError(line);
    case LogTo::EngineWarning: return engine::Log(engine::LogLevel::Warning, line);
    case LogTo::EngineError: return engine::Log(engine::LogLevel::Error, line);
  }
}

/// The failure line of `name`: the request's name, or its whole line as a format of the
/// code and the text where the line is not the name's usual one.
inline std::string FailureLine(const std::string& name, std::int32_t code, const std::string& text) {
  if (name.find(" Error:") != std::string::npos) return fmt::format(fmt::runtime(name), code, text);
  return fmt::format("{} Error:{}\n{}", name, code, text);
}

/// The caller hears of the failure first, then it is logged under `logName`.
inline CodeFailure TellThenLog(std::string logName, CodeFailure onFail, LogTo to = LogTo::PLDebugError) {
  return [logName = std::move(logName), onFail = std::move(onFail), to](std::int32_t code,
                                                                        const std::string& text) {
    if (onFail) onFail(code, text);
    WriteLine(to, FailureLine(logName, code, text));
  };
}
/// As above, for a caller whose failure callback takes no arguments.
inline CodeFailure TellThenLog(std::string logName, Failure onFail) {
  return TellThenLog(
      std::move(logName),
      onFail ? CodeFailure([onFail](std::int32_t, const std::string&) { onFail(); }) : CodeFailure());
}
/// The failure is logged first, then the caller hears of it.
inline CodeFailure LogThenTell(std::string logName, Failure onFail) {
  return
      [logName = std::move(logName), onFail = std::move(onFail)](std::int32_t code, const std::string& text) {
        WriteLine(LogTo::PLDebugError, FailureLine(logName, code, text));
        if (onFail) onFail();
      };
}

/// One call: its operation name (for the log), its path and its retry policy.
struct Route {
  Route(std::string name, std::string service, std::string method,
        Datas::PostRetryType retry = Datas::PostRetryType::TipRetry, std::string base = {})
      : name(std::move(name)),
        service(std::move(service)),
        method(std::move(method)),
        retry(retry),
        base(std::move(base)) {}
  std::string name;
  std::string service;
  std::string method;
  Datas::PostRetryType retry;
  /// The base address; empty for the current server address.
  std::string base;
};

/// The data read as `T`: null for no data, none (after logging it) for data that does
/// not fit the record. `wrapKey` reads a bare list as the one field of that name.
template <class T>
std::optional<engine::Ref<T>> ReadData(const std::string& name, const std::string& data,
                                       const std::string& wrapKey = {}) {
  if (data.empty()) return engine::Ref<T>();
  try {
    if (wrapKey.empty()) return engine::FromJson<T>(data);
    return engine::FromJson<T>(fmt::format("{{\"{}\":{}}}", wrapKey, data));
  } catch (const std::exception& error) {
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("{} Data:{}", name, data));
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("{} Error:{}", name, error.what()));
    return std::nullopt;
  }
}

/// Posts the record's JSON (plain, never enciphered) to the route; the data text reaches `onData`.
template <class TParam>
void PostText(HttpService& http, const Route& route, const TParam& param,
              std::function<void(const std::string&)> onData, CodeFailure fail) {
  auto util = http.HttpUtil();
  if (!util) return ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
  const std::string& base = route.base.empty() ? Datas::Defines::HttpVal::Uri : route.base;
  const std::string url = http.SetParam(const_cast<TParam&>(param), base, route.service, route.method);
  // The record the caller made, not the declared type: a call that takes the common
  // base still sends every field of what it is handed.
  const auto& type = engine::detail::DescribedOrThrow(typeid(param));
  const std::string body = engine::WriteJson(static_cast<const engine::Object*>(&param), type);
  util->Post(url, body, std::nullopt, std::move(onData), std::move(fail), route.retry);
}

/// Posts the record and hands the answer on as `TResult`; data that does not fit is a
/// failure (code 0), so that a caller waiting on the answer always hears of it.
template <class TResult, class TParam>
void PostFor(HttpService& http, const Route& route, const TParam& param,
             HttpService::Answer<TResult> onSuccess, CodeFailure fail) {
  auto onData = [name = route.name, onSuccess = std::move(onSuccess), fail](const std::string& data) {
    auto record = ReadData<TResult>(name, data);
    if (!record) {
      if (fail) fail(0, "the answer does not fit its record");
      return;
    }
    if (onSuccess) onSuccess(*record);
  };
  PostText(http, route, param, std::move(onData), std::move(fail));
}

}  // namespace Pelorin::Match3::Services::SocialCalls
