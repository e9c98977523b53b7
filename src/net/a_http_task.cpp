#include "net/a_http_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "engine/script/patch.h"
#include "net/http_helper.h"

namespace Pelorin::Tools {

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
  if (!ParamJson.empty()) ParamBytes = std::vector<std::uint8_t>(ParamJson.begin(), ParamJson.end());
  if (HeaderDict.IsAbsent()) HeaderDict = HeaderMap::New();
}

void AHttpTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnFinish = nullptr;
  OnHttpFinish = nullptr;
}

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
  return fmt::format("luahttp-seq_{0}", Seq);
}

std::pair<std::string, float> AHttpTask::GetTimeDuration() {
  PATCHABLE(GetTimeDuration);
  return {HttpHelper::GetTimeNow(), HttpHelper::GetSecondsTillNow(RequestTime, 4)};
}

}  // namespace Pelorin::Tools
