// What the server tests share: a blocking HTTP exchange over a real socket, a
// temporary folder, and the real server program started and killed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zintaro::server::testing {

struct Reply {
  int status = 0;  // 0: no answer
  std::string body;
};

/// One request on a fresh connection; headers are "Name: value" lines.
Reply Exchange(std::uint16_t port, const std::string& method, const std::string& target,
               const std::string& body, const std::vector<std::string>& headers = {});

/// A fresh folder, removed with everything in it when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// The server program on a free port over `store`; killed (SIGKILL) by `Kill` or when this goes.
class ServerProcess {
 public:
  /// A server over `store`, its port file and content in `dir`, and the tables in
  /// `tables` (none when empty: `dir` holds no table), started with `options` besides.
  ServerProcess(const std::filesystem::path& store, const std::filesystem::path& dir,
                const std::filesystem::path& tables = {}, const std::vector<std::string>& options = {});
  ~ServerProcess();
  std::uint16_t Port() const { return _port; }
  void Kill();

 private:
  pid_t _pid = -1;
  std::uint16_t _port = 0;
};

}  // namespace zintaro::server::testing
