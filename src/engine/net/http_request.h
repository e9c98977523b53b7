// One HTTP exchange as the client sees it: what to send, and what came back. The
// outcome tells apart an answer with a status (any status, 500 included), a
// transport failure (refused, reset, unreadable answer, bad certificate), a
// connect time-out, a total time-out and an abort by the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/net/certificate_handler.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using Bytes = std::vector<std::uint8_t>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  ZIN_HIDDEN HttpHeaders headers;  // sent in this order; a later equal name is sent as well
  Bytes body;
  int connectTimeoutMs = 0;    // 0: the client's default (30 s)
  int totalTimeoutMs = 0;      // 0: no limit on the whole exchange
  bool expectContinue = true;  // allow the 100-continue handshake on large bodies
  bool keepAlive = true;
  std::size_t maxBodyBytes = 0;  // 0: no cap; a longer answer ends as a transport error
  /// Asked about the server's certificate after the standard check (https only).
  Ref<CertificateHandler> certificateHandler;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string_view body, std::string contentType);
  /// Fields as application/x-www-form-urlencoded, in the given order.
  ZIN_HIDDEN static std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
};

enum class HttpOutcome {
  Answered,        // a status arrived; `status` and `body` hold the answer
  TransportError,  // no usable answer; `error` says why
  ConnectTimeout,  // no connection (TCP and TLS) within the connect time-out
  TotalTimeout,    // connected, but the exchange outlasted the total time-out
  Aborted,         // stopped by `HttpClient::Abort`
};

const char* ToString(HttpOutcome outcome);

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::TransportError;
  int status = 0;  // 0 without an answer
  /// A transport failure's status when an answer had begun (then broke off); else 0.
  int startedStatus = 0;
  Bytes body;
  ZIN_HIDDEN HttpHeaders headers;
  std::string error;   // empty for an answer
  double seconds = 0;  // from sending to completion
  /// A transport failure because nothing took the connection (no one listens there).
  bool refused = false;

  bool IsAnswered() const { return outcome == HttpOutcome::Answered; }
  /// An answer with a status of 400 or above.
  bool IsHttpError() const { return IsAnswered() && status >= 400; }
  std::string Text() const { return std::string(body.begin(), body.end()); }
  /// The first header of that name, compared without case; empty when absent.
  std::string Header(std::string_view name) const;
};

}  // namespace engine
