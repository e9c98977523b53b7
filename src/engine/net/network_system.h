// The frame-loop side of the network: one `Step` a frame moves every HTTP transfer,
// mail and socket on and delivers their completions and events on the main thread,
// together with whatever workers posted to the main-thread dispatcher.
#pragma once

namespace engine {

class NetworkSystem {
 public:
  static void Step();
  /// True while a request or mail is in flight or a socket is connecting: the
  /// headless clock must not run ahead of a real server then.
  static bool IsBusy();
  /// Aborts everything (a normal quit, tests).
  static void Shutdown();
};

}  // namespace engine
