// The main-thread dispatcher: any thread posts a function, and the frame loop runs
// what was posted once per step. This is how workers and sockets hand plain data
// back to game code, which only ever runs on the main thread.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
 public:
  /// Queues `fn` for the next drain; safe from any thread, and from inside a drain
  /// (then it runs in the following one, so a re-posting function cannot starve a step).
  static void Post(std::function<void()> fn);

  /// Runs everything queued before the call, in posting order. An exception is logged
  /// with the place and the rest still run. Main thread only.
  static std::size_t Drain();

  static std::size_t QueuedCount();
  /// Adds the drain to the frame loop's input phase, so posted work runs every turn,
  /// also while the clock is held. Registering a continuation installs it when nobody has.
  static void Install();
  /// True on the thread that started the program (or called `BindToCurrentThread`).
  static bool IsCurrent() noexcept;
  static void BindToCurrentThread() noexcept;
};

}  // namespace engine
