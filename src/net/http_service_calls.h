// The request steps most of HttpService's calls share: one call is its failure line,
// its path and where the line goes; it posts the caller's record, reads the answer as
// its record (a script-table record for the records the scripts keep) and hands it
// on, and a failure reaches the caller before it is logged.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "net/http_log_redaction.h"
#include "net/http_service.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services::requests {

using Datas::PostRetryType;
using Val = Datas::Defines::HttpVal;
using ::Pelorin::Tools::PLDebug;

/// Where a request's failure line goes: the game's error or warning log, or the
/// engine's console error log (without the game log's frame prefix).
enum class LogTo { Error, Warning, Console };

inline void WriteLine(LogTo to, const std::string& line) {
  switch (to) {
    case LogTo::Error: return PLDebug::LogError(line);
    case LogTo::Warning: return PLDebug::LogWarning(line);
    case LogTo::Console: return engine::Log(engine::LogLevel::Error, line);
  }
}

/// One request: its failure line (a format of the code and the text), its path and
/// where the line goes.
struct Call {
  std::string failureLine;
  std::string service;
  std::string method;
  LogTo log = LogTo::Error;
  /// The line is written before the caller hears of the failure, not after.
  bool logFirst = false;
  /// The line's prefix, which also names the request's other log lines.
  std::string Name() const { return failureLine.substr(0, failureLine.find(" Error:")); }
};

/// The answer's data as `T`: a script-table record for the records the scripts keep, a
/// plain record otherwise; none for an answer without data. A reading error throws.
template <class T>
engine::Ref<T> ReadAnswer(const std::string& data, const std::string& what) {
  if (data.empty()) return nullptr;
  if constexpr (std::is_base_of_v<engine::LuaTable, T>) {
    return ReadLuaAnswer<T>(data, what);
  } else {
    return engine::FromJson<T>(data);
  }
}

/// Posts `param` on `call`'s path and hands the answer read as `TResult` to `onSuccess`.
/// `onFail` hears every failure, then the line is logged; data that does not fit the
/// record is a failure too (code 0), so a caller waiting on the answer always hears.
template <class TResult, class TParam>
void Post(HttpService& http, const Call& call, const engine::Ref<TParam>& param,
          std::function<void(engine::Ref<TResult>)> onSuccess, HttpService::CodeFailure onFail,
          PostRetryType retry = PostRetryType::TipRetry) {
  auto util = http.HttpUtil();
  if (!util || !param) return PLDebug::LogError(" HttpService is not Init !");
  const std::string url = http.SetParam(*param, Val::Uri, call.service, call.method);
  auto [body, shown] = http.SerializeParam(*param);
  auto fail = [line = call.failureLine, to = call.log, first = call.logFirst, onFail](
                  std::int32_t code, const std::string& text) {
    if (first) WriteLine(to, fmt::format(fmt::runtime(line), code, text));
    if (onFail) onFail(code, text);
    if (!first) WriteLine(to, fmt::format(fmt::runtime(line), code, text));
  };
  auto answer = [logName = call.Name(), onSuccess, fail](const std::string& data) {
    engine::Ref<TResult> record;
    try {
      record = ReadAnswer<TResult>(data, logName);
    } catch (const std::exception& error) {
      PLDebug::LogError(fmt::format("{} Data:{}", logName, ::Pelorin::Tools::HttpLogRedaction::Redact(data)));
      return fail(0, error.what());
    }
    if (onSuccess) onSuccess(record);
  };
  util->Post(url, body, shown, std::move(answer), std::move(fail), retry);
}

/// The login sync's answer for a read it stands in for: true (after `onSuccess` had
/// the member, an absent one too) while the session holds login-sync data.
template <class T>
bool AnswerFromLoginSync(const HttpService& http, const std::string& member,
                         const std::function<void(engine::Ref<T>)>& onSuccess) {
  const auto& sync = http.LuaLoginSyncData;
  if (!sync || !sync->data) return false;
  if (onSuccess) onSuccess(ReadAnswer<T>(sync->Member(member).value_or(std::string()), member));
  return true;
}

}  // namespace Pelorin::Match3::Services::requests
