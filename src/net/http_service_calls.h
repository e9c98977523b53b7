// The one request step that HttpService's calls share: a call is its failure line,
// its path and where the line goes; it posts the caller's record, reads the answer as
// its record (a script-table record for the records the scripts keep) and hands it
// on, and a failure reaches the caller before it is logged (or after, where the row
// says so). Data that does not fit the record is a failure too, so a caller waiting
// on the answer always hears.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/script/json_record.h"
#include "net/http_log_redaction.h"
#include "net/http_service.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services::requests {

using Datas::PostRetryType;
using Val = Datas::Defines::HttpVal;
using ::Pelorin::Tools::PLDebug;

/// Where a request's failure line goes: the game's error or warning log, or the
/// engine's console error or warning log (without the game log's frame prefix).
enum class LogTo { Error, Warning, Console, ConsoleWarning };

inline void WriteLine(LogTo to, const std::string& line) {
  switch (to) {
    case LogTo::Error: return PLDebug::LogError(line);
    case LogTo::Warning: return PLDebug::LogWarning(line);
    case LogTo::Console: return engine::Log(engine::LogLevel::Error, line);
    case LogTo::ConsoleWarning: return engine::Log(engine::LogLevel::Warning, line);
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
  /// Sees the answer's data text before it is read (a request that logs its answer).
  std::function<void(const std::string&)> beforeRead = {};
  /// The answer's data is a bare list, read as the record's one field of this name.
  std::string listKey = {};
  /// The server's base address for this request; empty for the game server's.
  std::string base = {};
  /// The line's prefix, which also names the request's other log lines.
  std::string Name() const { return failureLine.substr(0, failureLine.find(" Error:")); }
};

/// The answer's data as `T`: a script-table record for the records the scripts keep, a
/// plain record otherwise; none for an answer without data. With `listKey` a bare list
/// is read as the record's one field of that name. A reading error throws.
template <class T>
engine::Ref<T> ReadAnswer(const std::string& data, const std::string& what, const std::string& listKey = {}) {
  if (data.empty()) return nullptr;
  if constexpr (std::is_base_of_v<engine::LuaTable, T>) {
    auto record = ReadLuaAnswer<T>(data, what);
    // A text that is no object (or no script state to read it into) is no answer.
    if (!record) throw std::runtime_error("the answer holds no record");
    return record;
  } else {
    if (!listKey.empty()) return engine::FromJson<T>(fmt::format("{{\"{}\":{}}}", listKey, data));
    return engine::FromJson<T>(data);
  }
}

/// A failure step for a caller that hears only that the request failed.
inline HttpService::CodeFailure Nothing(HttpService::Failure onFail) {
  return [onFail = std::move(onFail)](std::int32_t, const std::string&) {
    if (onFail) onFail();
  };
}

/// The failure step of `call`: `onFail` hears, and the line is logged before or after.
inline HttpService::CodeFailure FailureStep(const Call& call, HttpService::CodeFailure onFail) {
  return [line = call.failureLine, to = call.log, first = call.logFirst, onFail = std::move(onFail)](
             std::int32_t code, const std::string& text) {
    if (first) WriteLine(to, fmt::format(fmt::runtime(line), code, text));
    if (onFail) onFail(code, text);
    if (!first) WriteLine(to, fmt::format(fmt::runtime(line), code, text));
  };
}

/// The answer step of `call`: the data read as `TResult` goes to `onSuccess`; data that
/// does not fit is logged and takes `fail` with code 0.
template <class TResult>
::Pelorin::Tools::IHttpUtil::TextAction AnswerStep(const Call& call,
                                                   std::function<void(engine::Ref<TResult>)> onSuccess,
                                                   HttpService::CodeFailure fail) {
  return [logName = call.Name(), beforeRead = call.beforeRead, listKey = call.listKey,
          onSuccess = std::move(onSuccess), fail = std::move(fail)](const std::string& data) {
    if (beforeRead) beforeRead(data);
    engine::Ref<TResult> record;
    try {
      record = ReadAnswer<TResult>(data, logName, listKey);
    } catch (const std::exception& error) {
      PLDebug::LogError(fmt::format("{} Data:{}", logName, ::Pelorin::Tools::HttpLogRedaction::Redact(data)));
      return fail(0, error.what());
    }
    if (onSuccess) onSuccess(record);
  };
}

/// Posts `param` on `call`'s path with the given answer and failure steps; the post
/// task, so that the caller may stop it (none when there is no utility).
template <class TParam>
engine::Ref<::Pelorin::Tools::IPostTask> Send(HttpService& http, const Call& call,
                                              const engine::Ref<TParam>& param,
                                              ::Pelorin::Tools::IHttpUtil::TextAction answer,
                                              HttpService::CodeFailure fail, PostRetryType retry) {
  auto util = http.HttpUtil();
  if (!util || !param) {
    PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url =
      http.SetParam(*param, call.base.empty() ? Val::Uri : call.base, call.service, call.method);
  // The record the caller made, not the declared type: a request that takes a base
  // record still sends every field of what it is handed.
  const auto& type = engine::detail::DescribedOrThrow(typeid(*param));
  const std::string body = engine::WriteJson(static_cast<const engine::Object*>(param.Get()), type);
  return util->Post(url, body, std::nullopt, std::move(answer), std::move(fail), retry);
}

/// Posts `param` on `call`'s path and hands the answer read as `TResult` to `onSuccess`.
template <class TResult, class TParam>
engine::Ref<::Pelorin::Tools::IPostTask> Post(HttpService& http, const Call& call,
                                              const engine::Ref<TParam>& param,
                                              std::function<void(engine::Ref<TResult>)> onSuccess,
                                              HttpService::CodeFailure onFail,
                                              PostRetryType retry = PostRetryType::TipRetry) {
  auto fail = FailureStep(call, std::move(onFail));
  return Send(http, call, param, AnswerStep<TResult>(call, std::move(onSuccess), fail), fail, retry);
}

/// Posts `param` on `call`'s path; whatever data the answer carries, nothing of it is
/// read, so `onSuccess` only hears that the answer came.
template <class TParam>
engine::Ref<::Pelorin::Tools::IPostTask> PostIgnoringData(HttpService& http, const Call& call,
                                                          const engine::Ref<TParam>& param,
                                                          std::function<void()> onSuccess,
                                                          HttpService::CodeFailure onFail,
                                                          PostRetryType retry = PostRetryType::TipRetry) {
  auto arrived = [onSuccess = std::move(onSuccess)](const std::string&) {
    if (onSuccess) onSuccess();
  };
  return Send(http, call, param, std::move(arrived), FailureStep(call, std::move(onFail)), retry);
}

/// The login sync's answer for a read it stands in for: true (after `onSuccess` had
/// the member, an absent one too) while the session holds login-sync data.
template <class T>
bool AnswerFromLoginSync(const HttpService& http, const std::string& member,
                         const std::function<void(engine::Ref<T>)>& onSuccess) {
  const auto& sync = http.LuaLoginSyncData;
  if (!sync || !sync->data) return false;
  if (!onSuccess) return true;
  // The login's copy cannot fail: a member that is no record is handed over as absent.
  engine::Ref<T> record;
  try {
    record = ReadAnswer<T>(sync->Member(member).value_or(std::string()), member);
  } catch (const std::exception& error) {
    PLDebug::LogWarning(fmt::format("the login sync's \"{}\" is no record: {}", member, error.what()));
  }
  onSuccess(record);
  return true;
}

}  // namespace Pelorin::Match3::Services::requests
