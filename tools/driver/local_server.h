// The game server a scenario plays against when none is named: the real server
// program on a free loopback port over a fresh store, dealing a fixed series of
// battles, stopped and removed when the run ends.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace zintaro::Tools {

class LocalServer {
 public:
  LocalServer() = default;
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Starts the server and waits until it listens; false (with `Failure`) when it does not.
  bool Start();
  /// "http://127.0.0.1:PORT" once started.
  const std::string& Url() const { return _url; }
  const std::string& Failure() const { return _failure; }

 private:
  void Stop();
  pid_t _pid = -1;
  std::filesystem::path _dir;
  std::string _url, _failure;
};

}  // namespace zintaro::Tools
