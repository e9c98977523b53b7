// Cancellation shared between the main thread and workers: a source asks, tokens
// listen. A worker loop checks its token between rounds and sleeps on it, so a
// cancel wakes the sleep at once instead of waiting out the interval.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/script_marks.h"

namespace engine {

/// Thrown by `CancellationToken::ThrowIfCancellationRequested`; a pool task that
/// ends with it completes its pending result as cancelled, not as failed.
class OperationCancelledError : public std::runtime_error {
 public:
  OperationCancelledError() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancellationState {
  std::mutex lock;
  std::condition_variable changed;
  bool cancelled = false;
};
}  // namespace detail

/// A view of a source's cancellation; copies are cheap and safe on any thread.
/// A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  /// Sleeps up to `duration`; true when cancellation was requested (before or meanwhile).
  ZIN_HIDDEN bool WaitFor(std::chrono::milliseconds duration) const;
  bool CanBeCancelled() const noexcept { return _state != nullptr; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : _state(std::move(s)) {}
  std::shared_ptr<detail::CancellationState> _state;
};

/// Owner of a cancellation. Cancelling twice is harmless; a cancel cannot be undone.
class CancellationSource {
 public:
  CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

  void Cancel();
  bool IsCancellationRequested() const;
  CancellationToken Token() const { return CancellationToken(_state); }

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
