// The base of the tasks of the engine-request transport. Its requests run as routines
// on the utility's kept component and share one queue: at most `MAX_REQUEST_COUNT`
// are in flight, later ones wait in the order they were sent. Every callback goes
// through `InvokeAction`, so a task that ends calls exactly one callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "engine/core/script_marks.h"
#include "engine/net/http_client.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "net/http_enums.h"
#include "net/i_post_task.h"

namespace Pelorin::Tools {

class AMonoPostTask : public IPostTask {
 public:
  using TextAction = std::function<void(const std::string&)>;
  using CodeAction = std::function<void(std::int32_t, const std::string&)>;
  using BytesAction = std::function<void(const std::vector<std::uint8_t>&)>;
  using TextureAction = std::function<void(engine::Ref<engine::Texture>, const std::string&)>;

  std::string Url;
  std::int32_t RetryCount = 0;  // retries made in the current round
  std::int32_t CheckCount = 0;  // rounds that ended in a connection check
  DateTime RequestTime;         // local time of creation
  std::int64_t Seq = 0;
  Match3::Datas::PostRetryType RetryType = Match3::Datas::PostRetryType::TipRetry;
  CodeAction OnFailure;
  ZIN_HIDDEN std::map<std::string, std::string> Dict;  // form fields (the dictionary form)
  std::vector<std::uint8_t> RawData;                   // the body (the raw form)

  /// Requests of this transport in flight at once.
  static constexpr std::int32_t MAX_REQUEST_COUNT = 5;
  /// Seconds for a whole request, connection included.
  static inline float TimeoutSeconds = 5.0f;

  ETaskState GetTaskState() const { return _taskState; }

  /// Starts the current request's routine on the utility's component.
  virtual void StartSending();
  /// Ends the attempt: its routine stops, its request is aborted, the task is finished.
  virtual void StopHttp();
  /// Releases the attempt's request and forgets it.
  virtual void DisposeHttpRequest();
  /// Marks the task finished, then calls `action` (or stops the task when there is
  /// none). Finishing first keeps a task that the callback starts again in the queue.
  virtual void InvokeAction(const TextAction& action, const std::string& arg);
  virtual void InvokeAction(const BytesAction& action, const std::vector<std::uint8_t>& arg);
  virtual void InvokeAction(const CodeAction& action, std::int32_t code, const std::string& text);
  virtual void InvokeAction(const TextureAction& action, engine::Ref<engine::Texture> texture,
                            const std::string& url);
  /// The local time now as "yyyy-MM-dd_HH:mm:ss.fff", and the seconds since creation to 4 decimals.
  ZIN_HIDDEN virtual std::pair<std::string, float> GetTimeDuration();

  /// Queues the task at the end (taking it out first when it was running) and checks the queue.
  void Send();
  void SetFinished();
  /// Walks the queue from the front: drops finished tasks and starts waiting ones
  /// while fewer than `MAX_REQUEST_COUNT` run.
  static void VerifyRequests();
  /// The retry rounds of this transport (the same for the POST and the downloads).
  virtual void HandleRetry(std::int32_t code, const std::string& errorMsg);
  /// A round of the tip policy is used up: a connection check starts the next one.
  virtual void HandleConnectionDetection();
  /// The tip policy's cycle is used up: the connection-problem handler takes the task.
  void HandOverToHttpFailed();
  /// Stops every queued task and empties the queue (tests, shutdown).
  static void StopAll();
  /// Tasks in the queue, finished ones not yet dropped included.
  static std::size_t QueuedCount() { return _allRequests.size(); }

 protected:
  /// One finished attempt (an answer or a failure; never an abort).
  ZIN_HIDDEN virtual void HandlePostRequest(const engine::HttpResult& result) = 0;
  /// The request of an attempt: `method` to `Url` with the transport's time-out.
  engine::HttpRequest NewRequest(const std::string& method, bool expectContinue) const;

  ZIN_HIDDEN std::optional<engine::HttpRequest> _httpRequest;  // of the current attempt
  engine::RoutineHandle _iePost;                               // the current attempt's routine
  ETaskState _taskState = ETaskState::PendingSend;

 private:
  engine::Routine IEPost();

  engine::HttpRequestId _sentId = 0;  // 0 while nothing is in flight
  ZIN_HIDDEN static inline std::vector<engine::Ref<AMonoPostTask>> _allRequests;
};

}  // namespace Pelorin::Tools
