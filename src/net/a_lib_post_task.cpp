/*
 * Runs one library request at a time for a task and makes sure that completions of earlier
 * attempts are ignored. Send stores the id of the attempt in _sentId, and its handler passes a
 * result to OnComplete only while that id is still current. InvokeAction, StopHttp and
 * HandOverToHttpFailed each cancel the safety timer and finish the task. If the timer fires first,
 * it calls HandleRetry with code -5.
 */
#include "net/a_lib_post_task.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/pl_timer.h"
#include "core/signal_bus.h"
#include "engine/platform/rounding.h"
#include "engine/script/patch.h"
#include "net/lib_http_util.h"

namespace Pelorin::Tools {

void ALibPostTask::StopHttp() {
  PATCHABLE(StopHttp);
  if (_sentId != 0) engine::HttpClient::Abort(_sentId);
  // With the id back at 0, a completion of this attempt that still arrives no longer matches in
  // Send's handler and is dropped.
  _sentId = 0;
  _httpRequest.reset();
  StopGuaranteeTimer();
  SetFinished();
}

void ALibPostTask::InvokeAction(const TextAction& action, const std::string& arg) {
  PATCHABLE(InvokeAction, action, arg);
  StopGuaranteeTimer();
  SetFinished();
  if (action)
    action(arg);
  else
    Stop();
}

void ALibPostTask::InvokeAction(const CodeAction& action, std::int32_t code, const std::string& text) {
  PATCHABLE(InvokeAction, action, code, text);
  StopGuaranteeTimer();
  SetFinished();
  if (action)
    action(code, text);
  else
    Stop();
}

void ALibPostTask::InvokeAction(const BytesAction& action, const std::vector<std::uint8_t>& arg) {
  PATCHABLE(InvokeAction, action, arg);
  StopGuaranteeTimer();
  SetFinished();
  if (action)
    action(arg);
  else
    Stop();
}

void ALibPostTask::InvokeAction(const TextureAction& action, engine::Ref<engine::Texture> texture,
                                const std::string& url) {
  PATCHABLE(InvokeAction, action, texture, url);
  StopGuaranteeTimer();
  SetFinished();
  if (action)
    action(std::move(texture), url);
  else
    Stop();
}

void ALibPostTask::HandOverToHttpFailed() {
  PATCHABLE(HandOverToHttpFailed);
  // Tested before anything changes, because raising the signal with no listener would leave the
  // task without an owner.
  if (Match3::Tools::SignalBus::OnHttpFailed.IsEmpty()) return Stop();
  StopGuaranteeTimer();
  SetFinished();
  Match3::Tools::SignalBus::OnHttpFailed(engine::Ref<IPostTask>(this));
}

std::pair<std::string, float> ALibPostTask::GetTimeDuration() {
  PATCHABLE(GetTimeDuration);
  const DateTime now = DateTime::Now();
  // The division is done in double to keep the fraction: half a second's worth of ticks gives 0.5,
  // not 0.
  const double seconds = static_cast<double>(now - RequestTime) / DateTime::kTicksPerSecond;
  return {LibHttpUtil::FormatTime(now), static_cast<float>(engine::RoundHalfToEven(seconds, 4))};
}

void ALibPostTask::StartGuaranteeTimer() {
  PATCHABLE(StartGuaranteeTimer);
  auto timer = PLTimer::Instance();
  // Without a timer instance the attempt simply runs without this guard.
  if (!timer) return;
  engine::Weak<ALibPostTask> weak(this);
  timer->StartEndTimer(GetTimerName(), GuaranteeSeconds, [weak] {
    if (auto self = weak.Lock()) self->HandleRetry(-5, "HTTPTimer_Retry");
  });
}

void ALibPostTask::StopGuaranteeTimer() {
  PATCHABLE(StopGuaranteeTimer);
  if (auto timer = PLTimer::Instance()) timer->CancelTimer(GetTimerName());
}

std::string ALibPostTask::GetTimerName() const {
  PATCHABLE(GetTimerName);
  return fmt::format("cshttp-seq_{0}", Seq);
}

void ALibPostTask::SetFinished() {
  PATCHABLE(SetFinished);
  if (_taskState != ETaskState::Finished) _taskState = ETaskState::Finished;
}

void ALibPostTask::Send() {
  PATCHABLE(Send);
  if (!_httpRequest) throw std::logic_error("invalid http request");
  _taskState = ETaskState::PendingSend;
  // The handler holds a strong reference, so the task lives at least as long as the client keeps
  // the handler.
  engine::Ref<ALibPostTask> self(this);
  // The id is known only after Send returns; completions come from a later poll, so
  // the handler compares against the id stored below.
  auto sentId = std::make_shared<engine::HttpRequestId>(0);
  *sentId = engine::HttpClient::Send(*_httpRequest, [self, sentId](const engine::HttpResult& result) {
    // For example, if attempt 7 was replaced by attempt 8, the completion of 7 finds 8 here and
    // returns.
    if (self->_sentId != *sentId) return;  // an attempt the task has already ended
    // Cleared before OnComplete, which may send again; clearing afterwards would wipe the new
    // attempt's id.
    self->_sentId = 0;
    self->OnComplete(result);
  });
  _sentId = *sentId;
}

}  // namespace Pelorin::Tools
