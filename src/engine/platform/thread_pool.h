// A small fixed pool of worker threads shared by the whole program: ciphers off the
// main thread, socket heartbeats, countdowns. `Run` hands back a `Pending` result;
// work that is cancelled before it starts never runs.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/platform/cancellation.h"
#include "engine/platform/pending.h"

namespace engine {

class ThreadPool {
 public:
  /// Runs `fn()` (or `fn(token)` when it takes one) on a worker. A throw fails the
  /// result; `OperationCancelledError` or a cancel before the start cancels it.
  template <class F>
  static auto Run(F fn, CancellationToken token = {}) {
    constexpr bool takesToken = std::is_invocable_v<F&, const CancellationToken&>;
    using R = std::conditional_t<takesToken, std::invoke_result<F&, const CancellationToken&>,
                                 std::invoke_result<F&>>::type;
    auto result = Pending<R>::Make();
    Enqueue([result, token, fn = std::move(fn)]() mutable {
      if (token.IsCancellationRequested()) return result.Cancel();
      try {
        if constexpr (std::is_void_v<R>) {
          if constexpr (takesToken)
            fn(token);
          else
            fn();
          result.Complete();
        } else if constexpr (takesToken) {
          result.Complete(fn(token));
        } else {
          result.Complete(fn());
        }
      } catch (const OperationCancelledError&) {
        result.Cancel();
      } catch (...) {
        result.Fail(std::current_exception());
      }
    });
    return result;
  }

  /// Stops the workers after the queued work (tests and a normal quit); `Run` restarts them.
  static void Shutdown();

 private:
  static void Enqueue(std::function<void()> job);
};

}  // namespace engine
