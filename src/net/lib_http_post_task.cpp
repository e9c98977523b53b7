#include "net/lib_http_post_task.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_log_redaction.h"
#include "net/lib_http_util.h"
#include "net/s_common_result.h"
#include "net/task_steps.h"
#include "net/util_steps.h"
#include "script_host/lua_utility.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

namespace {

constexpr std::int32_t kSuccess = 200;
constexpr std::int32_t kNotLoggedIn = 401;
constexpr std::int32_t kKickedOff = 499;
constexpr std::string_view kAuthorization = "Authorization";
constexpr float kLoginLookSeconds = 0.1f;  // between two looks for a new login's token

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

LibHttpPostTask::LibHttpPostTask(std::string url, std::map<std::string, std::string> dict,
                                 TextAction onSuccess, CodeAction onFailure, std::int64_t seq,
                                 PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, dict, onSuccess, onFailure, seq, retryType);
  PrepareTask(*this, std::move(url), seq, retryType);
  Dict = std::move(dict);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
}

LibHttpPostTask::LibHttpPostTask(std::string url, std::vector<std::uint8_t> rawData, TextAction onSuccess,
                                 CodeAction onFailure, std::int64_t seq, PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, retryType);
  PrepareTask(*this, std::move(url), seq, retryType);
  RawData = std::move(rawData);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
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
  request.headers = {{"Content-Type", "application/json"},
                     {"Cache-Control", "no-cache"},
                     {"Cmd-Seq", std::to_string(Seq)},
                     {"Cmd-Retry", isRetry ? "1" : "0"}};
  // The utility's default headers replace ours of the same name, else follow them.
  if (auto util = LibHttpUtil::GetInstance())
    for (const auto& [name, value] : util->HeaderDict) SetHeaderIn(request.headers, name, value);
  if (Dict) {
    request.body = FormBody(*Dict);
  } else if (RawData) {
    request.body = *RawData;
  }
  return request;
}

std::string LibHttpPostTask::CurrentAuthorization() {
  auto util = LibHttpUtil::GetInstance();
  if (!util) return {};
  const auto found =
      std::ranges::find(util->HeaderDict, kAuthorization, [](const auto& h) { return h.first; });
  return found == util->HeaderDict.end() ? std::string() : found->second;
}

void LibHttpPostTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  _httpRequest = BuildRequest();
  _sentAuthorization = CurrentAuthorization();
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
  _refusedInRow = std::min(_refusedInRow + 1, 17);  // the pause stops growing long before
  const float pause = std::min(
      RefusedPauseMaxSeconds, RefusedPauseSeconds * static_cast<float>(1 << std::min(_refusedInRow - 1, 16)));
  auto tools = LurvikTools::Instance();
  if (!tools || pause <= 0) return HandleRetry(0, errorMsg);
  // The pause holds the task: its callers keep none of the tasks they post, and a task
  // let go while it waits would never be sent again nor tell its caller, who would wait
  // for ever. The hold ends with the pause (a spent or killed tween drops its callbacks).
  engine::Ref<LibHttpPostTask> self(this);
  if (_pause) _pause->Kill(false);
  _pause = tools->DOLateExec(pause, [self, errorMsg] { self->HandleRetry(0, errorMsg); });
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
  auto envelope = OpenEnvelope(*this, result.status, text);
  if (!envelope) {
    LogResultNull(result.status, text);
    return InvokeAction(OnFailure, result.status, "Result is null");
  }
  PLDebug::Log(TaskLine(*this, TaskLines::Result, result.status, HttpLogRedaction::Redact(text)));
  HandlePostResult(text, result.status, envelope->code, envelope->DataText());
}

void LibHttpPostTask::HandlePostResult(const std::string& replyText, std::int32_t httpStatus,
                                       std::int32_t code, const std::string& dataText) {
  if (code == kSuccess) return InvokeAction(OnSuccess, dataText);
  if (code == kNotLoggedIn) return AwaitNewLogin(0, replyText, dataText);
  if (code == kKickedOff) TipQuitGame();
  Fail(code, replyText, dataText);
}

void LibHttpPostTask::Fail(std::int32_t code, const std::string& replyText, const std::string& dataText) {
  LogResultNull(code, replyText);
  InvokeAction(OnFailure, code, code == 0 ? replyText : dataText);
}

// A login while this request was on its way (the chat link renewing its address logs in
// again) replaces the token it carried, and the server knows only the new one. The
// refusal may come before the login's answer does, so the request looks for a new token
// a while before its caller hears of the refusal; with one it goes again under it.
void LibHttpPostTask::AwaitNewLogin(float waited, const std::string& replyText, const std::string& dataText) {
  if (_sentAuthorization != CurrentAuthorization()) {
    PLDebug::LogWarning(
        fmt::format("Http Resend----SEQ->{0}: the login changed while it was sent\n{1}", Seq, Url));
    return Execute();
  }
  auto tools = LurvikTools::Instance();
  if (!tools || waited >= LoginWaitSeconds) return Fail(kNotLoggedIn, replyText, dataText);
  // The look holds the task, as a refusal's pause does: its caller may keep none.
  engine::Ref<LibHttpPostTask> self(this);
  if (_pause) _pause->Kill(false);
  _pause = tools->DOLateExec(kLoginLookSeconds, [self, waited, replyText, dataText] {
    self->AwaitNewLogin(waited + kLoginLookSeconds, replyText, dataText);
  });
}

void LibHttpPostTask::LogResultNull(std::int32_t code, const std::string& replyText) {
  PLDebug::LogWarning(TaskLine(*this, TaskLines::NoResult, code, HttpLogRedaction::Redact(replyText)));
}

void LibHttpPostTask::LogError(std::int32_t code, const std::string& errorMsg) {
  PLDebug::LogWarning(TaskLine(*this, TaskLines::Fail, code, errorMsg));
}

void LibHttpPostTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, responseCode, errorMsg);
  if (RetryType == PostRetryType::NoExtraRetry) {
    LogError(responseCode, errorMsg);
    return InvokeAction(OnFailure, responseCode, errorMsg);
  }
  PLDebug::LogWarning(TaskLine(*this, TaskLines::Retry, responseCode, errorMsg));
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
