// The base of the scripts' HTTP tasks: what to send and to whom the result goes,
// the retry policy, the named safety timer and the one delivery of a result.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/net/http_client.h"
#include "net/i_http_task.h"

namespace Pelorin::Tools {

class AHttpTask : public IHttpTask {
 public:
  /// (cmd, callback script, result text).
  using FinishAction = std::function<void(const std::string&, const std::string&, const std::string&)>;
  using SeqAction = std::function<void(std::int64_t)>;
  using HeaderMap = engine::Map<std::string, std::string>;

  std::string Url;
  std::string Cmd;             // the script function that receives the result
  std::string CallbackScript;  // the module that holds it
  std::string ParamJson;       // the body; empty for GET and HEAD
  std::optional<std::vector<std::uint8_t>> ParamBytes;
  HttpMethods Method = HttpMethods::POST;
  /// The utility's own table: headers changed later go with every later send.
  HeaderMap HeaderDict;
  HttpRetryType RetryType = HttpRetryType::TipRetry;
  std::int32_t RetryCount = 0;  // never reset
  std::int32_t TimeoutSec = 5;
  std::int32_t TimerRetryDuration = 7;  // seconds of the safety timer
  DateTime RequestTime;                 // of the latest send
  FinishAction OnFinish;
  SeqAction OnHttpFinish;

  static constexpr std::int32_t RetryMax = 3;
  static constexpr std::int32_t ResponseErrorCode_Error = -1;
  static constexpr std::int32_t ResponseErrorCode_Abort = -2;  // reserved
  static constexpr std::int32_t ResponseErrorCode_Timeout = -3;
  static constexpr std::int32_t ResponseErrorCode_ProcessTimeout = -4;
  static constexpr std::int32_t ResponseErrorCode_TimerTimeout = -5;

  ZIN_HIDDEN AHttpTask(std::string url, std::string cmd, std::string callbackScript, std::string paramJson,
                       FinishAction onFinish, std::int64_t seq, SeqAction onHttpFinish, HttpMethods method,
                       HeaderMap headers, HttpRetryType retryType, HttpRequestType requestType);

  void ClearCallbacks() override;
  virtual void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) = 0;
  virtual void StopHttp() = 0;
  /// Marks the task finished and hands `result` to `action` (or, without one, stops the
  /// task), then tells the utility through `OnHttpFinish`.
  virtual void InvokeFinishAction(const FinishAction& action, const std::string& cmd,
                                  const std::string& callbackScript, const std::string& result);
  virtual void StartGuaranteeTimer();
  virtual void StopGuaranteeTimer();
  virtual std::string GetTimerName() const;
  /// The local time now, and the seconds since the latest send to 4 decimals.
  ZIN_HIDDEN virtual std::pair<std::string, float> GetTimeDuration();

 protected:
  // The steps both transports take alike; each keeps its own time-outs, headers and
  // retry rules around them.

  /// The send's method, address and body, with the JSON content type unless it is a HEAD.
  engine::HttpRequest NewRequest() const;
  /// Writes the "<HTTPRequest>" line of a send, its body's secrets masked.
  void LogSend() const;
  /// A successful answer: logged, and handed to the script. An empty one goes as an error
  /// record, so that the script still hears that its request has ended.
  void DeliverAnswer(std::int32_t code, std::string result);
  /// An answer with an error status: logged with `detail` and handed on as "RespError".
  void DeliverErrorAnswer(std::int32_t code, const std::string& detail);
  /// Hands the script the error record of `code` and `errorMsg`.
  void FinishWithError(std::int32_t code, const std::string& errorMsg, float duration);
  /// Writes the line of a retry and counts it.
  void CountRetry(std::int32_t code, const std::string& errorMsg);
};

}  // namespace Pelorin::Tools
