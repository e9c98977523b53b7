/*
 * A source and its tokens share one state through a shared pointer: the mutex guards the flag, the
 * condition variable wakes sleepers, and a token stays usable after its source is gone.
 */
#include "engine/platform/cancellation.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
  if (!_state) return false;
  std::lock_guard g(_state->lock);
  return _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCancelledError();
}

bool CancellationToken::WaitFor(std::chrono::milliseconds duration) const {
  if (!_state) {
    // A default token has no state to wait on, so locals that nothing notifies turn this into a
    // plain sleep.
    std::mutex m;
    std::condition_variable never;
    std::unique_lock g(m);
    never.wait_for(g, duration);
    return false;
  }
  std::unique_lock g(_state->lock);
  // The predicate is tested before sleeping, so an earlier cancel returns true at once, and a
  // spurious wake-up goes back to waiting.
  return _state->changed.wait_for(g, duration, [&] { return _state->cancelled; });
}

void CancellationSource::Cancel() {
  {
    std::lock_guard g(_state->lock);
    _state->cancelled = true;
  }
  _state->changed.notify_all();
}

bool CancellationSource::IsCancellationRequested() const {
  std::lock_guard g(_state->lock);
  return _state->cancelled;
}

}  // namespace engine
