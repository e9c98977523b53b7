#include "net/lib_http_post_task.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_log_redaction.h"
#include "net/lib_http_util.h"
#include "net/s_common_result.h"
#include "script_host/lua_utility.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;
using Match3::Datas::SCommonResult;

namespace {

constexpr std::int32_t kSuccess = 200;
constexpr std::int32_t kKickedOff = 499;

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

LibHttpPostTask::LibHttpPostTask(std::string url, std::map<std::string, std::string> dict,
                                 TextAction onSuccess, CodeAction onFailure, std::int64_t seq,
                                 PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, dict, onSuccess, onFailure, seq, retryType);
  Url = std::move(url);
  Dict = std::move(dict);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
  Seq = seq;
  RetryType = retryType;
  RequestTime = DateTime::Now();
}

LibHttpPostTask::LibHttpPostTask(std::string url, std::vector<std::uint8_t> rawData, TextAction onSuccess,
                                 CodeAction onFailure, std::int64_t seq, PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, retryType);
  Url = std::move(url);
  RawData = std::move(rawData);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
  Seq = seq;
  RetryType = retryType;
  RequestTime = DateTime::Now();
}

engine::HttpRequest LibHttpPostTask::BuildRequest() const {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = Url;
  request.keepAlive = true;
  request.connectTimeoutMs = TimeoutMs;
  request.totalTimeoutMs = TimeoutMs;
  request.expectContinue = false;
  const bool isRetry = RetryCount > 0 || CheckCount > 0;
  engine::HttpHeaders headers = {{"Content-Type", "application/json"},
                                 {"Cache-Control", "no-cache"},
                                 {"Cmd-Seq", std::to_string(Seq)},
                                 {"Cmd-Retry", isRetry ? "1" : "0"}};
  // The utility's default headers replace ours of the same name, else follow them.
  if (auto util = LibHttpUtil::GetInstance()) {
    for (const auto& [name, value] : util->HeaderDict) {
      auto same =
          std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; });
      if (same != headers.end())
        same->second = value;
      else
        headers.emplace_back(name, value);
    }
  }
  request.headers = std::move(headers);
  if (Dict) {
    std::vector<std::pair<std::string, std::string>> fields(Dict->begin(), Dict->end());
    const std::string form = engine::HttpRequest::FormEncode(fields);
    request.body.assign(form.begin(), form.end());
  } else if (RawData) {
    request.body = *RawData;
  }
  return request;
}

void LibHttpPostTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  _httpRequest = BuildRequest();
  Send();
  StartGuaranteeTimer();
}

void LibHttpPostTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnFailure = nullptr;
}

void LibHttpPostTask::Stop() {
  PATCHABLE(Stop);
  ClearCallbacks();
  StopHttp();
  if (_pause) _pause->Kill(false);
  _pause.Reset();
}

void LibHttpPostTask::HandleRefused(const std::string& errorMsg) {
  if (RetryType == PostRetryType::NoExtraRetry) return HandleRetry(0, errorMsg);
  if (++_refusedInRow > RefusedRetryMax) {
    _refusedInRow = 0;
    LogError(0, fmt::format("{0}\n~refused {1} times in a row, given up", errorMsg, RefusedRetryMax + 1));
    return InvokeAction(OnFailure, 0, errorMsg);
  }
  const float pause = std::min(
      RefusedPauseMaxSeconds, RefusedPauseSeconds * static_cast<float>(1 << std::min(_refusedInRow - 1, 16)));
  auto tools = LurvikTools::Instance();
  if (!tools || pause <= 0) return HandleRetry(0, errorMsg);
  engine::Weak<LibHttpPostTask> weak(this);
  if (_pause) _pause->Kill(false);
  _pause = tools->DOLateExec(pause, [weak, errorMsg] {
    if (auto self = weak.Lock()) self->HandleRetry(0, errorMsg);
  });
}

void LibHttpPostTask::OnComplete(const engine::HttpResult& result) {
  StopGuaranteeTimer();
  const std::string seqText = std::to_string(Seq);
  if (!result.refused) _refusedInRow = 0;
  switch (result.outcome) {
    case engine::HttpOutcome::Answered: return HandleAnswer(result);
    case engine::HttpOutcome::TransportError:
      return result.refused ? HandleRefused(result.error) : HandleRetry(0, result.error);
    case engine::HttpOutcome::ConnectTimeout:
      return HandleRetry(result.status, fmt::format("Connection Timed Out!----SEQ->{0}~CODE->{1}\n{2}",
                                                    seqText, result.status, Url));
    case engine::HttpOutcome::TotalTimeout:
      return HandleRetry(result.status,
                         fmt::format("Processing the request Time Out----SEQ->{0}~CODE->{1}\n{2}", seqText,
                                     result.status, Url));
    case engine::HttpOutcome::Aborted: return;
  }
}

void LibHttpPostTask::HandleAnswer(const engine::HttpResult& result) {
  const std::string text = TextOf(result.body);
  if (result.status == kKickedOff) TipQuitGame();
  auto [time, duration] = GetTimeDuration();
  auto envelope = SCommonResult::Parse(text);
  if (!envelope && !text.empty() && text != "null") {
    PLDebug::LogWarning(fmt::format(
        "<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~Result Can Not Deserialize\n{5}", time,
        duration, Seq, result.status, Url, HttpLogRedaction::Redact(text)));
  }
  if (!envelope) {
    LogResultNull(result.status, text);
    return InvokeAction(OnFailure, result.status, "Result is null");
  }
  PLDebug::Log(fmt::format("<HTTPResult>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n{5}", time, duration,
                           Seq, result.status, Url, HttpLogRedaction::Redact(text)));
  HandlePostResult(text, result.status, envelope->code, envelope->DataText());
}

void LibHttpPostTask::HandlePostResult(const std::string& replyText, std::int32_t httpStatus,
                                       std::int32_t code, const std::string& dataText) {
  if (code == kSuccess) return InvokeAction(OnSuccess, dataText);
  if (code == kKickedOff) TipQuitGame();
  LogResultNull(code, replyText);
  InvokeAction(OnFailure, code, code == 0 ? replyText : dataText);
}

void LibHttpPostTask::LogResultNull(std::int32_t code, const std::string& replyText) {
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(fmt::format(
      "<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~Result Object is null\nResultText:{5}",
      time, duration, Seq, code, Url, HttpLogRedaction::Redact(replyText)));
}

void LibHttpPostTask::LogError(std::int32_t code, const std::string& errorMsg) {
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(fmt::format("<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}",
                                  time, duration, Seq, code, Url, errorMsg));
}

void LibHttpPostTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, responseCode, errorMsg);
  if (RetryType == PostRetryType::NoExtraRetry) {
    LogError(responseCode, errorMsg);
    return InvokeAction(OnFailure, responseCode, errorMsg);
  }
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(fmt::format("<HTTPRetry>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}",
                                  time, duration, Seq, responseCode, Url, errorMsg));
  if (RetryType == PostRetryType::SilentRetry) StopHttp();
  ++RetryCount;
  Execute();
  if (RetryType == PostRetryType::TipRetry && RetryCount % RetryMax == 0) OpenWeakSignalTip();
}

void LibHttpPostTask::OpenWeakSignalTip() {
  if (auto tools = LurvikTools::Instance())
    tools->OpenNetTip("connect.signalweak.title", "connect.signalweak", "win.btn.yes", nullptr, "");
}

void LibHttpPostTask::TipQuitGame() {
  PATCHABLE_STATIC(LibHttpPostTask, TipQuitGame);
  if (auto tools = LurvikTools::Instance())
    tools->OpenTip(
        "error.kickoff.tittle", "error.kickoff.doc", "win.btn.yes",
        [] { OrlamEngine::Lua::LuaUtility::QuitGame(); }, "");
}

}  // namespace Pelorin::Tools
