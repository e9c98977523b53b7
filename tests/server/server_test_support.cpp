/*
 * Plays the client's side of the protocol and runs the server program as a child process. Starting
 * a server forks, executes the binary with port 0 and polls a port file until a number appears
 * there; tests pass that number to Exchange, which opens one loopback connection per request. The
 * temporary folder must outlive the process that keeps its port file in it, so tests declare the
 * folder first. A killed server is also waited for, so its store can be opened again at once.
 */
#include "server_test_support.h"
#include "build_paths.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace zintaro::server::testing {

Reply Exchange(std::uint16_t port, const std::string& method, const std::string& target,
               const std::string& body, const std::vector<std::string>& headers) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval limit{.tv_sec = 10, .tv_usec = 0};
  // A server silent for ten seconds makes recv fail and ends the read loop, so a test gets status
  // 0 instead of hanging.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return {};
  }
  // Connection: close matters: the read loop takes the end of the stream as the end of the answer
  // and never looks at its Content-Length.
  std::string request =
      fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: {}\r\n", method,
                  target, body.size());
  for (const auto& header : headers) request += header + "\r\n";
  request += "\r\n" + body;
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string raw;
  char chunk[4096];
  for (ssize_t got; (got = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
    raw.append(chunk, static_cast<size_t>(got));
  ::close(fd);
  Reply reply;
  // "HTTP/1.1 " is nine characters long, so "HTTP/1.1 200 OK" is read from "200 OK" and gives 200.
  if (raw.starts_with("HTTP/1.1 ")) reply.status = std::atoi(raw.c_str() + 9);
  if (const auto split = raw.find("\r\n\r\n"); split != std::string::npos) reply.body = raw.substr(split + 4);
  return reply;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds the
  // real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "zintaro-server-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  _path = pattern;
}

TempDir::~TempDir() {
  // The overload with an error code keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

ServerProcess::ServerProcess(const std::filesystem::path& store, const std::filesystem::path& dir,
                             const std::filesystem::path& tables, const std::vector<std::string>& options) {
  const auto portFile = dir / "port";
  const auto tablesDir = tables.empty() ? dir : tables;
  // A second server in the same folder would otherwise be given the first one's port.
  std::filesystem::remove(portFile);
  std::vector<std::string> args = {zintaro::testing::ServerBinary(), "--port", "0", "--port-file",
                                   portFile.string()};
  args.insert(args.end(), {"--store", store.string(), "--handlers", zintaro::testing::ServerHandlersDir()});
  args.insert(args.end(), {"--tables", tablesDir.string(), "--content", dir.string()});
  args.insert(args.end(), options.begin(), options.end());
  // These pointers lead into the strings of args, which must not change from here until execv.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  _pid = fork();
  if (_pid == 0) {
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffers that the child
    // copied from the test program.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(portFile);
    // Reading fails while the file is missing or still empty, and the loop tries again after 20
    // ms.
    if (int port = 0; in >> port) {
      _port = static_cast<std::uint16_t>(port);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The destructor does not run for an object whose constructor throws, so the child is ended
  // here.
  Kill();
  throw std::runtime_error("the server did not start");
}

ServerProcess::~ServerProcess() { Kill(); }

void ServerProcess::Kill() {
  // Makes a second call harmless and covers a failed fork: kill with -1 would signal every process
  // the user may signal.
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  ::waitpid(_pid, nullptr, 0);
  _pid = -1;
}

}  // namespace zintaro::server::testing
