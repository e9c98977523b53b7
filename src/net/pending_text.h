// A text that a pool worker is still making (a body being enciphered or deciphered),
// as the scripts hold it: they ask whether it is done, then read it. Compiled callers
// may also wait for it.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/platform/pending.h"

namespace Pelorin::Tools {

class PendingText : public engine::Object {
 public:
  ZIN_HIDDEN explicit PendingText(engine::Pending<std::string> pending);

  /// The worker has finished (or failed).
  bool IsDone() const;
  /// The text, waiting for the worker when it is not done yet; the empty text when the
  /// work failed, as every failure of the cipher helper gives.
  std::string Text() const;

 private:
  engine::Pending<std::string> _pending;
};

}  // namespace Pelorin::Tools
