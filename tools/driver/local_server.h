// The game server a scenario plays against when none is named: the real server
// program on a free loopback port over a fresh store, dealing a fixed series of
// battles, its clock as far from the real one as the game's, stopped and removed when
// the run ends.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace zintaro::Tools {

class LocalServer {
 public:
  /// A server whose clock runs `clockOffsetMs` from the real one (on it by default).
  explicit LocalServer(std::int64_t clockOffsetMs = 0) : _clockOffsetMs(clockOffsetMs) {}
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Has the server leave the rewards of the JSON file at `path` on every account (from
  /// its next start).
  void LeaveRewards(std::filesystem::path path) { _rewards = std::move(path); }
  /// Starts the server and waits until it listens; false (with `Failure`) when it does not.
  bool Start();
  /// Stops the running server, keeping its port and store: a server that went down.
  void GoDown();
  /// Starts it again on the same port and store: what it held only in memory is gone.
  bool ComeBack();
  /// Runs the clock `ms` further from the real one; a running server goes down and comes
  /// back on its port and store to take it.
  bool ShiftClock(std::int64_t ms);
  /// What a driver that replaces this program's image (a restarted game) needs to go on
  /// with this server: its process, port, clock and folder as one line. The server is
  /// then no longer this one's to stop.
  std::string HandOver();
  /// Goes on with the server of a `HandOver` line; false (with `Failure`) on a bad line.
  bool TakeOver(const std::string& line);
  /// "http://127.0.0.1:PORT" once started.
  const std::string& Url() const { return _url; }
  const std::string& Failure() const { return _failure; }

 private:
  void Stop();
  /// Forks the server on `port` (0: any free one) and waits for it to listen.
  bool Launch(int port);
  std::int64_t _clockOffsetMs;
  pid_t _pid = -1;
  int _port = 0;
  std::filesystem::path _dir, _rewards;
  std::string _url, _failure;
};

}  // namespace zintaro::Tools
