// The server's HTTP side: accepts connections on one address and hands each
// request, one at a time, to the handler on the thread that runs the listener.
// Keep-alive connections are served until the peer closes them or falls silent.
// A WebSocket upgrade that the link handlers take becomes a link of binary (or, as the
// handlers say, text) messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "http_types.h"

namespace zintaro::server {

class HttpListener {
 public:
  /// Binds at once (port 0 picks a free one); throws std::runtime_error when it cannot.
  HttpListener(const std::string& address, std::uint16_t port, HttpHandler handler, LinkHandlers links = {});
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  std::uint16_t Port() const;
  /// Sending on and closing the open links; to be called on the listener's thread.
  LinkActions Links();
  /// Holds every link message back this long, in order (a slow network, for tests).
  void SetLinkLag(std::chrono::milliseconds lag);
  /// Serves until `Stop`.
  void Run();
  /// Ends `Run` soon after; safe from any thread and from a signal-watching one.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zintaro::server
