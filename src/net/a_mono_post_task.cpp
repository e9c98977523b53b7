/*
 * Sends engine requests through one static queue shared by all tasks of this transport. Send
 * appends a task and VerifyRequests starts it once a slot is free; its routine IEPost then waits
 * for the answer and passes it to HandlePostRequest. SetFinished walks the queue again, so each
 * task that ends makes room for the next. State changes therefore have to go through SetFinished,
 * except in StopAll, which must not start anything.
 */
#include "net/a_mono_post_task.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/rounding.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "net/lib_http_util.h"
#include "net/mono_http_util.h"
#include "net/retry_rounds.h"
#include "net/web_request_cert.h"

namespace Pelorin::Tools {

using Match3::Tools::SignalBus;

void AMonoPostTask::StartSending() {
  PATCHABLE(StartSending);
  // The component is held weakly; once it is gone, the main scheduler runs the routine instead.
  if (auto mono = MonoHttpUtil::Mono.Lock())
    _iePost = engine::StartRoutine(*mono, IEPost());
  else
    _iePost = engine::RoutineScheduler::Main().Start(IEPost());
}

engine::Routine AMonoPostTask::IEPost() {
  // Kept in the routine's own frame, so the task survives the wait below even if the queue lets go
  // of it meanwhile.
  engine::Ref<AMonoPostTask> self(this);
  if (!self->_httpRequest) {
    PLDebug::LogWarning(fmt::format("<HTTPError>Seq->{0} HttpRequest is null", self->Seq));
    co_return;
  }
  // The signal and the result are shared with the handler, so a completion that arrives after the
  // routine was stopped still writes to live objects.
  auto done = engine::MakeRef<engine::RoutineSignal>();
  auto result = std::make_shared<engine::HttpResult>();
  self->_sentId = engine::HttpClient::Send(*self->_httpRequest, [done, result](const engine::HttpResult& r) {
    *result = r;
    // Must follow the copy, since the routine reads the result as soon as it wakes.
    done->Complete();
  });
  co_await engine::Wait::For(done);
  self->_sentId = 0;
  // An abort ends quietly without a callback: StopHttp and StopAll, which abort requests here,
  // finish the task themselves.
  if (result->outcome == engine::HttpOutcome::Aborted) co_return;
  // The handler may start the next attempt, which must not stop this routine under it.
  self->_iePost = nullptr;
  self->HandlePostRequest(*result);
}

void AMonoPostTask::StopHttp() {
  PATCHABLE(StopHttp);
  // The routine is stopped before the abort, so it cannot wake up and handle the result of a
  // request that is being given up.
  if (_iePost) engine::StopRoutine(_iePost);
  _iePost = nullptr;
  if (_sentId != 0) engine::HttpClient::Abort(_sentId);
  _sentId = 0;
  SetFinished();
}

void AMonoPostTask::DisposeHttpRequest() {
  PATCHABLE(DisposeHttpRequest);
  _httpRequest.reset();
}

// SetFinished walks the queue before the callback runs, so a waiting request may take the free
// slot first. A task that the callback sends again then joins at the end. No timer is cancelled,
// as this transport relies on the request's own time-out.
void AMonoPostTask::InvokeAction(const TextAction& action, const std::string& arg) {
  PATCHABLE(InvokeAction, action, arg);
  SetFinished();
  if (action)
    action(arg);
  else
    Stop();
}

void AMonoPostTask::InvokeAction(const BytesAction& action, const std::vector<std::uint8_t>& arg) {
  PATCHABLE(InvokeAction, action, arg);
  SetFinished();
  if (action)
    action(arg);
  else
    Stop();
}

void AMonoPostTask::InvokeAction(const CodeAction& action, std::int32_t code, const std::string& text) {
  PATCHABLE(InvokeAction, action, code, text);
  SetFinished();
  if (action)
    action(code, text);
  else
    Stop();
}

void AMonoPostTask::InvokeAction(const TextureAction& action, engine::Ref<engine::Texture> texture,
                                 const std::string& url) {
  PATCHABLE(InvokeAction, action, texture, url);
  SetFinished();
  if (action)
    action(std::move(texture), url);
  else
    Stop();
}

std::pair<std::string, float> AMonoPostTask::GetTimeDuration() {
  PATCHABLE(GetTimeDuration);
  const DateTime now = DateTime::Now();
  const double seconds = static_cast<double>(now - RequestTime) / DateTime::kTicksPerSecond;
  return {LibHttpUtil::FormatTime(now), static_cast<float>(engine::RoundHalfToEven(seconds, 4))};
}

engine::HttpRequest AMonoPostTask::NewRequest(const std::string& method, bool expectContinue) const {
  engine::HttpRequest request;
  request.method = method;
  request.url = Url;
  request.connectTimeoutMs = static_cast<int>(TimeoutSeconds * 1000);
  // Both limits are equal, so time spent connecting counts against the whole: with 5 seconds, a
  // connection that takes 2 leaves 3 for the answer.
  request.totalTimeoutMs = request.connectTimeoutMs;
  request.expectContinue = expectContinue;
  request.certificateHandler = engine::MakeRef<WebRequestCert>();
  return request;
}

void AMonoPostTask::Send() {
  PATCHABLE(Send);
  // A task is in the queue once: sending it again moves it to the end.
  engine::Ref<AMonoPostTask> self(this);
  std::erase(_allRequests, self);
  _allRequests.push_back(self);
  _taskState = ETaskState::PendingSend;
  VerifyRequests();
}

void AMonoPostTask::SetFinished() {
  PATCHABLE(SetFinished);
  // Only the first change to Finished walks the queue, so repeated calls cost nothing and cannot
  // start nested walks.
  if (_taskState == ETaskState::Finished) return;
  _taskState = ETaskState::Finished;
  VerifyRequests();
}

void AMonoPostTask::VerifyRequests() {
  PATCHABLE_STATIC(AMonoPostTask, VerifyRequests);
  std::int32_t inFlight = 0;
  // The index moves on only past tasks that occupy a slot. With one finished, four sent and two
  // pending tasks, the finished one is dropped, the four are counted, the first pending one starts
  // as the fifth, and the last keeps waiting. Finished tasks behind the fifth running one stay
  // until a later walk reaches them.
  for (std::size_t i = 0; i < _allRequests.size() && inFlight < MAX_REQUEST_COUNT;) {
    // A copy of the reference, so the task outlives its own removal from the vector.
    engine::Ref<AMonoPostTask> task = _allRequests[i];
    if (task->_taskState == ETaskState::Finished) {
      _allRequests.erase(_allRequests.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (task->_taskState == ETaskState::PendingSend) {
      // Marked before starting, so a walk triggered from within StartSending does not start the
      // same task twice.
      task->_taskState = ETaskState::Sent;
      task->StartSending();
    }
    ++inFlight;
    ++i;
  }
}

void AMonoPostTask::StopAll() {
  PATCHABLE_STATIC(AMonoPostTask, StopAll);
  // The queue is emptied before any task is touched, so a walk set off during the loop finds
  // nothing to start. The local list keeps the tasks alive until the loop is done.
  auto tasks = std::move(_allRequests);
  _allRequests.clear();
  for (auto& task : tasks) {
    task->ClearCallbacks();
    task->_taskState = ETaskState::Finished;  // stopped without starting the queue again
    if (task->_iePost) engine::StopRoutine(task->_iePost);
    task->_iePost = nullptr;
    if (task->_sentId != 0) engine::HttpClient::Abort(task->_sentId);
    task->_sentId = 0;
    task->DisposeHttpRequest();
  }
}

void AMonoPostTask::HandleRetry(std::int32_t code, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, code, errorMsg);
  RetryInRounds(*this, code, errorMsg);
}

void AMonoPostTask::HandleConnectionDetection() {
  PATCHABLE(HandleConnectionDetection);
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(
      fmt::format("<HTTP_Connection_Retry>Time->{0}~DURATION->{1}~SEQ->{2}", time, duration, Seq));
  // The next round gets its full number of retries, while CheckCount is left as it is and still
  // tells how many rounds have passed.
  RetryCount = 0;
  Execute();
}

void AMonoPostTask::HandOverToHttpFailed() {
  PATCHABLE(HandOverToHttpFailed);
  if (SignalBus::OnHttpFailed.IsEmpty()) return Stop();
  // Finished before the handler runs: a handler that starts the task again keeps it queued.
  SetFinished();
  SignalBus::OnHttpFailed(engine::Ref<IPostTask>(this));
}

}  // namespace Pelorin::Tools
