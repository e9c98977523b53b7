/*
 * Serves scripted replies from a background thread that takes one connection at a time. For each
 * it reads the request, records it, picks the next act under the lock and then performs that act
 * on the socket. The test's thread only copies the recorded requests, under the same lock.
 * Destruction sets the stop flag and joins the thread before any remaining socket is closed.
 */
#include "scripted_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace Pelorin::Tools::testing {

// Searches lower-cased copies, so the name matches in any case, but cuts the value from the
// original head at the same offsets. The leading line break in the key lets a match begin only at
// the start of a header line.
std::string RecordedRequest::Header(const std::string& name) const {
  std::string lower = head;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string key = "\r\n" + name + ":";
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto at = lower.find(key);
  if (at == std::string::npos) return {};
  const auto start = head.find_first_not_of(' ', at + key.size());
  // The head is stored without its final blank line, so the last header has no line break after
  // it. The search then gives npos, and substr simply runs to the end.
  return head.substr(start, head.find("\r\n", start) - start);
}

struct ScriptedHttpServer::Impl {
  int listener = -1;
  std::uint16_t port = 0;
  std::vector<Act> script;
  std::size_t next = 0;
  // Set by the destructor's thread and read by the serving thread, hence atomic.
  std::atomic<bool> stopping = false;
  // Guards the request list, which one thread extends while another copies it.
  mutable std::mutex lock;
  std::vector<RecordedRequest> requests;
  std::vector<int> held;  // silent connections, closed at the end
  std::thread thread;

  /// Reads one request (head and Content-Length body); false when the peer went away.
  static bool ReadRequest(int fd, RecordedRequest& out) {
    std::string data;
    char chunk[4096];
    // The head may arrive in several pieces, and the last piece may already hold the start of the
    // body.
    while (data.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      data.append(chunk, static_cast<std::size_t>(got));
    }
    const auto split = data.find("\r\n\r\n");
    out.head = data.substr(0, split);
    out.body = data.substr(split + 4);
    const std::string length = out.Header("Content-Length");
    const std::size_t want = length.empty() ? 0 : std::stoul(length);
    // Reads only what is still lacking: with a length of 10 and 4 bytes already in hand, it waits
    // for 6 more.
    while (out.body.size() < want) {
      const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      out.body.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
  }

  void Perform(int fd, const Act& act) {
    switch (act.kind) {
      case Act::Kind::Answer: {
        const std::string reply = fmt::format(
            "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: "
            "{}\r\nConnection: close\r\n\r\n{}",
            act.status, act.body.size(), act.body);
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(fd);
        break;
      }
      // The descriptor is kept open, so the client sees neither a reply nor an end of the
      // connection until the server is destroyed.
      case Act::Kind::Silent: held.push_back(fd); break;
      case Act::Kind::Reset: {
        // Lingering for zero seconds makes close abort the connection with a reset instead of
        // ending it in the orderly way.
        linger hard{.l_onoff = 1, .l_linger = 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        ::close(fd);
        break;
      }
      case Act::Kind::Truncated: {
        // The header announces the full size but only half is sent: 5 bytes of a 10-byte body, or
        // 3 of 7.
        const std::string reply =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", act.status,
                        act.body.size(), act.body.substr(0, act.body.size() / 2));
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(fd);
        break;
      }
      case Act::Kind::Garbage: {
        const std::string junk = "\x01\x02 this is not HTTP at all\r\n\r\n";
        ::send(fd, junk.data(), junk.size(), MSG_NOSIGNAL);
        ::close(fd);
        break;
      }
    }
  }

  void Serve() {
    while (!stopping) {
      pollfd ready{.fd = listener, .events = POLLIN, .revents = 0};
      // The 50 ms limit brings the loop back to the stop flag even when no client connects.
      if (::poll(&ready, 1, 50) <= 0) continue;
      const int fd = ::accept(listener, nullptr, nullptr);
      if (fd < 0) continue;
      RecordedRequest request;
      // A peer that leaves before its request is complete uses up no act and is not recorded.
      if (!ReadRequest(fd, request)) {
        ::close(fd);
        continue;
      }
      Act act;
      {
        // Recorded before the act is performed, so a client that has its reply can count on the
        // request being listed.
        std::lock_guard guard(lock);
        requests.push_back(request);
        // With two acts, requests 0, 1, 2 and 3 get acts 0, 1, 1 and 1. The subtraction relies on
        // the constructor refusing an empty script.
        act = script[std::min(next++, script.size() - 1)];
      }
      Perform(fd, act);
    }
  }
};

ScriptedHttpServer::ScriptedHttpServer(std::vector<Act> script) : _impl(std::make_unique<Impl>()) {
  if (script.empty()) throw std::invalid_argument("a script needs at least one act");
  _impl->script = std::move(script);
  _impl->listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is left at 0, so the system picks a free one, and getsockname below reads back which.
  if (::bind(_impl->listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(_impl->listener, 16) != 0)
    throw std::runtime_error("cannot listen on loopback");
  ::getsockname(_impl->listener, reinterpret_cast<sockaddr*>(&address), &size);
  _impl->port = ntohs(address.sin_port);
  // Started last, once the script and the listening socket are in place. The thread holds a plain
  // pointer to the heap object, which the destructor keeps alive until the join.
  _impl->thread = std::thread([impl = _impl.get()] { impl->Serve(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  _impl->stopping = true;
  _impl->thread.join();
  for (int fd : _impl->held) ::close(fd);
  ::close(_impl->listener);
}

std::string ScriptedHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _impl->port, path);
}

std::vector<RecordedRequest> ScriptedHttpServer::Requests() const {
  std::lock_guard guard(_impl->lock);
  return _impl->requests;
}

}  // namespace Pelorin::Tools::testing
