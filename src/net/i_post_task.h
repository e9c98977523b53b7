// What the HTTP utilities hand back for a request: something to start again, to
// silence, or to stop.
#pragma once

#include "engine/core/object.h"

namespace Pelorin::Tools {

class IPostTask : public engine::Object {
 public:
  /// Starts (or starts again) the task's request.
  virtual void Execute() = 0;
  /// Forgets the success and failure callbacks; the request keeps running.
  virtual void ClearCallbacks() = 0;
  /// Forgets the callbacks and ends the request.
  virtual void Stop() = 0;
};

}  // namespace Pelorin::Tools
