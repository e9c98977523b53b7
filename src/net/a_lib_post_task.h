// The base of the tasks of the HTTP library transport: one request at a time,
// guarded by a named safety timer, delivering each callback through `InvokeAction`
// so that a task that ends calls exactly one callback (or none once stopped).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <optional>

#include "core/date_time.h"
#include "engine/core/script_marks.h"
#include "engine/net/http_client.h"
#include "engine/render/texture.h"
#include "net/http_enums.h"
#include "net/i_post_task.h"

namespace Pelorin::Tools {

class ALibPostTask : public IPostTask {
 public:
  using TextAction = std::function<void(const std::string&)>;
  using CodeAction = std::function<void(std::int32_t, const std::string&)>;
  using BytesAction = std::function<void(const std::vector<std::uint8_t>&)>;
  using TextureAction = std::function<void(engine::Ref<engine::Texture>, const std::string&)>;

  std::string Url;
  std::int32_t RetryCount = 0;
  std::int32_t CheckCount = 0;
  DateTime RequestTime;  // local time of the first attempt
  std::int64_t Seq = 0;
  Match3::Datas::PostRetryType RetryType = Match3::Datas::PostRetryType::TipRetry;

  ETaskState GetTaskState() const { return _taskState; }

  virtual void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) = 0;
  /// Aborts and forgets the current request, cancels the safety timer, finishes the task.
  virtual void StopHttp();
  /// Cancels the safety timer, finishes the task, then calls `action` (or stops the
  /// task when there is none). Finishing first lets the callback start it again.
  virtual void InvokeAction(const TextAction& action, const std::string& arg);
  virtual void InvokeAction(const CodeAction& action, std::int32_t code, const std::string& text);
  virtual void InvokeAction(const BytesAction& action, const std::vector<std::uint8_t>& arg);
  virtual void InvokeAction(const TextureAction& action, engine::Ref<engine::Texture> texture,
                            const std::string& url);
  /// The local time now as "yyyy-MM-dd_HH:mm:ss.fff", and the seconds since the first
  /// attempt to 4 decimals.
  ZIN_HIDDEN virtual std::pair<std::string, float> GetTimeDuration();

  void StartGuaranteeTimer();
  void StopGuaranteeTimer();
  std::string GetTimerName() const;
  void SetFinished();
  /// A tip cycle of the retry rounds is used up: the connection-problem handler takes
  /// the task (it may start it again); with no handler the task stops.
  void HandOverToHttpFailed();

  /// Seconds after a send at which the safety timer retries with code -5.
  static inline float GuaranteeSeconds = 7.0f;

 protected:
  /// Hands the current attempt's request to the HTTP client; throws without one.
  void Send();
  /// One attempt's completion, on the main thread; an earlier attempt's never arrives.
  ZIN_HIDDEN virtual void OnComplete(const engine::HttpResult& result) = 0;

  ZIN_HIDDEN std::optional<engine::HttpRequest> _httpRequest;  // of the current attempt
  ETaskState _taskState = ETaskState::PendingSend;

 private:
  engine::HttpRequestId _sentId = 0;  // 0 while nothing is in flight
};

}  // namespace Pelorin::Tools
