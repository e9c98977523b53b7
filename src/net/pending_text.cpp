/*
 * Passes the done check through to the engine's pending result and turns a standard exception
 * thrown while reading it into the empty text.
 */
#include "net/pending_text.h"

#include <exception>
#include <utility>

#include "engine/script/patch.h"

namespace Pelorin::Tools {

PendingText::PendingText(engine::Pending<std::string> pending) : _pending(std::move(pending)) {}

bool PendingText::IsDone() const {
  PATCHABLE(IsDone);
  return _pending.IsDone();
}

std::string PendingText::Text() const {
  PATCHABLE(Text);
  try {
    return _pending.Get();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace Pelorin::Tools
