/*
 * Runs the server program as a child process, tracked by its pid, port and folder. The first
 * launch asks for port 0 and learns the real port from a file the child writes; later launches
 * reuse that port and folder, so the URL and stored data carry over. A pid of -1 means there is no
 * child to signal or wait for.
 */
#include "local_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace zintaro::Tools {

namespace {
constexpr auto kStartLimit = std::chrono::seconds(10);
// The server deals every run the same battles: a scenario plays the same game each time.
constexpr const char* kDealSeed = "1";
}  // namespace

bool LocalServer::Start() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zintaro-drive-server-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return _failure = "cannot make the server's folder", false;
  _dir = pattern;
  return Launch(0);
}

bool LocalServer::ComeBack() {
  if (_pid > 0) return true;
  if (_port == 0) return _failure = "the server never started", false;
  return Launch(_port);
}

bool LocalServer::Launch(int port) {
  const auto portFile = _dir / "port", store = _dir / "store.db", log = _dir / "server.log";
  std::error_code ignored;
  // A port file left by the previous launch would end the wait below before the new server
  // listens.
  std::filesystem::remove(portFile, ignored);
  const std::string portText = std::to_string(port), offsetText = std::to_string(_clockOffsetMs);
  _pid = fork();
  if (_pid == 0) {
    // The server's own lines go to its log, not into the game's output.
    if (FILE* out = std::freopen(log.c_str(), "a", stdout)) dup2(fileno(out), STDERR_FILENO);
    std::vector<const char*> args = {ZIN_SERVER_BINARY,  "--port",        portText.c_str(), "--port-file",
                                     portFile.c_str(),   "--store",       store.c_str(),    "--content",
                                     ZIN_SERVER_CONTENT, "--battle-seed", kDealSeed,        "--clock-offset",
                                     offsetText.c_str()};
    if (!_rewards.empty()) args.insert(args.end(), {"--rewards", _rewards.c_str()});
    args.push_back(nullptr);
    execv(ZIN_SERVER_BINARY, const_cast<char* const*>(args.data()));
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  if (_pid < 0) return _failure = "cannot start the server", false;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    // The read fails while the file is missing or empty, so the loop keeps polling.
    if (int listening = 0; std::ifstream(portFile) >> listening) {
      _port = listening;
      _url = "http://127.0.0.1:" + std::to_string(listening);
      return true;
    }
    // WNOHANG returns 0 while the child runs; its pid means it has exited and is now reaped.
    if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
      _pid = -1;
      return _failure = "the server stopped at once; see " + log.string(), false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return _failure = "the server did not start in time", false;
}

bool LocalServer::ShiftClock(std::int64_t ms) {
  // Shifts add up: 1000 and then 500 launch the server with an offset of 1500. Without a running
  // server, the sum waits for the next launch.
  _clockOffsetMs += ms;
  if (_pid <= 0) return true;
  GoDown();
  return Launch(_port);
}

std::string LocalServer::HandOver() {
  std::ostringstream line;
  // The folder goes last because it may contain spaces: TakeOver reads three numbers, then the
  // rest of the line.
  line << _pid << ' ' << _port << ' ' << _clockOffsetMs << ' ' << _dir.string();
  // With no pid and no folder, the destructor neither stops the server nor deletes its store.
  _pid = -1;
  _dir.clear();
  return line.str();
}

bool LocalServer::TakeOver(const std::string& line) {
  std::istringstream in(line);
  std::string dir;
  if (!(in >> _pid >> _port >> _clockOffsetMs) || !std::getline(in >> std::ws, dir) || dir.empty() ||
      _port <= 0)
    return _pid = -1, _port = 0, _failure = "not a server to go on with: " + line, false;
  _dir = dir;
  _url = "http://127.0.0.1:" + std::to_string(_port);
  return true;
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::GoDown() {
  if (_pid <= 0) return;
  kill(_pid, SIGTERM);
  // Blocks until the child has exited, so a relaunch never overlaps it on the same port and store.
  waitpid(_pid, nullptr, 0);
  _pid = -1;
}

void LocalServer::Stop() {
  GoDown();
  std::error_code ignored;
  if (!_dir.empty()) std::filesystem::remove_all(_dir, ignored);
}

}  // namespace zintaro::Tools
