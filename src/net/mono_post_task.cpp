/*
 * Builds a POST from a form or raw bytes and turns the reply into one call of OnSuccess or
 * OnFailure. Execute stores the request and sends it; the result comes back through
 * HandlePostRequest, which passes transport failures and HTTP errors to the retry policy and other
 * replies to HandleEnvelope. There the envelope's own code decides, and no retry follows.
 */
#include "net/mono_post_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_log_redaction.h"
#include "net/mono_http_util.h"
#include "net/s_common_result.h"
#include "net/task_steps.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

namespace {

// Compared with the code inside the envelope, not with the HTTP status.
constexpr std::int32_t kSuccess = 200;

}  // namespace

MonoPostTask::MonoPostTask(std::string url, std::map<std::string, std::string> dict, TextAction onSuccess,
                           CodeAction onFailure, std::int64_t seq, PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, dict, onSuccess, onFailure, seq, retryType);
  PrepareTask(*this, std::move(url), seq, retryType);
  Dict = std::move(dict);
  // Set by the constructor rather than judged from Dict, so an empty dictionary is still sent as a
  // form.
  _isForm = true;
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
}

MonoPostTask::MonoPostTask(std::string url, std::vector<std::uint8_t> rawData, TextAction onSuccess,
                           CodeAction onFailure, std::int64_t seq, PostRetryType retryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, retryType);
  PrepareTask(*this, std::move(url), seq, retryType);
  RawData = std::move(rawData);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
}

void MonoPostTask::Execute() {
  PATCHABLE(Execute);
  // Execute also serves the retries, so an earlier send is stopped before its request is replaced.
  StopHttp();
  auto request = NewRequest("POST", true);
  // Both forms are announced as JSON, the form fields included, as the server expects.
  request.headers = {{"Content-Type", "application/json"},
                     {"Cache-Control", "no-cache"},
                     {"Accept", "*/*"},
                     {"Accept-Encoding", "gzip, deflate, br"}};
  // After a Reset there is no utility, and the request goes out with the four fixed headers alone.
  if (auto util = MonoHttpUtil::GetInstance())
    for (const auto& header : util->HeaderDict) request.headers.push_back(header);
  if (_isForm) {
    request.body = FormBody(Dict);
  } else {
    static const std::string kEmptyObject = "{}";
    // RawData is copied, not moved, because a retry builds the body from it again. Empty data
    // becomes the two bytes of an empty JSON object.
    request.body =
        RawData.empty() ? std::vector<std::uint8_t>(kEmptyObject.begin(), kEmptyObject.end()) : RawData;
  }
  _httpRequest = std::move(request);
  Send();
}

void MonoPostTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnFailure = nullptr;
}

void MonoPostTask::Stop() {
  PATCHABLE(Stop);
  // Callbacks go first, so whatever the next two steps set off finds them empty.
  ClearCallbacks();
  StopHttp();
  DisposeHttpRequest();
}

void MonoPostTask::HandlePostRequest(const engine::HttpResult& result) {
  if (!result.IsAnswered() || result.IsHttpError()) return HandleRetry(result.status, result.error);
  const std::string text = result.Text();
  HandleEnvelope(result, text);
}

void MonoPostTask::HandleEnvelope(const engine::HttpResult& result, const std::string& text) {
  auto [time, duration] = GetTimeDuration();
  // The redacted copy is for the log only; the callbacks get the text as it came.
  const std::string shown = HttpLogRedaction::Redact(text);
  auto envelope = OpenEnvelope(*this, result.status, text);
  if (!envelope) {
    PLDebug::LogWarning(
        fmt::format("<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~Result Object is null\nResultText:{3}", time,
                    duration, Seq, shown));
    return InvokeAction(OnFailure, result.status, text);
  }
  PLDebug::Log(TaskLine(*this, TaskLines::Result, envelope->code, shown));
  if (envelope->code == kSuccess) {
    InvokeAction(OnSuccess, envelope->DataText());
    return DisposeHttpRequest();
  }
  PLDebug::LogWarning(TaskLine(*this, TaskLines::NoResult, envelope->code, shown));
  // Code 0 tells the caller nothing, so it gets the whole reply; code 403 with data "no" gives 403
  // and "no".
  InvokeAction(OnFailure, envelope->code, envelope->code == 0 ? text : envelope->DataText());
}

}  // namespace Pelorin::Tools
