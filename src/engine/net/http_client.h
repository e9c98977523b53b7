// The HTTP client: requests run side by side on one connection pool, driven from
// the frame loop. A completion always arrives on the main thread during `Poll`,
// never inside `Send` (a request refused at once completes on the next poll), so
// a caller can finish setting up after sending. Server certificates are verified;
// plain http goes only to the local machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/net/http_request.h"

namespace engine {

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResult&)>;

class HttpClient {
 public:
  /// Starts `request`; `done` runs once, from a later `Poll`. Capture `Ref`/`Weak`.
  static HttpRequestId Send(HttpRequest request, HttpCompletion done);
  /// Stops a request that has not completed; its completion then comes with
  /// `HttpOutcome::Aborted` on the next poll. False for an unknown or finished id.
  static bool Abort(HttpRequestId id);

  /// Moves transfers on and delivers what finished. The frame loop calls it once a step.
  static void Poll();
  /// Requests sent and not yet delivered; the headless clock holds while this is above 0.
  static std::size_t InFlightCount();
  /// Aborts everything without delivering completions (quit, tests).
  static void Shutdown();
};

}  // namespace engine
