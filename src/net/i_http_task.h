// A request of the scripts' HTTP channel, as the utility that issued it sees it.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "net/http_lua_enums.h"

namespace Pelorin::Tools {

class IHttpTask : public engine::Object {
 public:
  /// Starts (or starts again) the send.
  virtual void Execute() = 0;
  /// Forgets the result callbacks; a result then stops the task instead.
  virtual void ClearCallbacks() = 0;
  /// Aborts the current request, if any.
  virtual void Abort() = 0;
  /// Ends the task for good without a result (logged).
  virtual void Stop() = 0;
  /// Ends the task quietly once its result has been handed over.
  virtual void Finish() = 0;

  std::int64_t Seq = 0;
  HttpRequestState RequestState = HttpRequestState::Start;
  HttpRequestType RequestType = HttpRequestType::Single;
};

}  // namespace Pelorin::Tools
