/*
 * Holds the steps that the scripts' HTTP tasks share: building a request, logging it, guarding it
 * with a timer and handing over one result text. A transport fills its request from NewRequest and
 * passes the outcome to DeliverAnswer, DeliverErrorAnswer or FinishWithError, which all end in
 * InvokeFinishAction. A timer that runs out goes to HandleRetry instead, which each transport
 * implements. Seq ties together the log lines, the timer name and the final notice to the utility.
 */
#include "net/a_http_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "engine/script/patch.h"
#include "net/http_helper.h"
#include "net/http_log_redaction.h"

namespace Pelorin::Tools {

namespace {

const char* MethodText(HttpMethods method) {
  switch (method) {
    case HttpMethods::GET: return "GET";
    case HttpMethods::HEAD: return "HEAD";
    // POST leaves the switch and shares the return below, so a value outside the enum is sent as
    // POST too.
    case HttpMethods::POST: break;
  }
  return "POST";
}

}  // namespace

AHttpTask::AHttpTask(std::string url, std::string cmd, std::string callbackScript, std::string paramJson,
                     FinishAction onFinish, std::int64_t seq, SeqAction onHttpFinish, HttpMethods method,
                     HeaderMap headers, HttpRetryType retryType, HttpRequestType requestType)
    : Url(std::move(url)),
      Cmd(std::move(cmd)),
      CallbackScript(std::move(callbackScript)),
      ParamJson(std::move(paramJson)),
      Method(method),
      HeaderDict(std::move(headers)),
      RetryType(retryType),
      RequestTime(DateTime::Now()),
      OnFinish(std::move(onFinish)),
      OnHttpFinish(std::move(onHttpFinish)) {
  Seq = seq;
  RequestType = requestType;
  RequestState = HttpRequestState::Start;
  // ParamBytes stays unset for an empty body, and NewRequest then leaves the request without one.
  if (!ParamJson.empty()) ParamBytes = std::vector<std::uint8_t>(ParamJson.begin(), ParamJson.end());
  // An absent table is replaced by an empty one, so later code can read and add headers without
  // checking.
  if (HeaderDict.IsAbsent()) HeaderDict = HeaderMap::New();
}

void AHttpTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnFinish = nullptr;
  OnHttpFinish = nullptr;
}

// Finishing comes first, so the state is already Finished while the script runs. Without an action
// the task only stops, and OnHttpFinish is not told from here. The safety timer is left alone, so
// ending an attempt also needs StopGuaranteeTimer.
void AHttpTask::InvokeFinishAction(const FinishAction& action, const std::string& cmd,
                                   const std::string& callbackScript, const std::string& result) {
  PATCHABLE(InvokeFinishAction, action, cmd, callbackScript, result);
  RequestState = HttpRequestState::Finished;
  if (!action) {
    PLDebug::LogWarning("action is null");
    return Stop();
  }
  // Kept before the call: the result's script may stop the task and clear it.
  auto onHttpFinish = OnHttpFinish;
  action(cmd, callbackScript, result);
  if (onHttpFinish) onHttpFinish(Seq);
}

void AHttpTask::StartGuaranteeTimer() {
  PATCHABLE(StartGuaranteeTimer);
  auto timer = PLTimer::Instance();
  if (!timer) return;
  // The timer holds only a weak reference: a pending timer does not keep the task alive, and one
  // that fires after the task is gone does nothing.
  engine::Weak<AHttpTask> weak(this);
  timer->StartEndTimer(GetTimerName(), static_cast<float>(TimerRetryDuration), [weak] {
    if (auto self = weak.Lock()) self->HandleRetry(ResponseErrorCode_TimerTimeout, "HTTPTimer_Timeout");
  });
}

void AHttpTask::StopGuaranteeTimer() {
  PATCHABLE(StopGuaranteeTimer);
  if (auto timer = PLTimer::Instance()) timer->CancelTimer(GetTimerName());
}

std::string AHttpTask::GetTimerName() const {
  PATCHABLE(GetTimerName);
  // The prefix keeps these names apart from the library transport's timers: Seq 12 gives
  // "luahttp-seq_12" here and "cshttp-seq_12" there.
  return fmt::format("luahttp-seq_{0}", Seq);
}

std::pair<std::string, float> AHttpTask::GetTimeDuration() {
  PATCHABLE(GetTimeDuration);
  return {HttpHelper::GetTimeNow(), HttpHelper::GetSecondsTillNow(RequestTime, 4)};
}

engine::HttpRequest AHttpTask::NewRequest() const {
  engine::HttpRequest request;
  request.method = MethodText(Method);
  request.url = Url;
  if (Method != HttpMethods::HEAD) request.headers.emplace_back("Content-Type", "application/json");
  if (ParamBytes) request.body = *ParamBytes;
  return request;
}

void AHttpTask::LogSend() const {
  PLDebug::Log(fmt::format("<HTTPRequest>Time:{0}  Seq:{1}\n{2}\n{3}", HttpHelper::GetTimeNow(), Seq, Url,
                           HttpLogRedaction::Redact(ParamJson)));
}

void AHttpTask::DeliverAnswer(std::int32_t code, std::string result) {
  auto [time, duration] = GetTimeDuration();
  PLDebug::Log(fmt::format("<HTTPResult>Time:{0}  Duration:{1}  Seq:{2}  Code:{3}\n{4}\n{5}", time, duration,
                           Seq, code, Url, HttpLogRedaction::Redact(result)));
  // Checked after logging, so the log shows the answer as it arrived. The error record keeps the
  // status code that came with the empty answer.
  if (result.empty())
    result = HttpHelper::WriteError(code, "The server response data is empty", Seq, Url, duration);
  InvokeFinishAction(OnFinish, Cmd, CallbackScript, result);
}

// The detail goes to the log only; the script receives the fixed text "RespError" with the code.
void AHttpTask::DeliverErrorAnswer(std::int32_t code, const std::string& detail) {
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(fmt::format("<HTTPFail>Time:{0}  Duration:{1}  Seq:{2}  Code:{3}\n{4}\n{5}", time,
                                  duration, Seq, code, Url, detail));
  FinishWithError(code, "RespError", duration);
}

void AHttpTask::FinishWithError(std::int32_t code, const std::string& errorMsg, float duration) {
  InvokeFinishAction(OnFinish, Cmd, CallbackScript,
                     HttpHelper::WriteError(code, errorMsg, Seq, Url, duration));
}

void AHttpTask::CountRetry(std::int32_t code, const std::string& errorMsg) {
  PLDebug::LogWarning(fmt::format("{0}  Http Retry  Seq:{1}  Code:{2}\n{3}", errorMsg, Seq, code, Url));
  ++RetryCount;
}

}  // namespace Pelorin::Tools
