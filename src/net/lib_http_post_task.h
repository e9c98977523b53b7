// The POST of every server call: builds the request with its own headers and the
// utility's default headers, opens the reply envelope, hands code 200's data to the
// success callback and other codes to the failure callback (but sends again what was
// refused for a token that a login replaced meanwhile), and retries what is not an
// answer (time-outs, refused or reset connections, silence) by its retry policy.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "net/a_lib_post_task.h"

namespace Pelorin::Tools {

class LibHttpPostTask : public ALibPostTask {
 public:
  TextAction OnSuccess;
  CodeAction OnFailure;
  ZIN_HIDDEN std::optional<std::map<std::string, std::string>> Dict;  // form fields; absent in the raw form
  std::optional<std::vector<std::uint8_t>> RawData;  // the body; absent in the dictionary form
  std::int32_t RetryMax = 3;  // the weak-signal tip opens at every multiple of this many retries

  /// Per attempt: the whole exchange and the connection alike, in milliseconds.
  static inline int TimeoutMs = 5000;
  /// A refused connection fails at once, so the retrying policies wait before they
  /// send again: this long after the first refusal, twice as long after each further
  /// one, at most `RefusedPauseMaxSeconds`. They never give up (the server may come
  /// back); the owner stops the task, and under `TipRetry` the weak-signal tip keeps
  /// the player told.
  static inline float RefusedPauseSeconds = 1.0f;
  static inline float RefusedPauseMaxSeconds = 8.0f;
  /// How long a call refused as not logged in waits for a login on its way to bring a
  /// new token, before its caller hears of the refusal.
  static inline float LoginWaitSeconds = 3.0f;

  ZIN_HIDDEN LibHttpPostTask(std::string url, std::map<std::string, std::string> dict, TextAction onSuccess,
                             CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType retryType);
  LibHttpPostTask(std::string url, std::vector<std::uint8_t> rawData, TextAction onSuccess,
                  CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType retryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;
  void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) override;

  /// The forced-quit tip: its button quits the game.
  static void TipQuitGame();

 protected:
  ZIN_HIDDEN void OnComplete(const engine::HttpResult& result) override;

 private:
  engine::HttpRequest BuildRequest() const;
  /// The utility's authorization header now (empty without one).
  static std::string CurrentAuthorization();
  /// A refusal for want of a login: sent again once the token has changed since it was
  /// sent, else the caller's to hear after `LoginWaitSeconds`.
  void AwaitNewLogin(float waited, const std::string& replyText, const std::string& dataText);
  void Fail(std::int32_t code, const std::string& replyText, const std::string& dataText);
  void HandleAnswer(const engine::HttpResult& result);
  void HandlePostResult(const std::string& replyText, std::int32_t httpStatus, std::int32_t code,
                        const std::string& dataText);
  void LogResultNull(std::int32_t code, const std::string& replyText);
  void LogError(std::int32_t code, const std::string& errorMsg);
  void OpenWeakSignalTip();
  /// The retry of a refused connection, after a pause that grows with each refusal in a row.
  void HandleRefused(const std::string& errorMsg);

  std::int32_t _refusedInRow = 0;
  std::string _sentAuthorization;     // the authorization the last attempt carried
  engine::Ref<engine::Tween> _pause;  // the wait before resending to a refusing port or for a new login
};

}  // namespace Pelorin::Tools
