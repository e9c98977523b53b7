// The frame-loop side of the network: one `Step` a turn moves every HTTP transfer,
// mail and socket on and delivers their completions and events on the main thread.
// While a
// request or mail is in flight, or a socket is connecting, it holds the headless
// clock, so steps never run ahead of a real server.
#pragma once

namespace engine {

class NetworkSystem {
 public:
  /// Adds the step to the frame loop's input phase (it runs every turn, also while
  /// the clock is held) and shuts the network down on a normal quit. Sending a
  /// request, a mail or opening a socket installs it when nobody has.
  static void Install();
  /// Takes the step out of the frame loop again and lets the clock go (tests).
  static void Uninstall();

  static void Step();
  /// True while a request or mail is in flight or a socket is connecting.
  static bool IsBusy();
  /// Aborts everything and lets the clock go (a normal quit, tests).
  static void Shutdown();
};

}  // namespace engine
