// The enumerations of the scripts' HTTP channel: method, retry policy, whether a
// request waits its turn, and where a task is in its life.
#pragma once

#include <cstdint>

namespace Pelorin::Tools {

enum class HttpMethods : std::int32_t { GET = 1, POST = 2, HEAD = 3 };

/// What a failed send leads to; an answer that arrived is never retried.
enum class HttpRetryType : std::int32_t { TipRetry = 1, SilentRetry = 2, NoExtraRetry = 3 };

enum class HttpRequestType : std::int32_t {
  Single = 1,    // queued: one at a time, in the order issued
  Multiple = 2,  // started at once
};

enum class HttpRequestState : std::int32_t { Start = 1, Proccessing = 2, Finished = 3 };

}  // namespace Pelorin::Tools
